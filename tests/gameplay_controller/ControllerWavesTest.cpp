// Spawning over the shipped tables: opening bursts, timer draws, live caps, the second draw,
// survival and bonus spawning, the boss, and the numbers a new zombie gets.
#include "ControllerFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "gameplay/ZOMBIE_Script.h"

#include <algorithm>
#include <set>

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

// These are the kinds that the second draw makes rarer. The tests keep their own copy of the rule,
// so it has to change together with the controller's.
bool Thinned(int kind) {
    return kind == 32000 || kind == 32001 || kind == 33000;
}

}  // namespace

// Zombies that stand where they are made: no agent, no animator, so nothing reaches the post.
class ControllerWavesTest : public ControllerFixture {
protected:
    // A template is registered for every kind in ZOMBIE_DATA, since the tests let the controller
    // draw freely from the tables. The path ends in the kind's number.
    void SetUp() override {
        ControllerFixture::SetUp();
        for (const auto& [kind, record] : ALLDATA::ZOMBIE_DATA) {
            engine::Resources::RegisterTemplate(
                "2_Char_Prefab/" + std::to_string(kind), [](engine::Transform* parent) {
                    engine::GameObject* body = engine::GameObject::Create("zombie", parent);
                    body->AddComponent<ZOMBIE_Script>();
                    return body;
                });
        }
    }

    // Entries whose zombie is gone are skipped. The order of Zombie_Script is kept, and the tests
    // that take front() or back() depend on it.
    std::vector<ZOMBIE_Script*> Zombies() {
        std::vector<ZOMBIE_Script*> live;
        for (const auto& [id, zombie] : controller->Zombie_Script) {
            if (zombie) {
                live.push_back(zombie.Get());
            }
        }
        return live;
    }
};

TEST_F(ControllerWavesTest, EachWaveOpensWithABurstOfItsFirstRatio) {
    struct Case {
        int stage;
        int burst;
    };
    // The tables hold the file's ratio plus 1: stage 1 opens with 21 % of 10 zombies.
    ASSERT_EQ(ALLDATA::RESPAWN_DATA.at(1).First_Ratio, 21);
    // The burst is an integer division, so it rounds down: 21 * 10 / 100 gives 2. The factors 12
    // and 29 are the wave sizes used for stages 11 and 99.
    for (const Case& c : {Case{1, 2}, Case{11, ALLDATA::RESPAWN_DATA.at(11).First_Ratio * 12 / 100},
                          Case{99, ALLDATA::RESPAWN_DATA.at(99).First_Ratio * 29 / 100}}) {
        SCOPED_TRACE(c.stage);
        StartGame(GAMEPLAY_MODE::STAGE, c.stage);
        Frames(1);
        EXPECT_EQ(controller->Zombie_Script.size(), static_cast<size_t>(c.burst));
        EXPECT_EQ(controller->Wave_Zombie_Remain_Make, controller->Wave_Zombie_MAX - c.burst);
        EXPECT_FALSE(controller->Make_Enemy_Start_Check);
        // The timer does not run in the burst's frame.
        EXPECT_FLOAT_EQ(controller->Make_Enemy_Time, 2);
        // Each case needs an empty map, because the burst is compared with the total number of
        // zombies.
        ClearScene();
    }
}

