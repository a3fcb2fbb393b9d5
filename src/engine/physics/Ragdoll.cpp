// A set of jointed bodies on the bones of a hierarchy: kinematic under animation until released.
#include "engine/physics/Ragdoll.h"

#include <algorithm>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Builds a ragdoll from its definition and later hands it over to physics. Awake walks the bones
// in order, giving each one found a shape, a kinematic body and, if it names a parent, a joint to
// that parent's body. This needs parents listed before their children. Release makes the bodies
// dynamic, and the force and layer methods work on whichever bodies are still alive.
Collider* AddShape(GameObject& object, const RagdollDefinition::Bone& bone) {
    Collider* collider = nullptr;
    switch (bone.shape) {
        case RagdollDefinition::Shape::Capsule:
            // The direction is clamped before the cast, so a value of 5 becomes 2 and -1 becomes
            // 0.
            collider = object.AddComponent<CapsuleCollider>(
                bone.radius, bone.height,
                static_cast<CapsuleCollider::Direction>(std::clamp(bone.direction, 0, 2)));
            break;
        case RagdollDefinition::Shape::Box:
            collider = object.AddComponent<BoxCollider>(bone.size);
            break;
        case RagdollDefinition::Shape::Sphere:
            collider = object.AddComponent<SphereCollider>(bone.radius);
            break;
    }
    collider->SetCenter(bone.center);
    return collider;
}

}  // namespace

void Ragdoll::Awake() {
    boneBodies.clear();
    // Maps bone paths to bodies during this run, so that later bones can find their parent by
    // path.
    std::vector<std::pair<std::string, Rigidbody*>> built;
    for (const RagdollDefinition::Bone& bone : definition.bones) {
        // An empty path means the ragdoll's own object.
        Transform* boneTransform = bone.path.empty() ? &transform() : transform().Find(bone.path);
        if (boneTransform == nullptr) {
            Log::Error("Ragdoll on \"" + gameObject().name() + "\": no bone \"" + bone.path + "\"");
            // A skipped bone is not entered in built, so a child naming it as parent gets the
            // error below and a body without a joint.
            continue;
        }
        GameObject& object = boneTransform->gameObject();
        AddShape(object, bone);
        // A Rigidbody already on the bone is reused, and its settings are overwritten below.
        Rigidbody* body = object.GetComponent<Rigidbody>();
        if (body == nullptr) {
            body = object.AddComponent<Rigidbody>();
        }
        // Body creation waits for the next step or query, so these settings arrive in time.
        body->SetIsKinematic(true);
        // Zero, negative and NaN masses fall back to 1.
        body->SetMass(bone.mass > 0 ? bone.mass : 1.0f);
        body->SetDrag(definition.drag);
        body->SetAngularDrag(definition.angularDrag);
        body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousSpeculative);
        if (!bone.parent.empty()) {
            auto parent = std::find_if(built.begin(), built.end(),
                                       [&](const auto& b) { return b.first == bone.parent; });
            if (parent == built.end()) {
                Log::Error("Ragdoll on \"" + gameObject().name() + "\": bone \"" + bone.path +
                           "\" hangs from \"" + bone.parent + "\", which is not an earlier bone");
            } else {
                // The joint sits on the child and links to the parent's body. Adding it only
                // registers it; the Bullet side is built at the next step or query, so the axis
                // and limits set below still count.
                Joint* joint = object.AddComponent<Joint>(bone.joint, parent->second);
                joint->axis = bone.axis;
                joint->swingLimit = bone.swingLimit;
                joint->twistLimit = bone.twistLimit;
                joint->hingeLowerLimit = bone.hingeLowerLimit;
                joint->hingeUpperLimit = bone.hingeUpperLimit;
            }
        }
        // Entered after the parent lookup, so a bone cannot be joined to itself.
        built.emplace_back(bone.path, body);
        boneBodies.emplace_back(body);
    }
}

void Ragdoll::Release() {
    if (isReleased) {
        return;
    }
    // Nothing sets this back to false, so release is one-way.
    isReleased = true;
    for (Rigidbody* body : bodies()) {
        body->SetIsKinematic(false);
        body->WakeUp();
    }
}

std::vector<Rigidbody*> Ragdoll::bodies() const {
    std::vector<Rigidbody*> live;
    for (const Ref<Rigidbody>& body : boneBodies) {
        // The reference of a destroyed body resolves to null, so the result can be shorter than
        // the definition's bone list.
        if (Rigidbody* resolved = body.Get()) {
            live.push_back(resolved);
        }
    }
    return live;
}

void Ragdoll::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                float upwardsModifier, ForceMode mode) {
    for (Rigidbody* body : bodies()) {
        body->AddExplosionForce(explosionForce, explosionPosition, explosionRadius, upwardsModifier, mode);
    }
}

void Ragdoll::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    // The force is not shared out: with 10 live bodies, a force of 50 adds up to 500.
    for (Rigidbody* body : bodies()) {
        body->AddForceAtPosition(force, position, mode);
    }
}

void Ragdoll::SetLayer(int layer) {
    PhysicsWorld* world = Context::Current().FindSystem<PhysicsWorld>();
    for (Rigidbody* body : bodies()) {
        body->gameObject().SetLayer(layer);
        // Without a physics world there are no pairs to update. With one, pairs formed under the
        // old layer must be refreshed after the layer is set, not before.
        if (world != nullptr) {
            world->impl().RefreshPairs(body->gameObject());
        }
    }
}

}  // namespace engine
