// Engine-internal: delivers Awake, OnEnable, OnDisable and OnDestroy, and destroys objects.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Lifecycle {
public:
    // Wakes every component of the object and its active children that is not yet awake, then
    // enables those that are active and enabled.
    static void Wake(GameObject& object);
    // Wakes what was built inside construction scopes, except objects of a scene still staged.
    static void WakePending();
    // Delivers OnEnable or OnDisable wherever the active-and-enabled state differs from what the
    // component was last told.
    static void Refresh(GameObject& object);
    static void RefreshComponent(Component& component);

    // The object and its subtree read as being destroyed from now until the sweep takes them.
    static void MarkBeingDestroyed(GameObject& object);
    static void DestroyNow(GameObject& object);
    static void DestroyComponentNow(Component& component);
};

}  // namespace engine
