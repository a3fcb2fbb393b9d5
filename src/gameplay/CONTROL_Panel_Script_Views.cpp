// The control panel's display operations: aim marks, bars, markers, counts and floating labels.
#include "gameplay/CONTROL_Panel_Script.h"

#include "common/TemplateFolders.h"
#include "engine/math/Quaternion.h"

#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "gameplay/BULLET_BUY_NUM_Script.h"
#include "gameplay/HudElements.h"
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"

#include <algorithm>
#include <string>
#include <utility>

using hud::Show;
using hud::Write;

namespace {

// A bar of a zero or negative maximum reads empty rather than dividing by zero.
float Fill(float now, float max) {
    // The share is not clamped here: 30 of 120 gives 0.25, and 150 of 120 gives 1.25.
    return max > 0 ? now / max : 0;
}

}  // namespace

// Swaps the wave's zombie count for the boss bar. The bar starts full and keeps that fill until
// Boss_HP_Init gives it real numbers.
void CONTROL_Panel_Script::Boss_Panel_Init() {
    Show(Wave_Zombie_Set_OJ, false);
    Show(Boss_HP_Img_OJ, true);
    if (Boss_HP_Img) {
        Boss_HP_Img->SetFillAmount(1);
    }
}

void CONTROL_Panel_Script::Aim_OJ_Active(bool _Check) {
    for (const auto& mark : {Aim_Spot, Aim_UP, Aim_DOWN, Aim_LEFT, Aim_RIGHT}) {
        Show(mark, _Check);
    }
}

// The offsets are set, not added to the last ones, so repeated calls do not drift. A distance of
// 12 puts the upper mark at (0, 12, 0) and the left one at (-12, 0, 0). The centre mark is left
// out because it does not move with the spread.
void CONTROL_Panel_Script::Aim_Move_Init(float _Move_Distance) {
    const float x = _Move_Distance;
    const std::pair<engine::Ref<engine::GameObject>, engine::Vector3> places[] = {
        {Aim_UP, {0, x, 0}}, {Aim_DOWN, {0, -x, 0}}, {Aim_LEFT, {-x, 0, 0}}, {Aim_RIGHT, {x, 0, 0}}};
    for (const auto& [mark, place] : places) {
        if (mark) {
            mark->transform().SetLocalPosition(place);
        }
    }
}

void CONTROL_Panel_Script::Aim_Color_Change(AIM_COLOR_STATE Aim_Color_State) {
    Take_References();
    // Every state other than WHITE counts as on target, so a state added to the enum would colour
    // the marks too.
    const bool onTarget = Aim_Color_State != AIM_COLOR_STATE::WHITE;
    const bool colourBlind = Link_Script::i().Accessibility.Color_Blind;
    // The colour-blind palette marks a target in blue, which stands apart from white and from the
    // stage's reds and greens for every kind of colour blindness, and turns the centre mark into a
    // diamond, so the cue does not rest on colour at all.
    const engine::Color colour = !onTarget     ? engine::Color::white()
                                 : colourBlind ? Color_Blind_Target
                                               : engine::Color{1, 0, 0, 1};
    // Set on every call, not only on target: the 0 degree case is what turns the diamond back once
    // the target is lost or the option is switched off.
    if (Aim_Spot) {
        Aim_Spot->transform().SetLocalRotation(
            engine::Quaternion::Euler(0, 0, colourBlind && onTarget ? 45.0f : 0.0f));
    }
    for (const auto& image :
         {Aim_Spot_Color, Aim_UP_Color, Aim_DOWN_Color, Aim_LEFT_Color, Aim_RIGHT_Color}) {
        if (image) {
            image->color = colour;
        }
    }
}

// A head shot replaces the plain kill mark instead of adding to it, and the count is used only in
// that branch.
void CONTROL_Panel_Script::Kill_UI_View(bool Head_Shot_Check, int Head_Shot_Count) {
    if (Head_Shot_Check) {
        Restart(Head_Shot_Text_OJ);
        Write(Head_Shot_Count_Text, std::to_string(Head_Shot_Count));
    } else {
        Restart(Kill_UI_OJ);
    }
}

