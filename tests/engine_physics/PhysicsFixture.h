// Shared set-up for the physics tests: a fresh context, object builders and a contact journal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

constexpr float kFrame = 1.0f / 60.0f;

// Writes every physics callback it receives as "label:Kind:otherObjectName".
class ContactRecorder : public engine::Behaviour {
public:
    ContactRecorder(std::vector<std::string>& journal, std::string label)
        : journal(journal), label(std::move(label)) {}

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other.gameObject().name()); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other.gameObject().name()); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        Note("CollisionEnter", collision.collider->gameObject().name());
        collisions.push_back(collision);
    }

    // Copies, valid for their values only (the pointers inside are not kept alive).
    std::vector<engine::Collision> collisions;

private:
    void Note(const char* kind, const std::string& other) {
        journal.push_back(label + ":" + kind + ":" + other);
    }
    std::vector<std::string>& journal;
    std::string label;
};

class PhysicsTest : public ::testing::Test {
protected:
    engine::GameObject* Box(const std::string& name, engine::Vector3 position,
                            engine::Vector3 size = {1, 1, 1}, int layer = 0) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<engine::BoxCollider>(size);
        return object;
    }
    engine::GameObject* Sphere(const std::string& name, engine::Vector3 position, float radius = 0.5f) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<engine::SphereCollider>(radius);
        return object;
    }
    // A static floor whose top face is at y = 0.
    engine::GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {60, 1, 60}); }
    void Run(int frames, float frameTime = kFrame) {
        for (int i = 0; i < frames; ++i) {
            context.RunFrame(frameTime);
        }
    }

    // Declared first: the context's teardown may still call into recorders.
    std::vector<std::string> journal;
    engine::Context context;
};

}  // namespace physicstest
