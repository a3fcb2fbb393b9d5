// The game controller's aiming: the aiming finger, turning the rig within its limits, the aim
// marks' colour and spread, and the rays from the play camera through the aim.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/Link_Script.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float kZoomSensitivity = 0.15f;
constexpr float kSensitivity = 0.1f;
constexpr float kMinSensitivity = 0.01f;
// The aim marks stand this many HUD units from the centre per unit of spread.
constexpr float kAimMarkScale = 10;

float Wrap_Once(float angle) {
    if (angle < 0) {
        return angle + 360;
    }
    if (angle > 360) {
        return angle - 360;
    }
    return angle;
}

// The view may not turn into the band between lo and hi (through 180); a view held at one edge
// of the band stays there rather than jumping to the other edge.
float Limit_Angle(float value, float previous, int limit) {
    const float lo = 45.0f - static_cast<float>(limit);
    const float hi = 315.0f + static_cast<float>(limit);
    if (previous == hi && value < previous) {
        value = hi;
    }
    if (previous == lo && value > previous) {
        value = lo;
    }
    if (value >= lo && value <= 180) {
        return lo;
    }
    if (value > 180 && value <= hi) {
        return hi;
    }
    return value;
}

// A HUD element's place in screen pixels: UI objects are placed in canvas units, plain objects
// (a HUD built without a canvas) are taken to be placed in pixels.
engine::Vector2 Screen_Point_Of(const engine::GameObject& element) {
    const engine::Vector3 place = element.transform().position();
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&element.transform())) {
        if (const engine::Canvas* canvas = rect->rootCanvas()) {
            return canvas->CanvasToScreenPoint({place.x, place.y});
        }
    }
    return {place.x, place.y};
}

engine::Vector2 Screen_Centre() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f,
            static_cast<float>(engine::Screen::height()) * 0.5f};
}

}  // namespace

void GAMEPLAY_Script::Weapon_Handling_Operation() {
    Screen_Touch_Operation();
    Targeting_Operation();
    Shot_Operation();
    Aim_Move_Operation();
}

// ---- The aiming finger ----

void GAMEPLAY_Script::Screen_Touch_Operation() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        // A cancelled touch (the system took the finger) is over as much as an ended one; treated
        // otherwise the view would stay bound to a finger that never reports again.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            if (Touch_State && touch.fingerId == Touch_fingerId) {
                Touch_Init();
            }
            continue;
        }
        if (touch.phase == engine::TouchPhase::Began && !Touch_State && Aim_Touch_Side(touch.position.x)) {
            Touch_State = true;
            Touch_fingerId = touch.fingerId;
        }
        if (Touch_State && touch.fingerId == Touch_fingerId) {
            GameCamera_Rotation_Operation(touch.position.x, touch.position.y);
        }
    }
}

bool GAMEPLAY_Script::Aim_Touch_Side(float x) const {
    const float half = static_cast<float>(Screen_Width_Half);
    return Link_Script::i().Accessibility.Left_Handed ? x >= half : x <= half;
}

void GAMEPLAY_Script::Touch_Init() {
    Touch_State = false;
    Touch_fingerId = -1;
    GameCamera_Rotation_First_Check = false;
    GameCamera_Before_Point_X = GameCamera_Before_Point_Y = 0;
    GameCamera_Now_Rotation_X = GameCamera_Now_Rotation_Y = 0;
}

void GAMEPLAY_Script::GameCamera_Rotation_Operation(float Now_Point_X, float Now_Point_Y) {
    ::GAMECAMERA_Script* rig = GameCamera_Script.Get();
    engine::GameObject* aimed = rig != nullptr ? rig->Play_Camera_Rotation_OJ.Get() : nullptr;
    if (aimed == nullptr) {
        return;
    }
    engine::Transform& turned = aimed->transform();
    if (!GameCamera_Rotation_First_Check) {
        GameCamera_Rotation_First_Check = true;
        GameCamera_Before_Point_X = Now_Point_X;
        GameCamera_Before_Point_Y = Now_Point_Y;
        const engine::Vector3 angles = turned.localEulerAngles();
        GameCamera_Now_Rotation_X = engine::Mathf::Repeat(angles.x, 360);
        GameCamera_Now_Rotation_Y = engine::Mathf::Repeat(angles.y, 360);
        GameCamera_Angle_MAX_X = 0;
    }

    const Link_Script& link = Link_Script::i();
    const WEAPON_Script* weapon = Player_Weapon();
    float k = weapon != nullptr && weapon->Zoom_State == WEAPON_Script::ZOOM_STATE::ZOOM_IN
                  ? link.Option_Zoom_Control * kZoomSensitivity
                  : link.Option_Control * kSensitivity;
    if (k <= 0) {
        k = kMinSensitivity;
    }

    // Measured from where the drag started, so the view never drifts from frame rounding.
    float pitch = Wrap_Once(GameCamera_Now_Rotation_X + k * (GameCamera_Before_Point_Y - Now_Point_Y));
    float yaw = Wrap_Once(GameCamera_Now_Rotation_Y - k * (GameCamera_Before_Point_X - Now_Point_X));
    pitch = Limit_Angle(pitch, GameCamera_Angle_MAX_X, Limit_Angle_X);
    yaw = Limit_Angle(yaw, GameCamera_Angle_MAX_Y, Limit_Angle_Y);
    GameCamera_Angle_MAX_X = pitch;
    GameCamera_Angle_MAX_Y = yaw;
    turned.SetLocalEulerAngles({pitch, yaw, 0});
}