// One zombie per timer expiry while at most 9 are on the map; a skipped spawn is not retried.
TEST_F(ControllerWavesTest, TimerSpawnsStopAtTenLiveZombies) {
    Game().Serive_ON = false;
    Game().Player_NO_Damage = true;
    StartGame(GAMEPLAY_MODE::STAGE, 101);
    Frames(1);
    const int burst = static_cast<int>(controller->Zombie_Script.size());
    // The burst must leave room below the cap of 10, or the timer would have nothing to spawn.
    ASSERT_LT(burst, 10);
    std::vector<float> draws;
    int made = burst;
    for (int frame = 0; frame < 1500; ++frame) {
        const float before = controller->Make_Enemy_Time;
        Frames(1);
        // The timer only runs down between draws, so a higher value after a frame means a new
        // draw. This also catches the draws whose spawn was skipped at the cap.
        if (controller->Make_Enemy_Time > before) {
            draws.push_back(controller->Make_Enemy_Time);
        }
        const int now = static_cast<int>(controller->Zombie_Script.size());
        EXPECT_LE(now - made, 1) << "more than one spawn in a frame";
        made = now;
    }
    EXPECT_EQ(controller->Zombie_Script.size(), 10u);
    // Only zombies that were really made come off the remaining count. Spawns skipped at the cap
    // do not use up the wave.
    EXPECT_EQ(controller->Wave_Zombie_Remain_Make, controller->Wave_Zombie_MAX - 10);
    // At most 10 zombies were made, so more than 20 draws show that the timer keeps drawing while
    // the map is full.
    ASSERT_GT(draws.size(), 20u);
    // Stage 101 draws from U(0, 1) and never waits less than 0.1 s.
    for (float draw : draws) {
        EXPECT_GE(draw, 0.1f);
        EXPECT_LE(draw, 1.0f + 1e-5f);
    }
    // An exact 0.1 appears because lower draws are raised to that limit. With U(0, 1) this
    // concerns about one draw in ten.
    EXPECT_NE(std::find(draws.begin(), draws.end(), 0.1f), draws.end());
}

// Stage 13's third wave draws from a list half of whose kinds are thinned out: the second draw
// brings them from 1/2 to 1/2 x 3/4. Survival uses the same list without the second draw.
TEST_F(ControllerWavesTest, SecondDrawThinsOutTheHeavyKindsInStageGamesOnly) {
    constexpr int kSpawns = 400;
    // Calling Make_Zombie directly goes around the timer and the live cap, which gives a sample
    // large enough to compare shares.
    auto thinnedShare = [&](GAMEPLAY_MODE mode) {
        StartGame(mode, 13);
        // The two modes reach the same list by different wave numbers: survival by wave 13, the
        // stage game by wave 3 of stage 13, set just below.
        controller->Wave_NOW = 13;
        if (mode == GAMEPLAY_MODE::STAGE) {
            controller->Wave_NOW = 3;
        }
        // The counter holds the next id to be given out. Keeping only ids from here on leaves
        // zombies made by the start itself out of the sample.
        const int firstId = controller->Zombie_ID_Count;
        for (int i = 0; i < kSpawns; ++i) {
            controller->Make_Zombie();
        }
        int thinned = 0;
        std::set<int> kinds;
        for (const auto& [id, zombie] : controller->Zombie_Script) {
            if (id >= firstId) {
                thinned += Thinned(zombie->Zombie_Index) ? 1 : 0;
                kinds.insert(zombie->Zombie_Index);
            }
        }
        const auto& list = ALLDATA::MAKE_ZOMBIE_TYPE_DATA.at(11).Zombie_Index;
        // The second draw has to come from the same list as the first, so no kind outside list 11
        // may turn up.
        for (int kind : kinds) {
            EXPECT_NE(std::find(list.begin(), list.end(), kind), list.end()) << kind;
        }
        ClearScene();
        return thinned;
    };
    // The expected shares below hold only for list 11, so a change to the table stops the test
    // here instead of failing on odd numbers.
    ASSERT_EQ(ALLDATA::MAKE_ZOMBIE_DATA.at(13).Wave_Zombie_Type[2], 11);
    // The factor 3/4 fits a second draw made for half of the thinned results: 1/4 stays at once
    // and 1/4 x 1/2 is thinned again, together 3/8. Of 400 spawns that is 150, and the tolerance
    // of 30 is about three times the spread.
    const int stageThinned = thinnedShare(GAMEPLAY_MODE::STAGE);
    const int survivalThinned = thinnedShare(GAMEPLAY_MODE::SURVIVAL);
    // Expected 150 and 200, each with a spread of about 10.
    EXPECT_NEAR(stageThinned, kSpawns * 0.375, 30);
    EXPECT_NEAR(survivalThinned, kSpawns * 0.5, 30);
    EXPECT_LT(stageThinned, survivalThinned);
}

