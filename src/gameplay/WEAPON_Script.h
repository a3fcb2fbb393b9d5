// The first-person weapon actor: hold position and zoom, clips, magazine and reserve, the reloads.
#pragma once

#include "common/ALLDATA.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <array>
#include <string>
#include <string_view>

class GAMECAMERA_Script;

// One per weapon object of a stage (the object is named by the weapon key). The stage copies the
// weapon record into the fields below, sets Level, Totoal_Bullet and Magazine_NOW, then calls
// Weapon_Init; afterwards it drives the actor through Reload_State, Zoom_State and
// MiniGun_Barrels_State and reads the counts back.
class WEAPON_Script : public engine::Behaviour {
public:
    // The numbers are compared by the stage; keep them.
    enum class ZOOM_STATE { NO_ZOOM = 0, ZOOM_IN = 1, ZOOM_OUT = 2 };
    enum class RELOAD_STATE { IDLE = 0, RELOAD_START = 1, RELOADING = 2, RELOAD_END = 3 };
    enum class MINIGUN_BARRELS_STATE { IDLE = 0, ROTATE_START = 1, ROTATING = 2, ROTATE_END = 3 };

    // Clip names of the weapon models.
    static constexpr std::string_view Ani_Ready = "Ready";
    static constexpr std::string_view Ani_Fire = "Fire";
    static constexpr std::string_view Ani_Reload = "Reload";
    static constexpr std::string_view Ani_Reload_Start = "Reload_Start";
    static constexpr std::string_view Ani_Reload_End = "Reload_End";
    static constexpr std::string_view Ani_Grenade_Shot = "Grenade_Shot";
    // "Reload_1" to "Reload_6".
    static std::string Ani_Reload_N(int n);

    // Weapon names whose models have parts of their own.
    static constexpr std::string_view MiniGun_Name = "M134";
    static constexpr std::string_view HMG_Name = "M249";
    static constexpr std::string_view RPG_Name = "ROCKET";

    static constexpr int Revolver_Bullet_Count = 6;
    static constexpr int HMG_Bullet_Count = 8;
    // Degrees per second the barrels spin up to, and the spin the stage waits for before firing.
    static constexpr float MiniGun_Target_Speed = 600;
    static constexpr float MiniGun_Fire_Speed = 500;

    // ---- From the weapon record ----
    int Weapon_Index = 0;
    std::string Weapon_Name;
    std::string Weapon_Type;
    std::string Weapon_Reload_Kind;
    float Ani_Speed_Fire = 1;
    float Ani_Speed_Reload = 1;
    float ATK = 0;
    float Critical = 0;
    int Magazine_MAX = 0;
    float Normal_Play_Camera_FOV = 60;
    float Normal_Weapon_Camera_FOV = 50;
    float ZoomIn_Play_Camera_FOV = 60;
    float ZoomIn_Weapon_Camera_FOV = 50;
    float Aim_Move_Distance_Start = 0;
    float Aim_Move_Distance_Plus = 0;
    float Aim_Move_Distance_Minus = 0;
    int Unlock_Gold_Price = 0;
    int Unlock_Coin_Price = 0;
    int Upgrade_Coin_Price = 0;
    int Unlock_Mission_Index = 0;
    int List_Order = 0;
    // Local positions under the weapons' common parent, which the weapon camera draws.
    engine::Vector3 Normal_Position;
    engine::Vector3 ZoomIn_Position;

    // ---- Set by the stage ----
    int Level = 1;
    // Reserve ammunition, outside the magazine.
    int Totoal_Bullet = 0;
    int Magazine_NOW = 0;

    // ---- Run time ----
    // NO_ZOOM until Weapon_Init, so a weapon that was never set up leaves the cameras alone.
    ZOOM_STATE Zoom_State = ZOOM_STATE::NO_ZOOM;
    float ZoomIn_Speed = 5;
    RELOAD_STATE Reload_State = RELOAD_STATE::IDLE;
    // Keep loading: cleared by the refill steps once the magazine is full or the reserve empty.
    bool ReloadIng_Check = false;
    // The running reload sequence; id 0 when none runs.
    engine::CoroutineHandle Reload_Coroutine;
    std::string Now_Play_Ani_Name = std::string(Ani_Ready);
    float Before_Animation_Speed = 1;
    int Revolver_Now_Bullet = Revolver_Bullet_Count;
    MINIGUN_BARRELS_STATE MiniGun_Barrels_State = MINIGUN_BARRELS_STATE::IDLE;
    float MiniGun_Barrels_Rotate_Speed = 0;
    float MiniGun_Wanted_Speed = 0;
    bool MiniGun_Loop_Playing = false;
    engine::Vector3 MiniGun_Barrelrotatedirection{0, 0, 1};
    engine::Ref<engine::GameObject> HMG_Next_Bullet;

