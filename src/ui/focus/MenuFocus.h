// Plays the menus with keys and a pad: a visible focus on a button, moved by arrows, pressed by Enter.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

#include <vector>

// On a menu scene's canvas. The buttons it moves between are those a finger could press now: shown,
// interactable and the topmost thing at their centre, so a panel opened over others (which takes
// every touch) leaves only its own; a button scrolled out of a list's view counts while the list
// itself can be reached, and focusing it scrolls it into view. Left and right go to the previous
// and next button in screen order (rows from the top, each left to right, round at the ends); up
// and down to the nearest button that way. Arrow keys, the d-pad and the left stick move it,
// repeating while held; Enter or A presses the button with a finger of its own at its centre, so
// the press takes the touch path with its look and sound; B is the back key, as Escape is. The
// focus shows from the first key or pad move and hides when a finger or the mouse touches the
// screen. The stage HUD has none: its keys stay its own shortcuts.
class MenuFocus : public engine::Behaviour {
public:
    // Past the window layer's touches, the test driver's and the HUD shortcuts' fingers.
    static constexpr int kFinger = 2100000;
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.3f;
    // Seconds before a held direction repeats, and between repeats.
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.12f;
    static constexpr const char* Frame_Name = "Menu_Focus_Frame";

    // The focused button while the focus shows, else null.
    engine::Button* Focused() const;
    // The buttons the focus can reach now, in screen order.
    static std::vector<engine::Button*> Focusable();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Direction { None, Left, Right, Up, Down };

    Direction Wanted();
    void Move(Direction direction, const std::vector<engine::Button*>& buttons);
    void Press_Operation();
    void Lift();
    void Show(engine::Button* button);
    void Place_Frame();

    engine::Ref<engine::Button> focused;
    bool shown = false;
    Direction held = Direction::None;
    float repeatTime = 0;
    bool stickOut = false;
    bool pressing = false;
    engine::Vector2 pressPoint;
    bool backHeld = false;
    engine::Ref<engine::GameObject> frameCanvas;
    engine::Ref<engine::GameObject> frame;
};
