// A named object of a scene: a transform, components, tag, layer and an active flag.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {
// Builds scene objects, attaches their components, and keeps two inherited states on each object,
// active in the hierarchy and being destroyed, which are pushed down the transform tree when they
// change. A new object is handed to a scene, which owns it from then on. Waking goes through
// Lifecycle, but is held back while a construction scope is open or the scene is staged. Destroy
// only queues its target; the frame's destroy phase does the work.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : objectName(std::move(name)) {
    transformComponent = transform.get();
    transform->owner = this;
    components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order of attachment; the transform, attached first, goes last.
    while (!components.empty()) {
        // Cleared before each removal, as in Attach, so it holds nothing from before the list
        // changed.
        knownComponents.clear();
        components.pop_back();
    }
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateWithTransform(std::string name, Transform* parent,
                                            std::unique_ptr<Transform> transform) {
    Context& context = Context::Current();
    // A parent decides the scene, so a child starts out in the same one; only objects without a
    // parent go to the creation target.
    Scene& scene = parent ? *parent->gameObject().scene() : context.scenes.creationTarget();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    GameObject* object = owned.get();
    scene.Adopt(std::move(owned));
    if (parent != nullptr) {
        // The link is made by hand in both directions, so the states inherited from the parent
        // must be brought over here as well.
        object->transformComponent->parentTransform = parent;
        parent->children.push_back(object->transformComponent);
        object->RefreshHierarchyActive();
        object->destroyPending = parent->gameObject().destroyPending;
    }
    // A bare transform wakes with its object's first real component, or in WakePending.
    context.pendingAwake.push_back(object->id());
    // When this is skipped the id stays in pendingAwake; closing the outermost ConstructionScope
    // calls WakePending.
    if (context.constructionDepth == 0 && !context.scenes.IsStaged(&scene)) {
        Lifecycle::WakePending();
    }
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Context& context = Context::Current();
    component->owner = this;
    Component* raw = component.get();
    components.push_back(std::move(component));
    knownComponents.clear();
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
        // Context walks this list by index, so the order of attachment is also the order of Start
        // and Update.
        context.behaviours.push_back(behaviour);
    }
    if (context.constructionDepth > 0 || context.scenes.IsStaged(owningScene)) {
        return;
    }
    if (activeInHierarchy() && !destroyPending) {
        // The flag goes up before the call, so code reached from inside Awake already finds the
        // component marked as awoken.
        raw->awoken = true;
        raw->Awake();
        Lifecycle::RefreshComponent(*raw);
    }
}

// Reads the parent's stored answer instead of walking up, so parents must be settled before their
// children. An object whose own flag is on under an inactive parent gets false; activating the
// parent turns it true, while a child with its own flag off ends the walk there.
void GameObject::RefreshHierarchyActive() {
    const Transform* parent = transformComponent->parent();
    const bool active = activeFlag && (parent == nullptr || parent->gameObject().hierarchyActive);
    // Descendants agree with an object whose answer did not change.
    if (active == hierarchyActive) {
        return;
    }
    hierarchyActive = active;
    for (Transform* child : transformComponent->GetChildren()) {
        child->gameObject().RefreshHierarchyActive();
    }
}

void GameObject::SetActive(bool active) {
    if (activeFlag == active) {
        return;
    }
    // Taken before the flag changes, because HierarchyChanged compares the old answer with the new
    // one. Under an inactive parent both are false and Lifecycle is not called.
    const bool wasActive = activeInHierarchy();
    activeFlag = active;
    RefreshHierarchyActive();
    HierarchyChanged(wasActive);
}

// Expects hierarchyActive to be refreshed already. The destroy state and the scene are updated
// even during construction; only the Lifecycle refresh is held back.
void GameObject::HierarchyChanged(bool wasActiveInHierarchy) {
    InheritBeingDestroyed();
    Transform* parent = transformComponent->parent();
    if (parent != nullptr && parent->gameObject().owningScene != owningScene) {
        MoveHierarchyTo(*parent->gameObject().owningScene);
    }
    Context& context = Context::Current();
    if (context.constructionDepth > 0 || context.scenes.IsStaged(owningScene)) {
        return;
    }
    if (wasActiveInHierarchy != activeInHierarchy()) {
        Lifecycle::Refresh(*this);
    }
}

