// A player made of code: aims at zombie heads by dragging, fires, reloads, throws grenades, leaves the
// result.
#include "automation/game/Bot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "automation/Driver.h"
#include "common/GameTags.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEOVER_Panel_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"
#include "gameplay/ScreenRay.h"
#include "gameplay/THROW_ITEM_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"

namespace automation {
namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
using SHOOTING = GAMEPLAY_Script::SHOOTING_STATE;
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
// The longest drag of one frame, in screen heights.
constexpr float kLongestStroke = 0.08f;
// The aiming finger stays this far inside the left half; past it, it is lifted and put down again
// at the middle of the left half.
constexpr float kFingerMargin = 40;
// Fire once the aim is this close to the head, in head sizes on screen (and at least these pixels).
constexpr float kFireTolerance = 0.6f;
constexpr float kMinFireTolerancePixels = 4;

// Seconds before a reload press is tried again while the magazine still reads empty.
constexpr float kReloadRetry = 1;
// Frames an empty magazine and reserve must have shown before the weapon is given up.
constexpr int kEmptyFramesBeforeChange = 30;
// A new target must be this many seconds more pressing than the one in hand to take the aim.
constexpr float kKeepTargetSeconds = 1.5f;
// Degrees kept inside the view's turn limits, for the aim centre that need not be the view's axis.
constexpr float kTurnMargin = 1.5f;
// Scene units from the player at which a zombie's blows land (the reach of the melee kinds).
constexpr float kMeleeReach = 1.5f;
// A boss at its throwing point is less pressing than anything walking in, but never forgotten.
constexpr float kBossThrowingThreat = 6;
// Seconds the view trails the finger by; a walking target is led by its walk over that time.
constexpr float kLeadSeconds = 0.05f;

// The head's hit box on every zombie body, the chest and the hips behind it.
constexpr std::string_view kHeadName = "Head_Shot_Target";
constexpr std::string_view kChestName = "Spine";
constexpr std::string_view kHipsName = "Hips";
constexpr std::string_view kHelmetName = "Helmet";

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

// How far the view can turn: the rig's turned object may not leave the band the controller keeps
// it in (45 degrees from its rest direction, less the stage's limit on each axis).
class View_Turn {
public:
    explicit View_Turn(GAMEPLAY_Script& game) {
        const GAMECAMERA_Script* rig = game.GameCamera_Script.Get();
        const engine::GameObject* turned = rig != nullptr ? rig->Play_Camera_Rotation_OJ.Get() : nullptr;
        base = turned != nullptr ? turned->transform().parent() : nullptr;
        if (base != nullptr) {
            pivot = base->InverseTransformPoint(turned->transform().position());
        }
        yawLimit = 45.0f - static_cast<float>(game.Limit_Angle_Y) - kTurnMargin;
        pitchLimit = 45.0f - static_cast<float>(game.Limit_Angle_X) - kTurnMargin;
    }

    bool Reaches(engine::Vector3 point) const {
        if (base == nullptr) {
            return true;
        }
        const engine::Vector2 turn = Turn_To(point);
        return std::abs(turn.x) <= yawLimit && std::abs(turn.y) <= pitchLimit;
    }

    // The scene direction of the view turned as far towards the point as it goes.
    engine::Vector3 Nearest_Direction(engine::Vector3 point) const {
        if (base == nullptr) {
            return point;
        }
        const engine::Vector2 turn = Turn_To(point);
        const float yaw = engine::Mathf::Clamp(turn.x, -yawLimit, yawLimit) * engine::Mathf::Deg2Rad;
        const float pitch = engine::Mathf::Clamp(turn.y, -pitchLimit, pitchLimit) * engine::Mathf::Deg2Rad;
        const engine::Vector3 local{std::cos(pitch) * std::sin(yaw), -std::sin(pitch),
                                    std::cos(pitch) * std::cos(yaw)};
        return base->TransformDirection(local);
    }

private:
    // Yaw and pitch (down is positive) from the rest direction, in degrees.
    engine::Vector2 Turn_To(engine::Vector3 point) const {
        const engine::Vector3 local = base->InverseTransformPoint(point) - pivot;
        return {std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg,
                std::atan2(-local.y, std::hypot(local.x, local.z)) * engine::Mathf::Rad2Deg};
    }

