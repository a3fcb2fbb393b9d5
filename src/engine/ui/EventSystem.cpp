// Turns touches into pointer down, up, click and drag events on the UI under each finger.
#include "engine/ui/EventSystem.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

template <class Handler>
Handler* HandlerOn(GameObject& object) {
    for (const auto& component : object.GetAllComponents()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && component->isActiveAndEnabled()) {
            return handler;
        }
    }
    return nullptr;
}

// The object itself or its nearest ancestor with an active handler of that kind.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* object = start; object != nullptr;
         object = object->transform().parent() ? &object->transform().parent()->gameObject() : nullptr) {
        if (HandlerOn<Handler>(*object) != nullptr) {
            return object;
        }
    }
    return nullptr;
}

// Calls the handler on the object if it still exists and has one; handlers may destroy objects or
// change the tree, so each call re-resolves its target.
template <class Handler, class Call>
void Send(const Ref<GameObject>& target, Call call) {
    GameObject* object = target.Get();
    if (object == nullptr || object->IsBeingDestroyed()) {
        return;
    }
    if (Handler* handler = HandlerOn<Handler>(*object)) {
        call(*handler);
    }
}

GameObject* TopObject(Vector2 screenPoint) {
    Graphic* top = GraphicRaycaster::RaycastTop(screenPoint);
    return top ? &top->gameObject() : nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    // Made first so that it polls first: its touches are this frame's when this system runs.
    Context::Current().System<InputSystem>();
}

EventSystem& EventSystem::Current() {
    return Context::Current().System<EventSystem>();
}

Vector2 EventSystem::ScreenToCanvasPoint(Vector2 screenPoint) {
    const auto canvases = CanvasRegistry::Current().RootCanvasesInDrawOrder();
    return canvases.empty() ? screenPoint : canvases.front()->ScreenToCanvasPoint(screenPoint);
}

void EventSystem::PollInput() {
    // Rectangles follow the screen before any hit is tested against them.
    CanvasRegistry::Current().UpdateLayout();
    const InputSystem& input = Context::Current().System<InputSystem>();
    // A copy: handlers may inject input or make systems while events are delivered.
    const std::vector<Touch> touches = input.touches();
    for (const Touch& touch : touches) {
        ProcessTouch(touch);
    }
    // A finger that vanished without an end (input cancelled from outside) is released cancelled.
    for (auto it = pointers.begin(); it != pointers.end();) {
        const bool present = std::any_of(touches.begin(), touches.end(),
                                         [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        PointerEventData data = it->second;
        it = pointers.erase(it);
        Release(data, true);
    }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: {
            PointerEventData data;
            data.pointerId = touch.fingerId;
            data.position = touch.position;
            data.pressPosition = touch.position;
            Press(data);
            pointers[touch.fingerId] = data;
            return;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            auto it = pointers.find(touch.fingerId);
            if (it == pointers.end()) {
                return;
            }
            it->second.delta = touch.position - it->second.position;
            it->second.position = touch.position;
            if (touch.phase == TouchPhase::Moved) {
                Move(it->second);
            }
            return;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            auto it = pointers.find(touch.fingerId);
            if (it == pointers.end()) {
                return;
            }
            PointerEventData data = it->second;
            pointers.erase(it);
            data.delta = touch.position - data.position;
            data.position = touch.position;
            Release(data, touch.phase == TouchPhase::Canceled);
            return;
        }
    }
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* hit = TopObject(data.position);
    data.pointerCurrentRaycast = hit;
    data.eligibleForClick = true;
    data.dragging = false;
    // The press goes to a down handler, or where there is none to a click handler.
    GameObject* pressed = FindHandlerObject<IPointerDownHandler>(hit);
    if (pressed == nullptr) {
        pressed = FindHandlerObject<IPointerClickHandler>(hit);
    }
    data.pointerPress = pressed;
    data.pointerDrag = FindHandlerObject<IDragHandler>(hit);
    if (pressed != nullptr) {
        Send<IPointerDownHandler>(data.pointerPress, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
}

void EventSystem::Move(PointerEventData& data) {
    data.pointerCurrentRaycast = TopObject(data.position);
    if (!data.pointerDrag) {
        return;
    }
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        const bool farEnough = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !farEnough) {
            return;
        }
        data.dragging = true;
        Send<IBeginDragHandler>(data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // The drag belongs to another object (a scroll view around a button): the press ends here,
        // cancelled, and no click follows.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            data.eligibleForClick = false;
            data.pressCancelled = true;
            const Ref<GameObject> pressed = data.pointerPress;
            Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.pressCancelled = false;
        }
    }
    Send<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
    data.pointerCurrentRaycast = TopObject(data.position);
    data.pressCancelled = cancelled;
    if (data.pointerPress) {
        const Ref<GameObject> pressed = data.pointerPress;
        Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // A click needs the finger to come up over the object that took the press (or inside it).
        GameObject* over = data.pointerCurrentRaycast.Get();
        GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(over);
        if (!cancelled && data.eligibleForClick && clickTarget != nullptr && clickTarget == pressed.Get()) {
            Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    if (data.pointerDrag && data.dragging) {
        Send<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    const InputSystem& input = Context::Current().System<InputSystem>();
    for (const Touch& touch : input.touches()) {
        if (touch.fingerId == fingerId) {
            return GraphicRaycaster::RaycastTop(touch.position) != nullptr;
        }
    }
    if (fingerId == 0 && input.mousePresent()) {
        return GraphicRaycaster::RaycastTop(input.mousePosition()) != nullptr;
    }
    return false;
}

GameObject* EventSystem::currentPressed(int fingerId) const {
    const auto it = pointers.find(fingerId);
    return it == pointers.end() ? nullptr : it->second.pointerPress.Get();
}

}  // namespace engine
