// A scroll view: content dragged inside a viewport, with inertia and elastic or clamped edges.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Scrolls by moving the content's anchored position, from two sources: drag events place it
// relative to where the drag began, and LateUpdate moves it by spring or inertia when no finger
// drags. Both correct themselves through CalculateOffset, which compares the content's bounds with
// the view's in viewport space. LateUpdate also compares the position with the previous frame's,
// to derive the velocity a drag leaves behind and to raise onValueChanged, so moves made by other
// code are reported too.
float& AxisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) {
        return view;
    }
    // Null when this object has a plain Transform, so callers test the result.
    return dynamic_cast<RectTransform*>(&transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    return view ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* contentRect = content.Get();
    if (view == nullptr || contentRect == nullptr) {
        return {};
    }
    // Starting from inverted infinities, the first corner sets both ends. Taking the extremes of
    // all four corners keeps the bounds right for scaled or rotated content.
    Vector2 low{Mathf::Infinity, Mathf::Infinity};
    Vector2 high{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : contentRect->GetWorldCorners()) {
        Vector2 local;
        if (!view->CanvasToLocalPoint({corner.x, corner.y}, local)) {
            return {};
        }
        low = Vector2::Min(low, local);
        high = Vector2::Max(high, local);
    }
    Rect bounds = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    // Content smaller than the view counts as view-sized, placed by its pivot: a short list with
    // its pivot at the top stays at the top instead of springing to the bottom.
    const Rect viewBounds = ViewBounds();
    const Vector2 pivot = contentRect->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 high, content 40 high and pivot y 1, the excess is 60: the bottom drops
        // by 60 and the top edge stays put. With pivot y 0 the bottom stays instead.
        const float excess = Axis(viewBounds.size(), axis) - Axis(bounds.size(), axis);
        if (excess > 0) {
            if (axis == 0) {
                bounds.x -= excess * pivot.x;
                bounds.width = viewBounds.width;
            } else {
                bounds.y -= excess * pivot.y;
                bounds.height = viewBounds.height;
            }
        }
    }
    return bounds;
}