    const engine::Transform* base = nullptr;
    engine::Vector3 pivot;
    float yawLimit = 45;
    float pitchLimit = 35;
};

struct Aim_Part {
    engine::Vector3 point;
    // Scene units across, for the fire tolerance.
    float size = 0.3f;
};

std::optional<Aim_Part> Part_Of(engine::Transform& zombie, std::string_view name, float size) {
    engine::Transform* part = Find_Descendant(zombie, name);
    if (part == nullptr || !part->gameObject().activeInHierarchy()) {
        return std::nullopt;
    }
    const auto* box = part->gameObject().GetComponent<engine::Collider>();
    const engine::Vector3 centre =
        part->TransformPoint(box != nullptr ? box->center() : engine::Vector3::zero());
    return Aim_Part{centre, size * std::abs(part->lossyScale().y)};
}

// The parts worth aiming at, best first: the head (twice the damage), unless a helmet covers it,
// which takes as many hits as the zombie before the head is open; then the chest and the hips,
// for a head the view cannot turn to or cannot see.
std::vector<Aim_Part> Aim_Parts(ZOMBIE_Script& zombie) {
    std::vector<Aim_Part> parts;
    engine::Transform& body = zombie.transform();
    const bool helmet = zombie.Helmet_OJ && zombie.Helmet_OJ->activeInHierarchy() && zombie.Helmet_HP > 0;
    const std::optional<Aim_Part> head = Part_Of(body, kHeadName, 0.27f);
    if (head && !helmet) {
        parts.push_back(*head);
    }
    for (const auto& [name, size] : {std::pair{kChestName, 0.45f}, std::pair{kHipsName, 0.35f}}) {
        if (const std::optional<Aim_Part> part = Part_Of(body, name, size)) {
            parts.push_back(*part);
        }
    }
    if (head && helmet) {
        parts.push_back(*head);
    }
    if (parts.empty()) {
        parts.push_back({body.position() + engine::Vector3::up(), 0.5f});
    }
    return parts;
}

// Seconds until the zombie's blows (or a boss's) can land: none for one that is attacking, the walk
// along its path at its speed for the rest. Without alongPath the walk is measured straight, which
// is never longer than the path: a floor that needs no path query.
float Threat_Of(const ZOMBIE_Script& zombie, engine::Vector3 eye, bool alongPath = true) {
    switch (zombie.Zombie_Move_State) {
        case MOVE::STOP:
        case MOVE::BOSS_APPROACH_STOP:
            return 0;
        case MOVE::BOSS_START:
        case MOVE::BOSS_THROW_MOVE_INIT:
        case MOVE::BOSS_THROW_MOVE:
        case MOVE::BOSS_THROW_STOP:
        case MOVE::BOSS_KNOCK_BACK_INIT:
        case MOVE::BOSS_KNOCK_BACK:
        case MOVE::BOSS_ANGER_INIT:
        case MOVE::BOSS_ANGER:
            return kBossThrowingThreat;
        default:
            break;
    }
    const engine::NavMeshAgent* agent = zombie.Navi_Mesh.Get();
    engine::Vector3 flat = zombie.transform().position() - eye;
    flat.y = 0;
    float path = flat.magnitude();
    if (alongPath && agent != nullptr && agent->enabled() && agent->hasPath() && !agent->pathPending()) {
        path = std::max(path, agent->remainingDistance());
    }
    float speed = agent != nullptr ? agent->speed : zombie.Zombie_Move_Speed;
    speed = std::max(speed, 0.2f);
    return std::max(0.0f, path - kMeleeReach) / speed;
}

}  // namespace

Bot::Bot() : Bot(Settings{}) {}

Bot::Bot(Settings settings) : config(settings) {}

