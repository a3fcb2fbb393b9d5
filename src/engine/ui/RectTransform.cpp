// A UI object's rectangle: anchors in the parent's rectangle, pivot, position and size offsets.
#include "engine/ui/RectTransform.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Matrix4x4 LocalMatrix(const Transform& transform) {
    return Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
}

// A plain transform between rectangles contributes its own local placement.
Matrix4x4 CanvasMatrixOf(const Transform& transform) {
    if (const RectTransform* rect = RectTransform::Of(&transform)) {
        return rect->LocalToCanvasMatrix();
    }
    const Transform* parent = transform.parent();
    return parent ? CanvasMatrixOf(*parent) * LocalMatrix(transform) : LocalMatrix(transform);
}

}  // namespace

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) {
            found = canvas;
        }
    }
    return found;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parentRect = RectTransform::Of(parent())) {
        return parentRect->rect();
    }
    return {};
}

Vector2 RectTransform::Size() const {
    if (drivingCanvas != nullptr && drivingCanvas->isRootCanvas()) {
        return drivingCanvas->size();
    }
    const Vector2 parentSize = ParentRect().size();
    return Vector2::Scale(parentSize, anchorMaxValue - anchorMinValue) + sizeDeltaValue;
}

Vector2 RectTransform::PivotInParent() const {
    if (drivingCanvas != nullptr && drivingCanvas->isRootCanvas()) {
        // The canvas's lower-left corner is the origin of canvas units.
        return Vector2::Scale(Size(), pivotValue);
    }
    const Rect parentRect = ParentRect();
    const Vector2 anchorLow = parentRect.position() + Vector2::Scale(anchorMinValue, parentRect.size());
    const Vector2 anchorHigh = parentRect.position() + Vector2::Scale(anchorMaxValue, parentRect.size());
    const Vector2 reference = anchorLow + Vector2::Scale(anchorHigh - anchorLow, pivotValue);
    return reference + anchoredPositionValue;
}

void RectTransform::Reconcile() const {
    const Vector3 local = localPosition();
    if (local != writtenLocalPosition) {
        // Written through the Transform interface: the pivot goes where it was put, relative to the
        // anchors as they are now.
        const Vector2 reference = PivotInParent() - anchoredPositionValue;
        anchoredPositionValue = Vector2{local.x, local.y} - reference;
    }
    const Vector2 pivotPosition = PivotInParent();
    const Vector3 target{pivotPosition.x, pivotPosition.y, local.z};
    // The local position mirrors the layout values; writing it does not change the object's state
    // as any reader sees it, which is why const readers may refresh it. A layout pass finds most
    // rectangles where they were (to the bit), and rewriting those would make every world value
    // below stale.
    using Bits = std::array<std::uint32_t, 3>;
    if (std::bit_cast<Bits>(target) != std::bit_cast<Bits>(local)) {
        const_cast<RectTransform*>(this)->SetLocalPosition(target);
    }
    writtenLocalPosition = target;
}

Vector2 RectTransform::anchoredPosition() const {
    Reconcile();
    return anchoredPositionValue;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDeltaValue, pivotValue);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDeltaValue, Vector2::one() - pivotValue);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Reconcile();
    anchorMinValue = value;
    Reconcile();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Reconcile();
    anchorMaxValue = value;
    Reconcile();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Reconcile();
    anchorMinValue = min;
    anchorMaxValue = max;
    Reconcile();
}

void RectTransform::SetPivot(Vector2 value) {
    Reconcile();
    pivotValue = value;
    Reconcile();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Reconcile();
    anchoredPositionValue = value;
    Reconcile();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Reconcile();
    sizeDeltaValue = value;
    Reconcile();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - offsetMin();
    // Growing the size by -shift and moving the pivot by the pivot's share keeps offsetMax fixed.
    sizeDeltaValue -= shift;
    anchoredPositionValue += Vector2::Scale(shift, Vector2::one() - pivotValue);
    Reconcile();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    sizeDeltaValue += shift;
    anchoredPositionValue += Vector2::Scale(shift, pivotValue);
    Reconcile();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) {
        return;
    }
    Reconcile();
    const Vector2 parentSize = ParentRect().size();
    const Vector2 span = Vector2::Scale(parentSize, anchorMaxValue - anchorMinValue);
    if (axis == 0) {
        sizeDeltaValue.x = size - span.x;
    } else {
        sizeDeltaValue.y = size - span.y;
    }
    Reconcile();
}

Rect RectTransform::rect() const {
    const Vector2 size = Size();
    return {-pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y};
}

Matrix4x4 RectTransform::LocalToCanvasMatrix() const {
    Reconcile();
    if (drivingCanvas != nullptr && drivingCanvas->isRootCanvas()) {
        // Canvas units begin at the root canvas: whatever holds it and its own scale stay outside.
        return Matrix4x4::Translate(localPosition());
    }
    const Matrix4x4 local = LocalMatrix(*this);
    return parent() ? CanvasMatrixOf(*parent()) * local : local;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Matrix4x4 m = LocalToCanvasMatrix();
    return {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
            m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::canvasRect() const {
    const auto corners = GetWorldCorners();
    Vector2 low{corners[0].x, corners[0].y};
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        low = Vector2::Min(low, {corner.x, corner.y});
        high = Vector2::Max(high, {corner.x, corner.y});
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool RectTransform::CanvasToLocalPoint(Vector2 canvasPoint, Vector2& localPoint) const {
    // UI lies in the canvas plane, so the 2D part of the matrix is inverted on its own; a flat
    // scale on z must not make the rectangle unhittable.
    const Matrix4x4 m = LocalToCanvasMatrix();
    const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
    const float determinant = a * d - b * c;
    if (std::fabs(determinant) < 1e-12f || !std::isfinite(determinant)) {
        return false;
    }
    const float x = canvasPoint.x - m(0, 3);
    const float y = canvasPoint.y - m(1, 3);
    localPoint = {(d * x - b * y) / determinant, (-c * x + a * y) / determinant};
    return true;
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    Vector2 local;
    return CanvasToLocalPoint(canvasPoint, local) && rect().Contains(local);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    const Canvas* canvas = rootCanvas();
    const Vector2 canvasPoint = canvas ? canvas->ScreenToCanvasPoint(screenPoint) : screenPoint;
    return CanvasToLocalPoint(canvasPoint, localPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

}  // namespace engine
