// Keyboard shortcuts and a game controller for desktop players, pressing the stage HUD's own buttons.
#include "gameplay/DesktopControls.h"

#include "common/ACCESSIBILITY_OPTION.h"
#include "common/Link_Script.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using engine::GamepadButton;
using engine::KeyCode;

enum class Trigger { None, Left, Right };

struct Binding {
    std::string_view button;
    std::array<KeyCode, 2> keys;
    int mouseButton;  // -1: none
    std::optional<GamepadButton> padButton;
    Trigger trigger;
    // Pressed instead while a panel with this button is open (the pause shortcut resumes from the
    // pause panel): empty for none.
    std::string_view overButton = {};
};

// Fire is the right trigger and zoom the left, as in most shooters on a pad.
const Binding Bindings[] = {
    {GameplayNames::Shot_Button, {KeyCode::Space, KeyCode::LeftControl}, -1, std::nullopt, Trigger::Right},
    {GameplayNames::Reload_Button, {KeyCode::R, KeyCode::None}, -1, GamepadButton::X, Trigger::None},
    {GameplayNames::Zoom_Button, {KeyCode::Z, KeyCode::None}, 1, std::nullopt, Trigger::Left},
    {GameplayNames::Weapon_Change_Button, {KeyCode::Q, KeyCode::Tab}, -1, GamepadButton::Y, Trigger::None},
    {GameplayNames::Grenade_Button, {KeyCode::G, KeyCode::None}, -1, GamepadButton::B, Trigger::None},
    {"Exit_Button", {KeyCode::P, KeyCode::None}, -1, GamepadButton::Start, Trigger::None, "btn_return"},
};
constexpr size_t kBindings = std::size(Bindings);

// The binding with the player's keys and pad button (the accessibility page remaps them); the mouse
// button and the triggers stay as they are.
Binding Bound(size_t index) {
    Binding binding = Bindings[index];
    const ACCESSIBILITY_OPTION& options = Link_Script::i().Accessibility;
    for (int action = 0; action < ACCESSIBILITY_OPTION::Action_Count; ++action) {
        if (ACCESSIBILITY_OPTION::Actions[action] == binding.button) {
            binding.keys = options.Keys[action];
            binding.padButton = options.Pad_Buttons[action];
        }
    }
    return binding;
}

engine::GameObject* Find_Under(const engine::Transform& under, std::string_view name) {
    engine::Transform* found = under.FindDescendant(name);
    return found != nullptr ? &found->gameObject() : nullptr;
}

// The screen point a touch would press the button at, when a touch there would reach it.
std::optional<engine::Vector2> Press_Point(const engine::GameObject& button) {
    if (!button.activeInHierarchy()) {
        return std::nullopt;
    }
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&button.transform());
    const engine::Canvas* canvas = rect != nullptr ? rect->rootCanvas() : nullptr;
    if (canvas == nullptr) {
        return std::nullopt;
    }
    const engine::Vector2 point = canvas->CanvasToScreenPoint(rect->canvasRect().center());
    const engine::Graphic* top = engine::GraphicRaycaster::RaycastTop(point);
    if (top == nullptr || !top->transform().IsChildOf(button.transform())) {
        return std::nullopt;
    }
    return point;
}

engine::Vector2 Finger_Curve(engine::Vector2 stick) {
    // Squared, keeping the direction: small deflections aim finely, full deflection turns fast.
    return stick * stick.magnitude();
}

}  // namespace

std::vector<std::string_view> DesktopControls::Button_Names() {
    std::vector<std::string_view> names;
    for (const Binding& binding : Bindings) {
        names.push_back(binding.button);
    }
    return names;
}

void DesktopControls::Start() {
    Take_Buttons();
}

void DesktopControls::Take_Buttons() {
    if (buttons.size() == kBindings) {
        return;
    }
    buttons.clear();
    held.assign(kBindings, Held{});
    for (const Binding& binding : Bindings) {
        buttons.emplace_back(Find_Under(transform(), binding.button));
    }
}

bool DesktopControls::In_Play() {
    if (!controller) {
        if (const auto* panel = gameObject().GetComponent<CONTROL_Panel_Script>();
            panel && panel->GamePlay_Script) {
            controller = panel->GamePlay_Script;
        } else if (engine::GameObject* owner = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
            controller = owner->GetComponent<GAMEPLAY_Script>();
        }
    }
    return controller && controller->GamePlay_State == GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY;
}

bool DesktopControls::Wanted(size_t index, bool before) const {
    const Binding binding = Bound(index);
    for (KeyCode key : binding.keys) {
        if (key != KeyCode::None && engine::Input::GetKey(key)) {
            return true;
        }
    }
    if (binding.mouseButton >= 0 && engine::Input::GetMouseButton(binding.mouseButton)) {
        return true;
    }
    if (binding.padButton && engine::Input::GetGamepadButton(*binding.padButton)) {
        return true;
    }
    if (binding.trigger != Trigger::None) {
        const float pull = binding.trigger == Trigger::Right ? engine::Input::gamepadRightTrigger()
                                                             : engine::Input::gamepadLeftTrigger();
        return pull >= (before ? kTriggerRelease : kTriggerPress);
    }
    return false;
}

