// A value between a minimum and a maximum, set from code or by dragging along the slider.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Keeps a value within its bounds and mirrors it in the anchors of the fill and handle. Value
// changes from code, bounds, rounding mode or pointer all end in Set, which clamps, stores,
// updates the visuals and then notifies if asked and the value changed. Pointer input first
// becomes a fraction of the slider's area, and direction matters only in that conversion and in
// the visuals.
float AxisValue(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void SetComponent(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

bool Slider::reverse() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

float Slider::ClampValue(float value) const {
    // The bounds may be given in either order, so they are sorted before clamping.
    const float low = Mathf::Min(minimum, maximum);
    const float high = Mathf::Max(minimum, maximum);
    // NaN fails every comparison and would pass through the clamp, so it becomes the lower bound.
    if (std::isnan(value)) {
        value = low;
    }
    value = Mathf::Clamp(value, low, high);
    if (whole) {
        value = Mathf::Round(value);
        // Rounding a fractional bound may step outside it (min 0.5 rounds to 0).
        if (value < low) {
            // With a lower bound of 0.5, a value rounded to 0 becomes 1.
            value = std::ceil(low);
        } else if (value > high) {
            value = std::floor(high);
        }
    }
    return value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    const bool changed = clamped != current;
    current = clamped;
    // Runs even for an unchanged value, because a new bound moves its fraction, and before the
    // event, so handlers find the visuals up to date.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(current);
    }
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    minimum = value;
    // Notifies only if the new bound or rounding forces the current value to change.
    Set(current, true);
}

void Slider::SetMaxValue(float value) {
    maximum = value;
    Set(current, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole = on;
    Set(current, true);
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction.
    if (minimum == maximum) {
        return 0;
    }
    return Mathf::InverseLerp(minimum, maximum, current);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::LerpUnclamped(minimum, maximum, Mathf::Clamp01(value)));
}

void Slider::UpdateVisuals() {
    // A fraction of 0.3 in a reversed direction is shown at 0.7, and the fill then spans 0.7 to 1.
    const float shown = reverse() ? 1 - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        if (reverse()) {
            SetComponent(low, axis(), shown);
        } else {
            SetComponent(high, axis(), shown);
        }
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 low = Vector2::zero();
        Vector2 high = Vector2::one();
        // Equal anchors pin the handle to one point along the axis, while it stretches with its
        // parent across it.
        SetComponent(low, axis(), shown);
        SetComponent(high, axis(), shown);
        handle->SetAnchors(low, high);
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    const RectTransform* area = rectTransform();
    // Measured against the parent, since the handle and fill themselves move with the value. A
    // parent that is not a RectTransform gives null, and the pointer is ignored.
    if (const RectTransform* handle = handleRect.Get(); handle && handle->parent()) {
        area = dynamic_cast<const RectTransform*>(handle->parent());
    } else if (const RectTransform* fill = fillRect.Get(); fill && fill->parent()) {
        area = dynamic_cast<const RectTransform*>(fill->parent());
    }
    Vector2 local;
    if (area == nullptr || !area->ScreenPointToLocalPoint(eventData.position, local)) {
        return;
    }
    const Rect r = area->rect();
    const float length = AxisValue(r.size(), axis());
    if (length <= 0) {
        return;
    }
    // Subtracting the rectangle's position removes the pivot: in a 200 wide area with a centred
    // pivot, local x -50 gives (-50 + 100) / 200 = 0.25, or 0.75 when reversed.
    float t = Mathf::Clamp01((AxisValue(local, axis()) - AxisValue(r.position(), axis())) / length);
    if (reverse()) {
        t = 1 - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    // A slider follows the finger from the first pixel, not after the drag threshold.
    eventData.useDragThreshold = false;
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each event, so disabling the slider mid-drag stops it at once.
    if (IsInteractable()) {
        SetFromPointer(eventData);
    }
}

}  // namespace engine
