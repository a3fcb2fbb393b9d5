// A scripted player for long runs: aims at the nearest zombie's head, holds fire, reloads.
#include "automation/game/SimplePlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "automation/Driver.h"
#include "common/GameEnums.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"

namespace automation {
namespace {

// Plays the stage through a Driver, taking one decision per Step. Outside play it lets go of the
// screen, continues or waits; in play it sees to the ammunition first, then aims at the nearest
// head within reach, and turns to grenades when zombies stay out of reach. What it needs to know
// is read from the game's objects, while its answers go out as touches. The flags firing and
// aiming record which fingers are down and must change together with each press and release.
// Reloading, changing weapon and aiming spread over several calls of Step.
bool Shown(std::string_view name) {
    const engine::GameObject* object = Driver::Find(name);
    return object != nullptr && object->activeInHierarchy();
}
constexpr std::string_view kHeadTarget = "Head_Shot_Target";

// Searches depth first with the root included, so the first match in child order wins. Null means
// that no object below the root has the name.
const engine::Transform* FindNamed(const engine::Transform& root, std::string_view name) {
    if (root.gameObject().name() == name) {
        return &root;
    }
    for (const engine::Transform* child : root.GetChildren()) {
        if (const engine::Transform* found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool Alive(const ZOMBIE_Script& zombie) {
    using State = ZOMBIE_Script::ZOMBIE_MOVE_STATE;
    return zombie.Zombie_NOW_HP > 0 && zombie.Zombie_Move_State != State::DIE &&
           zombie.Zombie_Move_State != State::BOSS_DIE && zombie.gameObject().activeInHierarchy();
}

// Where the aiming finger goes down: the middle of the left half, clear of the buttons.
engine::Vector2 AimHome() {
    return {static_cast<float>(engine::Screen::width()) * 0.25f,
            static_cast<float>(engine::Screen::height()) * 0.5f};
}

bool InAimArea(engine::Vector2 point) {
    // In pixels: on a 1920 by 1080 screen the finger may move between 20 and 940 across and 20 and
    // 1060 down, and home is at (480, 540).
    const float margin = 20;
    return point.x > margin && point.x < static_cast<float>(engine::Screen::width()) * 0.5f - margin &&
           point.y > margin && point.y < static_cast<float>(engine::Screen::height()) - margin;
}

// A survival chooser entry for an owned weapon, other than the one in hand, that still has
// bullets; null when there is none.
const SERVIVAL_WEAPON_UI_Script* UsableEntry(GAMEPLAY_Script& game) {
    const CONTROL_Panel_Script* hud = game.Control_Panel_Script.Get();
    if (hud == nullptr) {
        return nullptr;
    }
    for (const auto& ref : hud->Survival_Weapon_UI_Script) {
        const SERVIVAL_WEAPON_UI_Script* entry = ref.Get();
        if (entry == nullptr || entry->Index == game.Player_Gun_Index ||
            entry->Index == Link_Script::Grenade_Index) {
            continue;
        }
        const auto* card = INVENTORY_Script::W.find(entry->Index);
        const auto weapon = game.Weapon_Script.find(entry->Index);
        const WEAPON_Script* actor = weapon != game.Weapon_Script.end() ? weapon->second.Get() : nullptr;
        // Magazine and reserve count together, so a weapon with an empty magazine and 30 rounds in
        // reserve still qualifies; Reload fills it on a later step.
        if (card != nullptr && card->Lock_State == static_cast<int>(LOCK_STATE::UPGRADE) &&
            actor != nullptr && actor->Magazine_NOW + actor->Totoal_Bullet > 0) {
            return entry;
        }
    }
    return nullptr;
}

// Where a finger goes down to press a UI object: the centre of its rectangle on the screen.
std::optional<engine::Vector2> ScreenCentre(const engine::GameObject& object) {
    // Only an object with a rectangle under a canvas has a place to press; for others the cast or
    // the canvas lookup gives null and the result is empty.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
    const engine::Canvas* canvas = rect != nullptr ? rect->rootCanvas() : nullptr;
    if (canvas == nullptr || !object.activeInHierarchy()) {
        return std::nullopt;
    }
    return canvas->CanvasToScreenPoint(rect->canvasRect().center());
}

// The view turns at most this far (degrees) from the rig's rest direction: the band the controller
// keeps the turned object out of starts 45 degrees out, less the stage's limit.
bool WithinTurn(GAMEPLAY_Script& game, engine::Vector3 point) {
    const GAMECAMERA_Script* rig = game.GameCamera_Script.Get();
    const engine::GameObject* turned = rig != nullptr ? rig->Play_Camera_Rotation_OJ.Get() : nullptr;
    const engine::Transform* base = turned != nullptr ? turned->transform().parent() : nullptr;
    // Without a rig to measure against no limit is applied, and the head stays a candidate.
    if (base == nullptr) {
        return true;
    }
    // Both points are taken into the frame of the turned object's parent, so the angles are
    // measured from the rest direction and do not change as the view itself turns.
    const engine::Vector3 local =
        base->InverseTransformPoint(point) - base->InverseTransformPoint(turned->transform().position());
    // Zero lies along the parent's forward axis: a local offset of (1, 0, 1) gives a yaw of 45
    // degrees.
    const float yaw = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
    const float pitch = std::atan2(-local.y, std::hypot(local.x, local.z)) * engine::Mathf::Rad2Deg;
    // A stage limit of 5 leaves 40 degrees to either side.
    const float yawLimit = 45.0f - static_cast<float>(game.Limit_Angle_Y);
    const float pitchLimit = 45.0f - static_cast<float>(game.Limit_Angle_X);
    return std::abs(yaw) <= yawLimit && std::abs(pitch) <= pitchLimit;
}

}  // namespace

SimplePlayer::SimplePlayer(Driver& driver, Settings settings) : driver(driver), settings(settings) {}

// Looked up anew on each step and not kept, so no pointer to a controller is carried over a scene
// change.
GAMEPLAY_Script* SimplePlayer::Controller() {
    engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
    return holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
}

engine::Vector2 SimplePlayer::AimCentre(GAMEPLAY_Script& game) {
    // A point 10 units along the aim ray is projected through the play camera. Aim projects the
    // head the same way, so the two screen points can be subtracted.
    const ScreenRay ray = game.Aim_Center_Ray();
    return game.Play_Camera_Screen_Point(ray.origin + ray.direction * 10.0f);
}

std::optional<engine::Vector3> SimplePlayer::NearestHead(GAMEPLAY_Script& game) {
    const ScreenRay view = game.Aim_Center_Ray();
    std::optional<engine::Vector3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [id, ref] : game.Zombie_Script) {
        const ZOMBIE_Script* zombie = ref.Get();
        if (zombie == nullptr || !Alive(*zombie)) {
            continue;
        }
        const engine::Transform* head = FindNamed(zombie->transform(), kHeadTarget);
        if (head == nullptr) {
            continue;
        }
        const auto* box = head->gameObject().GetComponent<engine::Collider>();
        // The aim goes to the middle of the head's collider, or to the object's own origin if it
        // has none.
        const engine::Vector3 point =
            head->TransformPoint(box != nullptr ? box->center() : engine::Vector3::zero());
        const engine::Vector3 offset = point - view.origin;
        // A head behind the camera or level with it has no usable screen point, and one beyond the
        // turn limit could never be reached by dragging; either would hold up the aim while
        // another head is within reach.
        if (engine::Vector3::Dot(offset, view.direction) <= 0 || !WithinTurn(game, point)) {
            continue;
        }
        const float distance = offset.magnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

void SimplePlayer::Step() {
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    GAMEPLAY_Script* game = Controller();
    if (game == nullptr || game->GamePlay_State != STATE::GAME_PLAY) {
        // Held fingers are lifted first and take up this step; the continue button or the wait
        // comes on a later one.
        if (firing || aiming) {
            LetGo();
        } else if (game != nullptr && game->GamePlay_State == STATE::GAME_OVER &&
                   settings.continueOnGameOver && Shown(GameplayNames::Continue_Button)) {
            driver.Tap(GameplayNames::Continue_Button);
            ++continueCount;
        } else {
            driver.WaitFrames(1);
        }
        return;
    }
    // True means the step is used up, so aiming goes on only with rounds in the magazine.
    if (Reload(*game)) {
        return;
    }
    const std::optional<engine::Vector3> head = NearestHead(*game);
    if (!head) {
        // Letting go of the fire button takes the whole step, so a grenade can follow on the next
        // one at the earliest.
        if (firing) {
            driver.Release(GameplayNames::Shot_Button);
            firing = false;
        } else if (!ThrowGrenade(*game)) {
            driver.WaitFrames(1);
        }
        return;
    }
    // A reachable head starts the count again, so sightings in between keep a grenade from being
    // thrown.
    unreachableFrames = 0;
    Aim(*game, *head);
}

// Gives true whenever the magazine is empty, even if all it did was wait. With the fire button up
// it tries a reload from the reserve, then buying bullets, then another weapon.
bool SimplePlayer::Reload(GAMEPLAY_Script& game) {
    if (game.Player_Magazine_NOW() > 0) {
        return false;
    }
    // The button is released before anything else is pressed; the reload itself starts on a later
    // step.
    if (firing) {
        driver.Release(GameplayNames::Shot_Button);
        firing = false;
        return true;
    }
    const bool idle = game.Shooting_State == GAMEPLAY_Script::SHOOTING_STATE::IDLE;
    if (idle && game.Player_Totoal_Bullet() > 0 && Shown(GameplayNames::Reload_Button)) {
        driver.Tap(GameplayNames::Reload_Button);
        ++reloadCount;
    } else if (idle && game.Player_Totoal_Bullet() <= 0 && Shown(GameplayNames::Bullet_Buy_Button)) {
        driver.Tap(GameplayNames::Bullet_Buy_Button);
        ++bulletBuyCount;
    } else if (idle && game.Player_Totoal_Bullet() <= 0 && ChangeWeapon(game)) {
        return true;
    } else {
        driver.WaitFrames(1);
    }
    return true;
}

// Takes two successful calls: the first opens the chooser, the next presses the entry. False means
// nothing was touched, and Reload then waits a frame.
bool SimplePlayer::ChangeWeapon(GAMEPLAY_Script& game) {
    const SERVIVAL_WEAPON_UI_Script* entry = UsableEntry(game);
    if (entry == nullptr) {
        return false;
    }
    if (!Shown(GameplayNames::Survival_Weapon_UI_OJ)) {
        if (!Shown(GameplayNames::Weapon_Change_Button)) {
            return false;
        }
        // Only the opening happens here and it is not counted as a change; the entry is looked up
        // again on the next call.
        driver.Tap(GameplayNames::Weapon_Change_Button);
        return true;
    }
    // By its place on the screen: the entries are named with weapon indices, as the weapon
    // objects of the rig are, so a name would not say which one is meant.
    const std::optional<engine::Vector2> point = ScreenCentre(entry->gameObject());
    if (!point) {
        return false;
    }
    // The aiming finger may still be down, since Reload lifts only the fire button, so the tap
    // uses a finger setting of its own.
    driver.Touch(*point, settings.tapFinger);
    driver.ReleaseTouch(settings.tapFinger);
    ++weaponChangeCount;
    return true;
}

bool SimplePlayer::ThrowGrenade(GAMEPLAY_Script& game) {
    if (game.Zombie_Script.empty()) {
        unreachableFrames = 0;
        return false;
    }
    ++unreachableFrames;
    // With a setting of 60 the 60th counted call is the first that can throw. The count goes on
    // while the other conditions fail, so the throw comes as soon as they are met.
    if (unreachableFrames < settings.grenadeAfterFrames || game.Item_Grenade_Count <= 0 ||
        game.Grenade_Ani_Check || !Shown(GameplayNames::Grenade_Button)) {
        return false;
    }
    driver.Tap(GameplayNames::Grenade_Button);
    ++grenadeCount;
    unreachableFrames = 0;
    return true;
}

// Each call makes one move: finger down, fire pressed, fire released, finger lifted at the edge,
// or one drag. The error is measured afresh every time, so the aim closes in over several steps.
void SimplePlayer::Aim(GAMEPLAY_Script& game, engine::Vector3 head) {
    if (!aiming) {
        fingerAt = AimHome();
        driver.Touch(fingerAt, settings.aimFinger);
        aiming = true;
        return;
    }
    const engine::Vector2 error = game.Play_Camera_Screen_Point(head) - AimCentre(game);
    const bool onTarget = error.magnitude() <= settings.fireRadius;
    if (onTarget && !firing) {
        driver.Press(GameplayNames::Shot_Button);
        firing = true;
        ++firingFrames;
        return;
    }
    // Firing starts within the radius but stops only beyond four times it. With a radius of 10
    // pixels, an error of 25 keeps the button down while the drag corrects it, so small movements
    // of the head do not make the fire stutter.
    if (!onTarget && firing && error.magnitude() > 4 * settings.fireRadius) {
        driver.Release(GameplayNames::Shot_Button);
        firing = false;
        return;
    }
    engine::Vector2 step = error * settings.gain;
    // Shortens the step but keeps its direction: with a limit of 30, a step of (60, 80), 100 long,
    // becomes (18, 24).
    if (step.magnitude() > settings.maxStep) {
        step = step * (settings.maxStep / step.magnitude());
    }
    const engine::Vector2 next = fingerAt + step;
    if (!InAimArea(next)) {
        // Lifted and put down again at home; the view keeps its turn, the next drag starts afresh.
        driver.ReleaseTouch(settings.aimFinger);
        aiming = false;
        return;
    }
    fingerAt = next;
    driver.Drag(fingerAt, 1, settings.aimFinger);
    // Drags made with the fire button down count here, the step that pressed it counted above; a
    // step that only lifts the aiming finger is not counted.
    if (firing) {
        ++firingFrames;
    }
}

// Each flag guards its own release, so with no finger down this does nothing.
void SimplePlayer::LetGo() {
    if (firing) {
        driver.Release(GameplayNames::Shot_Button);
        firing = false;
    }
    if (aiming) {
        driver.ReleaseTouch(settings.aimFinger);
        aiming = false;
    }
}

}  // namespace automation
