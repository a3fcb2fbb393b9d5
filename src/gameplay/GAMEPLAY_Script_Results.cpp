// The game controller's ending: paid continues, the advertisement revive and each mode's settlement.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "engine/core/Resources.h"
#include "gameplay/AnalyticsLog.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEOVER_Panel_Script.h"
#include "gameplay/ZOMBIE_Script.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The shop's gold page (SHOP_TYPE GOLD).
constexpr int kShopGoldPage = 0;

// This quest counts only when the stored result was 0, so a stage adds to it once, while the
// quests in kStageClearQuests count on every settled stage, replays included.
constexpr QUEST_INDEX kFirstClearQuest = QUEST_INDEX::R_110000;
constexpr QUEST_INDEX kRankSQuest = QUEST_INDEX::R_110020;
constexpr QUEST_INDEX kStageClearQuests[] = {QUEST_INDEX::D_100002, QUEST_INDEX::R_110001};
constexpr QUEST_INDEX kBossClearQuest = QUEST_INDEX::R_110021;

// Experience factor by stage rank D, C, B, A, S, in tenths: the experience is computed exactly, so
// 0.9 × 300 pays 270 and never 269 from a float rounding.
constexpr std::array<int, 5> kExpFactorTenths = {6, 7, 8, 9, 10};

}  // namespace

// The price follows the number of continues already paid in this game. Survival has three steps,
// the last one for the third continue and all later ones. Other modes have two: the first continue
// costs Stage_Continue_Gold_Price_1, each later one Stage_Continue_Gold_Price_2.
int GAMEPLAY_Script::GameOver_Continue_Price(GAMEPLAY_MODE Mode, int _Continue_Count) {
    if (Mode == GAMEPLAY_MODE::SURVIVAL) {
        switch (_Continue_Count) {
            case 0:
                return Link_Script::Survival_Continue_Gold_Price_1;
            case 1:
                return Link_Script::Survival_Continue_Gold_Price_2;
            default:
                return Link_Script::Survival_Continue_Gold_Price_3;
        }
    }
    return _Continue_Count == 0 ? Link_Script::Stage_Continue_Gold_Price_1
                                : Link_Script::Stage_Continue_Gold_Price_2;
}

// Returns true only when the shop is really on screen. On false the caller falls back to the
// no-gold note, so the player gets an answer either way.
bool GAMEPLAY_Script::GameOver_Gold_Shop_Open() {
    if (!engine::Resources::HasTemplate(std::string(Shop_UI_Panel_Path))) {
        return false;
    }
    // The game-over panel stays up under the shop, so the player can continue once gold is bought.
    Shop_UI_View(true, kShopGoldPage);
    return Shop_UI_Panel_View_Check();
}

bool GAMEPLAY_Script::Shop_UI_Panel_View_Check() const {
    return Shop_UI_Panel_OJ && Shop_UI_Panel_OJ->activeSelf();
}

// Checks the state, then the gold, and only then revives and charges. A player short of gold
// leaves with the state still GAME_OVER, so the button works again after a purchase in the shop.
void GAMEPLAY_Script::GameOver_Continue_Operation() {
    // A second press while the revive is under way (or any press after it) must not pay again.
    if (GamePlay_State != GAMEPLAY_STATE::GAME_OVER) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // The price must be read before Continue_Count goes up below, or the first continue would be
    // charged at the second price.
    const int price = GameOver_Continue_Price(link.GamePlay_Mode, Continue_Count);
    if (link.User_Gold < price) {
        if (!GameOver_Gold_Shop_Open()) {
            if (GAMEOVER_Panel_Script* panel = GameOver_Panel_Script.Get()) {
                panel->No_Gold_Note_View(true);
            }
        }
        return;
    }

    // This sets the state back to GAME_PLAY, which is what makes the guard at the top turn away a
    // second press.
    GameOver_Revive();

    link.User_Gold = std::max(0, link.User_Gold - price);
    AnalyticsLog::LogEvent(
        "spend_virtual_currency",
        link.GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL ? "survival_game_continue" : "stage_game_continue",
        "gold", std::to_string(price));
    // Saved after the gold is taken off, so the stored data already holds the payment.
    link.Player_Data_Save();
    Continue_Count += 1;
    GameOver_Aim_Reset();
}

