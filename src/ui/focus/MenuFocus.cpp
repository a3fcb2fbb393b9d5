// Plays the menus with keys and a pad: a visible focus on a button, moved by arrows, pressed by Enter.
#include "ui/focus/MenuFocus.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using engine::GamepadButton;
using engine::KeyCode;
using engine::Rect;
using engine::Vector2;

// Above every menu canvas, so the frame is drawn over the panel it marks.
constexpr int kFrameSortingOrder = 1000;
constexpr float kFrameLine = 4;
constexpr float kFrameMargin = 4;
constexpr engine::Color kFrameColour{1.00f, 0.55f, 0.12f, 1.00f};
// Touches of the window layer and the test driver have ids below this; the game's own fingers
// (HUD shortcuts, this focus) are above it.
constexpr int kFirstGameFinger = 2000000;

// The button's rectangle on the screen, in pixels.
std::optional<Rect> Screen_Rect(const engine::Button& button) {
    const engine::RectTransform* rect = button.rectTransform();
    const engine::Canvas* canvas = rect != nullptr ? rect->rootCanvas() : nullptr;
    if (canvas == nullptr) {
        return std::nullopt;
    }
    const Rect inCanvas = rect->canvasRect();
    const Vector2 min = canvas->CanvasToScreenPoint({inCanvas.xMin(), inCanvas.yMin()});
    const Vector2 max = canvas->CanvasToScreenPoint({inCanvas.xMax(), inCanvas.yMax()});
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

bool Topmost_At(Vector2 point, const engine::Transform& owner) {
    const engine::Graphic* top = engine::GraphicRaycaster::RaycastTop(point);
    return top != nullptr && top->transform().IsChildOf(owner);
}

engine::RectTransform* View_Of(const engine::ScrollRect& scroll) {
    if (engine::RectTransform* view = scroll.viewport.Get()) {
        return view;
    }
    return dynamic_cast<engine::RectTransform*>(&scroll.transform());
}

bool Reachable(const engine::Button& button) {
    if (!button.IsInteractable()) {
        return false;
    }
    const std::optional<Rect> rect = Screen_Rect(button);
    if (!rect) {
        return false;
    }
    if (Topmost_At(rect->center(), button.transform())) {
        return true;
    }
    // Scrolled out of its list's view: reachable while the list is.
    const auto* scroll = button.gameObject().GetComponentInParent<engine::ScrollRect>();
    const engine::RectTransform* view = scroll != nullptr ? View_Of(*scroll) : nullptr;
    const engine::Canvas* canvas = view != nullptr ? view->rootCanvas() : nullptr;
    return canvas != nullptr &&
           Topmost_At(canvas->CanvasToScreenPoint(view->canvasRect().center()), scroll->transform());
}

// Moves the list round the button so that the whole button is in view.
void Scroll_Into_View(engine::Button& button) {
    auto* scroll = button.gameObject().GetComponentInParent<engine::ScrollRect>();
    engine::RectTransform* view = scroll != nullptr ? View_Of(*scroll) : nullptr;
    engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (view == nullptr || content == nullptr || !button.transform().IsChildOf(*content)) {
        return;
    }
    const Rect target = button.rectTransform()->canvasRect();
    const Rect shown = view->canvasRect();
    Vector2 shift;
    if (scroll->horizontal) {
        shift.x = target.xMax() > shown.xMax()   ? shown.xMax() - target.xMax()
                  : target.xMin() < shown.xMin() ? shown.xMin() - target.xMin()
                                                 : 0;
    }
    if (scroll->vertical) {
        shift.y = target.yMax() > shown.yMax()   ? shown.yMax() - target.yMax()
                  : target.yMin() < shown.yMin() ? shown.yMin() - target.yMin()
                                                 : 0;
    }
    // Canvas units to the content's parent's units (they differ only under a scale).
    const float scale = content->rect().width > 0 ? content->canvasRect().width / content->rect().width : 1;
    scroll->StopMovement();
    content->SetAnchoredPosition(content->anchoredPosition() + shift / (scale > 0 ? scale : 1));
}

void Inject(engine::PointerEvent::Kind kind, Vector2 point) {
    engine::Input::InjectTouch(kind, MenuFocus::kFinger, point);
}

engine::Image* Frame_Side(const char* name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 offsetMin, Vector2 offsetMax) {
    engine::GameObject* side = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto& rect = static_cast<engine::RectTransform&>(side->transform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    auto* image = side->AddComponent<engine::Image>();
    image->color = kFrameColour;
    image->raycastTarget = false;
    return image;
}

}  // namespace

void MenuFocus::Awake() {
    // A canvas of its own in screen pixels, drawn over every menu canvas and never hit.
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Menu_Focus_Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kFrameSortingOrder;
    engine::GameObject* box =
        engine::GameObject::CreateWith<engine::RectTransform>(Frame_Name, &canvas->transform());
    auto& rect = static_cast<engine::RectTransform&>(box->transform());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    engine::Transform* at = &box->transform();
    Frame_Side("Menu_Focus_Top", at, {0, 1}, {1, 1}, {0, -kFrameLine}, {0, 0});
    Frame_Side("Menu_Focus_Bottom", at, {0, 0}, {1, 0}, {0, 0}, {0, kFrameLine});
    Frame_Side("Menu_Focus_Left", at, {0, 0}, {0, 1}, {0, kFrameLine}, {kFrameLine, -kFrameLine});
    Frame_Side("Menu_Focus_Right", at, {1, 0}, {1, 1}, {-kFrameLine, kFrameLine}, {0, -kFrameLine});
    box->SetActive(false);
    frameCanvas = canvas;
    frame = box;
}

engine::Button* MenuFocus::Focused() const {
    return shown ? focused.Get() : nullptr;
}

std::vector<engine::Button*> MenuFocus::Focusable() {
    struct Entry {
        engine::Button* button;
        Rect rect;
    };
    std::vector<Entry> entries;
    for (engine::Canvas* canvas : engine::CanvasRegistry::Current().RootCanvasesInDrawOrder()) {
        for (engine::Button* button : canvas->gameObject().GetComponentsInChildren<engine::Button>()) {
            if (Reachable(*button)) {
                entries.push_back({button, *Screen_Rect(*button)});
            }
        }
    }
    // Rows from the top: a button joins the row of the one above it when their middles are closer
    // than half the smaller height; each row then reads left to right.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.rect.center().y > b.rect.center().y; });
    std::vector<engine::Button*> ordered;
    for (size_t start = 0; start < entries.size();) {
        size_t end = start + 1;
        while (end < entries.size() &&
               entries[start].rect.center().y - entries[end].rect.center().y <
                   0.5f * std::min(entries[start].rect.height, entries[end].rect.height)) {
            ++end;
        }
        std::stable_sort(
            entries.begin() + static_cast<std::ptrdiff_t>(start),
            entries.begin() + static_cast<std::ptrdiff_t>(end),
            [](const Entry& a, const Entry& b) { return a.rect.center().x < b.rect.center().x; });
        for (size_t i = start; i < end; ++i) {
            ordered.push_back(entries[i].button);
        }
        start = end;
    }
    return ordered;
}

MenuFocus::Direction MenuFocus::Wanted() {
    using engine::Input;
    const Vector2 stick = Input::gamepadLeftStick();
    const float pull = std::max(std::abs(stick.x), std::abs(stick.y));
    stickOut = pull >= (stickOut ? kStickRelease : kStickPress);
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetGamepadButton(GamepadButton::DPadLeft) ||
        (stickOut && -stick.x >= std::abs(stick.y))) {
        return Direction::Left;
    }
    if (Input::GetKey(KeyCode::RightArrow) || Input::GetGamepadButton(GamepadButton::DPadRight) ||
        (stickOut && stick.x >= std::abs(stick.y))) {
        return Direction::Right;
    }
    if (Input::GetKey(KeyCode::UpArrow) || Input::GetGamepadButton(GamepadButton::DPadUp) ||
        (stickOut && stick.y > 0)) {
        return Direction::Up;
    }
    if (Input::GetKey(KeyCode::DownArrow) || Input::GetGamepadButton(GamepadButton::DPadDown) ||
        (stickOut && stick.y < 0)) {
        return Direction::Down;
    }
    return Direction::None;
}

