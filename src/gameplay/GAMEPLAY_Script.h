// The controller of one game on "GamePlay_Script_OJ": its state machine, set-up, waves and damage.
#pragma once

#include "common/GameEnums.h"
#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/AD_CALL_BACK_STATE.h"
#include "gameplay/DAMAGE_EFFECT_STATE.h"
#include "gameplay/RewardAdService.h"
#include "gameplay/ScreenRay.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CONTROL_Panel_Script;
class GAMECAMERA_Script;
class GAME_OPTION_Script;
class GAMEOVER_Panel_Script;
class RESULT_Panel_Script;
class SHOP_UI_Script;
class WEAPON_Script;
class ZOMBIE_Script;

// A new controller exists for every load of a game scene, so every game starts from the values
// below. The controller reads the mode and the selections of the run from Link_Script.
class GAMEPLAY_Script : public engine::Behaviour {
public:
    // The numbers are compared by the panels and the zombies; keep them.
    enum class GAMEPLAY_STATE {
        IDLE = 0,
        GAME_READY_INIT = 1,
        GAME_READY = 2,
        GAME_PLAY = 3,
        GAME_PAUSE_INIT = 4,
        GAME_PAUSE = 5,
        GAME_OVER_INIT = 6,
        GAME_OVER = 7,
        GAME_RESULT_INIT = 8,
        GAME_RESULT = 9,
        MAINMENU_MOVE_INIT = 10,
        MAINMENU_MOVE = 11,
        AD_INIT = 12,
        AD_VIEW = 13,
        AD_VIEW_END = 14,
    };
    enum class SHOOTING_STATE { IDLE = 0, SHOOTING = 1, SHOT_END = 2, RELOAD_INIT = 3, RELOADING = 4 };
    enum class THROUGH_SHOT_STATE { NORMAL = 0, THROUGH = 1 };

    // ---- Scene objects and panels ----
    std::string Device_Kind;
    engine::Ref<::GAMECAMERA_Script> GameCamera_Script;
    engine::Ref<::CONTROL_Panel_Script> Control_Panel_Script;
    engine::Ref<::GAMEOVER_Panel_Script> GameOver_Panel_Script;
    engine::Ref<::RESULT_Panel_Script> Result_Panel_Script;
    engine::Ref<::GAME_OPTION_Script> Game_Option_Script;
    engine::Ref<::SHOP_UI_Script> Game_Shop_UI_Script;
    // Live zombies by id, in id order (which is the order they were made). A zombie removes
    // itself 3 s after its death, so a dying zombie still counts towards the caps.
    std::map<int, engine::Ref<ZOMBIE_Script>> Zombie_Script;
    std::map<int, engine::Ref<WEAPON_Script>> Weapon_Script;
    // Set by the scene: the weapon objects (named by weapon index) and the explosive barrels.
    std::vector<engine::Ref<engine::GameObject>> Weapon_OJ;
    std::vector<engine::Ref<engine::GameObject>> Barrel_OJ;

    GAMEPLAY_STATE GamePlay_State = GAMEPLAY_STATE::IDLE;

    // ---- Touch aiming ----
    int Screen_Width = 0;
    int Screen_Width_Half = 0;
    // True when a finger put down at screen x aims: the left half, the right one in the
    // left-handed layout.
    bool Aim_Touch_Side(float x) const;
    bool Touch_State = false;
    int Touch_fingerId = -1;
    bool GameCamera_Rotation_First_Check = false;
    float GameCamera_Before_Point_X = 0;
    float GameCamera_Before_Point_Y = 0;
    float GameCamera_Now_Rotation_X = 0;
    float GameCamera_Now_Rotation_Y = 0;
    float GameCamera_Angle_MAX_X = 0;
    float GameCamera_Angle_MAX_Y = 0;
    int Limit_Angle_X = 10;
    int Limit_Angle_Y = 0;
    // Degrees the view turns either side of straight ahead: the aim reaches no further. Matches the
    // turn limit of the touch aiming.
    float View_Turn_Reach() const { return 45.0f - static_cast<float>(Limit_Angle_Y); }

    // ---- Player ----
    int Player_Gun_Index = 0;
    float Player_HP = 0;
    float Player_HP_MAX = 0;
    int Grenade_Power = 0;
    int Item_Grenade_Count = 0;
    int Item_Shield_Count = 0;
    bool Item_EXP_UP_Check = false;
    int Continue_Count = 0;

