// What the player sees of an enemy: its hit-point bar, whether it is in view, and its facing.
#include "gameplay/ZOMBIE_Script.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/GAMECAMERA_Script.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {

// The bar shrinks with distance and keeps a readable size far away.
constexpr float kBarShrinkPerUnit = 0.015f;
// The floor is reached 40 units away, where 1 - 0.015 * 40 = 0.4; beyond that the bar stays the
// same size.
constexpr float kBarMinScale = 0.4f;
constexpr float kBarMaxScale = 1;
constexpr float kDefaultFieldOfView = 60;

}  // namespace

// Projects a world point to pixels by hand: the point is turned into the camera's own axes, then
// divided by its depth. The returned z is that depth and is negative behind the camera. With no
// camera all three parts are -1, which IsInView rejects.
Vector3 ZOMBIE_Script::World_To_Screen_Point(Vector3 World_Pos) const {
    engine::GameObject* camera = GameCamera_Script ? GameCamera_Script->Play_Camera_OJ.Get() : nullptr;
    if (camera == nullptr) {
        return {-1, -1, -1};
    }
    const float fieldOfView =
        GameCamera_Script->Play_Camera ? GameCamera_Script->Play_Camera->fieldOfView : kDefaultFieldOfView;
    const engine::Transform& view = camera->transform();
    const Vector3 local = engine::Quaternion::Inverse(view.rotation()) * (World_Pos - view.position());
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A point level with the camera has no projection, and dividing by its depth would blow up.
    // The z of 0 would pass the depth test in IsInView, so the negative x and y are what mark it
    // as off screen.
    if (std::abs(local.z) < 1e-6f) {
        return {-1, -1, 0};
    }
    // Pixels per unit of x/z and y/z: half the screen height spans half the vertical field of view.
    const float focal = height * 0.5f / std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    // With a height of 1080 and a 60 degree field of view, focal is about 935, so a point 1 unit
    // to the right at depth 10 lands about 94 pixels right of centre. Behind the camera x and y
    // come out mirrored, so check the sign of z before using them.
    return {width * 0.5f + local.x / local.z * focal, height * 0.5f + local.y / local.z * focal, local.z};
}

bool ZOMBIE_Script::IsInView(Vector3 FrontCheck_PointOnScreen, Vector3 Target_Vec) const {
    const Vector3& p = FrontCheck_PointOnScreen;
    if (p.z < 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(engine::Screen::width()) ||
        p.y > static_cast<float>(engine::Screen::height())) {
        return false;
    }
    engine::GameObject* camera = GameCamera_Script ? GameCamera_Script->Play_Camera_OJ.Get() : nullptr;
    if (camera == nullptr) {
        return false;
    }
    // A line that hits nothing counts as a clear view. A hit blocks it unless the root object of
    // what was hit carries a ZOMBIE_Script, so neither this enemy's own colliders nor another
    // enemy in front hides the bar.
    const auto hit = engine::Physics::Linecast(camera->transform().position(), Target_Vec);
    if (hit && hit->collider != nullptr) {
        engine::GameObject& root = hit->collider->transform().root().gameObject();
        if (root.GetComponent<ZOMBIE_Script>() == nullptr) {
            return false;
        }
    }
    return true;
}

void ZOMBIE_Script::HP_BAR_Operation() {
    engine::GameObject* bar = HP_BAR_OJ.Get();
    if (bar == nullptr) {
        return;
    }
    engine::GameObject* camera = GameCamera_Script ? GameCamera_Script->Play_Camera_OJ.Get() : nullptr;
    const float distance =
        camera != nullptr ? Vector3::Distance(camera->transform().position(), transform().position()) : 0.0f;
    // The camera needs its own test here, because a missing one leaves distance at 0, which would
    // otherwise look very close.
    if (Zombie_NOW_HP <= 0 || camera == nullptr || distance >= HP_BAR_View_Distance || !HP_BAR_Pos_OJ) {
        bar->SetActive(false);
        return;
    }
    const Vector3 anchor = HP_BAR_Pos_OJ->transform().position();
    const Vector3 screenPoint = World_To_Screen_Point(anchor);
    // Only the bar's placement uses canvas units. IsInView below still gets screenPoint, since it
    // compares against the screen size in pixels.
    engine::Vector2 canvasPoint{screenPoint.x, screenPoint.y};
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&bar->transform())) {
        if (engine::Canvas* canvas = rect->rootCanvas()) {
            canvasPoint = canvas->ScreenToCanvasPoint(canvasPoint);
        }
    }
    bar->transform().SetPosition({canvasPoint.x, canvasPoint.y, 0});
    // At 20 units this gives 1 - 0.3 = 0.7.
    Scale_Result = std::clamp(1 - kBarShrinkPerUnit * distance, kBarMinScale, kBarMaxScale);
    bar->transform().SetLocalScale({Scale_Result, Scale_Result, 1});

    // An unhurt enemy shows no bar, and testing that first spares it the line cast.
    const bool show = Zombie_NOW_HP < Zombie_MAX_HP && IsInView(screenPoint, anchor);
    if (show && HP_BAR_Image) {
        // The divisor cannot be zero here: current hit points are above 0 and below the maximum.
        HP_BAR_Image->SetFillAmount(Zombie_NOW_HP / Zombie_MAX_HP);
    }
    bar->SetActive(show);
}

void ZOMBIE_Script::Look_At_Camera() {
    const Vector3 towards = Camera_Rig_Position() - transform().position();
    // Straight above or below there is no horizontal direction, and atan2(0, 0) would snap the
    // enemy to yaw 0, so the present facing is kept.
    if (towards.x == 0 && towards.z == 0) {
        return;
    }
    // Only the turn about the vertical axis: the enemy stays upright whatever the height difference.
    const float yaw = std::atan2(towards.x, towards.z) * engine::Mathf::Rad2Deg;
    // Yaw 0 faces +z, which is why x comes first in atan2: a camera due +x gives 90 degrees.
    transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
}
