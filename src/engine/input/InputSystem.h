// Builds each frame's touches, mouse and key state from the queued raw events.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/input/Gamepad.h"
#include "engine/input/GamepadEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// Runs first in the input phase; the UI event system makes it before itself so that it reads
// touches of the same frame.
class InputSystem : public FrameSystem {
public:
    FramePlace place() const override { return FramePlace::Input; }

    static constexpr int kMouseButtons = 3;

    using QueuedEvent = std::variant<PointerEvent, KeyEvent>;
    // Sees every pointer and key event as it is queued, whoever queued it (a run recorder keeps
    // them for a replay); an empty function removes it.
    using Observer = std::function<void(const QueuedEvent&)>;

    void Enqueue(const PointerEvent& event);
    void Enqueue(const KeyEvent& event);
    // Not shown to the observer: recordings are made headless, where no pad is read.
    void Enqueue(const GamepadEvent& event);
    void SetObserver(Observer observer) { observe = std::move(observer); }
    // Ends every touch as Canceled and releases every key and pad button in the next frame (focus
    // lost).
    void CancelAll() { pending.emplace_back(CancelMarker{}); }

    // Turns last frame's ended touches into nothing, the rest into Stationary, then applies the
    // queued events in order. A touch always shows Began for a whole frame and Ended for a whole
    // frame: an event that would hide a phase (an up in the frame the finger went down) waits for
    // the next frame, with every later event of that finger.
    void PollInput() override;

    const std::vector<Touch>& touches() const { return current; }
    Vector2 mousePosition() const { return mousePos; }
    // False until the first mouse event: a device without a mouse has no cursor position.
    bool mousePresent() const { return mouseSeen; }
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    bool Key(KeyCode key) const { return keyHeld[Index(key)]; }
    bool KeyDown(KeyCode key) const { return keyDown[Index(key)]; }
    bool KeyUp(KeyCode key) const { return keyUp[Index(key)]; }
    bool AnyKeyDown() const;
    const Gamepad& gamepad() const { return pad; }
    // Set by a window layer on a machine with a keyboard, so the game can show its key hints.
    void SetKeyboardPresent(bool present) { keyboard = present; }
    bool keyboardPresent() const { return keyboard; }

private:
    struct CancelMarker {};
    using Event = std::variant<PointerEvent, KeyEvent, GamepadEvent, CancelMarker>;
    static size_t Index(KeyCode key);

    void BeginFrame();
    // Each returns false when the event must wait for the next frame.
    bool ApplyPointer(const PointerEvent& event);
    bool ApplyFinger(PointerEvent::Kind kind, int fingerId, Vector2 position);
    void ApplyMouseButton(const PointerEvent& event);
    void ApplyKey(const KeyEvent& event);
    void ApplyGamepad(const GamepadEvent& event);
    void CancelEverything();
    void FinishFrame();
    Touch* FindTouch(int fingerId);

    std::deque<Event> pending;
    Observer observe;
    std::vector<Touch> current;
    // Where each finger was at the end of the last frame, for deltas and the Moved phase.
    std::vector<std::pair<int, Vector2>> previousPositions;
    Vector2 mousePos;
    bool mouseSeen = false;
    std::array<bool, kMouseButtons> mouseHeld{};
    std::array<bool, kMouseButtons> mouseDown{};
    std::array<bool, kMouseButtons> mouseUp{};
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyUp{};
    Gamepad pad;
    bool keyboard = false;
};

}  // namespace engine
