// A button: press, release inside its rectangle, and click.
#include "engine/ui/Button.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Button::OnPointerDown(PointerEventData& eventData) {
    // A second finger is ignored while one holds, so pressingFinger keeps naming the finger whose
    // up counts.
    if (!IsInteractable() || isPressed()) {
        return;
    }
    pressingFinger = eventData.pointerId;
    releasedInside = false;
    onPress.Invoke();
}

void Button::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId != pressingFinger) {
        return;
    }
    // Cleared before the early return, so a cancelled press still frees the button for the next
    // finger.
    pressingFinger = -1;
    if (eventData.pressCancelled || !IsInteractable()) {
        return;
    }
    const RectTransform* rect = rectTransform();
    if (rect != nullptr && rect->ContainsScreenPoint(eventData.position)) {
        releasedInside = true;
        onRelease.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (!releasedInside) {
        return;
    }
    releasedInside = false;
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnDisable() {
    // Disabled components get no up event, so a press left here would keep isPressed() true and
    // block later ones.
    pressingFinger = -1;
    releasedInside = false;
}

}  // namespace engine
