// Engine-internal: delivers Awake, OnEnable, OnDisable and OnDestroy, and destroys objects.
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Context.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Callbacks here may add, move or destroy objects, so waking and refreshing hold ids across them
// and resolve each id again before use. The component flags awoken, enabledCalled and destroyed
// record what was delivered, which keeps OnEnable and OnDisable paired and makes repeated calls
// harmless. Wake runs parents before children, and Refresh hands active objects to it and walks
// inactive trees itself. DestroyNow finishes the callbacks of a whole tree before it frees the
// first object.
void CollectHierarchy(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().GetChildren()) {
        CollectHierarchy(child->gameObject(), out);
    }
}

// Component lists may grow while callbacks run (a handler adding a component), so walk by index
// and by id rather than by iterator.
template <class Fn>
void ForEachComponent(GameObject& object, Fn&& fn) {
    // The ids are a snapshot: a component added by a callback is not visited in this pass, and one
    // destroyed meanwhile resolves to null and is skipped.
    std::vector<ObjectId> ids;
    for (const auto& component : object.GetAllComponents()) {
        ids.push_back(component->id());
    }
    for (ObjectId id : ids) {
        if (auto* component = static_cast<Component*>(ResolveObject(id))) {
            fn(*component);
        }
    }
}

}  // namespace

void Lifecycle::Wake(GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyPending) {
        return;
    }
    // Awake or OnEnable may destroy this very object, so the handle is tested after each pass
    // before object is touched again.
    const Ref<GameObject> alive(&object);
    ForEachComponent(object, [](Component& component) {
        if (!component.awoken && !component.destroyed) {
            // Set before the call, so a nested Wake from inside Awake does not deliver it twice.
            component.awoken = true;
            component.Awake();
        }
    });
    if (!alive) {
        return;
    }
    // A separate pass, so the components already attached have all had Awake before the first
    // OnEnable.
    ForEachComponent(object, [](Component& component) { RefreshComponent(component); });
    if (!alive) {
        return;
    }
    std::vector<ObjectId> children;
    for (Transform* child : object.transform().GetChildren()) {
        children.push_back(child->gameObject().id());
    }
    for (ObjectId id : children) {
        if (auto* child = static_cast<GameObject*>(ResolveObject(id))) {
            Wake(*child);
        }
    }
}

void Lifecycle::WakePending() {
    Context& context = Context::Current();
    std::vector<ObjectId> batch;
    std::vector<ObjectId> keep;
    // Objects queued while this batch wakes land in the emptied list and wait for the next call.
    batch.swap(context.pendingAwake);
    for (ObjectId id : batch) {
        auto* object = static_cast<GameObject*>(ResolveObject(id));
        if (object == nullptr) {
            continue;
        }
        if (context.scenes.IsStaged(object->scene())) {
            keep.push_back(id);
            continue;
        }
        Wake(*object);
    }
    // Staged objects go back in front, keeping creation order: from batch A, B, C with B staged
    // and D queued meanwhile, the list becomes B, D.
    context.pendingAwake.insert(context.pendingAwake.begin(), keep.begin(), keep.end());
}

void Lifecycle::RefreshComponent(Component& component) {
    if (!component.awoken || component.destroyed) {
        return;
    }
    const bool shouldBeEnabled = component.isActiveAndEnabled();
    if (shouldBeEnabled && !component.enabledCalled) {
        // The flag changes before the callback, so a refresh triggered inside it sees the new
        // state and does not repeat it.
        component.enabledCalled = true;
        component.OnEnable();
    } else if (!shouldBeEnabled && component.enabledCalled) {
        component.enabledCalled = false;
        component.OnDisable();
    }
}

void Lifecycle::Refresh(GameObject& object) {
    if (object.activeInHierarchy()) {
        // Wake also covers components that were inactive until now and still need their Awake.
        Wake(object);
        return;
    }
    std::vector<GameObject*> hierarchy;
    CollectHierarchy(object, hierarchy);
    std::vector<ObjectId> ids;
    for (GameObject* each : hierarchy) {
        ids.push_back(each->id());
    }
    for (ObjectId id : ids) {
        auto* each = static_cast<GameObject*>(ResolveObject(id));
        if (each == nullptr) {
            continue;
        }
        ForEachComponent(*each, [](Component& component) {
            RefreshComponent(component);
            // A deactivated object's sequences stop, as they would if it were destroyed.
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
                behaviour->StopAllCoroutines();
            }
        });
    }
}

void Lifecycle::MarkBeingDestroyed(GameObject& object) {
    object.destroyRequested = true;
    object.InheritBeingDestroyed();
}

void Lifecycle::DestroyNow(GameObject& object) {
    std::vector<GameObject*> hierarchy;
    CollectHierarchy(object, hierarchy);
    for (GameObject* each : hierarchy) {
        // Marked before any callback runs, because Wake turns away objects with this flag.
        each->destroyPending = true;
    }
    // Callbacks first, for the whole tree, while every object is still reachable.
    for (GameObject* each : hierarchy) {
        ForEachComponent(*each, [](Component& component) {
            // Tests what was last delivered, not the current state, so OnDisable answers an
            // earlier OnEnable.
            if (component.enabledCalled) {
                component.enabledCalled = false;
                component.OnDisable();
            }
        });
    }
    for (GameObject* each : hierarchy) {
        ForEachComponent(*each, [](Component& component) {
            if (component.awoken && !component.destroyed) {
                component.destroyed = true;
                component.OnDestroy();
            }
            // A component that never woke gets no OnDestroy but is still marked, so later wakes
            // and refreshes pass over it.
            component.destroyed = true;
        });
    }
    object.transform().Detach();
    // Children before parents, so no object is freed while a child still points at it.
    for (auto it = hierarchy.rbegin(); it != hierarchy.rend(); ++it) {
        GameObject* each = *it;
        each->transformComponent->children.clear();
        each->transformComponent->parentTransform = nullptr;
        each->hierarchyActive = each->activeFlag;
        std::unique_ptr<GameObject> owned = each->owningScene->Release(each);
        owned.reset();
    }
}

void Lifecycle::DestroyComponentNow(Component& component) {
    GameObject& object = component.gameObject();
    // The object keeps a raw pointer to its transform and dereferences it freely, so the transform
    // goes only with the object.
    if (&component == &object.transform()) {
        return;
    }
    if (component.enabledCalled) {
        component.enabledCalled = false;
        component.OnDisable();
    }
    if (component.awoken && !component.destroyed) {
        component.destroyed = true;
        component.OnDestroy();
    }
    auto& list = object.components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Held until the block ends, so the destructor runs after the list and the remembered
        // look-ups have dropped the component.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        object.knownComponents.clear();
    }
}

}  // namespace engine
