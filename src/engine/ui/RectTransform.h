// A UI object's rectangle: anchors in the parent's rectangle, pivot, position and size offsets.
#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;

// Made with GameObject::CreateWith<RectTransform>. The layout values are the source of truth; the
// inherited local position is kept equal to the pivot's place in the parent, so code that sets the
// local position (or the local scale) of a UI object gets what it expects, and world positions of
// UI objects are canvas units. A parent that is a plain Transform contributes its local position.
//
// Canvas units: the root canvas's lower-left corner is (0, 0), its upper-right corner is the
// screen size divided by the canvas scale factor.
class RectTransform : public Transform {
public:
    RectTransform() : Transform(true) {}

    // The transform as a rect transform, or null for a plain one.
    static RectTransform* Of(Transform* transform) {
        return transform != nullptr && transform->isRectTransform() ? static_cast<RectTransform*>(transform)
                                                                    : nullptr;
    }
    static const RectTransform* Of(const Transform* transform) {
        return transform != nullptr && transform->isRectTransform()
                   ? static_cast<const RectTransform*>(transform)
                   : nullptr;
    }

    Vector2 anchorMin() const { return anchorMinValue; }
    Vector2 anchorMax() const { return anchorMaxValue; }
    Vector2 pivot() const { return pivotValue; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    // Lower-left and upper-right corners relative to the anchor points.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // Moving one corner keeps the other where it is.
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets the size along one axis without moving the pivot (0 = horizontal, 1 = vertical).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in this object's own space: the pivot is the origin.
    Rect rect() const;
    // Corners in canvas units, clockwise from the lower left (lower left, upper left, upper right,
    // lower right), through every scale and rotation on the way up to the root canvas.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect canvasRect() const;

    // From this object's space to canvas units, and back.
    Matrix4x4 LocalToCanvasMatrix() const;
    // False (and no point) when the object is scaled flat and no canvas point maps into it.
    bool CanvasToLocalPoint(Vector2 canvasPoint, Vector2& localPoint) const;
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;
    // Screen pixels through the owning root canvas's scale.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;

    // The root canvas above (or on) this object; null when there is none.
    Canvas* rootCanvas() const;

private:
    friend class Canvas;
    friend class CanvasRegistry;

    // The pivot's place in the parent's space for the current parent rectangle.
    Vector2 PivotInParent() const;
    // Picks up a local position that code wrote through the Transform interface, then rewrites the
    // local position from the layout values.
    void Reconcile() const;
    Rect ParentRect() const;
    // The size in the parent's space before scale: the anchors' span plus sizeDelta.
    Vector2 Size() const;

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    mutable Vector2 anchoredPositionValue;
    Vector2 sizeDeltaValue{100, 100};
    // The local position this object last wrote; a different value was set from outside.
    mutable Vector3 writtenLocalPosition;
    // Set by a root canvas, which drives this rectangle to the screen.
    Canvas* drivingCanvas = nullptr;
};

}  // namespace engine
