// A scripted component: enabled flag, coroutines and message handlers.
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

// Ties a scripted component to the current context: coroutines go to the shared scheduler under
// this behaviour's id, and a change of the enabled flag is passed to Lifecycle. Messages stay
// local, going from OnMessage into a list that HandleMessage searches.
Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    if (!Context::HasCurrent()) {
        return;
    }
    Context& context = Context::Current();
    // Neither step removes anything: the coroutines are only marked cancelled, and the list slot
    // becomes null, so frame loops walking the list by index keep their place.
    context.coroutines.StopAll(id());
    auto& list = context.behaviours;
    std::replace(list.begin(), list.end(), static_cast<Behaviour*>(this), static_cast<Behaviour*>(nullptr));
}

void Behaviour::SetEnabled(bool on) {
    if (isEnabled == on) {
        return;
    }
    isEnabled = on;
    Lifecycle::RefreshComponent(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return isEnabled && Component::isActiveAndEnabled();
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    // The enabled flag is not tested, so a disabled behaviour on an active object may start one. A
    // refused routine is destroyed unrun; the returned id 0 matches no sequence, as ids start at
    // 1.
    if (!gameObject().activeInHierarchy()) {
        Log::Error("StartCoroutine on inactive object \"" + gameObject().name() + "\" ignored");
        return {};
    }
    return Context::Current().coroutines.Start(id(), std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
    Context::Current().coroutines.Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    Context::Current().coroutines.StopAll(id());
}

void Behaviour::OnMessage(std::string name, MessageHandler handler) {
    messageHandlers.emplace_back(std::move(name), std::move(handler));
}

// Handlers run in registration order, several under one name included, even while the behaviour is
// disabled.
bool Behaviour::HandleMessage(std::string_view name, const MessageArg& arg) {
    bool handled = false;
    for (const auto& [handlerName, handler] : messageHandlers) {
        if (handlerName == name) {
            handler(arg);
            handled = true;
        }
    }
    return handled;
}

}  // namespace engine