void CONTROL_Panel_Script::Player_HP_Init(float Now_HP, float Max_HP) {
    const float share = Fill(Now_HP, Max_HP);
    // The limit itself counts as low. A zero maximum gives a share of 0 through Fill.
    const bool low = share <= Low_HP_Share;
    const bool colourBlind = Link_Script::i().Accessibility.Color_Blind;
    if (Player_HP_Img) {
        Player_HP_Img->SetFillAmount(share);
        // The image's own colour is saved once, before the first tint below. Saving it on a later
        // call would take the tint for the original, and switching the colour-blind option off
        // could then not bring the old colour back.
        if (!Player_HP_Colour_Kept) {
            Player_HP_Colour = Player_HP_Img->color;
            Player_HP_Colour_Kept = true;
        }
        // Blue while healthy and yellow when low: a pair every kind of colour blindness tells apart.
        Player_HP_Img->color = !colourBlind ? Player_HP_Colour
                               : low        ? Color_Blind_Low_HP
                                            : Color_Blind_Target;
    }
    // The shape cue of low health: a warning sign after the number, in either palette's colour-blind mode.
    Write(Player_HP_Text, "HP " + Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, Now_HP) +
                              (colourBlind && low ? " !" : ""));
}

void CONTROL_Panel_Script::Boss_HP_Init(float Now_HP, float Max_HP) {
    if (Boss_HP_Img) {
        Boss_HP_Img->SetFillAmount(Fill(Now_HP, Max_HP));
    }
}

// The shield chooses only the overlay; the mark put on the canvas depends on the kind of blow
// alone. The overlay is restarted first, so it plays even when the canvas or the template is
// missing and the function returns early.
void CONTROL_Panel_Script::Damage_Effect(DAMAGE_EFFECT_STATE _Damage_Effect_State, bool Shield_Check) {
    Restart(Shield_Check ? Shield_Damage_Img_OJ : Damage_Img_OJ);
    Take_References();
    const char* effect = _Damage_Effect_State == DAMAGE_EFFECT_STATE::APPROACH
                             ? TemplateFolders::Path<TemplateFolders::Effect, "Effect_UI_Claw">.data()
                             : TemplateFolders::Path<TemplateFolders::Effect, "Effect_UI_Splash">.data();
    if (!Canvas_Transform) {
        return;
    }
    if (!engine::Resources::HasTemplate(effect)) {
        // The overlay still shows; a build without the marks is broken content, said once.
        if (!Hit_Effect_Missing_Reported) {
            // One flag serves both templates, so after a missing claw has been logged a missing
            // splash is not.
            Hit_Effect_Missing_Reported = true;
            engine::Log::Error(std::string("Control_Panel: no hit effect template \"") + effect + "\"");
        }
        return;
    }
    if (engine::GameObject* made = engine::Resources::Instantiate(effect, Canvas_Transform.Get())) {
        // First among the canvas's children, so the HUD's other elements are drawn over the mark;
        // Put_In_Front_Label does the opposite.
        made->transform().SetAsFirstSibling();
    }
}

void CONTROL_Panel_Script::Game_Rank_View_Update(float _Game_Score, int _Game_Rank, float _Rank_Exp) {
    Game_UI_Score_0 = _Game_Score;
    // Kept as a percentage: 0.35 becomes 35.
    Rank_Exp_Text_0 = _Rank_Exp * 100;
    // A rank outside D..S would index past the letters; show the nearest one instead.
    const int rank = std::clamp(_Game_Rank, 0, static_cast<int>(Rank_String.size()) - 1);
    if (engine::Text* letter = Rank_Class_Text.Get()) {
        letter->text = std::string(Rank_String[rank]);
        // Only a change of rank enlarges the letter; a repeated update with the same rank leaves
        // its size alone.
        if (_Game_Rank != Rank_Before) {
            letter->fontSize = Rank_Change_FontSize;
        }
    }
    // The rank as passed in is kept, not the clamped one, and it is kept even when there is no
    // letter to write.
    Rank_Before = _Game_Rank;
}

// Only stores the values; no text is written here.
void CONTROL_Panel_Script::Bonus_Coin_Update(int _Bonus_Coin_0, float _Bonus_Time) {
    Bonus_Coin_0 = static_cast<float>(_Bonus_Coin_0);
    Bonus_Time = _Bonus_Time;
}

void CONTROL_Panel_Script::Weapon_Name_Init(const std::string& Weapon_Name) {
    Write(Player_Weapon_Name_Text, Weapon_Name);
}

void CONTROL_Panel_Script::Wave_Count_View(int Wave_Now, int Wave_Max) {
    Restart(Alret_UI_OJ);
    Write(Wave_Text, "WAVE " + std::to_string(Wave_Now) + "/" + std::to_string(Wave_Max));
}