// A list of thinned kinds only: the second draw stands whatever it gives.
TEST_F(ControllerWavesTest, SecondDrawStandsEvenWhenItIsThinnedAgain) {
    StartGame(GAMEPLAY_MODE::STAGE, 34);
    controller->Wave_NOW = 3;
    ASSERT_EQ(ALLDATA::MAKE_ZOMBIE_DATA.at(34).Wave_Zombie_Type[2], 19);
    // With no other kind in the list, drawing until an unthinned kind came up would never end. The
    // calls have to return and the zombies have to be thinned ones.
    for (int i = 0; i < 30; ++i) {
        controller->Make_Zombie();
    }
    for (ZOMBIE_Script* zombie : Zombies()) {
        EXPECT_TRUE(Thinned(zombie->Zombie_Index)) << zombie->Zombie_Index;
    }
}

TEST_F(ControllerWavesTest, SurvivalStartsWithThreeAndSpawnsFasterWithTheWave) {
    Game().Serive_ON = false;
    Game().Player_NO_Damage = true;
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    // The three are checked right after StartGame, with no further frame, and they count against
    // the wave of 10, which leaves 7 to make.
    EXPECT_EQ(controller->Zombie_Script.size(), 3u);
    EXPECT_EQ(controller->Wave_Zombie_Remain_Make, 7);
    EXPECT_FALSE(controller->Make_Enemy_Start_Check);
    for (ZOMBIE_Script* zombie : Zombies()) {
        EXPECT_EQ(zombie->Zombie_Level, 1);
    }
    // 2 s before the first timer spawn, then one each 0.5 s on wave 1.
    Frames(99);
    // 2 s are 100 frames of 0.02 s. 99 frames stop just short of the first timer spawn and 101 are
    // past it.
    EXPECT_EQ(controller->Zombie_Script.size(), 3u);
    Frames(2);
    EXPECT_EQ(controller->Zombie_Script.size(), 4u);
    EXPECT_FLOAT_EQ(controller->Make_Enemy_Time, 0.5f);

    controller->Survival_Wave_Zombie_Init(41);
    // The timer is set below one step so that the next frame spawns a zombie and draws the
    // interval of wave 41.
    controller->Make_Enemy_Time = 0.001f;
    Frames(1);
    EXPECT_FLOAT_EQ(controller->Make_Enemy_Time, 0.1f);
    // The zombie just made is the last in the container. Its level is the wave number, while the
    // three made at the start had level 1.
    EXPECT_EQ(Zombies().back()->Zombie_Level, 41);
}

TEST_F(ControllerWavesTest, BonusSwarmComesFiveAtATimeUpToTwenty) {
    Game().Bonus_Mode_Odd_Count = 1;
    StartGame(GAMEPLAY_MODE::BONUS);
    Frames(1);
    EXPECT_EQ(controller->Zombie_Script.size(), 5u);
    static constexpr std::array<int, 7> kBonusKinds = {30000, 30001, 30003, 30004, 31000, 31001, 31002};
    size_t most = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Frames(1);
        // The highest count over all 400 frames is kept, so going above the cap for a moment would
        // also show. 20 is four groups of five.
        most = std::max(most, controller->Zombie_Script.size());
    }
    EXPECT_EQ(most, 20u);
    for (ZOMBIE_Script* zombie : Zombies()) {
        EXPECT_NE(std::find(kBonusKinds.begin(), kBonusKinds.end(), zombie->Zombie_Index), kBonusKinds.end());
        EXPECT_EQ(zombie->Zombie_Level, 1);
    }
}

