// Builds each frame's touches, mouse and key state from the queued raw events.
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>

namespace engine {

// Raw events collect in one queue, and PollInput drains it once per frame: flags and finished
// touches are cleared first, then events are applied in order, then movement is measured. Pointer
// events pass through a finger state machine that can refuse an event, which puts it back in the
// queue for the next frame. Keys, mouse buttons and pad buttons keep a held state plus one-frame
// down and up flags, so queries between polls read a stable result. Key lookups send an
// out-of-range key to slot 0, which is never set and so reads as not pressed.
size_t InputSystem::Index(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < kKeys ? index : 0;
}

bool InputSystem::MouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouseHeld[static_cast<size_t>(button)];
}
bool InputSystem::MouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouseDown[static_cast<size_t>(button)];
}
bool InputSystem::MouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouseUp[static_cast<size_t>(button)];
}

// Starts at slot 1 because ApplyKey ignores slot 0. The pad's Back button counts here, since it
// arrives as Escape, but other pad buttons do not.
bool InputSystem::AnyKeyDown() const {
    return std::any_of(keyDown.begin() + 1, keyDown.end(), [](bool down) { return down; });
}

// The observer runs before the event is stored, so it sees events in queue order and before any of
// them has an effect.
void InputSystem::Enqueue(const PointerEvent& event) {
    if (observe) {
        observe(QueuedEvent(event));
    }
    pending.emplace_back(event);
}

void InputSystem::Enqueue(const KeyEvent& event) {
    if (observe) {
        observe(QueuedEvent(event));
    }
    pending.emplace_back(event);
}

void InputSystem::Enqueue(const GamepadEvent& event) {
    pending.emplace_back(event);
}