// The form without a maximum: wave 3 reads "WAVE 3", where the other overload gives "WAVE 3/10".
// In survival the bare number goes to a second text as well.
void CONTROL_Panel_Script::Wave_Count_View(int Wave_Now) {
    Restart(Alret_UI_OJ);
    Write(Wave_Text, "WAVE " + std::to_string(Wave_Now));
    if (Mode() == GAMEPLAY_MODE::SURVIVAL) {
        Write(Wave_Set_Text, std::to_string(Wave_Now));
    }
}

void CONTROL_Panel_Script::Wave_Zombie_Count_Init(int Remain_Zombie, int Max_Zombie) {
    Write(Wave_Zombie_Count_Text, std::to_string(Remain_Zombie) + "/" + std::to_string(Max_Zombie));
}

void CONTROL_Panel_Script::Item_Count_View(int Grenade_Count) {
    Write(Item_Grenade_Text, "x" + std::to_string(Grenade_Count));
    // The controller is asked about the ad only once the count is down to 0, and without a
    // controller the answer is no. The button is reconsidered only when this function is called.
    Show(Grenade_Ad_Button_OJ, Grenade_Count <= 0 && Grenade_Ad_Allowed());
}

void CONTROL_Panel_Script::Quick_Reload_Count_View(int Quick_Reload_Count) {
    Write(Quick_Reload_UI_Text, "x" + std::to_string(Quick_Reload_Count));
}

void CONTROL_Panel_Script::Shield_Count_View(int Shield_Count) {
    Write(Shield_UI_Text, "x" + std::to_string(Shield_Count));
}

void CONTROL_Panel_Script::Bullet_Buy_Button_Init(bool Buy_OK) {
    const bool offered = Mode() == GAMEPLAY_MODE::STAGE && Tutorial_Done();
    // At most one of the two is visible: the button when the purchase is possible, the no-money
    // image when it is not. Outside stage mode, or before the tutorial is done, both are hidden.
    Show(Bullet_Buy_Button_OJ, offered && Buy_OK);
    Show(No_Money_Img_OJ, offered && !Buy_OK);
}

void CONTROL_Panel_Script::Bullet_Buy_Num_View(int Bullet_Coin) {
    Put_In_Front_Label("-" + std::to_string(Bullet_Coin), "icon_coin");
}

void CONTROL_Panel_Script::Hit_Marker_View() {
    // Hidden and shown, so its fade starts again with every hit.
    Restart(Hit_Marker_OJ);
}

void CONTROL_Panel_Script::Bullet_Plus_Num_View(int Bullet_Count) {
    Put_In_Front_Label("+" + std::to_string(Bullet_Count), "icon_bullet_small");
}

// Shared by the coin and bullet labels, which differ only in sign and icon.
void CONTROL_Panel_Script::Put_In_Front_Label(const std::string& text, const std::string& sprite) {
    Take_References();
    if (!Canvas_Transform) {
        return;
    }
    engine::GameObject* label = engine::Resources::Instantiate(
        TemplateFolders::Path<TemplateFolders::GamePlay, "Bullet_Buy_Num">, Canvas_Transform.Get());
    if (!label) {
        return;
    }
    label->transform().SetAsLastSibling();
    // The world position is copied, so the label lands on the button although their parents may
    // differ. Without the button it stays where the template puts it.
    if (Bullet_Buy_Button_OJ) {
        label->transform().SetPosition(Bullet_Buy_Button_OJ->transform().position());
    }
    if (auto* script = label->GetComponent<BULLET_BUY_NUM_Script>()) {
        if (script->Num_Text) {
            script->Num_Text->text = text;
        }
        if (script->Icon_Image) {
            script->Icon_Image->SetSprite(sprite);
        }
    }
}

void CONTROL_Panel_Script::Survival_Weapon_UI_View(bool Check) {
    Show(Survival_Weapon_UI_OJ, Check);
    if (!Check) {
        return;
    }
    // The entries are worked out each time the chooser opens, so ammunition spent or gained while
    // it is closed shows at the next opening.
    for (const auto& entry : Survival_Weapon_UI_Script) {
        if (!entry) {
            continue;
        }
        const auto* card = INVENTORY_Script::W.find(entry->Index);
        const bool owned = card && card->Lock_State == static_cast<int>(LOCK_STATE::UPGRADE);
        // Both conditions must hold: an owned weapon with 0 in the magazine and 30 in reserve
        // passes, one with 0 and 0 does not. A weapon with no inventory card counts as not owned.
        entry->Weapon_Img_Init(owned && Weapon_Has_Bullet(entry->Index));
    }
}
