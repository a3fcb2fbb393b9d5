// Finds the raycast targets under a screen point, topmost first, across every root canvas.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// The topmost target is the one drawn last: a higher canvas sortingOrder, then later siblings,
// then children over their parent. Inactive objects, disabled graphics, graphics that are not
// raycast targets, subtrees under a canvas group that does not block raycasts, and points outside
// an enclosing RectMask2D never hit.
class GraphicRaycaster {
public:
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // Null when nothing is hit.
    static Graphic* RaycastTop(Vector2 screenPoint);
    static std::vector<Graphic*> RaycastCanvas(const Canvas& canvas, Vector2 screenPoint);
};

}  // namespace engine