// Delta is measured from where the content is now, so the correction for a move can be found
// before making it. With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap
// on the left and gives -20. Padding in ContentBounds makes the content at least view-sized, so
// the two edges of an axis do not both show a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const Vector2 low = bounds.position() + delta;
    const Vector2 high = Vector2{bounds.xMax(), bounds.yMax()} + delta;
    if (horizontal) {
        if (low.x > view.xMin()) {
            offset.x = view.xMin() - low.x;
        } else if (high.x < view.xMax()) {
            offset.x = view.xMax() - high.x;
        }
    }
    if (vertical) {
        if (high.y < view.yMax()) {
            offset.y = view.yMax() - high.y;
        } else if (low.y > view.yMin()) {
            offset.y = view.yMin() - low.y;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // Pulling further past the edge moves the content less and less, never more than the view.
    return (1 - 1 / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) {
        return;
    }
    const Vector2 now = contentRect->anchoredPosition();
    // An axis that is switched off keeps its present value, whatever the caller computed for it.
    if (!horizontal) {
        position.x = now.x;
    }
    if (!vertical) {
        position.y = now.y;
    }
    if (position != now) {
        contentRect->SetAnchoredPosition(position);
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // Hidden is the length that does not fit the view. For a view from 0 to 100 and content
        // from -50 to 250 it is 200, and the result is 50 / 200 = 0.25.
        const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        const float viewLow = Axis(view.position(), axis);
        const float contentLow = Axis(bounds.position(), axis);
        // With nothing hidden the division below would be by about zero, so the answer is just one
        // end or the other.
        if (hidden <= 1e-4f) {
            AxisRef(result, axis) = viewLow > contentLow ? 1.0f : 0.0f;
        } else {
            AxisRef(result, axis) = (viewLow - contentLow) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) {
        return;
    }
    // The content moves in the viewport's space, which is its parent's space in a scroll view.
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.width - view.width;
    // The inverse of normalizedPosition: value 0.25 with 200 hidden puts the content's left edge
    // 50 left of the view's. The value is not clamped, and the horizontal flag is not consulted.
    const float target = view.xMin() - value * hidden;
    Vector2 position = contentRect->anchoredPosition();
    position.x += target - bounds.xMin();
    contentRect->SetAnchoredPosition(position);
    // Otherwise leftover inertia would carry the content away from the place just set.
    velocity.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) {
        return;
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    // Zero when the content is no taller than the view, since ContentBounds pads it; every value
    // then gives the same target.
    const float hidden = bounds.height - view.height;
    const float target = view.yMin() - value * hidden;
    Vector2 position = contentRect->anchoredPosition();
    position.y += target - bounds.yMin();
    contentRect->SetAnchoredPosition(position);
    velocity.y = 0;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* contentRect = content.Get();
    const RectTransform* view = ViewRect();
    // A second finger cannot take over a drag in progress, which would reset its starting point.
    if (dragging || contentRect == nullptr || view == nullptr || !isActiveAndEnabled()) {
        return;
    }
    if (!view->ScreenPointToLocalPoint(eventData.position, pointerStartLocal)) {
        return;
    }
    // Paired with pointerStartLocal: OnDrag adds the finger's total travel to this position.
    contentStartPosition = contentRect->anchoredPosition();
    dragging = true;
    dragFinger = eventData.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* contentRect = content.Get();
    const RectTransform* view = ViewRect();
    if (!dragging || eventData.pointerId != dragFinger || contentRect == nullptr || view == nullptr) {
        return;
    }
    Vector2 local;
    if (!view->ScreenPointToLocalPoint(eventData.position, local)) {
        return;
    }
    // Computed from the start of the drag, not accumulated per event, so after pulling past an
    // edge the content meets the finger again at the same spot on the way back.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    const Vector2 offset = CalculateOffset(position - contentRect->anchoredPosition());
    // This puts the content exactly on the edge, where Clamped leaves it. Elastic then gives back
    // part of the pull: 100 past the left edge of a 100 wide view has offset -100, and subtracting
    // about -35.5 shows the content 35.5 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect viewBounds = ViewBounds();
        if (offset.x != 0) {
            position.x -= RubberDelta(offset.x, viewBounds.width);
        }
        if (offset.y != 0) {
            position.y -= RubberDelta(offset.y, viewBounds.height);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Lifting another finger leaves the drag alone. Velocity is kept, so LateUpdate can carry the
    // motion on.
    if (eventData.pointerId == dragFinger) {
        dragging = false;
        dragFinger = -1;
    }
}

void ScrollRect::OnDisable() {
    dragging = false;
    dragFinger = -1;
    velocity = {};
    // Movement while disabled must not count as one frame's drag speed or raise an event on
    // return.
    hasPrevious = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) {
        return;
    }
    const float deltaTime = Time::unscaledDeltaTime();
    // The drag velocity below divides by this.
    if (deltaTime <= 0) {
        return;
    }
    const Vector2 offset = CalculateOffset(Vector2::zero());
    // During a drag OnDrag owns the position; springing here would fight the finger.
    if (!dragging && (offset != Vector2::zero() || velocity != Vector2::zero())) {
        const Vector2 start = contentRect->anchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = AxisRef(velocity, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                // SmoothDamp also updates speed, so a fling that crosses an edge passes its
                // velocity into the spring.
                AxisRef(position, axis) = Mathf::SmoothDamp(
                    Axis(start, axis), Axis(start, axis) + Axis(offset, axis), speed, elasticity, deltaTime);
                if (Mathf::Abs(speed) < 1) {
                    speed = 0;
                }
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: two half-second frames
                // multiply to the same factor as one full second.
                speed *= std::pow(decelerationRate, deltaTime);
                if (Mathf::Abs(speed) < 1) {
                    speed = 0;
                }
                AxisRef(position, axis) += speed * deltaTime;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The content has not been moved yet, so the planned step is passed as the delta.
            position += CalculateOffset(position - start);
        }
        SetContentAnchoredPosition(position);
    }
    const Vector2 now = contentRect->anchoredPosition();
    if (dragging && inertia && hasPrevious) {
        const Vector2 dragVelocity = (now - previousPosition) / deltaTime;
        // Blending smooths uneven finger movement: a 0.02 second frame moves velocity 20% of the
        // way to the newest speed. A finger held still before release lets it fade towards zero.
        velocity = Vector2::Lerp(velocity, dragVelocity, deltaTime * 10);
    }
    if (hasPrevious && now != previousPosition) {
        onValueChanged.Invoke(normalizedPosition());
    }
    // Uses the position read before the event, so a move made by a handler is noticed next frame.
    previousPosition = now;
    hasPrevious = true;
}

}  // namespace engine
