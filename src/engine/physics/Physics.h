// Scene queries and world settings in the vocabulary the game uses: Physics::Raycast and friends.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Every query works on the current context's physics world. A layer mask has one bit per layer
// (bit n for layer n); the default takes every layer. Queries see the positions of the last
// physics step: a collider added since is there at once, but a static or kinematic collider moved
// since is seen at its old place until the next step or SyncTransforms (or always, with
// autoSyncTransforms). A ray that starts inside a collider does not report that collider.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    // Rays are cut at this length; "unlimited" rays use it.
    static constexpr float kMaxRayDistance = 100000.0f;

    static std::optional<RaycastHit> Raycast(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider along the ray once (its nearest hit), nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The first collider on the segment from "from" to "to".
    static std::optional<RaycastHit> Linecast(
        Vector3 from, Vector3 to, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Colliders touching or inside the sphere, each once, in a fixed order (by object id).
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    // Whether colliders on the two layers meet at all (contacts and triggers); queries ignore it.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Pushes the current transforms of static and kinematic colliders into the world now.
    static void SyncTransforms();
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool on);
};

}  // namespace engine
