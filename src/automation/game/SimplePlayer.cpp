// A scripted player for long runs: aims at the nearest zombie's head, holds fire, reloads.
#include "automation/game/SimplePlayer.h"

#include <algorithm>
#include <limits>

#include "automation/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Screen.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/ZOMBIE_Script.h"

namespace automation {
namespace {

constexpr std::string_view kShotButton = "Shot_Button";
constexpr std::string_view kReloadButton = "Reload_Button";
constexpr std::string_view kHeadTarget = "Head_Shot_Target";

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
    const float margin = 20;
    return point.x > margin && point.x < static_cast<float>(engine::Screen::width()) * 0.5f - margin &&
           point.y > margin && point.y < static_cast<float>(engine::Screen::height()) - margin;
}

}  // namespace

SimplePlayer::SimplePlayer(Driver& driver, Settings settings) : driver(driver), settings(settings) {}

GAMEPLAY_Script* SimplePlayer::Controller() {
    engine::GameObject* holder = engine::GameObject::Find("GamePlay_Script_OJ");
    return holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
}

engine::Vector2 SimplePlayer::AimCentre(GAMEPLAY_Script& game) {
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
        const engine::Vector3 point =
            head->TransformPoint(box != nullptr ? box->center() : engine::Vector3::zero());
        const engine::Vector3 offset = point - view.origin;
        if (engine::Vector3::Dot(offset, view.direction) <= 0) {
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
    GAMEPLAY_Script* game = Controller();
    if (game == nullptr || game->GamePlay_State != GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY) {
        if (firing || aiming) {
            LetGo();
        } else {
            driver.WaitFrames(1);
        }
        return;
    }
    if (Reload(*game)) {
        return;
    }
    const std::optional<engine::Vector3> head = NearestHead(*game);
    if (!head) {
        if (firing) {
            driver.Release(kShotButton);
            firing = false;
        } else {
            driver.WaitFrames(1);
        }
        return;
    }
    Aim(*game, *head);
}

bool SimplePlayer::Reload(GAMEPLAY_Script& game) {
    if (game.Player_Magazine_NOW() > 0) {
        return false;
    }
    if (firing) {
        driver.Release(kShotButton);
        firing = false;
        return true;
    }
    engine::GameObject* button = Driver::Find(kReloadButton);
    const bool idle = game.Shooting_State == GAMEPLAY_Script::SHOOTING_STATE::IDLE;
    if (idle && game.Player_Totoal_Bullet() > 0 && button != nullptr && button->activeInHierarchy()) {
        driver.Tap(kReloadButton);
        ++reloadCount;
    } else {
        driver.WaitFrames(1);
    }
    return true;
}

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
        driver.Press(kShotButton);
        firing = true;
        ++firingFrames;
        return;
    }
    if (!onTarget && firing && error.magnitude() > 4 * settings.fireRadius) {
        driver.Release(kShotButton);
        firing = false;
        return;
    }
    engine::Vector2 step = error * settings.gain;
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
    if (firing) {
        ++firingFrames;
    }
}

void SimplePlayer::LetGo() {
    if (firing) {
        driver.Release(kShotButton);
        firing = false;
    }
    if (aiming) {
        driver.ReleaseTouch(settings.aimFinger);
        aiming = false;
    }
}

}  // namespace automation