void Bot::Act() {
    ++counts.framesActed;
    Finish_Tap();
    engine::GameObject* holder = Driver::Find(GameplayNames::GamePlay_Script_OJ);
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
    if (Shown(GameplayNames::Grenade_Ad_TouchToStart)) {
        Hold_Fire(false);
        Tap(GameplayNames::Grenade_Ad_TouchToStart);
        return;
    }
    if (const CONTROL_Panel_Script* hud = game.Control_Panel_Script.Get();
        hud != nullptr && Shown(hud->Survival_Weapon_UI_OJ.Get())) {
        Hold_Fire(false);
        // The chooser's entries are named by weapon index, as the weapon objects of the rig are, so
        // they are pressed where they are drawn. Each opening tries the next entry: one that
        // cannot be taken (the weapon in hand, a locked or empty one) closes the chooser.
        std::vector<const engine::GameObject*> entries;
        for (const auto& ref : hud->Survival_Weapon_UI_Script) {
            const SERVIVAL_WEAPON_UI_Script* entry = ref.Get();
            if (entry != nullptr && Shown(&entry->gameObject()) && entry->Index != game.Player_Gun_Index) {
                entries.push_back(&entry->gameObject());
            }
        }
        if (!entries.empty() && !tapDown) {
            const engine::GameObject* entry = entries[static_cast<size_t>(chooserEntry) % entries.size()];
            if (const std::optional<engine::Vector2> at = Screen_Centre_Of(entry)) {
                tapDown = true;
                tapAt = *at;
                tapName = entry->name();
                engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, kTapFinger, tapAt);
                ++chooserEntry;
            }
        }
        return;
    }

    const std::string weaponName = Text_Of(GameplayNames::Player_Weapon_Name_Text);
    if (weaponName != shownWeapon) {
        shownWeapon = weaponName;
        largestMagazine = 0;
    }
    const std::vector<int> ammo = Numbers_In(Text_Of(GameplayNames::Player_Magazine_Info_Text));
    const int magazine = !ammo.empty() ? ammo[0] : 0;
    const int reserve = ammo.size() > 1 ? ammo[1] : 0;
    largestMagazine = std::max(largestMagazine, magazine);

    int closeCount = 0;
    bool bossClose = false;
    int besideCount = 0;
    const std::optional<Target> target = Choose_Target(game, closeCount, bossClose, besideCount);

    // Overrun: one grenade hurts every zombie on the stage. Zombies beside the player, out of the
    // view's turn, can only be reached that way.
    const std::vector<int> grenades = Numbers_In(Text_Of(GameplayNames::Item_Grenade_Text));
    const bool haveGrenade = !grenades.empty() && grenades[0] > 0 && Shown(GameplayNames::Grenade_Button);
    const float now = engine::Time::time();
    const int pressing = closeCount + (bossClose ? 1 : 0);
    const bool overrun = pressing >= config.overrunCount || (besideCount > 0 && !target);
    if (haveGrenade && overrun && now - lastGrenadeTime >= config.grenadeInterval && !tapDown) {
        if (Tap(GameplayNames::Grenade_Button)) {
            lastGrenadeTime = now;
            ++counts.grenades;
        }
    }

    Manage_Ammo(game, magazine, reserve, target.has_value());

    if (!target) {
        Hold_Fire(false);
        return;
    }
    const float off = Aim(game, *target);
    const ::GAMECAMERA_Script* rig = game.GameCamera_Script.Get();
    const float fieldOfView = rig != nullptr && rig->Play_Camera ? rig->Play_Camera->fieldOfView : 60.0f;
    const float focal = Screen_Size().y * 0.5f / std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float tolerance = std::max(kMinFireTolerancePixels, kFireTolerance * target->screenSize);
    const bool onTarget =
        off <= std::atan2(tolerance, focal) * engine::Mathf::Rad2Deg || Aim_On_Live_Target(game);
    const bool reloading =
        game.Shooting_State == SHOOTING::RELOAD_INIT || game.Shooting_State == SHOOTING::RELOADING;
    Hold_Fire(onTarget && magazine > 0 && !reloading);
    if (fireDown) {
        ++counts.framesFiring;
    }
}

void Bot::Manage_Ammo(GAMEPLAY_Script& game, int magazine, int reserve, bool haveTarget) {
    // The reload shows as the weapon's reload animation; a reload runs by itself once the last
    // round is fired, so the button is only for a magazine emptied some other way or topped up.
    const bool reloading =
        game.Shooting_State == SHOOTING::RELOAD_INIT || game.Shooting_State == SHOOTING::RELOADING;
    if (reloading && !wasReloading) {
        ++counts.reloads;
    }
    wasReloading = reloading;
    const float now = engine::Time::time();
    emptyFrames = magazine == 0 && reserve == 0 && !reloading ? emptyFrames + 1 : 0;
    if (reloading) {
        return;
    }
    if (magazine == 0) {
        Hold_Fire(false);
        if (reserve > 0) {
            if (now - lastReloadTime >= kReloadRetry && Shown(GameplayNames::Reload_Button) &&
                Tap(GameplayNames::Reload_Button)) {
                lastReloadTime = now;
            }
        } else if (emptyFrames < kEmptyFramesBeforeChange) {
            // The HUD shows "0/0" until its first refresh in play; a real empty weapon stays so.
        } else if (Shown(GameplayNames::Bullet_Buy_Button)) {
            Tap(GameplayNames::Bullet_Buy_Button);
        } else if (Shown(GameplayNames::Weapon_Change_Button) && Tap(GameplayNames::Weapon_Change_Button)) {
            ++counts.weaponChanges;
        }
    } else if (!haveTarget && magazine * 3 < largestMagazine && reserve > 0 && !fireDown) {
        // A quiet moment: fill the magazine before the next zombie arrives.
        if (now - lastReloadTime >= kReloadRetry && Shown(GameplayNames::Reload_Button) &&
            Tap(GameplayNames::Reload_Button)) {
            lastReloadTime = now;
        }
    }
}

