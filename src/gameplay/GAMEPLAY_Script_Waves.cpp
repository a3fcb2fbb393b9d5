// The game controller's waves: wave starts, spawn timers, which kind comes next, kills and rank.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/ALLDATA.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/WEAPON_Script.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Each entry is equally likely, so a kind listed twice would come twice as often.
constexpr std::array<int, 7> kBonusZombies = {30000, 30001, 30003, 30004, 31000, 31001, 31002};
// A wave record's Wave_Zombie_Type is indexed with the slots 0 to 4, so it must hold at least this
// many entries.
constexpr int kWaveSlots = 5;
// Zombies live at once before a timer spawn is skipped: at most 10 (20 in bonus mode).
constexpr int kLiveCap = 9;
constexpr int kBonusLiveCap = 19;
// Attempts each time the bonus timer runs out; the live cap is tested again before each of them.
constexpr int kBonusSpawnAttempts = 5;

// Kinds that stage and trial games thin out with a second draw.
bool Thinned_Kind(int kind) {
    return kind == 32000 || kind == 32001 || kind == 33000;
}

// Turns the wave number, counted from 1, into a slot that repeats every five waves: wave 5 gives
// 4, wave 6 gives 0. The second remainder keeps a number below 1 in range, as wave 0 gives 4.
int Wave_Slot(int _Wave_NOW) {
    return ((_Wave_NOW - 1) % kWaveSlots + kWaveSlots) % kWaveSlots;
}

