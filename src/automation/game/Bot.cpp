// A player made of code: aims at zombie heads by dragging, fires, reloads, throws grenades, leaves the
// result.
#include "automation/game/Bot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "automation/Driver.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "gameplay/CameraLens.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEOVER_Panel_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"

namespace automation {
namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
using MOVE = ZOMBIE_Script::ZOMBIE_MOVE_STATE;

constexpr int kAimFinger = 0;
constexpr int kFireFinger = 1;
constexpr int kTapFinger = 2;

// The drag sensitivities of the aiming (degrees per pixel at an option value of 1), as the
// options panel describes them to the player.
constexpr float kSensitivity = 0.1f;
constexpr float kZoomSensitivity = 0.15f;
constexpr float kMinSensitivity = 0.01f;
// The share of the seen aim error corrected per frame. The view follows the finger a few frames
// late, so correcting all of it at once swings past the target; a quarter settles in about ten
// frames without overshoot.
constexpr float kAimGain = 0.3f;
// The aiming finger stays this far inside the left half; past it, it is lifted and put down again
// at the middle of the left half.
constexpr float kFingerMargin = 40;
// Fire once the aim is this close to the head, in head sizes on screen (and at least these pixels).
constexpr float kFireTolerance = 0.6f;
constexpr float kMinFireTolerancePixels = 4;

// Seconds before a reload press is tried again while the magazine still reads empty.
constexpr float kReloadRetry = 1;

// The head's hit box on every zombie body.
constexpr std::string_view kHeadName = "Head_Shot_Target";

bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

bool Shown(std::string_view name) {
    return Shown(Driver::Find(name));
}

// The centre of a shown object's rectangle in screen pixels, as a finger would press it.
std::optional<engine::Vector2> Screen_Centre_Of(const engine::GameObject* object) {
    if (!Shown(object)) {
        return std::nullopt;
    }
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object->transform());
    const engine::Canvas* canvas = rect != nullptr ? rect->rootCanvas() : nullptr;
    if (canvas == nullptr) {
        return std::nullopt;
    }
    return canvas->CanvasToScreenPoint(rect->canvasRect().center());
}

// A shown object's place in screen pixels (the aim mark is a point, not a button).
std::optional<engine::Vector2> Screen_Point_Of(const engine::GameObject* object) {
    if (!Shown(object)) {
        return std::nullopt;
    }
    const engine::Vector3 place = object->transform().position();
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&object->transform())) {
        if (const engine::Canvas* canvas = rect->rootCanvas()) {
            return canvas->CanvasToScreenPoint({place.x, place.y});
        }
    }
    return engine::Vector2{place.x, place.y};
}

std::string Text_Of(std::string_view name) {
    const engine::GameObject* object = Driver::Find(name);
    if (!Shown(object)) {
        return {};
    }
    const auto* label = object->GetComponent<engine::Text>();
    return label != nullptr ? label->text : std::string();
}

// The numbers of a label such as "12/240" or "x3", in order; a label with no digits gives none.
std::vector<int> Numbers_In(const std::string& text) {
    std::vector<int> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        if (*at < '0' || *at > '9') {
            ++at;
            continue;
        }
        int value = 0;
        const auto [stop, error] = std::from_chars(at, end, value);
        if (error == std::errc()) {
            numbers.push_back(value);
        }
        at = stop;
    }
    return numbers;
}