    // ---- Waves and spawning ----
    int Wave_MAX = 0;
    int Wave_NOW = 0;
    int Wave_Zombie_MAX = 0;
    int Wave_Zombie_Remain_Kill = 0;
    int Wave_Zombie_Remain_Make = 0;
    float Make_Enemy_Time = 0;
    bool Make_Enemy_Start_Check = false;
    int Zombie_ID_Count = 0;
    float Sky_Respawn_Time = 0;
    bool Boss_Mode_Check = false;
    int Berserk_Mode_Already_Count = 0;
    float Ground_YPos = 0;

    // ---- Shooting and grenades ----
    SHOOTING_STATE Shooting_State = SHOOTING_STATE::IDLE;
    bool Shot_Button_Down_Check = false;
    engine::Vector3 Shot_Hit_Target_Pos;
    engine::Ref<engine::Transform> Shot_Hit_Start_Transform;
    float Aim_Move_Distance = 0;
    int Head_Shot_Combo_Count = 0;
    bool Grenade_Ani_Check = false;
    bool _grenadeAdRewarded = false;
    int _grenadeAdCount = 0;
    static constexpr int GRENADE_AD_MAX_COUNT = 3;
    engine::RaycastHit Targeting_RaycastHit;
    engine::RaycastHit Shot_RaycastHit;
    // The advertisement layer for the grenade offer; without one the offer resumes play at once.
    std::shared_ptr<RewardAdService> Reward_Ad_Service;

    // Pellets of one shotgun shot; tracer and projectile speeds.
    static constexpr int Shotgun_Pellet_Count = 8;
    static constexpr float Shot_Laser_Speed = 0.2f;
    static constexpr float Launcher_Shell_Speed = 200;
    // A uniform 0-99 draw at or below this makes a shot pass through.
    static constexpr int Through_Shot_Chance = 10;
    // One through-shot draw of a shot: 11 of the values 0 to 99 pass.
    static bool Through_Shot_Draw();
    static constexpr float Head_Shot_Factor = 2;

    // ---- Score, rank and results ----
    float Game_Score = 0;
    int Game_Rank = 0;
    float Game_Rank_Point = 0;
    float Game_Rank_Section = 0;
    float Result_View_Time = 0;
    int Result_Kill_Count = 0;
    int Result_Head_Shot_Count = 0;
    int Result_Max_Head_Shot_Count = 0;
    int Result_Score = 0;
    int Result_Exp = 0;
    int Result_Reward_Coin = 0;
    int Result_Rank = 0;
    int Result_Wave = 0;
    int Result_Before_Wave = 0;
    float Bonus_Time = 0;
    int Bonus_Coin = 0;
    float Tutorial_Time = 0;
    bool Interstitial_Show_Check = false;

    // ---- Tuning ----
    static constexpr float Result_Countdown_Time = 3;
    static constexpr float Result_Slow_Motion_Scale = 0.2f;
    // The countdown leaves slow motion once this much of it is left.
    static constexpr float Result_Slow_Motion_End = 2.7f;
    static constexpr float Bonus_Mode_Time = 60;
    static constexpr int Stages_Per_Area = 20;
    static constexpr int Item_Use_MAX = 3;
    static constexpr int Boss_Zombie_Sex = 4;

    GAMEPLAY_Script();

    // ---- State machine and set-up ----
    void GamePlay_Operation();
    void GameReady_Init();
    void GamePlay_Init();
    void Player_Weapon_Init();
    float Gear_Effect(int Index) const;
    void Weapon_Bullet_Save();

    // ---- Pause, panels and leaving ----
    void Exit_Button_Event();
    void PlayBack_Button_Event();
    void MainMenu_Move_Button_Event();
    void Game_Option_UI_View(bool View_Check);
    void GameOver_UI_View(bool View_Check);
    void Result_UI_View(bool View_Check);
    void Shop_UI_View(bool View_Check, int _Shop_Type);
    void Control_Panel_View(bool View_Check);
    // An AD_CALL_BACK_STATE value; every outcome ends the interstitial.
    void AD_Receive_Delegate(int CallBack_State);
    void Tutorial_Operation();
    void Tutorial_InGame_End_Init();