void MenuFocus::Update() {
    using engine::Input;
    // The pad's B is the back key in the menus: it goes down and up as Escape.
    const bool back = Input::GetGamepadButton(GamepadButton::B);
    if (back != backHeld) {
        back ? Input::InjectKeyDown(KeyCode::Escape) : Input::InjectKeyUp(KeyCode::Escape);
        backHeld = back;
    }
    for (const engine::Touch& touch : Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began && touch.fingerId < kFirstGameFinger) {
            shown = false;
        }
    }

    const Direction direction = Wanted();
    bool step = false;
    if (direction != held) {
        held = direction;
        repeatTime = kRepeatDelay;
        step = direction != Direction::None;
    } else if (direction != Direction::None) {
        repeatTime -= engine::Time::unscaledDeltaTime();
        if (repeatTime <= 0) {
            repeatTime += kRepeatInterval;
            step = true;
        }
    }
    // The whole list is looked up only when the focus moves or its button can no longer be
    // reached (its panel went, or something opened over it: the focus goes to the front panel's
    // first); a frame that only shows the focus checks its one button, and a player who only uses
    // the mouse or a finger costs nothing.
    engine::Button* current = focused.Get();
    if (step || (shown && (current == nullptr || !Reachable(*current)))) {
        const std::vector<engine::Button*> buttons = Focusable();
        if (std::find(buttons.begin(), buttons.end(), current) == buttons.end()) {
            focused = buttons.empty() ? nullptr : buttons.front();
        }
        if (step) {
            Move(direction, buttons);
        }
    }
    Press_Operation();
}

