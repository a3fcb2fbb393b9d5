// Test fixture: a fresh context with the navigation module, agents on objects, and frame stepping.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NavTestGeometry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSystem.h"

namespace navtest {

inline constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture object for each test, so no agent or obstacle carries over. The
// context must stay declared before the navigation reference, which is initialised from it.
class NavWorld : public ::testing::Test {
protected:
    engine::Context context;
    engine::NavigationSystem& navigation = context.System<engine::NavigationSystem>();

    engine::NavMeshAgent* MakeAgent(const std::string& name, Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        return object->AddComponent<engine::NavMeshAgent>();
    }

    engine::NavMeshObstacle* MakeBoxObstacle(const std::string& name, Vector3 position, Vector3 size,
                                             float yawDegrees = 0) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles({0, yawDegrees, 0});
        // Shape and size are plain fields filled in once the component exists, before the caller
        // can step a frame.
        auto* obstacle = object->AddComponent<engine::NavMeshObstacle>();
        obstacle->shape = engine::NavMeshObstacleShape::Box;
        obstacle->size = size;
        return obstacle;
    }

    void Run(float seconds) {
        // Time is rounded up to whole frames: Run(0.02f) steps two, at t = 0 and t = 1/60. Zero or
        // negative seconds step none.
        for (float t = 0; t < seconds; t += kFrame) {
            context.RunFrame(kFrame);
        }
    }

    // Steps frames until done() holds, at most maxSeconds; returns the seconds taken or -1.
    float RunUntil(const std::function<bool()>& done, float maxSeconds,
                   const std::function<void()>& eachFrame = {}) {
        for (float t = 0; t < maxSeconds; t += kFrame) {
            // Checked before stepping, so a condition that already holds returns 0 without running
            // a frame.
            if (done()) {
                return t;
            }
            context.RunFrame(kFrame);
            // Called after the frame, so it sees the state that the next done() will judge.
            if (eachFrame) {
                eachFrame();
            }
        }
        // The loop tests done() only before a frame, so the outcome of the last frame needs this
        // extra look.
        return done() ? maxSeconds : -1.0f;
    }

    // Distance on the ground plane; a difference in height does not count.
    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
};

}  // namespace navtest