// The pointer goes into the current vector, so it must not be used after a touch is added or
// erased.
Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& touch : current) {
        if (touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

void InputSystem::PollInput() {
    BeginFrame();
    // A finger whose event had to wait keeps all its later events waiting too, so its events are
    // never reordered.
    std::set<int> waitingFingers;
    // Held-back events go into a separate queue; putting them back into pending here would keep
    // this loop from ending.
    std::deque<Event> waiting;
    while (!pending.empty()) {
        Event event = pending.front();
        pending.pop_front();
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            const bool isFinger = pointer->source == PointerEvent::Source::Touch || pointer->button == 0;
            const int finger = pointer->source == PointerEvent::Source::Mouse ? 0 : pointer->fingerId;
            // The waiting check comes first so that a later event of a waiting finger is not
            // applied at all. With down, up, down in one frame, the first down applies and the
            // other two wait.
            if (isFinger && (waitingFingers.contains(finger) || !ApplyPointer(*pointer))) {
                waitingFingers.insert(finger);
                waiting.push_back(event);
            } else if (!isFinger) {
                ApplyPointer(*pointer);
            }
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            ApplyKey(*key);
        } else if (const auto* gamepad = std::get_if<GamepadEvent>(&event)) {
            ApplyGamepad(*gamepad);
        } else {
            CancelEverything();
        }
    }
    pending = std::move(waiting);
    FinishFrame();
}

void InputSystem::BeginFrame() {
    mouseDown.fill(false);
    mouseUp.fill(false);
    keyDown.fill(false);
    keyUp.fill(false);
    pad.BeginFrame();
    // Finished touches go before positions are recorded, so a finger id pressed again starts
    // without an old position to measure from.
    std::erase_if(current, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    previousPositions.clear();
    for (Touch& touch : current) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        previousPositions.emplace_back(touch.fingerId, touch.position);
    }
}

bool InputSystem::ApplyPointer(const PointerEvent& event) {
    if (event.source == PointerEvent::Source::Touch) {
        return ApplyFinger(event.kind, event.fingerId, event.position);
    }
    mouseSeen = true;
    if (event.button != 0) {
        mousePos = event.position;
        ApplyMouseButton(event);
        return true;
    }
    // The left button is finger 0; a move with the button up only moves the cursor.
    if (event.kind == PointerEvent::Kind::Move && !mouseHeld[0]) {
        mousePos = event.position;
        return true;
    }
    // When the finger has to wait, the cursor and button flags wait with it, so the left button
    // and finger 0 change in the same frame.
    if (!ApplyFinger(event.kind, 0, event.position)) {
        return false;
    }
    mousePos = event.position;
    ApplyMouseButton(event);
    return true;
}

void InputSystem::ApplyMouseButton(const PointerEvent& event) {
    if (event.button < 0 || event.button >= kMouseButtons) {
        return;
    }
    const auto button = static_cast<size_t>(event.button);
    // Changes count only against the held state, so a repeated down or a stray up sets no flag. A
    // right click pressed and released within one frame sets both flags and ends not held.
    if (event.kind == PointerEvent::Kind::Down && !mouseHeld[button]) {
        mouseHeld[button] = true;
        mouseDown[button] = true;
    } else if ((event.kind == PointerEvent::Kind::Up || event.kind == PointerEvent::Kind::Cancel) &&
               mouseHeld[button]) {
        mouseHeld[button] = false;
        mouseUp[button] = true;
    }
}

bool InputSystem::ApplyFinger(PointerEvent::Kind kind, int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    const bool over =
        touch != nullptr && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    switch (kind) {
        case PointerEvent::Kind::Down:
            if (touch == nullptr) {
                current.push_back(Touch{fingerId, TouchPhase::Began, position, {}});
                return true;
            }
            // A new press of a finger that was lifted in this frame is next frame's touch; a
            // second down of a finger that is still down is a duplicate and changes nothing.
            return !over;
        case PointerEvent::Kind::Move:
            if (over) {
                return false;
            }
            if (touch != nullptr) {
                touch->position = position;
            }
            return true;
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Cancel:
            // With no live touch there is nothing to end, so the event is consumed rather than
            // kept waiting.
            if (touch == nullptr || over) {
                return true;
            }
            // Down and up queued together give Began in frame 1, Ended in frame 2 and no touch in
            // frame 3.
            if (touch->phase == TouchPhase::Began) {
                return false;
            }
            touch->position = position;
            touch->phase = kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
    return true;
}

void InputSystem::ApplyKey(const KeyEvent& event) {
    const size_t index = Index(event.key);
    if (index == 0) {
        return;
    }
    // A down while the key is held is the system's key repeat, not a new press.
    if (event.down && !keyHeld[index]) {
        keyHeld[index] = true;
        keyDown[index] = true;
    } else if (!event.down && keyHeld[index]) {
        keyHeld[index] = false;
        keyUp[index] = true;
    }
}

void InputSystem::ApplyGamepad(const GamepadEvent& event) {
    // Comparing Back before and after also catches a release caused by the pad disconnecting,
    // which carries no button event.
    const bool backWasHeld = pad.Button(GamepadButton::Back);
    pad.Apply(event);
    // The pad's Back button is the device back key, so every screen that answers Escape answers it.
    if (pad.Button(GamepadButton::Back) != backWasHeld) {
        ApplyKey(KeyEvent{KeyCode::Escape, !backWasHeld});
    }
}

void InputSystem::CancelEverything() {
    for (Touch& touch : current) {
        // A touch that already ended normally this frame keeps Ended.
        if (touch.phase != TouchPhase::Ended) {
            touch.phase = TouchPhase::Canceled;
        }
    }
    // This also releases an Escape held through the pad's Back button, as the pad is reset below
    // without going through ApplyGamepad.
    for (size_t i = 0; i < kKeys; ++i) {
        if (keyHeld[i]) {
            keyHeld[i] = false;
            keyUp[i] = true;
        }
    }
    for (size_t i = 0; i < mouseHeld.size(); ++i) {
        if (mouseHeld[i]) {
            mouseHeld[i] = false;
            mouseUp[i] = true;
        }
    }
    pad.ReleaseAll();
}

void InputSystem::FinishFrame() {
    for (Touch& touch : current) {
        if (touch.phase == TouchPhase::Began) {
            continue;
        }
        const auto previous = std::find_if(previousPositions.begin(), previousPositions.end(),
                                           [&](const auto& entry) { return entry.first == touch.fingerId; });
        // A touch that began and was cancelled in the same frame has no earlier position, so its
        // delta stays zero.
        if (previous == previousPositions.end()) {
            continue;
        }
        // Delta covers the whole frame, not the last event: moves from x 10 to 13 to 15 give 5. An
        // ended or cancelled touch gets its delta too but keeps its phase.
        touch.deltaPosition = touch.position - previous->second;
        if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2::zero()) {
            touch.phase = TouchPhase::Moved;
        }
    }
}

}  // namespace engine
