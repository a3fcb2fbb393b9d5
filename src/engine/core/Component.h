// A part attached to a game object: the base of transforms, behaviours and module components.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;

    // True for a component on an object that is active in the hierarchy; behaviours add their own
    // enabled flag.
    virtual bool isActiveAndEnabled() const;

protected:
    Component() = default;

    // Lifecycle hooks, called by the engine in the documented order. Awake once, when the object
    // is first active; OnEnable/OnDisable whenever the component starts or stops being active and
    // enabled; OnDestroy once, when the component or its object is destroyed after being awake.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Context;

    GameObject* owner = nullptr;
    bool awoken = false;
    bool enabledCalled = false;  // OnEnable delivered and OnDisable not yet.
    bool destroyed = false;
};

}  // namespace engine