    // ---- Game over, continues and results ----
    // The gold of the next continue after _Continue_Count paid ones; trial games pay stage prices.
    static int GameOver_Continue_Price(GAMEPLAY_MODE Mode, int _Continue_Count);
    void GameOver_Continue_Operation();
    void GameOver_Ad_Revive();
    // True while the shop panel made by Shop_UI_View is shown.
    bool Shop_UI_Panel_View_Check() const;
    // A continue with too little gold: the shop opens on its gold page when its panel is part of
    // the build, and this says whether it did; while it is not, the game-over panel says why
    // nothing opened.
    bool GameOver_Gold_Shop_Open();
    static constexpr std::string_view Shop_UI_Panel_Path =
        TemplateFolders::Path<TemplateFolders::MainMenu, "Shop_UI_Panel">;

    // ---- Waves and spawning ----
    void Wave_Zombie_Init(int _Wave_NOW);
    void Survival_Wave_Zombie_Init(int _Wave_NOW);
    void Make_Enemy_Operation();
    // False when nothing could be made (broken content: a kind without a record or template).
    bool Make_Zombie();
    bool Make_Boss();
    engine::GameObject* Instantiate_Zombie_OJ(const std::string& Object_Name, int Zombie_Index);
    // The numbers of a zombie of kind Kind at Level from its record (health and power grow with
    // the level; Early_Reduction softens the first stages), as every spawn gives them.
    void Give_Zombie_Values(ZOMBIE_Script& zombie, int Id, int Kind, int Level, bool Early_Reduction);
    void Zombie_Kill_Count(bool Head_Shot_Check, int Zombie_Sex);
    void Boss_Game_Rank_Point_Init(float Damage, float Zombie_MAX_HP);
    void Bonus_Time_Operation();

    // ---- Damage to the player ----
    void Player_HP_Minus(float Minus_Result, DAMAGE_EFFECT_STATE _Damage_Effect_State);
    bool CanShowGrenadeAd() const { return _grenadeAdCount < GRENADE_AD_MAX_COUNT; }
    // An advertisement is on screen: the back key is the advertisement's, not a panel's.
    bool Ad_On_Screen() const { return Reward_Ad_Service && Reward_Ad_Service->Ad_On_Screen(); }

    // ---- Shared look-ups ----
    // The key of the stage's (or survival wave's) records: the data repeat every Data_Loop_Area.
    static int Stage_Data_Key(int Stage_Index);
    // "1_" followed by the stage's Map_Index.
    static std::string Stage_Scene_Name(int Stage_Index);
    // Truncated to int in single precision, as the wave sizes are defined.
    static int Stage_Wave_MAX(int Stage_Index);
    static int Stage_Wave_Zombie_MAX(int Stage_Index);
    static int Survival_Wave_Zombie_MAX(int _Wave_NOW);
    // The scaled frame time the timers of the game count with.
    static float Frame_Time();

    // Every live zombie frozen (true) or released (false).
    void Zombie_Stop_All(bool Stop_Check);

    // ---- Aiming ----
    // Aiming, targeting, firing and spread recovery, in that order: the GAME_PLAY frame's weapon
    // handling.
    void Weapon_Handling_Operation();
    void Screen_Touch_Operation();
    void Touch_Init();
    void GameCamera_Rotation_Operation(float Now_Point_X, float Now_Point_Y);
    void Targeting_Operation();
    void Aim_Move_Operation();
    // A ray from the play camera through a point drawn around the aim centre within the spread.
    ScreenRay Screen_Camera_Ray();
    // The play camera's ray through the aim centre, without scatter.
    ScreenRay Aim_Center_Ray();
    // The play camera's ray through a screen pixel, and the pixel a world point is drawn at.
    ScreenRay Play_Camera_Ray(engine::Vector2 Screen_Point);
    engine::Vector2 Play_Camera_Screen_Point(engine::Vector3 World_Pos);

    // ---- Shooting, reloading, zoom and weapon change ----
    void Shot_Operation();
    void Shot_Button_Event(bool Down_Check);
    bool MiniGun_Ready_Check();
    void Shot_Hit_Check_Operation(THROUGH_SHOT_STATE _Through_Shot_State);
    void Shot_Laser_Make(engine::Vector3 Start_Pos, engine::Vector3 Target_Pos);
    void Launcher_Shell_Make();
    void Rocket_Bullet_Make();
    void Reload_Button_Event();
    void Reload_Init_Check();
    void Reload_Start();
    void Bullet_Buy_Button_Event();
    void ZoomIn_Button_Event();
    void Weapon_Change_Button_Event();
    void Survival_Change_Button_Event(int Index);
    int Player_Magazine_NOW();
    int Player_Totoal_Bullet();
    // The registered weapon actor of Player_Gun_Index; null when it has none.
    WEAPON_Script* Player_Weapon();
    // The muzzle of the weapon in hand: Shot_Hit_Start_Transform, or the weapon's own muzzle
    // point while set-up has not taken it.
    engine::Transform* Shot_Start();

