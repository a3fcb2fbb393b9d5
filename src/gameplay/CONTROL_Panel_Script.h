// The in-stage HUD on "Control_Panel": aim marks, health, score and rank, waves, items, buttons.
#pragma once

#include "common/GameEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/AIM_COLOR_STATE.h"
#include "gameplay/DAMAGE_EFFECT_STATE.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class GAMEPLAY_Script;
class SERVIVAL_WEAPON_UI_Script;

// Shows what the controller computes and forwards button presses to it. The only rules held here
// are which elements each mode shows and how the shown numbers ease towards their targets. The
// object references are set by the panel's layout; Canvas_Transform and the aim images are taken
// at start.
class CONTROL_Panel_Script : public engine::Behaviour {
public:
    CONTROL_Panel_Script();

    // The colour-blind palette: a target under the aim and healthy health in blue, low health in yellow.
    static constexpr engine::Color Color_Blind_Target{0.25f, 0.60f, 1.00f, 1.00f};
    static constexpr engine::Color Color_Blind_Low_HP{1.00f, 0.85f, 0.10f, 1.00f};
    static constexpr float Low_HP_Share = 0.3f;

    engine::Ref<GAMEPLAY_Script> GamePlay_Script;

    engine::Ref<engine::GameObject> Hit_Marker_OJ;
    engine::Ref<engine::GameObject> Aim_Spot, Aim_UP, Aim_DOWN, Aim_LEFT, Aim_RIGHT;
    engine::Ref<engine::Image> Aim_Spot_Color, Aim_UP_Color, Aim_DOWN_Color, Aim_LEFT_Color, Aim_RIGHT_Color;
    // Its distance above Aim_Spot is the radius of the shot scatter.
    engine::Ref<engine::GameObject> Aim_Radius;

    engine::Ref<engine::Image> Player_HP_Img;
    engine::Ref<engine::Text> Player_HP_Text;
    engine::Ref<engine::GameObject> Boss_HP_Img_OJ;
    engine::Ref<engine::Image> Boss_HP_Img;

    engine::Ref<engine::GameObject> Rank_Score_Set_OJ, Rank_Set;
    engine::Ref<engine::Text> Rank_Class_Text, Rank_Exp_Text, Score_Num_Text;

    engine::Ref<engine::GameObject> Wave_Set;
    engine::Ref<engine::Text> Wave_Set_Text, Wave_Text;
    engine::Ref<engine::GameObject> Alret_UI_OJ;
    engine::Ref<engine::GameObject> Wave_Zombie_Set_OJ;
    engine::Ref<engine::Text> Wave_Zombie_Count_Text;

    engine::Ref<engine::GameObject> Quick_Reload_UI_OJ;
    engine::Ref<engine::Text> Quick_Reload_UI_Text;
    engine::Ref<engine::GameObject> Shield_UI_OJ;
    engine::Ref<engine::Text> Shield_UI_Text;
    engine::Ref<engine::Text> Item_Grenade_Text;

    engine::Ref<engine::GameObject> Bonus_Coin_Set_OJ;
    engine::Ref<engine::Text> Bonus_Coin_Text;
    engine::Ref<engine::GameObject> Bonus_Time_Set_OJ;
    engine::Ref<engine::Text> Bonus_Time_Text;

    // Eased numbers: the names ending in 0 are targets, those ending in 1 what is shown.
    float Game_UI_Score_0 = 0, Game_UI_Score_1 = 0;
    float Rank_Exp_Text_0 = 0, Rank_Exp_Text_1 = 0;
    float Bonus_Coin_0 = 0, Bonus_Coin_1 = 0;
    float Bonus_Time = 0;

    int Rank_Before = 0;
    int Rank_Original_FontSize = 0;
    static constexpr std::array<std::string_view, 5> Rank_String = {"D", "C", "B", "A", "S"};
    static constexpr int Rank_Change_FontSize = 200;