TEST_F(ControllerWavesTest, NewZombiesGetTheirKindsNumbersAtTheirLevel) {
    struct Case {
        int stage;
        float early;
    };
    // Stages 1 to 10 soften the zombies' health: stage 3 to 0.6 of it; stage 161 plays the tables
    // of stage 1 at level 161.
    for (const Case& c : {Case{3, 0.6f}, Case{11, 1}, Case{161, 1}}) {
        SCOPED_TRACE(c.stage);
        StartGame(GAMEPLAY_MODE::STAGE, c.stage);
        Frames(1);
        ASSERT_FALSE(Zombies().empty());
        for (ZOMBIE_Script* zombie : Zombies()) {
            const ALLDATA::ZOMBIE_DATA_CLASS& data = ALLDATA::ZOMBIE_DATA.at(zombie->Zombie_Index);
            const float level = static_cast<float>(c.stage);
            EXPECT_EQ(zombie->Zombie_Level, c.stage);
            // The id written as text is both the zombie's name and the name of its game object, so
            // the three must stay in step.
            EXPECT_EQ(zombie->Zombie_Name, std::to_string(zombie->Zombie_ID));
            EXPECT_EQ(zombie->gameObject().name(), zombie->Zombie_Name);
            // Health grows by a tenth of the table value per level above 1: level 11 gives twice
            // the value and level 161 gives 17 times.
            EXPECT_NEAR(zombie->Zombie_MAX_HP, (data.HP + data.HP * (level - 1) * 0.1f) * c.early, 1e-3f);
            EXPECT_EQ(zombie->Zombie_NOW_HP, zombie->Zombie_MAX_HP);
            // Power grows twice as fast, by a fifth per level, so level 11 gives three times the
            // table value.
            EXPECT_NEAR(zombie->Zombie_Power, data.Power + data.Power * (level - 1) * 0.2f, 1e-3f);
            // Speed and attack delay are stored in hundredths, so a table value of 150 becomes
            // 1.5.
            EXPECT_FLOAT_EQ(zombie->Zombie_Move_Speed, data.Speed * 0.01f);
            EXPECT_FLOAT_EQ(zombie->Atk_Delay, data.Atk_Delay * 0.01f);
            EXPECT_EQ(zombie->Zombie_Sex, data.Sex);
            EXPECT_EQ(static_cast<int>(zombie->Zombie_Atk_Type), data.Atk_Type);
        }
        // The level above follows the real stage number, but the kinds come from the first wave's
        // list of stage 1, as only the opening burst has been made.
        if (c.stage == 161) {
            const auto& stageOne =
                ALLDATA::MAKE_ZOMBIE_TYPE_DATA.at(ALLDATA::MAKE_ZOMBIE_DATA.at(1).Wave_Zombie_Type[0]);
            for (ZOMBIE_Script* zombie : Zombies()) {
                EXPECT_NE(std::find(stageOne.Zombie_Index.begin(), stageOne.Zombie_Index.end(),
                                    zombie->Zombie_Index),
                          stageOne.Zombie_Index.end());
            }
        }
        ClearScene();
    }
}

