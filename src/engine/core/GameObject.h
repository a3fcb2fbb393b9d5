// A named object of a scene: a transform, components, tag, layer and an active flag.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an object in the scene being built (inside a scene factory or a template), else in
    // the active scene; with a parent, in the parent's scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (the UI's rect transform).
    template <class TransformT>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateWithTransform(std::move(name), parent, std::make_unique<TransformT>());
    }

    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string tag) { objectTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return objectTag == tag; }
    int layer() const { return objectLayer; }
    void SetLayer(int layer) { objectLayer = layer; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool active);

    Transform& transform() const { return *transformComponent; }
    Scene* scene() const { return owningScene; }
    // True from Destroy (for a delayed destroy, from when its delay runs out) for the object and
    // everything under it; the object is still reachable until the end-of-frame sweep takes it.
    bool IsBeingDestroyed() const { return destroyPending; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first component that is a T. Answers are remembered per type until the component list
    // changes, because hot paths ask the same object for the same kind every frame and a
    // dynamic_cast over the list costs far more than the look-up.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const KnownComponent& known : knownComponents) {
            if (known.type == type) {
                return static_cast<T*>(known.component);
            }
        }
        T* found = nullptr;
        for (const auto& component : components) {
            if ((found = dynamic_cast<T*>(component.get())) != nullptr) {
                break;
            }
        }
        knownComponents.push_back({type, found});
        return found;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transformComponent->GetChildren()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transformComponent; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components; }

    // Calls the handler registered under name on every behaviour of this object, enabled or not.
    // Returns how many handled it.
    int SendMessage(std::string_view name, const MessageArg& arg = {}) const;

    // Active objects of every loaded scene, in creation order. A name with '/' is a path from a
    // root object ("Canvas/Control_Panel").
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Scene;
    friend class Lifecycle;
    friend void DontDestroyOnLoad(GameObject* object);

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateWithTransform(std::string name, Transform* parent,
                                           std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    void HierarchyChanged(bool wasActiveInHierarchy);
    // Brings activeInHierarchy up to date after this object's flag or parent changed, and its
    // descendants' with it.
    void RefreshHierarchyActive();
    // Recomputes destroyPending here and below, after a request or a change of parent.
    void InheritBeingDestroyed();
    void MoveHierarchyTo(Scene& target);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        AppendComponents(found);
        for (Transform* child : transformComponent->GetChildren()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    // Every T in attachment order; the remembered first answer skips the walk on objects that
    // have none, which is most objects a tree walk visits.
    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        if (GetComponent<T>() == nullptr) {
            return;
        }
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }

    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool activeFlag = true;
    // activeFlag of this object and every ancestor. Kept rather than walked because every
    // behaviour's update and every tree walk asks for it.
    bool hierarchyActive = true;
    // Destroy named this object itself; destroyPending also covers a request on an ancestor.
    bool destroyRequested = false;
    bool destroyPending = false;
    Scene* owningScene = nullptr;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;

    // GetComponent's remembered answers (null included), cleared whenever components changes.
    struct KnownComponent {
        const std::type_info* type;
        void* component;
    };
    mutable std::vector<KnownComponent> knownComponents;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

// Destroys a game object (with its children) or a component at the end of this frame, or once
// delay seconds of scaled time have passed.
void Destroy(Object* target, float delay = 0);
// Moves the object's root into the persistent scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