// Quest counted for a kill with the weapon in hand, by the weapon's class; 0 for none.
int Weapon_Type_Quest(const std::string& type) {
    // The position is the offset from R_110002, so "SMG" at position 2 counts for the quest two
    // above it. Inserting a type in the middle would move all later ones to other quests. A class
    // not listed, such as "ROCKET", counts for none.
    static constexpr std::array<std::string_view, 9> kTypes = {
        "PISTOL", "REVOLVER", "SMG", "RIFLE", "PUMPSHOTGUN", "AUTOSHOTGUN", "HMG", "MINIGUN", "LAUNCHER"};
    for (size_t i = 0; i < kTypes.size(); ++i) {
        if (type == kTypes[i]) {
            return static_cast<int>(QUEST_INDEX::R_110002) + static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace

// Wave_Zombie_MAX must already be set. Remain_Make counts zombies still to be made and Remain_Kill
// those still to fall; only the second ends the wave.
void GAMEPLAY_Script::Wave_Zombie_Init(int _Wave_NOW) {
    Wave_NOW = _Wave_NOW;
    Wave_Zombie_Remain_Kill = Wave_Zombie_MAX;
    Wave_Zombie_Remain_Make = Wave_Zombie_MAX;
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Wave_Count_View(Wave_NOW, Wave_MAX);
        hud->Wave_Zombie_Count_Init(Wave_Zombie_Remain_Kill, Wave_Zombie_MAX);
    }
    Make_Enemy_Time = 2;
    // Asks for the opening burst at the next spawn step. The burst does not wait for the timer,
    // which covers the zombies after it.
    Make_Enemy_Start_Check = true;
}

int GAMEPLAY_Script::Survival_Wave_Zombie_MAX(int _Wave_NOW) {
    // One more zombie every five waves: 10 in wave 1, 11 in wave 5, 12 in wave 10, and 50 from
    // wave 200 on.
    return std::min(50, static_cast<int>(static_cast<float>(_Wave_NOW) * 0.2f) + 10);
}

// Unlike a stage wave this one works out its own size and asks for no opening burst. The HUD gets
// no wave maximum, as survival has no last wave.
void GAMEPLAY_Script::Survival_Wave_Zombie_Init(int _Wave_NOW) {
    Wave_NOW = _Wave_NOW;
    Wave_Zombie_MAX = Wave_Zombie_Remain_Kill = Wave_Zombie_Remain_Make = Survival_Wave_Zombie_MAX(_Wave_NOW);
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Wave_Count_View(Wave_NOW);
        hud->Wave_Zombie_Count_Init(Wave_Zombie_Remain_Kill, Wave_Zombie_MAX);
    }
    Make_Enemy_Time = 2;
}

// Meant to run once a frame, since it takes the frame time off its timers.
void GAMEPLAY_Script::Make_Enemy_Operation() {
    Link_Script& link = Link_Script::i();
    const float frameTime = Frame_Time();
    // Counting once is enough for the stage and survival timers, which make at most one zombie a
    // call. The bonus loop reads the size afresh.
    const int live = static_cast<int>(Zombie_Script.size());
    switch (link.GamePlay_Mode) {
        case GAMEPLAY_MODE::STAGE:
        case GAMEPLAY_MODE::TRIAL: {
            if (Boss_Mode_Check) {
                // A boss stage has only the boss and the minions it summons itself.
                break;
            }
            if (Make_Enemy_Start_Check) {
                // Cleared before the burst on purpose. A zombie that cannot be made counts as
                // fallen, which can start the next wave inside the loop; that wave sets the flag
                // again and must not lose it.
                Make_Enemy_Start_Check = false;
                auto record = ALLDATA::RESPAWN_DATA.find(Stage_Data_Key(link.Select_Stage_Index));
                // A stage without a record has no burst and relies on the timer alone.
                const int ratio = record != ALLDATA::RESPAWN_DATA.end() ? record->second.First_Ratio : 0;
                // In whole numbers: in floats 30 % of 10 truncates to 2. A ratio above 100 cannot
                // make more zombies than the wave has.
                const int burst = std::clamp(ratio * Wave_Zombie_MAX / 100, 0, Wave_Zombie_Remain_Make);
                // Taken off before the loop for the same reason: a wave started from inside it
                // sets this counter anew, and a later subtraction would hit the wrong wave.
                Wave_Zombie_Remain_Make -= burst;
                for (int i = 0; i < burst; ++i) {
                    Make_Wave_Zombie();
                }
                // The opening burst is the whole of this frame's spawning.
                return;
            }
            Make_Enemy_Time -= frameTime;
            if (Make_Enemy_Time > 0) {
                break;
            }
            // The fast path ignores the live cap and makes one zombie whenever its very short
            // timer has run out.
            if (!link.Serive_ON && link.Fast_Zombie_Make) {
                Make_Enemy_Time = 0.01f;
                if (Wave_Zombie_Remain_Make >= 1) {
                    Wave_Zombie_Remain_Make -= 1;
                    Make_Wave_Zombie();
                }
                break;
            }
            // Later stages spawn faster: stage 1 waits 1 to 2, stage 51 waits 0.5 to 1.5. Once the
            // draw falls below 0.1, the floor holds.
            const float step = 0.01f * static_cast<float>(link.Select_Stage_Index - 1);
            Make_Enemy_Time = std::max(0.1f, engine::Random::Range(1 - step, 2 - step));
            // The timer has already restarted, so a spawn skipped at the cap waits a whole new
            // interval instead of coming as soon as there is room.
            if (Wave_Zombie_Remain_Make >= 1 && live <= kLiveCap) {
                Wave_Zombie_Remain_Make -= 1;
                Make_Wave_Zombie();
            }
            break;
        }
        case GAMEPLAY_MODE::SURVIVAL:
            Make_Enemy_Time -= frameTime;
            if (Make_Enemy_Time <= 0) {
                // The wait shrinks with the wave, from 0.5 in wave 1 to 0.3 in wave 21, and stays
                // at 0.1 from wave 41 on.
                Make_Enemy_Time = std::max(0.1f, 0.5f - 0.01f * static_cast<float>(Wave_NOW - 1));
                if (Wave_Zombie_Remain_Make >= 1 && live <= kLiveCap) {
                    Wave_Zombie_Remain_Make -= 1;
                    Make_Wave_Zombie();
                }
            }
            break;
        case GAMEPLAY_MODE::BONUS:
            Make_Enemy_Time -= frameTime;
            if (Make_Enemy_Time <= 0) {
                Make_Enemy_Time = engine::Random::Range(0.5f, 1.0f);
                for (int i = 0; i < kBonusSpawnAttempts; ++i) {
                    // Make_Zombie adds to the map, so the size is read for each attempt. With 18
                    // live, two are made and the other three attempts do nothing. Bonus zombies
                    // belong to no wave, so a failed one needs no counting out.
                    if (static_cast<int>(Zombie_Script.size()) <= kBonusLiveCap) {
                        Make_Zombie();
                    }
                }
            }
            break;
    }
    // Also runs in a boss stage, which leaves the switch by break, but not in a frame that made an
    // opening burst.
    Sky_Respawn_Time = std::max(0.0f, Sky_Respawn_Time - frameTime);
}

// Returns 0 when a record is missing. Make_Zombie looks the result up in the zombie table before
// using it.
int GAMEPLAY_Script::Draw_Zombie_Kind() const {
    const Link_Script& link = Link_Script::i();
    if (link.GamePlay_Mode == GAMEPLAY_MODE::BONUS) {
        return kBonusZombies[engine::Random::Range(0, static_cast<int>(kBonusZombies.size()))];
    }
    const bool survival = link.GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL;
    // Survival picks its record by wave, the other modes by stage; the slot within the record
    // follows the wave in both.
    const int key = Stage_Data_Key(survival ? Wave_NOW : link.Select_Stage_Index);
    auto record = ALLDATA::MAKE_ZOMBIE_DATA.find(key);
    if (record == ALLDATA::MAKE_ZOMBIE_DATA.end()) {
        engine::Log::Error("no zombie record " + std::to_string(key));
        return 0;
    }
    auto type = ALLDATA::MAKE_ZOMBIE_TYPE_DATA.find(record->second.Wave_Zombie_Type[Wave_Slot(Wave_NOW)]);
    if (type == ALLDATA::MAKE_ZOMBIE_TYPE_DATA.end()) {
        engine::Log::Error("no zombie type record for wave record " + std::to_string(key));
        return 0;
    }
    const auto& kinds = type->second.Zombie_Index;
    const int count = static_cast<int>(kinds.size());
    // An even draw over the list, so a kind entered several times comes up more often.
    int kind = kinds[engine::Random::Range(0, count)];
    // About half of the thinned draws are drawn again. If one entry in four is thinned, its share
    // falls from 25% to about 16%: 1/8 kept, plus 1/32 drawn a second time.
    if (!survival && Thinned_Kind(kind) && engine::Random::Range(0, 100) >= 50) {
        // The second draw stands whatever it gives, a thinned kind again included.
        kind = kinds[engine::Random::Range(0, count)];
    }
    return kind;
}

// ---- Kills ----

void GAMEPLAY_Script::Rank_View_Update() {
    const float cap = 5 * Game_Rank_Section;
    float fraction = 1;
    // At the cap the remainder would be 0 and show an empty bar, so the full 1 is kept. With a
    // section of 100, 250 points give 0.5 and 500 give 1. A section of 0 is never divided by.
    if (Game_Rank_Point < cap && Game_Rank_Section > 0) {
        fraction = std::fmod(Game_Rank_Point, Game_Rank_Section) / Game_Rank_Section;
    }
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Game_Rank_View_Update(Game_Score, Game_Rank, fraction);
    }
}