engine::Transform* Find_Descendant(engine::Transform& under, std::string_view name) {
    for (engine::Transform* child : under.GetChildren()) {
        if (child->gameObject().name() == name) {
            return child;
        }
        if (engine::Transform* found = Find_Descendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::Vector2 Screen_Size() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool Alive(const ZOMBIE_Script& zombie) {
    return zombie.Zombie_NOW_HP > 0 && zombie.Zombie_Move_State != MOVE::DIE &&
           zombie.Zombie_Move_State != MOVE::BOSS_DIE;
}

}  // namespace

Bot::Bot() : Bot(Settings{}) {}

Bot::Bot(Settings settings) : config(settings) {}

void Bot::Act() {
    ++counts.framesActed;
    Finish_Tap();
    engine::GameObject* holder = Driver::Find("GamePlay_Script_OJ");
    GAMEPLAY_Script* game = holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    if (game == nullptr) {
        LiftAll();
        return;
    }
    switch (game->GamePlay_State) {
        case STATE::GAME_PLAY:
            Play(*game);
            break;
        case STATE::GAME_RESULT:
            Lift_Aim();
            Hold_Fire(false);
            Result(*game);
            break;
        case STATE::GAME_OVER:
            Lift_Aim();
            Hold_Fire(false);
            GameOver(*game);
            break;
        default:
            // Ready, the result countdown, pauses and advertisements: hands off the screen.
            Lift_Aim();
            Hold_Fire(false);
            break;
    }
}

void Bot::LiftAll() {
    Lift_Aim();
    Hold_Fire(false);
    if (tapDown) {
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Up, kTapFinger, tapAt);
        tapDown = false;
    }
}

// ---- Play ----

void Bot::Play(GAMEPLAY_Script& game) {
    // Panels that stop play until they are answered.
    if (Shown("Grenade_Ad_TouchToStart")) {
        Hold_Fire(false);
        Tap("Grenade_Ad_TouchToStart");
        return;
    }
    if (engine::GameObject* chooser = Driver::Find("Survival_Weapon_UI"); Shown(chooser)) {
        Hold_Fire(false);
        // The chooser's entries are named by weapon index; one that cannot be taken closes the
        // chooser, so the next opening tries the next entry.
        std::vector<std::string> entries;
        for (engine::Transform* child : chooser->transform().GetChildren()) {
            const std::string& name = child->gameObject().name();
            if (Shown(&child->gameObject()) && !name.empty() &&
                std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                entries.push_back(name);
            }
        }
        if (!entries.empty() && Tap(entries[static_cast<size_t>(chooserEntry) % entries.size()])) {
            ++chooserEntry;
        }
        return;
    }

    const std::vector<int> ammo = Numbers_In(Text_Of("Player_Magazine_Info_Text"));
    const int magazine = !ammo.empty() ? ammo[0] : 0;
    const int reserve = ammo.size() > 1 ? ammo[1] : 0;
    largestMagazine = std::max(largestMagazine, magazine);

    int closeCount = 0;
    bool bossClose = false;
    const std::optional<Target> target = Nearest_Head(game, closeCount, bossClose);

    // Overrun: one grenade hurts every zombie on the stage.
    const std::vector<int> grenades = Numbers_In(Text_Of("Item_Grenade_Text"));
    const bool haveGrenade = !grenades.empty() && grenades[0] > 0 && Shown("Grenade_Button");
    const float now = engine::Time::time();
    if (haveGrenade && (closeCount >= config.overrunCount || bossClose) &&
        now - lastGrenadeTime >= config.grenadeInterval && !tapDown) {
        if (Tap("Grenade_Button")) {
            lastGrenadeTime = now;
            ++counts.grenades;
        }
    }

    if (magazine == 0) {
        Hold_Fire(false);
        if (reserve > 0) {
            // One press starts the reload; the magazine reads empty until it ends.
            if (now - lastReloadTime >= kReloadRetry && Shown("Reload_Button") && Tap("Reload_Button")) {
                lastReloadTime = now;
                ++counts.reloads;
            }
        } else if (Shown("Bullet_Buy_Button")) {
            Tap("Bullet_Buy_Button");
        } else if (Shown("Weapon_Change_Button") && Tap("Weapon_Change_Button")) {
            ++counts.weaponChanges;
        }
    } else if (!target && magazine * 3 < largestMagazine && reserve > 0 && !fireDown) {
        // A quiet moment: fill the magazine before the next zombie arrives.
        if (now - lastReloadTime >= kReloadRetry && Shown("Reload_Button") && Tap("Reload_Button")) {
            lastReloadTime = now;
            ++counts.reloads;
        }
    }

    if (!target) {
        Hold_Fire(false);
        return;
    }
    Aim(game, *target);
    const std::optional<engine::Vector2> centre = Screen_Point_Of(Driver::Find("Aim_Spot"));
    const engine::Vector2 aim = centre.value_or(Screen_Size() * 0.5f);
    const float tolerance = std::max(kMinFireTolerancePixels, kFireTolerance * target->screenSize);
    const bool onTarget = (target->screen - aim).magnitude() <= tolerance;
    Hold_Fire(onTarget && magazine > 0);
    if (fireDown) {
        ++counts.framesFiring;
    }
}

std::optional<Bot::Target> Bot::Nearest_Head(GAMEPLAY_Script& game, int& closeCount, bool& bossClose) const {
    closeCount = 0;
    bossClose = false;
    const ::GAMECAMERA_Script* rig = game.GameCamera_Script.Get();
    if (rig == nullptr || !rig->Play_Camera) {
        return std::nullopt;
    }
    const engine::Transform& camera = rig->Play_Camera->transform();
    const float fieldOfView = rig->Play_Camera->fieldOfView;
    const engine::Vector2 screen = Screen_Size();
    // Pixels per scene unit at distance 1: the lens's focal length in pixels.
    const float focal = screen.y * 0.5f / std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const engine::Vector3 eye = camera.position();
    const engine::Vector3 forward = camera.forward();

    std::optional<Target> onScreen;
    std::optional<Target> anywhere;
    for (const auto& [id, ref] : game.Zombie_Script) {
        ZOMBIE_Script* zombie = ref.Get();
        if (zombie == nullptr || !Alive(*zombie)) {
            continue;
        }
        engine::Transform* head = Find_Descendant(zombie->transform(), kHeadName);
        if (head == nullptr) {
            continue;
        }
        const auto* box = head->gameObject().GetComponent<engine::Collider>();
        const engine::Vector3 at =
            head->TransformPoint(box != nullptr ? box->center() : engine::Vector3::zero());
        const engine::Vector3 offset = at - eye;
        const float depth = engine::Vector3::Dot(offset, forward);
        const float distance = offset.magnitude();
        if (distance <= config.overrunDistance) {
            ++closeCount;
            bossClose = bossClose || zombie->Is_Boss();
        }
        if (depth <= 0.1f) {
            continue;
        }
        Target seen;
        seen.screen = game.Play_Camera_Screen_Point(at);
        seen.distance = distance;
        seen.screenSize = 0.27f * std::abs(head->lossyScale().y) * focal / depth;
        const bool visible = seen.screen.x >= 0 && seen.screen.x <= screen.x && seen.screen.y >= 0 &&
                             seen.screen.y <= screen.y;
        std::optional<Target>& best = visible ? onScreen : anywhere;
        if (!best || seen.distance < best->distance) {
            best = seen;
        }
    }
    return onScreen ? onScreen : anywhere;
}

void Bot::Aim(GAMEPLAY_Script& game, const Target& target) {
    const ::GAMECAMERA_Script* rig = game.GameCamera_Script.Get();
    const engine::Vector2 screen = Screen_Size();
    const std::optional<engine::Vector2> centre = Screen_Point_Of(Driver::Find("Aim_Spot"));
    const engine::Vector2 aim = centre.value_or(screen * 0.5f);
    const float fieldOfView = rig != nullptr && rig->Play_Camera ? rig->Play_Camera->fieldOfView : 60.0f;
    const float focal = screen.y * 0.5f / std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);

    // The turn that brings the head under the aim mark, in degrees each way.
    const engine::Vector2 error = target.screen - aim;
    const float yaw = std::atan2(error.x, focal) * engine::Mathf::Rad2Deg;
    const float pitch = std::atan2(error.y, focal) * engine::Mathf::Rad2Deg;

    // Degrees of view per pixel of drag, as the options set it; zoomed in, the zoom's own value.
    const Link_Script& link = Link_Script::i();
    const WEAPON_Script* weapon = game.Player_Weapon();
    const bool zoomed = weapon != nullptr && weapon->Zoom_State == WEAPON_Script::ZOOM_STATE::ZOOM_IN;
    float perPixel =
        zoomed ? link.Option_Zoom_Control * kZoomSensitivity : link.Option_Control * kSensitivity;
    if (perPixel <= 0) {
        perPixel = kMinSensitivity;
    }
    // Dragging right turns right and dragging up looks up.
    const engine::Vector2 drag{kAimGain * yaw / perPixel, kAimGain * pitch / perPixel};

    const engine::Vector2 anchor{screen.x * 0.25f, screen.y * 0.5f};
    if (!aimDown) {
        aimDown = true;
        aimAt = anchor;
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, kAimFinger, aimAt);
        return;
    }
    const engine::Vector2 next = aimAt + drag;
    const bool inside = next.x >= kFingerMargin && next.x <= screen.x * 0.5f - kFingerMargin &&
                        next.y >= kFingerMargin && next.y <= screen.y - kFingerMargin;
    if (!inside) {
        // Out of room: lift, and the next frame starts a new drag from the middle of the half.
        Lift_Aim();
        return;
    }
    if (drag.x != 0 || drag.y != 0) {
        aimAt = next;
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Move, kAimFinger, aimAt);
    }
}