std::optional<Bot::Target> Bot::Choose_Target(GAMEPLAY_Script& game, int& closeCount, bool& bossClose,
                                              int& besideCount) {
    closeCount = 0;
    bossClose = false;
    besideCount = 0;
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
    const View_Turn turn(game);

    std::optional<Target> best;
    std::optional<Target> kept;
    const auto consider = [&](const Target& seen) {
        if (seen.id == targetId && seen.thrown == (targetId == -1)) {
            kept = seen;
        }
        if (!best || seen.threat < best->threat ||
            (seen.threat == best->threat && seen.distance < best->distance)) {
            best = seen;
        }
    };
    // A point the aim can be brought onto: in front of the camera, and the first thing a shot
    // along it meets belongs to the object. A part beyond the view's turn can still be hit where
    // the view turned fully towards it meets the body, which is how zombies beside the player
    // are shot.
    const auto aimable = [&](engine::Vector3 point, engine::Transform& owner, float size, bool edge,
                             Target& into) {
        engine::Vector3 offset = point - eye;
        float distance = offset.magnitude();
        if (distance < 0.05f) {
            return false;
        }
        engine::Vector3 direction = offset / distance;
        const bool reaches = turn.Reaches(point);
        if (!reaches && !edge) {
            return false;
        }
        if (!reaches) {
            direction = turn.Nearest_Direction(point).normalized();
        }
        const std::optional<engine::RaycastHit> hit =
            engine::Physics::Raycast(eye, direction, engine::Physics::kMaxRayDistance);
        if (!hit || hit->collider == nullptr || &hit->collider->transform().root() != &owner.root()) {
            return false;
        }
        if (!reaches) {
            point = hit->point;
            offset = point - eye;
            distance = offset.magnitude();
        }
        into.world = point;
        into.screen = game.Play_Camera_Screen_Point(point);
        into.distance = distance;
        into.screenSize = size * focal / std::max(engine::Vector3::Dot(offset, forward), 0.1f);
        return true;
    };

    for (const auto& [id, ref] : game.Zombie_Script) {
        ZOMBIE_Script* zombie = ref.Get();
        if (zombie == nullptr || !Alive(*zombie)) {
            continue;
        }
        const float distance = (zombie->transform().position() - eye).magnitude();
        const bool close = distance <= config.overrunDistance;
        if (close) {
            ++closeCount;
            bossClose = bossClose || zombie->Is_Boss();
        }
        // One that cannot be more pressing than the best so far, even walking straight in, cannot
        // be chosen; unless it is the target in hand or counts as beside the player, its path
        // query and rays would change nothing.
        if (best && !close && id != targetId && Threat_Of(*zombie, eye, false) > best->threat) {
            continue;
        }
        Target seen;
        seen.id = id;
        seen.threat = Threat_Of(*zombie, eye);
        const engine::NavMeshAgent* agent = zombie->Navi_Mesh.Get();
        const engine::Vector3 lead =
            agent != nullptr && agent->enabled() ? agent->velocity() * kLeadSeconds : engine::Vector3::zero();
        const std::vector<Aim_Part> parts = Aim_Parts(*zombie);
        bool found = false;
        for (const Aim_Part& part : parts) {
            if (aimable(part.point + lead, zombie->transform(), part.size, false, seen)) {
                found = true;
                break;
            }
        }
        // Only the closest ones are worth a shot at the edge of their body.
        for (size_t i = 0; !found && close && i < parts.size(); ++i) {
            found = aimable(parts[i].point, zombie->transform(), parts[i].size * 0.5f, true, seen);
        }
        if (found) {
            consider(seen);
        } else if (close) {
            ++besideCount;
        }
    }

    // Thrown objects fly straight at the player and can be shot down before they land.
    for (engine::GameObject* item : engine::GameObject::FindGameObjectsWithTag(GameTags::Throw_Item)) {
        const THROW_ITEM_Script* thrown =
            item->transform().root().gameObject().GetComponent<THROW_ITEM_Script>();
        if (thrown == nullptr || thrown->Finished() || !thrown->Thow_Check) {
            continue;
        }
        const auto* box = item->GetComponent<engine::Collider>();
        const engine::Vector3 point =
            item->transform().TransformPoint(box != nullptr ? box->center() : engine::Vector3::zero());
        Target seen;
        seen.thrown = true;
        seen.id = -1;
        seen.threat = (point - eye).magnitude() / THROW_ITEM_Script::Fly_Speed;
        if (aimable(point, item->transform(), 0.5f, false, seen)) {
            consider(seen);
        }
    }

    // Stay on the target in hand while it is about as pressing as the best: every change of
    // target costs the frames the view needs to settle.
    if (kept && best && kept->threat <= best->threat + kKeepTargetSeconds) {
        best = kept;
    }
    targetId = best ? best->id : -2;
    return best;
}