void GAMEPLAY_Script::Kill_Counters(bool Head_Shot_Check) {
    Result_Kill_Count += 1;
    if (Head_Shot_Check) {
        Result_Head_Shot_Count += 1;
    }
    // The combo count is only read here, so the maximum takes it as it stands when the kill is
    // counted.
    Result_Max_Head_Shot_Count = std::max(Result_Max_Head_Shot_Count, Head_Shot_Combo_Count);
}

// Called for each kill of a stage or trial wave, and for each zombie of it that could not be made.
void GAMEPLAY_Script::Wave_Countdown() {
    Wave_Zombie_Remain_Kill -= 1;
    if (Wave_Zombie_Remain_Kill <= 0) {
        Wave_Zombie_Remain_Kill = 0;
        Wave_NOW += 1;
        // After the last wave Wave_NOW stands one above Wave_MAX and the game ends as won.
        if (Wave_NOW > Wave_MAX) {
            Enter_Result(true);
        } else {
            Wave_Zombie_Init(Wave_NOW);
        }
    }
    // Reads the counters after a possible new wave, so the HUD then shows that wave's full number
    // rather than 0.
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Wave_Zombie_Count_Init(Wave_Zombie_Remain_Kill, Wave_Zombie_MAX);
    }
}

void GAMEPLAY_Script::Survival_Wave_Countdown() {
    Wave_Zombie_Remain_Kill -= 1;
    if (Wave_Zombie_Remain_Kill <= 0) {
        Wave_Zombie_Remain_Kill = 0;
        // Survival has no final wave: clearing one always leads to the next.
        Survival_Wave_Zombie_Init(Wave_NOW + 1);
    }
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Wave_Zombie_Count_Init(Wave_Zombie_Remain_Kill, Wave_Zombie_MAX);
    }
}