// Costs no gold and leaves Continue_Count alone, so a revive by advertisement does not raise the
// price of the next paid continue.
void GAMEPLAY_Script::GameOver_Ad_Revive() {
    if (GamePlay_State != GAMEPLAY_STATE::GAME_OVER) {
        return;
    }
    GameOver_Revive();
    // The player has watched an advertisement for this game already.
    Interstitial_Show_Check = false;
    GameOver_Aim_Reset();
}

// The part both revives share. It takes no payment and does not check the state; the callers do
// that first.
void GAMEPLAY_Script::GameOver_Revive() {
    GamePlay_State = GAMEPLAY_STATE::GAME_PLAY;
    GameOver_UI_View(false);
    // The blast needs the rig and its explosion point. Without them it is skipped, and the damage
    // to the zombies and the refill of health still follow.
    if (::GAMECAMERA_Script* rig = GameCamera_Script.Get(); rig != nullptr && rig->Grenade_Explosion_Pos) {
        Grenade_Explosion_Make(rig->Grenade_Explosion_Pos->transform().position());
    }
    Zombie_ALL_Damage(ZOMBIE_Script::Kill_Damage);
    // Game over froze every zombie; the ones the blast does not kill (a boss, a zombie still
    // rising or dropping in) would otherwise stand still for the rest of the game.
    Zombie_Stop_All(false);
    Player_HP = Player_HP_MAX;
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Player_HP_Init(Player_HP, Player_HP_MAX);
    }
}

// Drops the tracked touch and the trigger, so play does not resume with a shot button still
// counted as down from before the game over.
void GAMEPLAY_Script::GameOver_Aim_Reset() {
    Touch_Init();
    Shot_Button_Down_Check = false;
    Shooting_State = SHOOTING_STATE::IDLE;
}

// ---- Settlement ----

void GAMEPLAY_Script::Result_Settlement() {
    // Just one branch runs per call. Each pays through User_Coin_Plus and leaves the paid amount
    // in Result_Reward_Coin.
    switch (Link_Script::i().GamePlay_Mode) {
        case GAMEPLAY_MODE::STAGE:
            Stage_Result_Settlement();
            break;
        case GAMEPLAY_MODE::SURVIVAL:
            Survival_Result_Settlement();
            break;
        case GAMEPLAY_MODE::BONUS:
            Bonus_Result_Settlement();
            break;
        case GAMEPLAY_MODE::TRIAL:
            Trial_Result_Settlement();
            break;
    }
}