    // ---- Parts of the model (each only on the weapons that need it) ----
    engine::Ref<GAMECAMERA_Script> GameCamera_Script;
    engine::Ref<engine::ClipPlayer> Weapon_Animation;
    // The muzzle point the stage fires from.
    engine::Ref<engine::Transform> Shot_Start_Transform;
    // Entry i is the model's "Revolver_Bullet_<i + 1>".
    std::array<engine::Ref<engine::GameObject>, Revolver_Bullet_Count> Revolver_Bullet;
    // Resource path of the spent-case template, ejected at Revolver_ShellPos.
    std::string Revolver_Shell;
    engine::Ref<engine::Transform> Revolver_ShellPos;
    engine::Ref<engine::GameObject> PumpShotGun_Hand_Shell;
    // Entry i is the model's "HMG_Bullet_<i + 1>".
    std::array<engine::Ref<engine::GameObject>, HMG_Bullet_Count> HMG_Bullet;
    engine::Ref<engine::Transform> MiniGun_Barrels;
    engine::Ref<engine::GameObject> RPG_Bullet;
    // Shown at the muzzle for Muzzle_Flash_Show_Time with every shot; optional in a model.
    engine::Ref<engine::GameObject> Muzzle_Flash;
    float Muzzle_Flash_Time = 0;
    static constexpr float Muzzle_Flash_Show_Time = 0.05f;

    // Copies the record's values into the fields above (the stage's part of the set-up).
    void Weapon_Data_Copy(const ALLDATA::WEAPON_DATA_CLASS& data);
    // Looks the parts up by their object names under this object; a missing part stays empty.
    void Find_Parts();

    void Weapon_Init();
    void Weapon_View(bool View_Check);
    void Weapon_Shot_Ani();
    void Bullet_Minus();
    void Animation_Play(std::string_view Ani_Name);
    void Reload_Animation_Play(std::string_view Ani_Name);
    // Seconds the clip lasts at the reload speed in force now.
    float Animation_Length(std::string_view Ani_Name);
    bool Animation_isPlaying();
    bool Animation_isPlaying(std::string_view Ani_Name);
    void Animation_Pause();
    void Animation_Resume();
    void Magazine_Reload_Init();
    void Bullet_Reload_Init(int Plus_Value);
    void Revolver_Bullet_OJ_Init(int Bullet_Count);
    // Drops the running reload (the grenade throw): the counts stay as its finished steps left
    // them, the clip stops, the hand shell is put away and the reload state returns to IDLE, so
    // the stage's next reload starts from the beginning.
    void Reload_Cancel();

    // Whether reload clips (and "Ready") run at double speed: a quick reload is owned and this is
    // not the grenade, the rocket launcher or the bonus-mode weapon.
    bool Quick_Reload_Check() const;
    // The speed reload clips are played at now.
    float Reload_Speed() const;

    // The per-frame steps, in the order Update runs them; public so tests can step them alone.
    void Zoom_Operation(float frameTime);
    void MiniGun_Barrels_Operation(float frameTime);
    void Reload_Start_Operation();
    void HMG_Bullet_Operation();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::ClipPlayer* Clips();
    GAMECAMERA_Script* Camera_Rig();
    void Start_Reload(engine::Coroutine routine);
    void Show(const engine::Ref<engine::GameObject>& part, bool visible);
    void Eject_Revolver_Shells(int count);

    engine::Coroutine Magazine_Reload_IEnumerator();
    engine::Coroutine HMG_Reload_IEnumerator();
    engine::Coroutine RPG_Reload_IEnumerator();
    engine::Coroutine Revolver_Reload_IEnumerator();
    engine::Coroutine PumpShotGun_Reload_IEnumerator();
    engine::Coroutine Thumper_Reload_IEnumerator();

    // Set between Animation_Pause and Animation_Resume, so a second pause keeps the first speed.
    bool Animation_Paused = false;
};