bool Bot::Aim_On_Live_Target(GAMEPLAY_Script& game) const {
    const ScreenRay ray = game.Aim_Center_Ray();
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(ray.origin, ray.direction, engine::Physics::kMaxRayDistance);
    if (!hit || hit->collider == nullptr) {
        return false;
    }
    const engine::GameObject& root = hit->collider->transform().root().gameObject();
    if (const ZOMBIE_Script* zombie = root.GetComponent<ZOMBIE_Script>()) {
        return Alive(*zombie);
    }
    const THROW_ITEM_Script* thrown = root.GetComponent<THROW_ITEM_Script>();
    return thrown != nullptr && !thrown->Finished();
}

float Bot::Aim(GAMEPLAY_Script& game, const Target& target) {
    const engine::Vector2 screen = Screen_Size();
    // The turn that brings the target under the aim centre, in degrees each way, measured as
    // angles in the camera's frame so that a target beside or behind the view turns it the right
    // way too (its screen projection would not).
    const ::GAMECAMERA_Script* rig = game.GameCamera_Script.Get();
    if (rig == nullptr || !rig->Play_Camera) {
        return 180;
    }
    const engine::Transform& camera = rig->Play_Camera->transform();
    const ScreenRay ray = game.Aim_Center_Ray();
    const auto angles = [&](engine::Vector3 direction) {
        const engine::Vector3 local = camera.InverseTransformDirection(direction);
        return engine::Vector2{std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg,
                               std::atan2(local.y, std::hypot(local.x, local.z)) * engine::Mathf::Rad2Deg};
    };
    const engine::Vector2 error = angles(target.world - ray.origin) - angles(ray.direction);
    const float yaw = error.x;
    const float pitch = error.y;
    const float off = error.magnitude();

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
    engine::Vector2 drag{kAimGain * yaw / perPixel, kAimGain * pitch / perPixel};
    // A long turn is dragged in strokes a finger could make within the left half.
    const float longest = screen.y * kLongestStroke;
    if (drag.magnitude() > longest) {
        drag = drag * (longest / drag.magnitude());
    }

    const engine::Vector2 anchor{screen.x * 0.25f, screen.y * 0.5f};
    if (!aimDown) {
        aimDown = true;
        aimAt = anchor;
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, kAimFinger, aimAt);
        return off;
    }
    const engine::Vector2 next = aimAt + drag;
    const bool inside = next.x >= kFingerMargin && next.x <= screen.x * 0.5f - kFingerMargin &&
                        next.y >= kFingerMargin && next.y <= screen.y - kFingerMargin;
    if (!inside) {
        // Out of room: lift, and the next frame starts a new drag from the middle of the half.
        Lift_Aim();
        return off;
    }
    if (drag.x != 0 || drag.y != 0) {
        aimAt = next;
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Move, kAimFinger, aimAt);
    }
    return off;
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
        const std::optional<engine::Vector2> at = Screen_Centre_Of(Driver::Find(GameplayNames::Shot_Button));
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

bool Bot::Left_Game() const {
    return counts.resultLeft ||
           (counts.gameOverLeft && Link_Script::i().GamePlay_Mode != GAMEPLAY_MODE::SURVIVAL);
}

void Bot::Result(GAMEPLAY_Script& game) {
    if (tapDown) {
        return;
    }
    const bool stage = Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::STAGE;
    if (stage) {
        const std::string button =
            config.result == ResultChoice::NextStage ? GameplayNames::Nextstage : GameplayNames::Mainmenu;
        if (Shown(button)) {
            counts.resultLeft = Tap(button) || counts.resultLeft;
            return;
        }
        // The figures still count up: one touch shows them whole, and the buttons come.
        if (!resultSkipped && Tap(GameplayNames::TouchToExit_Button)) {
            resultSkipped = true;
        }
        return;
    }
    // The other modes leave by touching the result: the first touch finishes the figures.
    if (Tap(GameplayNames::TouchToExit_Button)) {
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
        if (engine::GameObject* button = under(GameplayNames::Continue_Button); Shown(button)) {
            if (const auto at = Screen_Centre_Of(button)) {
                tapDown = true;
                tapAt = *at;
                tapName = GameplayNames::Continue_Button;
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