void GAMEPLAY_Script::Make_Wave_Zombie() {
    if (Make_Zombie()) {
        return;
    }
    // The zombie is already counted out of those still to make; it leaves the wave's kills too, or
    // the wave would wait for it for ever. Broken content fails the same way every time, so it is
    // reported once a game.
    if (!Spawn_Failure_Reported) {
        Spawn_Failure_Reported = true;
        engine::Log::Error(
            "a zombie of the wave could not be made; each one that cannot is counted out of its wave");
    }
    // The countdown may start the next wave but makes no zombies itself, so failures cannot call
    // each other in a chain.
    if (Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL) {
        Survival_Wave_Countdown();
    } else {
        Wave_Countdown();
    }
}

void GAMEPLAY_Script::Zombie_Kill_Count(bool Head_Shot_Check, int Zombie_Sex) {
    Link_Script& link = Link_Script::i();
    // Kills that arrive while a lost game is entering its result are dropped. Both tests are
    // needed: with health left, kills still count in that state.
    if (Player_HP <= 0 && GamePlay_State == GAMEPLAY_STATE::GAME_RESULT_INIT) {
        return;
    }
    switch (link.GamePlay_Mode) {
        case GAMEPLAY_MODE::STAGE:
            Game_Score += Head_Shot_Check ? 40 : 20;
            if (!Boss_Mode_Check) {
                const int kills = Wave_MAX * Wave_Zombie_MAX;
                // The 500 points are shared over all kills of the stage. With 5 waves of 10 a head
                // shot is worth 10 and another kill 8; with 200 kills a head shot's 2.5 rounds to
                // 2.
                double points = kills > 0 ? 500.0 / kills : 0;
                if (!Head_Shot_Check) {
                    points *= 0.8;
                }
                // Rounded half to even, as the rank table was tuned with.
                Game_Rank_Point = std::min(Game_Rank_Point + static_cast<float>(std::nearbyint(points)),
                                           5 * Game_Rank_Section);
                // Ranks run from 0 to 4. With a section of 100, 250 points give rank 2, and the
                // full 500 would give 5 but are held at 4.
                Game_Rank = Game_Rank_Section > 0
                                ? std::min(4, static_cast<int>(Game_Rank_Point / Game_Rank_Section))
                                : 0;
                Rank_View_Update();
            }
            Kill_Counters(Head_Shot_Check);
            if (Boss_Mode_Check) {
                Game_Score += 1000;
                Rank_View_Update();
                // A boss stage has no wave to count down: only a kill with the boss's value ends
                // it. Its rank points come from damage, through Boss_Game_Rank_Point_Init.
                if (Zombie_Sex == Boss_Zombie_Sex) {
                    Enter_Result(true);
                }
            } else {
                Wave_Countdown();
            }
            break;
        case GAMEPLAY_MODE::SURVIVAL:
            Game_Score += Head_Shot_Check ? 80 : 40;
            if (CONTROL_Panel_Script* hud = Hud()) {
                hud->Game_Rank_View_Update(Game_Score, 0, 0);
            }
            Kill_Counters(Head_Shot_Check);
            // A head shot pays one bullet into the reserve of the weapon in hand; the starting
            // pistol's reserve is endless, so it gets none.
            if (Head_Shot_Check && Player_Gun_Index != Link_Script::First_Get_Weapon_Index_2) {
                if (WEAPON_Script* weapon = Player_Weapon()) {
                    weapon->Totoal_Bullet += 1;
                    if (CONTROL_Panel_Script* hud = Hud()) {
                        hud->Bullet_Plus_Num_View(1);
                    }
                }
            }
            Survival_Wave_Countdown();
            break;
        case GAMEPLAY_MODE::BONUS:
            // Bonus kills pay coins into a running total that Bonus_Time_Operation shows; there is
            // no wave to count down.
            Bonus_Coin += Head_Shot_Check ? 200 : 100;
            Kill_Counters(Head_Shot_Check);
            break;
        case GAMEPLAY_MODE::TRIAL:
            Kill_Counters(Head_Shot_Check);
            Wave_Countdown();
            break;
    }
    // Reached in every mode, even when the switch above has just ended the game, so the final kill
    // counts for quests too.
    Quest_Counters(Head_Shot_Check, Zombie_Sex);
}

