// The weapon actor's set-up, view, clips, refill steps and per-frame zoom, barrels and belt.
#include "gameplay/WEAPON_Script.h"
#include "engine/audio/AudioSource.h"

#include "common/GameEnums.h"
#include "common/ItemSlot.h"
#include "common/Link_Script.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GameplayNames.h"
#include "sound/SoundIndex.h"
#include "sound/SoundManager.h"

#include <algorithm>

namespace {

// Gives null when the weapon has no child of that name. Callers store the null, and Show later
// skips it, so one script can serve weapons that carry only some of the parts.
engine::GameObject* FindPart(const engine::Transform& root, std::string_view name) {
    engine::Transform* found = root.FindDescendant(name);
    return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

std::string WEAPON_Script::Ani_Reload_N(int n) {
    return "Reload_" + std::to_string(n);
}

// Both lookups here are only a head start. Weapon_Init runs Find_Parts again and Zoom_Operation
// asks for the rig each frame, so neither depends on Awake having run.
void WEAPON_Script::Awake() {
    Find_Parts();
    Camera_Rig();
}

// Has to run before Weapon_Init, which compares Weapon_Name and fills the magazine up to
// Magazine_MAX. The rounds in Magazine_NOW and Totoal_Bullet are not touched here.
void WEAPON_Script::Weapon_Data_Copy(const ALLDATA::WEAPON_DATA_CLASS& data) {
    Weapon_Index = data.Weapon_Index;
    Weapon_Name = data.Weapon_Name;
    Weapon_Type = data.Weapon_Type;
    Weapon_Reload_Kind = data.Weapon_Reload_Kind;
    Ani_Speed_Fire = data.Speed_Fire;
    Ani_Speed_Reload = data.Speed_Reload;
    ATK = data.Atk;
    Critical = data.Critical;
    Magazine_MAX = data.Magazine_MAX;
    Normal_Play_Camera_FOV = data.Normal_Play_FOV;
    Normal_Weapon_Camera_FOV = data.Normal_Weapon_FOV;
    ZoomIn_Play_Camera_FOV = data.ZoomIn_Play_FOV;
    ZoomIn_Weapon_Camera_FOV = data.ZoomIn_Weapon_FOV;
    Aim_Move_Distance_Start = data.Aim_Distance_Start;
    Aim_Move_Distance_Plus = data.Aim_Distance_Plus;
    Aim_Move_Distance_Minus = data.Aim_Distance_Minus;
    Unlock_Gold_Price = data.Unlock_Gold_Price;
    Unlock_Coin_Price = data.Unlock_Coin_Price;
    Upgrade_Coin_Price = data.Upgrade_Coin_Price;
    Unlock_Mission_Index = data.Unlock_Mission_Index;
    List_Order = data.List_Order;
    Normal_Position = data.Normal_Position;
    ZoomIn_Position = data.ZoomIn_Position;
}

// Fills only the references that are still empty, so what was set earlier is kept and a repeated
// call does no harm. The object names count from 1 and the arrays from 0: Revolver_Bullet[0] is
// "Revolver_Bullet_1".
void WEAPON_Script::Find_Parts() {
    const engine::Transform& root = transform();
    if (!Weapon_Animation) {
        Weapon_Animation = gameObject().GetComponent<engine::ClipPlayer>();
    }
    if (!Shot_Start_Transform) {
        Shot_Start_Transform = root.FindDescendant("Shot_Start_Pos");
    }
    for (int i = 0; i < Revolver_Bullet_Count; ++i) {
        if (!Revolver_Bullet[i]) {
            Revolver_Bullet[i] = FindPart(root, "Revolver_Bullet_" + std::to_string(i + 1));
        }
    }
    if (!Revolver_ShellPos) {
        Revolver_ShellPos = root.FindDescendant("Revolver_ShellPos");
    }
    if (!PumpShotGun_Hand_Shell) {
        PumpShotGun_Hand_Shell = FindPart(root, "PumpShotGun_Hand_Shell");
    }
    for (int i = 0; i < HMG_Bullet_Count; ++i) {
        if (!HMG_Bullet[i]) {
            HMG_Bullet[i] = FindPart(root, "HMG_Bullet_" + std::to_string(i + 1));
        }
    }
    if (!MiniGun_Barrels) {
        MiniGun_Barrels = root.FindDescendant("MiniGun_Barrels");
    }
    if (!RPG_Bullet) {
        RPG_Bullet = FindPart(root, "RPG_Bullet");
    }
    if (!Muzzle_Flash) {
        Muzzle_Flash = FindPart(root, "Muzzle_Flash");
    }
}

engine::ClipPlayer* WEAPON_Script::Clips() {
    // The weapon objects start hidden, so Awake may not have run when the stage first calls in.
    if (!Weapon_Animation) {
        Weapon_Animation = gameObject().GetComponent<engine::ClipPlayer>();
    }
    return Weapon_Animation.Get();
}

// Searches by name until the rig is found, then reuses the reference. The result can be null, in
// which case Zoom_Operation still moves the weapon and leaves the fields of view alone.
GAMECAMERA_Script* WEAPON_Script::Camera_Rig() {
    if (!GameCamera_Script) {
        if (engine::GameObject* rig = engine::GameObject::Find(GameplayNames::Camera_SET)) {
            GameCamera_Script = rig->GetComponent<GAMECAMERA_Script>();
        }
    }
    return GameCamera_Script.Get();
}

void WEAPON_Script::Show(const engine::Ref<engine::GameObject>& part, bool visible) {
    if (engine::GameObject* object = part.Get()) {
        object->SetActive(visible);
    }
}

// ---- Set-up and view ----

void WEAPON_Script::Weapon_Init() {
    // Must come before the Show calls below, which silently skip a part that has not been found.
    Find_Parts();
    Zoom_State = ZOOM_STATE::ZOOM_OUT;
    ZoomIn_Speed = 5;
    Reload_State = RELOAD_STATE::IDLE;
    ReloadIng_Check = false;
    // An id of 0 means no reload sequence is stored. The handle is cleared after the stop so that
    // a later call does not stop the same one again.
    if (Reload_Coroutine.id != 0) {
        StopCoroutine(Reload_Coroutine);
        Reload_Coroutine = {};
    }
    Show(PumpShotGun_Hand_Shell, false);
    MiniGun_Barrels_State = MINIGUN_BARRELS_STATE::IDLE;
    MiniGun_Barrels_Rotate_Speed = 0;
    // This is the speed the barrels really turn at, so clearing it stops them at once instead of
    // letting them coast down from an earlier spin.
    MiniGun_Wanted_Speed = 0;
    MiniGun_Barrelrotatedirection = {0, 0, 1};
    Revolver_Now_Bullet = Revolver_Bullet_Count;
    if (Weapon_Name == RPG_Name) {
        Show(RPG_Bullet, true);
    }
    // The trial fills the magazine without drawing on the reserve.
    if (Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::TRIAL) {
        Magazine_NOW = Magazine_MAX;
    } else {
        // A negative reserve (a damaged save) must not load a negative magazine.
        const int moved = std::clamp(Totoal_Bullet, 0, Magazine_MAX);
        // With a magazine of 30, a reserve of 50 loads 30 and keeps 20, while a reserve of 12
        // loads 12 and keeps 0. Rounds already in the magazine are replaced, not given back, so
        // each further call draws on the reserve again.
        Magazine_NOW = moved;
        Totoal_Bullet -= moved;
    }
}

// Only asks whether the item is held and uses none up. The grenade, the RPG and the bonus weapon
// get no speed-up however many are held.
bool WEAPON_Script::Quick_Reload_Check() const {
    if (Weapon_Index == Link_Script::Grenade_Index || Weapon_Index == Link_Script::RPG_Index ||
        Weapon_Index == Link_Script::Bonus_Weapon_Index) {
        return false;
    }
    return Link_Script::i().User_Item_Count[ItemSlot::Quick_Reload] >= 1;
}

// Reload_Animation_Play and Animation_Length both take their speed from here, so a wait based on
// the length matches the clip as played. Changing the speed in only one of them would break that.
float WEAPON_Script::Reload_Speed() const {
    return Ani_Speed_Reload * (Quick_Reload_Check() ? 2.0f : 1.0f);
}

void WEAPON_Script::Weapon_View(bool View_Check) {
    gameObject().SetActive(View_Check);
    if (!View_Check) {
        // Hiding stops the object's sequences; what a cut reload leaves behind is tidied the same
        // way as after a grenade throw.
        if (Reload_State == RELOAD_STATE::RELOADING) {
            Reload_Cancel();
        }
        return;
    }
    // These three appear without a ready clip, and Now_Play_Ani_Name keeps its earlier value.
    if (Weapon_Index == Link_Script::Grenade_Index || Weapon_Index == Link_Script::RPG_Index ||
        Weapon_Index == Link_Script::Bonus_Weapon_Index) {
        return;
    }
    if (engine::ClipPlayer* clips = Clips(); clips != nullptr && clips->HasClip(Ani_Ready)) {
        (*clips)[Ani_Ready].speed = Quick_Reload_Check() ? 2.0f : 1.0f;
        clips->Play(Ani_Ready);
    }
    // Recorded even when the clip is missing. Animation_Pause then finds no clip under this name
    // and does nothing.
    Now_Play_Ani_Name = std::string(Ani_Ready);
}

// ---- Clips ----

void WEAPON_Script::Weapon_Shot_Ani() {
    // A running clip is never cut short, so a call during the fire clip, or any other, shows
    // neither a new shot nor a flash. The round itself is taken by Bullet_Minus, not here.
    engine::ClipPlayer* clips = Clips();
    if (clips == nullptr || clips->isPlaying()) {
        return;
    }
    (*clips)[Ani_Fire].speed = Ani_Speed_Fire;
    clips->Play(Ani_Fire);
    Now_Play_Ani_Name = std::string(Ani_Fire);
    if (engine::GameObject* flash = Muzzle_Flash.Get()) {
        flash->SetActive(true);
        // Update counts this down and hides the flash when it runs out.
        Muzzle_Flash_Time = Muzzle_Flash_Show_Time;
    }
}

void WEAPON_Script::Bullet_Minus() {
    Magazine_NOW = std::max(Magazine_NOW - 1, 0);
}

// Plays at whatever speed the clip already has, unlike Reload_Animation_Play. A request made while
// another clip runs is dropped, not queued.
void WEAPON_Script::Animation_Play(std::string_view Ani_Name) {
    engine::ClipPlayer* clips = Clips();
    if (clips == nullptr || clips->isPlaying()) {
        return;
    }
    clips->Play(Ani_Name);
    Now_Play_Ani_Name = std::string(Ani_Name);
}

void WEAPON_Script::Reload_Animation_Play(std::string_view Ani_Name) {
    engine::ClipPlayer* clips = Clips();
    if (clips == nullptr || clips->isPlaying()) {
        return;
    }
    (*clips)[Ani_Name].speed = Reload_Speed();
    clips->Play(Ani_Name);
    Now_Play_Ani_Name = std::string(Ani_Name);
}

// Seconds the clip lasts at the reload speed, whichever clip is named. A clip of 2 seconds with
// Ani_Speed_Reload 1.5 and the quick reload item takes 2 / (1.5 * 2), about 0.67 seconds.
float WEAPON_Script::Animation_Length(std::string_view Ani_Name) {
    engine::ClipPlayer* clips = Clips();
    const engine::AnimationState* clip = clips != nullptr ? clips->GetClip(Ani_Name) : nullptr;
    const float speed = Reload_Speed();
    // A missing clip or a zero speed lasts nothing rather than forever.
    if (clip == nullptr || !(speed > 0)) {
        return 0;
    }
    return clip->length / speed;
}

bool WEAPON_Script::Animation_isPlaying() {
    engine::ClipPlayer* clips = Clips();
    return clips != nullptr && clips->isPlaying();
}

bool WEAPON_Script::Animation_isPlaying(std::string_view Ani_Name) {
    engine::ClipPlayer* clips = Clips();
    return clips != nullptr && clips->IsPlaying(Ani_Name);
}

// Freezes the clip by setting its speed to 0, which keeps its place. The clip is found through
// Now_Play_Ani_Name, so every method that starts one has to record its name there.
void WEAPON_Script::Animation_Pause() {
    engine::ClipPlayer* clips = Clips();
    // A second pause in a row must not get past this test: it would save the speed 0, and
    // Animation_Resume would then leave the clip frozen.
    if (clips == nullptr || Animation_Paused) {
        return;
    }
    engine::AnimationState* clip = clips->GetClip(Now_Play_Ani_Name);
    if (clip == nullptr) {
        return;
    }
    Before_Animation_Speed = clip->speed;
    clip->speed = 0;
    Animation_Paused = true;
}

void WEAPON_Script::Animation_Resume() {
    engine::ClipPlayer* clips = Clips();
    if (clips == nullptr || !Animation_Paused) {
        return;
    }
    if (engine::AnimationState* clip = clips->GetClip(Now_Play_Ani_Name)) {
        clip->speed = Before_Animation_Speed;
    }
    // Cleared even if the clip is no longer found, so that the next pause can work.
    Animation_Paused = false;
}

// ---- Refill steps ----

void WEAPON_Script::Magazine_Reload_Init() {
    const Link_Script& link = Link_Script::i();
    // With a magazine of 30 holding 12, need is 18. A reserve of 40 gives 18 and leaves 22; a
    // reserve of 10 gives all 10, for a magazine of 22.
    const int need = Magazine_MAX - Magazine_NOW;
    if (need > 0) {
        const bool endless =
            link.GamePlay_Mode == GAMEPLAY_MODE::TRIAL ||
            (link.GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL &&
             Weapon_Index == Link_Script::First_Get_Weapon_Index_2) ||
            (link.GamePlay_Mode == GAMEPLAY_MODE::BONUS && Weapon_Index == Link_Script::Bonus_Weapon_Index);
        if (endless) {
            // An endless weapon fills up whatever its reserve holds, and the reserve stays as it
            // was.
            Magazine_NOW = Magazine_MAX;
        } else {
            // Never a negative move: a negative reserve would otherwise empty the magazine into it.
            const int moved = std::clamp(Totoal_Bullet, 0, need);
            Magazine_NOW += moved;
            Totoal_Bullet -= moved;
        }
    }
    // The reload is over when the magazine is full or nothing is left to load, even if the
    // magazine is only partly filled.
    if (Magazine_NOW >= Magazine_MAX || Totoal_Bullet <= 0) {
        ReloadIng_Check = false;
    }
}

// One step of a reload done a few rounds at a time. Plus_Value is not limited here, so the caller
// must keep it within the reserve and the free room. With a magazine of 6 holding 4 and a reserve
// of 3, two steps of 1 give 5 and 2, then 6 and 1, and the second ends the reload.
void WEAPON_Script::Bullet_Reload_Init(int Plus_Value) {
    if (Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::TRIAL) {
        Magazine_NOW += Plus_Value;
    } else if (Totoal_Bullet > 0) {
        Magazine_NOW += Plus_Value;
        Totoal_Bullet -= Plus_Value;
    }
    // The test is for equality, so the steps have to land exactly on Magazine_MAX.
    if (Magazine_NOW == Magazine_MAX || Totoal_Bullet <= 0) {
        ReloadIng_Check = false;
    }
}

void WEAPON_Script::Revolver_Bullet_OJ_Init(int Bullet_Count) {
    // Cartridge numbers shown for each count; the cylinder turns so the empty chambers come first.
    static constexpr std::array<std::array<bool, Revolver_Bullet_Count>, Revolver_Bullet_Count + 1> kShown = {
        {
            {false, false, false, false, false, false},
            {false, false, false, false, true, false},
            {false, false, false, false, true, true},
            {false, false, true, false, true, true},
            {false, false, true, true, true, true},
            {false, true, true, true, true, true},
            {true, true, true, true, true, true},
        }};
    // The count picks a row of kShown, so it must be checked before use; a count outside 0 to 6
    // leaves the cylinder as it is. A count of 3 shows cartridges 3, 5 and 6.
    if (Bullet_Count < 0 || Bullet_Count > Revolver_Bullet_Count) {
        return;
    }
    for (int i = 0; i < Revolver_Bullet_Count; ++i) {
        Show(Revolver_Bullet[i], kShown[Bullet_Count][i]);
    }
}

// ---- Every frame ----

void WEAPON_Script::Update() {
    const float frameTime = engine::Time::deltaTime();
    Zoom_Operation(frameTime);
    MiniGun_Barrels_Operation(frameTime);
    Reload_Start_Operation();
    HMG_Bullet_Operation();
    // The outer test lets the flash be hidden once, on the frame its time runs out, and not on
    // every frame after it.
    if (Muzzle_Flash_Time > 0) {
        Muzzle_Flash_Time -= frameTime;
        if (Muzzle_Flash_Time <= 0) {
            Show(Muzzle_Flash, false);
        }
    }
}

void WEAPON_Script::Zoom_Operation(float frameTime) {
    if (Zoom_State == ZOOM_STATE::NO_ZOOM) {
        return;
    }
    const bool zoomed = Zoom_State == ZOOM_STATE::ZOOM_IN;
    const engine::Vector3 targetPosition = zoomed ? ZoomIn_Position : Normal_Position;
    const float targetPlay = zoomed ? ZoomIn_Play_Camera_FOV : Normal_Play_Camera_FOV;
    const float targetWeapon = zoomed ? ZoomIn_Weapon_Camera_FOV : Normal_Weapon_Camera_FOV;

    // One scene unit per second: the hold positions are a few centimetres apart.
    transform().SetLocalPosition(
        engine::Vector3::MoveTowards(transform().localPosition(), targetPosition, frameTime));
    if (GAMECAMERA_Script* rig = Camera_Rig()) {
        // Each frame closes a share of the remaining gap, so the zoom slows as it nears its end.
        // At speed 5 and a frame of 0.02 seconds the share is 0.1: a field of view going from 60
        // to 40 becomes 58, then 56.2. The clamp keeps a long frame from overshooting.
        const float t = engine::Mathf::Clamp01(frameTime * ZoomIn_Speed);
        const float play = rig->Play_Camera_FOV();
        rig->Play_Camera_FOV(play + (targetPlay - play) * t);
        const float weapon = rig->Weapon_Camera_FOV();
        rig->Weapon_Camera_FOV(weapon + (targetWeapon - weapon) * t);
    }
}

void WEAPON_Script::MiniGun_Barrels_Operation(float frameTime) {
    if (Weapon_Name != MiniGun_Name) {
        return;
    }
    engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    // ROTATE_START and ROTATE_END are requests that last until the next update, which carries them
    // out and moves on to ROTATING or IDLE. MiniGun_Barrels_Rotate_Speed is the speed aimed at,
    // and MiniGun_Wanted_Speed is the current one that follows it.
    if (MiniGun_Barrels_State == MINIGUN_BARRELS_STATE::ROTATE_START) {
        MiniGun_Barrels_Rotate_Speed = MiniGun_Target_Speed;
        MiniGun_Barrels_State = MINIGUN_BARRELS_STATE::ROTATING;
        SoundManager::i().Sound_One_Play(source, SoundIndex::Minigun_Spin_Up);
    } else if (MiniGun_Barrels_State == MINIGUN_BARRELS_STATE::ROTATE_END) {
        MiniGun_Barrels_Rotate_Speed = 0;
        MiniGun_Barrels_State = MINIGUN_BARRELS_STATE::IDLE;
        // Stops the source only if the hum was started, so a spin-up that never led to it is not
        // cut here.
        if (MiniGun_Loop_Playing && source != nullptr) {
            source->Stop();
        }
        MiniGun_Loop_Playing = false;
    }
    // The spin-up gives way to the hum of barrels at firing speed, for as long as they turn.
    if (MiniGun_Barrels_State == MINIGUN_BARRELS_STATE::ROTATING && !MiniGun_Loop_Playing &&
        MiniGun_Wanted_Speed >= MiniGun_Fire_Speed) {
        // Set so that the hum is started once and not again each frame.
        MiniGun_Loop_Playing = true;
        SoundManager::i().Sound_Effect_Loop_Play(source, SoundIndex::Minigun_Spin_Loop);
    }
    const float t = engine::Mathf::Clamp01(2 * frameTime);
    // Runs in every state, so the barrels also coast down after the trigger is let go. A frame of
    // 0.02 seconds closes 4 percent of the gap. The speed only creeps towards its target, so
    // MiniGun_Fire_Speed has to lie below MiniGun_Target_Speed for the hum to begin.
    MiniGun_Wanted_Speed += (MiniGun_Barrels_Rotate_Speed - MiniGun_Wanted_Speed) * t;
    if (engine::Transform* barrels = MiniGun_Barrels.Get()) {
        // Normalised each frame: thousands of small turns would otherwise let the rotation drift.
        barrels->SetLocalRotation(engine::Quaternion::Normalize(
            barrels->localRotation() *
            engine::Quaternion::AngleAxis(frameTime * MiniGun_Wanted_Speed, MiniGun_Barrelrotatedirection)));
    }
}

void WEAPON_Script::HMG_Bullet_Operation() {
    if (Weapon_Name != HMG_Name) {
        return;
    }
    const int m = Magazine_NOW;
    // The belt shows the last rounds of the magazine. If it had 10 cartridges, 9 or more rounds
    // would show them all, while 4 rounds would hide numbers 6 to 10 and make number 5 the next
    // one.
    if (m >= HMG_Bullet_Count - 1) {
        for (const auto& bullet : HMG_Bullet) {
            Show(bullet, true);
        }
        HMG_Next_Bullet.Reset();
    } else {
        // Cartridges are numbered from 1; those up to m keep what they show.
        for (int number = std::max(m + 2, 1); number <= HMG_Bullet_Count; ++number) {
            Show(HMG_Bullet[number - 1], false);
        }
        // Index m is cartridge number m + 1, the one the loop above leaves out. The branch keeps m
        // below the array's size, and a negative count gives no cartridge.
        HMG_Next_Bullet = m >= 0 ? HMG_Bullet[m] : engine::Ref<engine::GameObject>();
    }
    if (HMG_Next_Bullet) {
        // The next cartridge is seen only while the fire clip plays and is hidden again once it
        // ends.
        Show(HMG_Next_Bullet, Animation_isPlaying(Ani_Fire));
    }
}