bool DesktopControls::Tapped(size_t index) const {
    const Binding binding = Bound(index);
    for (KeyCode key : binding.keys) {
        if (key != KeyCode::None && engine::Input::GetKeyDown(key)) {
            return true;
        }
    }
    if (binding.mouseButton >= 0 && engine::Input::GetMouseButtonDown(binding.mouseButton)) {
        return true;
    }
    return binding.padButton && engine::Input::GetGamepadButtonDown(*binding.padButton);
}

void DesktopControls::Update() {
    Take_Buttons();
    for (size_t i = 0; i < kBindings; ++i) {
        Held& state = held[i];
        const bool now = Wanted(i, state.wanted);
        // A tap that went down and up inside one frame is never seen held; it presses all the same,
        // and the finger is lifted in the next frame.
        const bool tapped = !now && !state.wanted && Tapped(i);
        // Only the moment a shortcut goes down presses: a key held while its button was hidden does
        // not press it when it appears.
        if ((now || tapped) && !state.wanted) {
            Press(i);
        } else if (!now && state.pressing) {
            Lift(i);
        }
        state.wanted = now;
    }
    Stick_Operation();
    Hint_Operation();
}

void DesktopControls::Press(size_t index) {
    if (held[index].pressing) {
        return;
    }
    // The panel's button first: where the panel is open, the HUD's button is not the one meant.
    engine::GameObject* button = nullptr;
    std::optional<engine::Vector2> point;
    if (!Bindings[index].overButton.empty()) {
        button = engine::GameObject::Find(Bindings[index].overButton);
        point = button != nullptr ? Press_Point(*button) : std::nullopt;
    }
    if (!point) {
        button = buttons[index].Get();
        point = button != nullptr ? Press_Point(*button) : std::nullopt;
    }
    if (!point) {
        return;
    }
    held[index].pressing = true;
    held[index].point = *point;
    held[index].target = button;
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, kFirstFinger + static_cast<int>(index),
                               *point);
}

void DesktopControls::Lift(size_t index) {
    Held& state = held[index];
    // Lifted where the pressed button is now, so a button moved by a resize still sees its release
    // inside.
    const engine::GameObject* button = state.target.Get();
    if (button != nullptr && button->activeInHierarchy()) {
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&button->transform())) {
            if (const engine::Canvas* canvas = rect->rootCanvas()) {
                state.point = canvas->CanvasToScreenPoint(rect->canvasRect().center());
            }
        }
    }
    state.pressing = false;
    state.target = nullptr;
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Up, kFirstFinger + static_cast<int>(index),
                               state.point);
}

void DesktopControls::Stick_Operation() {
    engine::Vector2 stick = engine::Input::gamepadLeftStick() + engine::Input::gamepadRightStick();
    if (stick.magnitude() > 1) {
        stick = stick.normalized();
    }
    if (stick == engine::Vector2::zero() || !In_Play()) {
        Stick_Lift();
        return;
    }
    const int fingerBase = kFirstFinger + static_cast<int>(kBindings);
    if (stickDown) {
        const engine::Vector2 next =
            stickPoint + Finger_Curve(stick) * (kStickPixelsPerSecond * engine::Time::unscaledDeltaTime());
        if (std::abs(next.x - stickAnchor.x) <= kStickMaxTravel &&
            std::abs(next.y - stickAnchor.y) <= kStickMaxTravel) {
            stickPoint = next;
            engine::Input::InjectTouch(engine::PointerEvent::Kind::Move, fingerBase + stickFinger,
                                       stickPoint);
            return;
        }
        // Far enough: lift in place and put the other finger down in the same frame.
        Stick_Lift();
        stickFinger = 1 - stickFinger;
    }
    // A quarter of the way across, at mid height: on the left half, where a drag aims, and clear
    // of the HUD's corners. Nothing is put down while something lies there (a pop-up).
    const float across = Link_Script::i().Accessibility.Left_Handed ? 0.75f : 0.25f;
    const engine::Vector2 anchor{static_cast<float>(engine::Screen::width()) * across,
                                 static_cast<float>(engine::Screen::height()) * 0.5f};
    if (engine::GraphicRaycaster::RaycastTop(anchor) != nullptr) {
        return;
    }
    stickDown = true;
    stickAnchor = stickPoint = anchor;
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, fingerBase + stickFinger, anchor);
}

void DesktopControls::Stick_Lift() {
    if (!stickDown) {
        return;
    }
    stickDown = false;
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Up,
                               kFirstFinger + static_cast<int>(kBindings) + stickFinger, stickPoint);
}

void DesktopControls::Hint_Operation() {
    const int shown = engine::Input::keyboardPresent() ? 1 : 0;
    if (shown == hintsShown) {
        return;
    }
    hintsShown = shown;
    for (const auto& hint : Key_Hints) {
        if (engine::GameObject* label = hint.Get()) {
            label->SetActive(shown == 1);
        }
    }
}

void DesktopControls::OnDisable() {
    // A hidden panel (pause, result) or a scene change must not leave a finger down for good.
    for (size_t i = 0; i < held.size(); ++i) {
        if (held[i].pressing) {
            Lift(i);
        }
    }
    Stick_Lift();
}