    // ---- Hits and damage ----
    void Hit_Check_Operation(const engine::RaycastHit& _RaycastHit);
    float Player_ATK(bool& Critical_Check);
    void Zombie_Hit_Operation(ZOMBIE_Script* _Zombie_Script, const engine::RaycastHit& _RaycastHit);
    void Zombie_ALL_Damage(float Damage);
    void Zombie_Damage_Num_Make(int Damage_Num, bool Critical_Check, engine::Vector3 _Shot_Hit_Target_Pos);
    void Bullet_Mark_Make(engine::Vector3 _Shot_Hit_Target_Pos, engine::Vector3 _Shot_Hit_Target_Dir);
    void Grenade_Explosion_Make(engine::Vector3 Pos);

    // ---- Grenades ----
    void Grenade_Button_Event();
    void Grenade_Ad_Button_Event();
    void Grenade_Ad_Start();
    void Grenade_Ad_Resume();
    void Grenade_Ad_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State);
    void Grenade_Ad_TouchToStart_Event();

    // Sent to the background: paused as the HUD's pause button pauses; coming back resumes
    // nothing, the player does.
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // An effect template the build does not hold is skipped: effects are looks, never rules.
    static engine::GameObject* Effect_Make(std::string_view Path, engine::Vector3 Pos,
                                           engine::Quaternion Rotation);
    void Spark_Make(engine::Vector3 Pos);
    void Fire_One_Shot(WEAPON_Script& weapon);
    engine::Coroutine Grenade_Shot_IEnumerator();
    void Enter_Result(bool Slow_Motion);
    void Result_Countdown_Operation();
    void Game_Over_Init_Operation();
    void Pause_Init_Operation();
    void AD_Init_Operation();
    void AD_View_End_Operation();
    void Stop_Looping_Sound();
    // One effect on the sound manager's effect source (a SoundIndex number).
    static void Effect_Sound(int Sound_Index);
    void Save_Missions();
    // The revive shared by the paid continue and the advertisement revive, and the aiming reset
    // both end with.
    void GameOver_Revive();
    void GameOver_Aim_Reset();
    // The mode's rewards and records, run once when the result countdown ends.
    void Result_Settlement();
    void Stage_Result_Settlement();
    void Survival_Result_Settlement();
    void Bonus_Result_Settlement();
    void Trial_Result_Settlement();
    void Wave_Setup();
    void Select_Weapon_In_Hand();
    // The gun of a trial started without one (a direct start on a fresh store); logged.
    static int Trial_Fallback_Weapon();
    void Register_Weapons();
    // A carried gun below one magazine, with too few coins to buy bullets, gets one magazine at the
    // start of a stage.
    void Stage_Bullet_Floor(WEAPON_Script& weapon);
    void Place_Barrels();
    void Rank_View_Update();
    void Kill_Counters(bool Head_Shot_Check);
    void Wave_Countdown();
    void Survival_Wave_Countdown();
    // A wave's zombie; one that cannot be made is counted out of the wave.
    void Make_Wave_Zombie();
    void Quest_Counters(bool Head_Shot_Check, int Zombie_Sex);
    int Draw_Zombie_Kind() const;
    CONTROL_Panel_Script* Hud();

    // A clear that came while play was held (a blast during the pause, a kill while the player was
    // down); the first frame back in play settles it, whichever way the game got back.
    bool Result_Pending_Check = false;
    bool Spawn_Failure_Reported = false;
    // The dry click of an empty gun sounds once per press of the trigger.
    bool Dry_Fire_Played = false;

    // The panel objects made on first use while their panel modules do not exist yet.
    engine::Ref<engine::GameObject> GameOver_Panel_OJ;
    engine::Ref<engine::GameObject> Result_Panel_OJ;
    engine::Ref<engine::GameObject> Shop_UI_Panel_OJ;
};