// Every twentieth stage has the boss alone; areas cycle through three bosses.
TEST_F(ControllerWavesTest, BossStagesMakeOnlyTheBossOfTheirArea) {
    struct Case {
        int stage;
        int kind;
    };
    // Stage 80 lies in the fourth area, (80 - 1) / 20 + 1, and gets the first boss again.
    for (const Case& c : {Case{20, 34000}, Case{40, 34001}, Case{60, 34002}, Case{80, 34000}}) {
        SCOPED_TRACE(c.stage);
        Game().Serive_ON = false;
        Game().Player_NO_Damage = true;
        StartGame(GAMEPLAY_MODE::STAGE, c.stage);
        EXPECT_TRUE(controller->Boss_Mode_Check);
        EXPECT_EQ(controller->Wave_NOW, 1);
        // The boss is there as soon as StartGame returns, without waiting for a burst or the
        // timer.
        ASSERT_EQ(controller->Zombie_Script.size(), 1u);
        ZOMBIE_Script* boss = Zombies().front();
        const ALLDATA::ZOMBIE_DATA_CLASS& data = ALLDATA::ZOMBIE_DATA.at(c.kind);
        EXPECT_EQ(boss->Zombie_Index, c.kind);
        EXPECT_EQ(boss->Zombie_OJ_Type, 2);
        EXPECT_EQ(boss->Zombie_Sex, 4);
        EXPECT_EQ(boss->Zombie_Atk_Type, ZOMBIE_Script::ZOMBIE_ATK_TYPE::APPROACH);
        EXPECT_EQ(boss->Zombie_Level, c.stage);
        // Health follows the usual growth per level with no softening: at stage 20 it is 2.9 times
        // the table value.
        EXPECT_NEAR(boss->Zombie_MAX_HP, data.HP + data.HP * (c.stage - 1) * 0.1f, 1e-2f);
        EXPECT_EQ(boss->Animator_Idel_Index, 1);
        EXPECT_EQ(boss->Animator_Move_Index, 1);
        EXPECT_EQ(boss->Animator_Atk_Index, 2);
        EXPECT_EQ(controller->Zombie_ID_Count, 1);
        // 300 frames are 6 s, well past the 2 s first wait of ordinary spawning, so a timer that
        // still ran would have added a zombie.
        Frames(300);
        EXPECT_EQ(controller->Zombie_Script.size(), 1u);
        ClearScene();
    }
}

// A zombie that cannot be made (here: no template for any kind) leaves its wave: the count on the
// HUD goes down as if it had been killed, the waves go on and the stage ends; one error says why.
TEST_F(ControllerFixture, ZombiesThatCannotBeMadeAreCountedOutOfTheirWave) {
    for (const GAMEPLAY_MODE mode : {GAMEPLAY_MODE::STAGE, GAMEPLAY_MODE::SURVIVAL}) {
        SCOPED_TRACE(static_cast<int>(mode));
        engine::LogCapture log;
        StartGame(mode, 1);
        const int firstWave = controller->Wave_Zombie_MAX;
        for (int frame = 0;
             frame < 3000 && controller->GamePlay_State == STATE::GAME_PLAY && controller->Wave_NOW < 3;
             ++frame) {
            Frames(1);
        }
        EXPECT_TRUE(controller->Zombie_Script.empty());
        if (mode == GAMEPLAY_MODE::STAGE) {
            EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT_INIT);
        } else {
            EXPECT_GE(controller->Wave_NOW, 3) << "after a first wave of " << firstWave;
        }
        const std::string& text = log.Text();
        const std::string line = "counted out of its wave";
        const size_t first = text.find(line);
        EXPECT_NE(first, std::string::npos);
        EXPECT_EQ(text.find(line, first + 1), std::string::npos) << "reported once";
        ClearScene();
    }
}

// A boss stage ends only with its boss; a boss that cannot be made (no template here) is counted
// out like a wave zombie, so the stage settles as cleared once play begins instead of never ending.
TEST_F(ControllerFixture, ABossThatCannotBeMadeLetsItsStageClear) {
    engine::LogCapture log;
    StartGame(GAMEPLAY_MODE::STAGE, 20);
    ASSERT_TRUE(controller->Boss_Mode_Check);
    EXPECT_TRUE(controller->Zombie_Script.empty());
    for (int frame = 0; frame < 10 && controller->GamePlay_State != STATE::GAME_RESULT_INIT; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT_INIT);
    const std::string& text = log.Text();
    const std::string line = "the boss could not be made";
    const size_t first = text.find(line);
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(text.find(line, first + 1), std::string::npos) << "reported once";
}