void Bot::Lift_Aim() {
    if (aimDown) {
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Up, kAimFinger, aimAt);
        aimDown = false;
    }
}

void Bot::Hold_Fire(bool down) {
    if (down == fireDown) {
        return;
    }
    if (down) {
        const std::optional<engine::Vector2> at = Screen_Centre_Of(Driver::Find("Shot_Button"));
        if (!at) {
            return;
        }
        fireAt = *at;
        fireDown = true;
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, kFireFinger, fireAt);
    } else {
        fireDown = false;
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Up, kFireFinger, fireAt);
    }
}

// ---- Taps ----

bool Bot::Tap(const std::string& name) {
    if (tapDown) {
        return false;
    }
    const std::optional<engine::Vector2> at = Screen_Centre_Of(Driver::Find(name));
    if (!at) {
        return false;
    }
    tapDown = true;
    tapAt = *at;
    tapName = name;
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, kTapFinger, tapAt);
    return true;
}

void Bot::Finish_Tap() {
    if (tapDown) {
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Up, kTapFinger, tapAt);
        tapDown = false;
    }
}

// ---- Result and game over ----

void Bot::Result(GAMEPLAY_Script& game) {
    if (tapDown) {
        return;
    }
    const bool stage = Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::STAGE;
    if (stage) {
        const std::string button = config.result == ResultChoice::NextStage ? "Nextstage" : "Mainmenu";
        if (Shown(button)) {
            counts.resultLeft = Tap(button) || counts.resultLeft;
            return;
        }
        // The figures still count up: one touch shows them whole, and the buttons come.
        if (!resultSkipped && Tap("TouchToExit_Button")) {
            resultSkipped = true;
        }
        return;
    }
    // The other modes leave by touching the result: the first touch finishes the figures.
    if (Tap("TouchToExit_Button")) {
        counts.resultLeft = resultSkipped || counts.resultLeft;
        resultSkipped = true;
    }
}

void Bot::GameOver(GAMEPLAY_Script& game) {
    if (tapDown) {
        return;
    }
    engine::GameObject* panel =
        game.GameOver_Panel_Script ? &game.GameOver_Panel_Script->gameObject() : nullptr;
    if (!Shown(panel)) {
        return;
    }
    const auto under = [&](std::string_view name) -> engine::GameObject* {
        engine::Transform* found = Find_Descendant(panel->transform(), name);
        return found != nullptr ? &found->gameObject() : nullptr;
    };
    if (config.continueOnGameOver) {
        if (engine::GameObject* button = under("Continue_Button"); Shown(button)) {
            if (const auto at = Screen_Centre_Of(button)) {
                tapDown = true;
                tapAt = *at;
                tapName = "Continue_Button";
                engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, kTapFinger, tapAt);
                return;
            }
        }
    }
    if (const auto at = Screen_Centre_Of(under("Exit_Button"))) {
        tapDown = true;
        tapAt = *at;
        tapName = "Exit_Button";
        counts.gameOverLeft = true;
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, kTapFinger, tapAt);
    }
}

}  // namespace automation