// ---- Aim marks ----

void GAMEPLAY_Script::Targeting_Operation() {
    const ScreenRay ray = Aim_Center_Ray();
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(ray.origin, ray.direction, engine::Physics::kMaxRayDistance);
    if (!hit || hit->collider == nullptr) {
        return;
    }
    Targeting_RaycastHit = *hit;
    const ZOMBIE_Script* zombie =
        hit->collider->transform().root().gameObject().GetComponent<ZOMBIE_Script>();
    const bool live = zombie != nullptr && zombie->Zombie_NOW_HP > 0;
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Aim_Color_Change(live ? AIM_COLOR_STATE::RED : AIM_COLOR_STATE::WHITE);
    }
}

void GAMEPLAY_Script::Aim_Move_Operation() {
    const WEAPON_Script* weapon = Player_Weapon();
    if (weapon == nullptr) {
        return;
    }
    Aim_Move_Distance = std::max(weapon->Aim_Move_Distance_Start,
                                 Aim_Move_Distance - Frame_Time() * weapon->Aim_Move_Distance_Minus);
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Aim_Move_Init(kAimMarkScale * Aim_Move_Distance);
    }
}

// ---- Rays ----

ScreenRay GAMEPLAY_Script::Aim_Center_Ray() {
    CONTROL_Panel_Script* hud = Hud();
    const engine::GameObject* spot = hud != nullptr ? hud->Aim_Spot.Get() : nullptr;
    const engine::Vector2 centre = spot != nullptr ? Screen_Point_Of(*spot) : Screen_Centre();
    return Play_Camera_Ray(centre);
}

ScreenRay GAMEPLAY_Script::Screen_Camera_Ray() {
    CONTROL_Panel_Script* hud = Hud();
    const engine::GameObject* spot = hud != nullptr ? hud->Aim_Spot.Get() : nullptr;
    const engine::GameObject* marker = hud != nullptr ? hud->Aim_Radius.Get() : nullptr;
    const engine::Vector2 centre = spot != nullptr ? Screen_Point_Of(*spot) : Screen_Centre();
    const float radius =
        spot != nullptr && marker != nullptr ? std::abs(Screen_Point_Of(*marker).y - centre.y) : 0.0f;
    // The radius is drawn uniformly, not its square, so shots gather towards the centre.
    const float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    const float distance = engine::Random::Range(0.0f, radius);
    return Play_Camera_Ray({centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance});
}

ScreenRay GAMEPLAY_Script::Play_Camera_Ray(engine::Vector2 Screen_Point) {
    ::GAMECAMERA_Script* rig = GameCamera_Script.Get();
    if (rig != nullptr && rig->Play_Camera) {
        return ScreenRay::FromScreenPoint(rig->Play_Camera->transform(), rig->Play_Camera->fieldOfView,
                                          Screen_Point);
    }
    // Without a play camera the rig's own view stands in for it.
    if (rig != nullptr) {
        return ScreenRay::FromScreenPoint(rig->transform(), 60, Screen_Point);
    }
    return {engine::Vector3::zero(), engine::Vector3::forward()};
}

engine::Vector2 GAMEPLAY_Script::Play_Camera_Screen_Point(engine::Vector3 World_Pos) {
    ::GAMECAMERA_Script* rig = GameCamera_Script.Get();
    if (rig != nullptr && rig->Play_Camera) {
        return ScreenRay::WorldToScreenPoint(rig->Play_Camera->transform(), rig->Play_Camera->fieldOfView,
                                             World_Pos);
    }
    if (rig != nullptr) {
        return ScreenRay::WorldToScreenPoint(rig->transform(), 60, World_Pos);
    }
    return Screen_Centre();
}
