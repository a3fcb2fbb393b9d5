// The game controller's side of the blows the player takes: shields, rank loss, health, game over.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/ItemSlot.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "sound/SoundIndex.h"

#include <algorithm>

// Applies one blow to the player and then reports it. The blow is dropped once the result screen
// is starting; otherwise the play mode decides whether a shield absorbs it, rank points are lost
// or health falls, through the two local lambdas that share the damage value and the shield flag.
// Sound, health display and camera shake follow from what those lambdas left behind, so they have
// to stay after the switch.
void GAMEPLAY_Script::Player_HP_Minus(float Minus_Result, DAMAGE_EFFECT_STATE _Damage_Effect_State) {
    if (GamePlay_State == GAMEPLAY_STATE::GAME_RESULT_INIT) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // Only the health loss becomes zero here; the mode rules, the health display and the camera
    // shake still run.
    if (!link.Serive_ON && link.Player_NO_Damage) {
        Minus_Result = 0;
    }

    bool shieldUsed = false;
    auto useShield = [&] {
        link.User_Item_Count[ItemSlot::Shield] -= 1;
        Item_Shield_Count -= 1;
        link.Player_Data_Save();
        if (CONTROL_Panel_Script* hud = Hud()) {
            hud->Shield_Count_View(Item_Shield_Count);
        }
        link.Quest_Count_Check(QUEST_INDEX::R_110012, 1, true);
        shieldUsed = true;
    };
    auto loseHealth = [&] {
        Player_HP -= Minus_Result;
        if (Player_HP <= 0) {
            Player_HP = 0;
            // A blow that lands while the game is already over (a thrown item still in flight)
            // must not run the game-over entry, its saves and its panel a second time.
            if (GamePlay_State != GAMEPLAY_STATE::GAME_OVER_INIT &&
                GamePlay_State != GAMEPLAY_STATE::GAME_OVER) {
                GamePlay_State = GAMEPLAY_STATE::GAME_OVER_INIT;
            }
        }
    };

    switch (link.GamePlay_Mode) {
        case GAMEPLAY_MODE::STAGE:
            if (Item_Shield_Count > 0) {
                useShield();
                break;
            }
            // A blow costs half a rank section, never going below zero, and the rank is the whole
            // sections left. With a section of 50, 120 points become 95 and the rank drops from 2
            // to 1.
            Game_Rank_Point = std::max(0.0f, Game_Rank_Point - 0.5f * Game_Rank_Section);
            Game_Rank = Game_Rank_Section > 0 ? static_cast<int>(Game_Rank_Point / Game_Rank_Section) : 0;
            Rank_View_Update();
            loseHealth();
            break;
        case GAMEPLAY_MODE::SURVIVAL:
            if (Item_Shield_Count > 0) {
                useShield();
            } else {
                loseHealth();
            }
            break;
        case GAMEPLAY_MODE::TRIAL:
            loseHealth();
            break;
        case GAMEPLAY_MODE::BONUS:
            break;
    }

    // A bonus round or a blow of zero damage stays silent unless a shield took it.
    if (shieldUsed) {
        Effect_Sound(SoundIndex::Shield_Block);
    } else if (link.GamePlay_Mode != GAMEPLAY_MODE::BONUS && Minus_Result > 0) {
        Effect_Sound(SoundIndex::Player_Hurt);
    }
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Player_HP_Init(Player_HP, Player_HP_MAX);
        hud->Damage_Effect(_Damage_Effect_State, shieldUsed);
    }
    if (::GAMECAMERA_Script* rig = GameCamera_Script.Get()) {
        rig->Camera_Shake_Time(0.3f, 3);
    }
}
