// A scripted component: enabled flag, Start/Update/LateUpdate, coroutines and message handlers.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Message.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const override;

    // Runs the coroutine at once up to its first wait, then resumes it from the frame's coroutine
    // phase. The coroutine stops when this behaviour or its object is destroyed, when the object is
    // deactivated, or on StopCoroutine/StopAllCoroutines.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    using MessageHandler = std::function<void(const MessageArg&)>;
    // Registers the handler that GameObject::SendMessage(name, ...) calls on this behaviour.
    void OnMessage(std::string name, MessageHandler handler);
    bool HandleMessage(std::string_view name, const MessageArg& arg);

    // Physics callbacks, delivered after the physics step.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    // The application went to the background (true) or came back (false); see Application.
    virtual void OnApplicationPause(bool paused) {}

protected:
    Behaviour();

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

private:
    friend class Lifecycle;
    friend class Context;

    bool isEnabled = true;
    bool started = false;
    std::vector<std::pair<std::string, MessageHandler>> messageHandlers;
};

}  // namespace engine
