// A list of callbacks that a UI control invokes: onClick, onValueChanged and the like.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener listener) {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int listenerCount() const { return static_cast<int>(listeners.size()); }

    // Works on a copy: a listener may add or remove listeners, or destroy the control, while it runs.
    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& [id, listener] : snapshot) {
            listener(args...);
        }
    }

private:
    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId lastId = 0;
};

}  // namespace engine
