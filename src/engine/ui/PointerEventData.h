// What a pointer handler is told: which finger, where, where it went down, what it pressed and drags.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    // Screen pixels, lower-left origin.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The topmost raycast target under the pointer now; null over nothing.
    Ref<GameObject> pointerCurrentRaycast;
    // The object that took the press (a down or click handler), and the one that takes the drag.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // A down handler may clear this to receive drags from the first pixel (sliders do).
    bool useDragThreshold = true;
    // Cleared when a drag is handed to another object (a scroll view under a button): the pressed
    // object then gets its up at once and neither a release nor a click follows.
    bool eligibleForClick = false;
    // Set on the up that a drag hand-over or a cancelled touch sends, not on a real release.
    bool pressCancelled = false;
};

}  // namespace engine
