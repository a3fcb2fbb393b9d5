// Turns touches into pointer down, up, click and drag events on the UI under each finger.
#pragma once

#include <map>

#include "engine/core/FrameSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
struct Touch;

// Runs in the input phase, after InputSystem (which it makes before itself), so every handler
// sees the touches of the same frame. Events for one finger are delivered in the order down,
// begin drag, drag, up, click, end drag.
class EventSystem : public FrameSystem {
public:
    FramePlace place() const override { return FramePlace::Events; }

    EventSystem();

    static constexpr int kDefaultDragThreshold = 10;
    // Screen pixels a pointer must travel from its press before it counts as a drag. Kept in
    // pixels and not scaled here: the game sets it from the screen density itself.
    int pixelDragThreshold = kDefaultDragThreshold;

    void PollInput() override;

    // True while the finger is down over a raycast target. For finger 0 with no touch down, the
    // mouse position is used, so a desktop cursor hovering over a panel also counts.
    bool IsPointerOverGameObject(int fingerId) const;
    bool IsPointerOverGameObject() const { return IsPointerOverGameObject(0); }
    // The object that took the finger's press, if it is still down.
    GameObject* currentPressed(int fingerId) const;

    // Maps a screen point into the first root canvas's units (the one drawn first).
    static Vector2 ScreenToCanvasPoint(Vector2 screenPoint);

    static EventSystem& Current();

private:
    void ProcessTouch(const Touch& touch);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);

    // One entry per finger that is down.
    std::map<int, PointerEventData> pointers;
};

}  // namespace engine