void GAMEPLAY_Script::Quest_Counters(bool Head_Shot_Check, int Zombie_Sex) {
    Link_Script& link = Link_Script::i();
    for (QUEST_INDEX quest : {QUEST_INDEX::D_100006, QUEST_INDEX::A_120003, QUEST_INDEX::A_120005}) {
        link.Quest_Count_Check(quest, 1, false);
    }
    link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_7), 1);
    link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_8), 1);
    // Player_Gun_Index is read now, so after a weapon change the kill counts for the new weapon.
    if (auto weapon = ALLDATA::WEAPON_DATA.find(Player_Gun_Index); weapon != ALLDATA::WEAPON_DATA.end()) {
        if (const int quest = Weapon_Type_Quest(weapon->second.Weapon_Type); quest != 0) {
            link.Quest_Count_Check(quest, 1, false);
        }
    }
    // Values 2 and 3 share one quest; any value above 3 adds to none of these three.
    if (Zombie_Sex == 0) {
        link.Quest_Count_Check(QUEST_INDEX::R_110015, 1, false);
    } else if (Zombie_Sex == 1) {
        link.Quest_Count_Check(QUEST_INDEX::R_110016, 1, false);
    } else if (Zombie_Sex == 2 || Zombie_Sex == 3) {
        link.Quest_Count_Check(QUEST_INDEX::R_110017, 1, false);
    }
    if (Head_Shot_Check) {
        for (QUEST_INDEX quest : {QUEST_INDEX::R_110018, QUEST_INDEX::A_120002, QUEST_INDEX::A_120004}) {
            link.Quest_Count_Check(quest, 1, false);
        }
        link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_9), 1);
        link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_10), 1);
    }
}

void GAMEPLAY_Script::Boss_Game_Rank_Point_Init(float Damage, float Zombie_MAX_HP) {
    if (Zombie_MAX_HP <= 0) {
        return;
    }
    // Damage earns its share of 500 points: 100 off a boss with 2000 health gives 25. Nothing is
    // rounded here, so small hits add up.
    Game_Rank_Point = std::min(Game_Rank_Point + Damage / Zombie_MAX_HP * 500, 5 * Game_Rank_Section);
    Game_Rank =
        Game_Rank_Section > 0 ? std::min(4, static_cast<int>(Game_Rank_Point / Game_Rank_Section)) : 0;
    Rank_View_Update();
}

void GAMEPLAY_Script::Bonus_Time_Operation() {
    const Link_Script& link = Link_Script::i();
    if (link.GamePlay_Mode != GAMEPLAY_MODE::BONUS) {
        return;
    }
    Bonus_Time -= Frame_Time();
    if (Bonus_Time <= 0) {
        // Set back to 0 before the HUD reads it, so no negative time is shown.
        Bonus_Time = 0;
        Enter_Result(true);
    }
    CONTROL_Panel_Script* hud = Hud();
    if (hud != nullptr) {
        hud->Bonus_Coin_Update(Bonus_Coin, Bonus_Time);
    }
    if (link.Bonus_Mode_Odd_Count == 0) {
        if (hud != nullptr) {
            hud->Aim_OJ_Active(false);
        }
        // The launcher game is played through the sight: whenever the weapon is out of its zoom
        // (at the start, or after a reload or grenade dropped it), it goes back in.
        const WEAPON_Script* weapon = Player_Weapon();
        if (weapon != nullptr && weapon->Zoom_State != WEAPON_Script::ZOOM_STATE::ZOOM_IN) {
            // The button toggles, so without the test above it would leave the sight again on the
            // next call. During a reload it refuses, and the following calls try again.
            ZoomIn_Button_Event();
        }
    } else if (link.Bonus_Mode_Odd_Count == 1 && hud != nullptr) {
        hud->Aim_OJ_Active(true);
    }
}