void MenuFocus::Move(Direction direction, const std::vector<engine::Button*>& buttons) {
    if (buttons.empty()) {
        return;
    }
    engine::Button* current = focused.Get();
    const auto at = std::find(buttons.begin(), buttons.end(), current);
    if (!shown || at == buttons.end()) {
        // The first move only shows where the focus is.
        Show(current != nullptr && at != buttons.end() ? current : buttons.front());
        return;
    }
    const auto index = static_cast<size_t>(at - buttons.begin());
    if (direction == Direction::Left || direction == Direction::Right) {
        const size_t count = buttons.size();
        Show(buttons[direction == Direction::Right ? (index + 1) % count : (index + count - 1) % count]);
        return;
    }
    // Up and down: the nearest button whose middle lies that way, sideways distance counting double
    // so a button straight above beats a closer one off to the side.
    const Vector2 from = Screen_Rect(*current)->center();
    const float sign = direction == Direction::Up ? 1.0f : -1.0f;
    engine::Button* best = nullptr;
    float bestScore = 0;
    for (engine::Button* candidate : buttons) {
        const Vector2 to = Screen_Rect(*candidate)->center();
        const float along = (to.y - from.y) * sign;
        if (candidate == current || along <= 1) {
            continue;
        }
        const float score = along + 2 * std::abs(to.x - from.x);
        if (best == nullptr || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    if (best != nullptr) {
        Show(best);
    }
}

void MenuFocus::Show(engine::Button* button) {
    focused = button;
    shown = true;
    Scroll_Into_View(*button);
}

void MenuFocus::Press_Operation() {
    using engine::Input;
    const bool down = Input::GetKey(KeyCode::Return) || Input::GetGamepadButton(GamepadButton::A);
    const bool went_down =
        Input::GetKeyDown(KeyCode::Return) || Input::GetGamepadButtonDown(GamepadButton::A);
    if (pressing && !down) {
        Lift();
    }
    if (!went_down || pressing) {
        return;
    }
    engine::Button* button = focused.Get();
    if (!shown || button == nullptr) {
        // Like the first arrow, the first press only shows the focus.
        const std::vector<engine::Button*> buttons = Focusable();
        if (!buttons.empty()) {
            Show(button != nullptr && std::find(buttons.begin(), buttons.end(), button) != buttons.end()
                     ? button
                     : buttons.front());
        }
        return;
    }
    if (const std::optional<Rect> rect = Screen_Rect(*button)) {
        pressing = true;
        pressPoint = rect->center();
        Inject(engine::PointerEvent::Kind::Down, pressPoint);
    }
}

void MenuFocus::Lift() {
    // Lifted where the button is now, so a button that moved still sees its release inside.
    if (engine::Button* button = focused.Get();
        button != nullptr && button->gameObject().activeInHierarchy()) {
        if (const std::optional<Rect> rect = Screen_Rect(*button)) {
            pressPoint = rect->center();
        }
    }
    pressing = false;
    Inject(engine::PointerEvent::Kind::Up, pressPoint);
}

void MenuFocus::LateUpdate() {
    Place_Frame();
}

void MenuFocus::Place_Frame() {
    engine::GameObject* box = frame.Get();
    if (box == nullptr) {
        return;
    }
    engine::Button* button = Focused();
    const std::optional<Rect> rect =
        button != nullptr && button->gameObject().activeInHierarchy() ? Screen_Rect(*button) : std::nullopt;
    box->SetActive(rect.has_value());
    if (rect) {
        auto& placed = static_cast<engine::RectTransform&>(box->transform());
        placed.SetAnchoredPosition({rect->xMin() - kFrameMargin, rect->yMin() - kFrameMargin});
        placed.SetSizeDelta({rect->width + 2 * kFrameMargin, rect->height + 2 * kFrameMargin});
    }
}

void MenuFocus::OnDisable() {
    if (pressing) {
        Lift();
    }
    if (backHeld) {
        engine::Input::InjectKeyUp(KeyCode::Escape);
        backHeld = false;
    }
    if (engine::GameObject* box = frame.Get()) {
        box->SetActive(false);
    }
}

void MenuFocus::OnDestroy() {
    if (engine::GameObject* canvas = frameCanvas.Get()) {
        engine::Destroy(canvas);
    }
}