// An object moved out from under a parent that is being destroyed loses the mark again, unless its
// own destruction was requested.
void GameObject::InheritBeingDestroyed() {
    const Transform* parent = transformComponent->parent();
    const bool pending = destroyRequested || (parent != nullptr && parent->gameObject().destroyPending);
    if (pending == destroyPending) {
        return;
    }
    destroyPending = pending;
    for (Transform* child : transformComponent->GetChildren()) {
        child->gameObject().InheritBeingDestroyed();
    }
}

// Ids are gathered before any handler runs, because a handler may change the component list. Each
// is resolved again just before its call, and the result counts the behaviours that handled the
// message.
int GameObject::SendMessage(std::string_view name, const MessageArg& arg) const {
    std::vector<ObjectId> receivers;
    for (const auto& component : components) {
        if (dynamic_cast<Behaviour*>(component.get()) != nullptr) {
            receivers.push_back(component->id());
        }
    }
    int handled = 0;
    for (ObjectId id : receivers) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(ResolveObject(id))) {
            handled += behaviour->HandleMessage(name, arg) ? 1 : 0;
        }
    }
    return handled;
}

namespace {

// Visits the active scene before the persistent one, so a match in the active scene wins.
// Returning false from fn ends the walk through both.
template <class Fn>
void ForEachLoaded(Fn&& fn) {
    SceneManager& scenes = Context::Current().scenes;
    for (Scene* scene : {&scenes.active(), &scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            if (!fn(*object)) {
                return;
            }
        }
    }
}

}  // namespace

// The tree is collected in full before ownership of any object passes from its old scene to the
// target. Objects already in the target stay where they are.
void GameObject::MoveHierarchyTo(Scene& target) {
    std::vector<GameObject*> hierarchy;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* each = stack.back();
        stack.pop_back();
        hierarchy.push_back(each);
        for (Transform* child : each->transform().GetChildren()) {
            stack.push_back(&child->gameObject());
        }
    }
    for (GameObject* each : hierarchy) {
        if (each->owningScene != &target) {
            target.Adopt(each->owningScene->Release(each));
        }
    }
}

// A plain name matches an active object at any depth. With a slash, the first part must name a
// root: "Arena/Gate/Lamp" looks for a root "Arena" and asks its transform for "Gate/Lamp". If that
// child is absent or inactive, the search goes on to the next root of that name.
GameObject* GameObject::Find(std::string_view name) {
    const size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    GameObject* found = nullptr;
    ForEachLoaded([&](GameObject& object) {
        if (object.objectName != head || !object.activeInHierarchy()) {
            return true;
        }
        if (slash == std::string_view::npos) {
            found = &object;
        } else if (object.transform().parent() == nullptr) {
            Transform* child = object.transform().Find(name.substr(slash + 1));
            found = child && child->gameObject().activeInHierarchy() ? &child->gameObject() : nullptr;
        }
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLoaded([&](GameObject& object) {
        if (object.objectTag == tag && object.activeInHierarchy()) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachLoaded([&](GameObject& object) {
        if (object.objectTag == tag && object.activeInHierarchy()) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

// The queue holds an id and a due time: a delay of 2 at time 10 falls due in the first frame whose
// time reaches 12. Negative delays count as zero.
void Destroy(Object* target, float delay) {
    if (target == nullptr) {
        return;
    }
    Context& context = Context::Current();
    context.destroyQueue.push_back({target->id(), context.time.time + std::max(delay, 0.0f)});
    // A delayed destroy leaves its object alive, updates and all, until the delay runs out.
    if (delay <= 0) {
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            Lifecycle::MarkBeingDestroyed(*object);
        }
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // The whole tree moves from its root, since a child is kept in the same scene as its parent.
    GameObject& root = object->transform().root().gameObject();
    root.MoveHierarchyTo(Context::Current().scenes.persistent());
}

}  // namespace engine