void GAMEPLAY_Script::Stage_Result_Settlement() {
    Link_Script& link = Link_Script::i();
    const int stage = link.Select_Stage_Index;
    const int area = link.Select_Area_Index;
    // Maps the stage number to 1..Stages_Per_Area: stage 1 gives 1, and a multiple of
    // Stages_Per_Area gives Stages_Per_Area, not 0. Adding the divisor before the second remainder
    // keeps the result in range even for a stage number of 0 or below.
    const int stageInArea = ((stage - 1) % Stages_Per_Area + Stages_Per_Area) % Stages_Per_Area + 1;
    AnalyticsLog::LogEvent("stage_clear", std::to_string(area) + "_" + std::to_string(stageInArea));

    // Stage 1 pays 500 on the first clear and 50 on a replay; stage 10 pays 680 and then 68.
    const int firstClearCoin = stage * 20 + 480;
    // The stored value is -1 for a stage not opened yet, 0 for one open but not cleared, and
    // otherwise the best rank plus one, 1 to 5.
    const int stored = link.Area_Data_Load(area, stageInArea);
    Result_Reward_Coin = firstClearCoin / 10;
    const int result = Game_Rank + 1;
    // Only a better result is written, so a poor replay never lowers the stored rank. An S stores
    // 5, the top value, so the S quest counts once per stage.
    if (stored < result) {
        if (stored == 0) {
            Result_Reward_Coin = firstClearCoin;
            link.Quest_Count_Check(kFirstClearQuest, 1, true);
        }
        if (Game_Rank == 4) {
            link.Quest_Count_Check(kRankSQuest, 1, false);
        }
        link.Area_Data_Save(area, stageInArea, result);
        // The last stage of an area opens the first of the next. The area's data is made before it
        // is read, and only -1 is raised to 0, so a result already stored there is kept.
        if (stageInArea == Stages_Per_Area) {
            link.Area_Data_Make(area + 1);
            if (link.Area_Data_Load(area + 1, 1) == -1) {
                link.Area_Data_Save(area + 1, 1, 0);
            }
        } else if (link.Area_Data_Load(area, stageInArea + 1) == -1) {
            link.Area_Data_Save(area, stageInArea + 1, 0);
        }
    }
    link.User_Coin_Plus(Result_Reward_Coin);
    Result_Rank = Game_Rank;

    // The global number of the stage after the cleared one.
    link.Last_Open_Stage = std::max(link.Last_Open_Stage, area * Stages_Per_Area + stageInArea - 1 - 18);

    if (link.User_Level < Link_Script::Player_MAX_LEVEL) {
        // The rank indexes a table of five entries, so it is held to 0..4.
        const int rank = std::clamp(Game_Rank, 0, 4);
        // Area 1, stage 1 gives a base of 400 + 20 - 120 = 300. Rank A (index 3) makes 9 × 300 =
        // 2700 tenths, so 270 experience, or 540 with the experience item. The base is a multiple
        // of 20, so the division by ten leaves no remainder.
        const int base = area * 400 + stage * 20 - 120;
        const long long tenths =
            static_cast<long long>(kExpFactorTenths[rank]) * base * (Item_EXP_UP_Check ? 2 : 1);
        const float exp = static_cast<float>(tenths) / 10.0f;
        link.User_EXP += exp;
        Result_Exp = static_cast<int>(tenths / 10);
    } else {
        Result_Exp = 0;
    }
    Result_Score = static_cast<int>(Game_Score);

    // A settled stage gives one more play of both the survival and the bonus mode, up to each
    // mode's maximum.
    link.Survival_Mode_Play_Count =
        std::min(link.Survival_Mode_Play_Count + 1, Link_Script::Survival_Mode_Play_MAX);
    link.Bonus_Mode_Play_Count = std::min(link.Bonus_Mode_Play_Count + 1, Link_Script::Bonus_Mode_Play_MAX);

    for (QUEST_INDEX quest : kStageClearQuests) {
        link.Quest_Count_Check(quest, 1, true);
    }
    if (Boss_Mode_Check) {
        link.Quest_Count_Check(kBossClearQuest, 1, true);
    }
}

void GAMEPLAY_Script::Survival_Result_Settlement() {
    Link_Script& link = Link_Script::i();
    AnalyticsLog::LogEvent("stage_clear", "Survival_" + std::to_string(Wave_NOW));
    // The old record must be taken before the maximum is updated below, or it could no longer be
    // told from the new one.
    Result_Before_Wave = link.Survival_Wave_MAX;
    Result_Wave = Wave_NOW;
    Result_Score = static_cast<int>(Game_Score);
    link.Survival_Wave_MAX = std::max(link.Survival_Wave_MAX, Result_Wave);
    link.Survival_Score_MAX = std::max(link.Survival_Score_MAX, Result_Score);
    // The score is paid out as coins one for one, with its fraction already cut off: a score of
    // 1250.7 pays 1250.
    link.User_Coin_Plus(Result_Score);
    Result_Reward_Coin = Result_Score;
}

void GAMEPLAY_Script::Bonus_Result_Settlement() {
    Link_Script& link = Link_Script::i();
    AnalyticsLog::LogEvent("stage_clear", "Bonus_" + std::to_string(Bonus_Coin));
    link.User_Coin_Plus(Bonus_Coin);
    Result_Reward_Coin = Bonus_Coin;
}

void GAMEPLAY_Script::Trial_Result_Settlement() {
    Link_Script& link = Link_Script::i();
    // Ten coins for each kill: 7 kills pay 70.
    const int reward = 10 * Result_Kill_Count;
    AnalyticsLog::LogEvent("stage_clear", "Trial_" + std::to_string(reward));
    link.User_Coin_Plus(reward);
    Result_Reward_Coin = reward;
}