    engine::Ref<engine::Text> Player_Weapon_Name_Text, Player_Magazine_Info_Text;
    engine::Ref<engine::GameObject> Head_Shot_Text_OJ;
    engine::Ref<engine::Text> Head_Shot_Count_Text;
    engine::Ref<engine::GameObject> Kill_UI_OJ;
    engine::Ref<engine::GameObject> Bullet_Buy_Button_OJ, No_Money_Img_OJ;
    engine::Ref<engine::GameObject> Damage_Img_OJ, Shield_Damage_Img_OJ;
    engine::Ref<engine::GameObject> Weapon_Change_Button_OJ, Grenade_Button_OJ, Grenade_Ad_Button_OJ,
        Grenade_Ad_TouchToStart_OJ, Reload_Button_OJ, ZoomIn_Button_OJ;
    engine::Ref<engine::GameObject> Timeup_UI_OJ, Clear_UI_OJ;
    engine::Ref<engine::GameObject> Survival_Weapon_UI_OJ;
    std::vector<engine::Ref<SERVIVAL_WEAPON_UI_Script>> Survival_Weapon_UI_Script;

    engine::Ref<engine::Text> Now_Stage_Text, FPS_View_Text;
    engine::Ref<engine::Transform> Canvas_Transform;

    float Fps_Count_Time = 0;
    int Fps_Count = 0;

    // ---- Buttons (messages from Button_Script) ----
    void Button_Down_Event(const std::string& Button_OJ_Name);
    void Button_Up_Event(const std::string& Button_OJ_Name);

    // ---- Display operations called by the controller ----
    void Panel_Init();
    void Panel_View(bool View_Check);
    void Boss_Panel_Init();
    void Aim_OJ_Active(bool _Check);
    void Aim_Move_Init(float _Move_Distance);
    void Aim_Color_Change(AIM_COLOR_STATE Aim_Color_State);
    void Kill_UI_View(bool Head_Shot_Check, int Head_Shot_Count);
    void Player_HP_Init(float Now_HP, float Max_HP);
    void Damage_Effect(DAMAGE_EFFECT_STATE _Damage_Effect_State, bool Shield_Check);
    void Boss_HP_Init(float Now_HP, float Max_HP);
    void Game_Rank_View_Update(float _Game_Score, int _Game_Rank, float _Rank_Exp);
    void Bonus_Coin_Update(int _Bonus_Coin_0, float _Bonus_Time);
    void Weapon_Name_Init(const std::string& Weapon_Name);
    void Wave_Count_View(int Wave_Now, int Wave_Max);
    void Wave_Count_View(int Wave_Now);
    void Wave_Zombie_Count_Init(int Remain_Zombie, int Max_Zombie);
    void Item_Count_View(int Grenade_Count);
    void Quick_Reload_Count_View(int Quick_Reload_Count);
    void Shield_Count_View(int Shield_Count);
    void Bullet_Buy_Button_Init(bool Buy_OK);
    void Bullet_Buy_Num_View(int Bullet_Coin);
    void Bullet_Plus_Num_View(int Bullet_Count);
    // A short mark round the aim when a shot lands on a zombie.
    void Hit_Marker_View();
    void Survival_Weapon_UI_View(bool Check);

    // The texts the per-frame refresh writes, split out so the easing and the timer read alike in
    // play and in tests. frameTime is the scaled frame time.
    void Score_Text_Operation(float frameTime);
    void Bonus_Text_Operation(float frameTime);
    void Fps_Operation(float unscaledFrameTime);
    static engine::Color Bonus_Time_Color(float _Bonus_Time);
    static std::string Bonus_Time_String(float _Bonus_Time);

    // The names of the references the layout left unset; the panel logs them at start.
    std::vector<std::string> Missing_References() const;
    // The left-handed layout: every element of the panel mirrored left for right, once.
    void Left_Handed_Layout();

protected:
    void Start() override;
    void Update() override;

private:
    bool Hit_Effect_Missing_Reported = false;
    // Idempotent: the controller may initialise the panel before its first Start.
    void Take_References();
    void Take_Controller();
    GAMEPLAY_MODE Mode() const;
    bool Tutorial_Done() const;
    bool Refresh_State() const;
    void Magazine_Text_Operation();
    // What the controller and its weapons say; see CONTROL_Panel_Script_Controller.cpp.
    bool Grenade_Ad_Allowed() const;
    bool Weapon_Has_Bullet(int Weapon_Index) const;
    // Hidden then shown, so the element's animation starts again.
    static void Restart(const engine::Ref<engine::GameObject>& element);
    void Put_In_Front_Label(const std::string& text, const std::string& sprite);

    engine::Color Player_HP_Colour;
    bool Player_HP_Colour_Kept = false;
    bool Mirrored = false;
};
