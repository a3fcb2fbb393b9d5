// Keyboard shortcuts and a game controller for desktop players, pressing the stage HUD's own buttons.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <array>
#include <string_view>
#include <vector>

class GAMEPLAY_Script;

// Sits on "Control_Panel". Each shortcut puts a finger of its own on the centre of its HUD button
// and lifts it when the shortcut is let go, so the press takes the same way a touch does: a hidden
// or disabled button, or one under something opened over it (the pause panel, a pop-up), is not
// pressed, and the fire button fires for as long as its key is held. A shortcut presses only when
// the button itself is what a touch at its centre would reach, so a key never presses whatever
// else lies there; the pause shortcut presses the pause panel's resume button while that panel is
// over the HUD, so it toggles. The pad's sticks aim by dragging a finger of their own across the left half,
// so the player's drag sensitivity applies to them as to a finger.
class DesktopControls : public engine::Behaviour {
public:
    // Full stick deflection drags the aiming finger this many screen pixels a second. With the
    // default sensitivity (0.05 degrees a pixel) that turns the view 60 degrees a second.
    static constexpr float kStickPixelsPerSecond = 1200;
    // The aiming finger is lifted and put down again before it has dragged this far, so the angle
    // the drag measures from its start stays well inside a half turn at any sensitivity.
    static constexpr float kStickMaxTravel = 900;
    // Triggers press past this much and let go below kTriggerRelease, so a trigger resting near
    // the line does not chatter.
    static constexpr float kTriggerPress = 0.5f;
    static constexpr float kTriggerRelease = 0.3f;
    // Finger ids beyond the window layer's touches (1..1000003) and the test driver's (0 up).
    static constexpr int kFirstFinger = 2000000;

    // Small labels naming the keys, on the buttons; shown only on a machine with a keyboard.
    std::vector<engine::Ref<engine::GameObject>> Key_Hints;

    // The HUD button names the shortcuts press, in binding order.
    static std::vector<std::string_view> Button_Names();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Held {
        bool wanted = false;
        bool pressing = false;
        engine::Vector2 point;
        engine::Ref<engine::GameObject> target;
    };

    void Take_Buttons();
    bool Wanted(size_t binding, bool before) const;
    bool Tapped(size_t binding) const;
    void Press(size_t binding);
    void Lift(size_t binding);
    void Stick_Operation();
    void Stick_Lift();
    bool In_Play();
    void Hint_Operation();

    std::vector<engine::Ref<engine::GameObject>> buttons;
    std::vector<Held> held;
    engine::Ref<GAMEPLAY_Script> controller;
    // The aiming finger: down, where it is, where it went down, and which of two ids it uses (a
    // lift and the next put-down share a frame only with different ids).
    bool stickDown = false;
    engine::Vector2 stickPoint;
    engine::Vector2 stickAnchor;
    int stickFinger = 0;
    int hintsShown = -1;
};
