// A fresh engine context with a renderer on its null backend, and helpers to place drawn objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace engine::testing {

// Sets up an engine context per test and reads back what its renderer produced. A test places
// objects and cameras, steps the context with Frames, then turns the recorded passes and draws
// into name lists it can compare. Frame queueing is switched on while the fixture is constructed,
// so it is already set before a test body runs its first frame.
class RenderFixture : public ::testing::Test {
protected:
    Context context;
    // Must stay declared after context: members initialise in declaration order, and this
    // initialiser uses context.
    Renderer& renderer = QueueingRenderer(context);

    // The frames queued on the null backend are what these tests look at.
    static Renderer& QueueingRenderer(Context& context) {
        Renderer& renderer = context.System<Renderer>();
        renderer.QueueHeadlessFrames(true);
        return renderer;
    }

    // Built on the first call, then shared by every Drawn object, across tests in the same
    // process; const keeps one test from altering it for the next.
    static std::shared_ptr<const Mesh> Triangle() {
        static const auto mesh = [] {
            auto m = std::make_shared<Mesh>();
            m->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
            m->triangles = {0, 1, 2};
            return m;
        }();
        return mesh;
    }

    GameObject* Drawn(const std::string& name, Vector3 position = {0, 0, 5}, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        object->AddComponent<MeshFilter>(Triangle());
        object->AddComponent<MeshRenderer>();
        return object;
    }

    Camera* MakeCamera(const std::string& name, float depth = 0, int mask = Camera::kEverything) {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->depth = depth;
        camera->cullingMask = mask;
        return camera;
    }

    // Each step is a fixed 1/60 s, so Frames(30) passes half a second in total whatever the real
    // time; zero or a negative count runs nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            context.RunFrame(1.0f / 60);
        }
    }

    // Keeps pass order and repeated names, so a camera with two passes appears twice.
    std::vector<std::string> PassNames() const {
        std::vector<std::string> names;
        for (const CameraPass& pass : renderer.lastFrame().passes) {
            names.push_back(pass.cameraName);
        }
        return names;
    }

    static std::vector<std::string> Names(const std::vector<MeshDraw>& draws) {
        std::vector<std::string> names;
        for (const MeshDraw& draw : draws) {
            names.push_back(draw.objectName);
        }
        return names;
    }
};

}  // namespace engine::testing
