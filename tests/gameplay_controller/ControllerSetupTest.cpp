// Set-up of a game (items, gear, weapon in hand, waves by stage), blows the player takes, and what a
// kill is worth. The tutorial gate is checked with the real panel in tests/mainmenu_tutorial.
#include "ControllerFixture.h"

#include "common/ItemSlot.h"
#include "engine/core/Log.h"
#include "gameplay/WEAPON_Script.h"

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

}  // namespace

// The stored counts go in before the start because the controller takes its items while the scene
// starts. Five grenades and four shields become three of each in hand, while the store keeps 5 and
// 4.
TEST_F(ControllerFixture, ItemsAreCappedAtThreeWithoutTouchingTheStoredCounts) {
    Game().User_Item_Count = {5, 4, 100, 2};
    // Read before the start, since the booster is spent and its quest counted on the way into
    // play; the check below then looks at the difference only.
    const int boosterQuest = QuestCount(110014);
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    EXPECT_EQ(controller->Item_Grenade_Count, 3);
    EXPECT_EQ(controller->Item_Shield_Count, 3);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Grenade], 5);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Shield], 4);
    // Stage mode spends one experience booster at every start while the player owns one.
    EXPECT_TRUE(controller->Item_EXP_UP_Check);
    // Two owned boosters less the one spent at this start leaves one.
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::EXP_Up], 1);
    EXPECT_EQ(QuestCount(110014), boosterQuest + 1);
}

// Survival stands for the modes that spend no booster: both stay in the store. Counts under the
// cap pass through as they are, so one grenade stays 1 and no shields stays 0.
TEST_F(ControllerFixture, OtherModesKeepTheExperienceBooster) {
    Game().User_Item_Count = {1, 0, 100, 2};
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    EXPECT_FALSE(controller->Item_EXP_UP_Check);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::EXP_Up], 2);
    EXPECT_EQ(controller->Item_Grenade_Count, 1);
    EXPECT_EQ(controller->Item_Shield_Count, 0);
}

// The shipped gear table grows slot 1 (grenades) by 10 % and slot 2 (health) by 5 % a level.
TEST_F(ControllerFixture, GearSetsHealthAndGrenadePower) {
    // Only gear slots 1 and 2 feed the two expected figures; the levels in the other slots vary to
    // show that they don't leak in.
    struct Case {
        std::array<int, 5> gear;
        float health;
        int grenadePower;
    };
    // Table keys run one ahead of the slots, so slot 1 reads key 2 and slot 2 reads key 3. The
    // expected numbers below rest on these two rates, so the test stops here if the table changes.
    ASSERT_FLOAT_EQ(ALLDATA::GEAR_DATA.at(2).Gear_Grow, 10);
    ASSERT_FLOAT_EQ(ALLDATA::GEAR_DATA.at(3).Gear_Grow, 5);
    // Health starts from 100 and grenade power from 150. In the second case slot 1 is at level 3,
    // giving 150 x 1.3 = 195, and slot 2 at level 4, giving 100 x 1.2 = 120. The third gives 150 x
    // 1.7 = 255 and 100 x 1.05 = 105.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 100, 150}, {{1, 3, 4, 2, 7}, 120, 195}, {{0, 7, 1, 0, 0}, 105, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grenadePower);
        Game().User_Gear_Level = c.gear;
        BuildScene(GAMEPLAY_MODE::STAGE, 3);
        Frames(3);
        EXPECT_FLOAT_EQ(controller->Player_HP, c.health);
        EXPECT_FLOAT_EQ(controller->Player_HP_MAX, c.health);
        EXPECT_EQ(controller->Grenade_Power, c.grenadePower);
        // Gear_Effect takes the slot, not the table key, and returns a fraction: growth in percent
        // times level times 0.01.
        EXPECT_FLOAT_EQ(controller->Gear_Effect(4), ALLDATA::GEAR_DATA.at(5).Gear_Grow * c.gear[4] * 0.01f);
        // Each case needs a newly woken controller, as health and power are worked out at the
        // start. The old scene has to go first, or two controllers would share it; the manager
        // survives and gets new gear levels in the next pass.
        ClearScene();
    }
}

// Stage and survival use the gun in slot 1. In a trial the shop's choice goes before the other
// trial index, which counts only when the shop's is 0. The bonus mode goes by
// Bonus_Mode_Odd_Count: 0 gives the RPG and 1 the bonus weapon.
TEST_F(ControllerFixture, WeaponInHandByMode) {
    struct Case {
        GAMEPLAY_MODE mode;
        int shopTrial, trial, odd;
        int expected;
    };
    Game().User_Weapon_Slot_1_Index = 10000;
    const Case cases[] = {
        {GAMEPLAY_MODE::STAGE, 0, 0, 0, 10000},
        {GAMEPLAY_MODE::SURVIVAL, 0, 0, 0, 10000},
        {GAMEPLAY_MODE::TRIAL, 11000, 12000, 0, 11000},
        {GAMEPLAY_MODE::TRIAL, 0, 12000, 0, 12000},
        {GAMEPLAY_MODE::BONUS, 0, 0, 0, Link_Script::RPG_Index},
        {GAMEPLAY_MODE::BONUS, 0, 0, 1, Link_Script::Bonus_Weapon_Index},
    };
    // The manager outlives ClearScene, so all three selectors are written in every pass; otherwise
    // a trial index from an earlier case would still be set.
    for (const Case& c : cases) {
        Game().Weapon_Shop_Trial_Index = c.shopTrial;
        Game().Weapon_Trial_Index = c.trial;
        Game().Bonus_Mode_Odd_Count = c.odd;
        BuildScene(c.mode, 5);
        Frames(3);
        EXPECT_EQ(controller->Player_Gun_Index, c.expected) << static_cast<int>(c.mode);
        ClearScene();
    }
}

// Wave counts and sizes by stage, computed in single precision and truncated.
TEST_F(ControllerFixture, WaveSizesGrowWithTheStage) {
    struct Case {
        int stage, waves, zombies;
    };
    // The figures fit 2 + stage / 50 waves and 10 + stage x 0.2 zombies, both cut to whole
    // numbers. Stage 49 gives 2 waves of 19 (19.8 cut) and stage 50 gives 3 of 20, so that pair
    // guards the step.
    const Case cases[] = {{1, 2, 10}, {19, 2, 13}, {49, 2, 19}, {50, 3, 20}, {100, 4, 30}, {161, 5, 42}};
    for (const Case& c : cases) {
        EXPECT_EQ(GAMEPLAY_Script::Stage_Wave_MAX(c.stage), c.waves) << c.stage;
        EXPECT_EQ(GAMEPLAY_Script::Stage_Wave_Zombie_MAX(c.stage), c.zombies) << c.stage;
    }
    struct Survival {
        int wave, zombies;
    };
    // Survival fits the same growth by wave, 10 + wave x 0.2, but stops at 50: wave 199 gives 49,
    // wave 200 reaches 50 and wave 400 stays there.
    for (const Survival& s : {Survival{1, 10}, Survival{5, 11}, Survival{41, 18}, Survival{199, 49},
                              Survival{200, 50}, Survival{400, 50}}) {
        EXPECT_EQ(GAMEPLAY_Script::Survival_Wave_Zombie_MAX(s.wave), s.zombies) << s.wave;
    }
}

// BuildScene stores 57 as the selected stage and the controller puts it back to 1 during the
// start. The wave figures prove that the change comes early enough: stage 50 already has three
// waves of 20, while stage 1 has two of 10.
TEST_F(ControllerFixture, TrialPlaysStageOneWhateverWasSelected) {
    Game().Weapon_Trial_Index = 11000;
    StartGame(GAMEPLAY_MODE::TRIAL, 57);
    EXPECT_EQ(Game().Select_Stage_Index, 1);
    EXPECT_EQ(controller->Wave_MAX, 2);
    EXPECT_EQ(controller->Wave_Zombie_MAX, 10);
    EXPECT_EQ(controller->Wave_NOW, 1);
}

// ---- Blows the player takes ----

TEST_F(ControllerFixture, BlowsSpendShieldsOrRankAndHealthByMode) {
    // One row holds the shields before the blow and what should be left of health, shields and
    // rank points after it.
    struct Case {
        GAMEPLAY_MODE mode;
        int shields;
        float hpAfter;
        int shieldsAfter;
        float rankPointsAfter;
    };
    // Each case: 100 health, 130 rank points, a blow of 30.
    const Case cases[] = {
        {GAMEPLAY_MODE::STAGE, 3, 100, 2, 130},    {GAMEPLAY_MODE::STAGE, 0, 70, 0, 80},
        {GAMEPLAY_MODE::SURVIVAL, 1, 100, 0, 130}, {GAMEPLAY_MODE::SURVIVAL, 0, 70, 0, 130},
        {GAMEPLAY_MODE::TRIAL, 2, 70, 2, 130},     {GAMEPLAY_MODE::BONUS, 2, 100, 2, 130},
    };
    // A shield takes the whole blow in stage and survival mode, leaving health and rank alone.
    // Without one, health falls by 30, and in stage mode 50 rank points go too, 130 to 80. A trial
    // leaves the shields unused and takes the damage; the bonus mode takes neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The store holds one more than the hand, so the two counts can't be mixed up: a spent
        // shield must come off both, for example 3 to 2 in hand and 4 to 3 in the store.
        Game().User_Item_Count[ItemSlot::Shield] = c.shields + 1;
        BuildScene(c.mode, 3);
        Frames(3);
        controller->Item_Shield_Count = c.shields;
        // Points, section and rank are set to agree with each other, 130 / 100 being rank 1, so
        // that a later change of rank comes from the blow.
        controller->Game_Rank_Point = 130;
        controller->Game_Rank_Section = 100;
        controller->Game_Rank = 1;
        const int shieldQuest = QuestCount(110012);
        // Cleared so that the shake time checked below can only come from this blow.
        rig->Shake_Time = 0;

        controller->Player_HP_Minus(30, DAMAGE_EFFECT_STATE::APPROACH);
        EXPECT_FLOAT_EQ(controller->Player_HP, c.hpAfter);
        EXPECT_EQ(controller->Item_Shield_Count, c.shieldsAfter);
        const int used = c.shields - c.shieldsAfter;
        EXPECT_EQ(Game().User_Item_Count[ItemSlot::Shield], c.shields + 1 - used);
        EXPECT_EQ(QuestCount(110012), shieldQuest + used);
        EXPECT_FLOAT_EQ(controller->Game_Rank_Point, c.rankPointsAfter);
        // The rank is recomputed in the same call and cut to a whole number: 80 points give 0, 130
        // points stay at 1.
        EXPECT_EQ(controller->Game_Rank, static_cast<int>(c.rankPointsAfter / 100));
        EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
        // The camera shakes whatever took the blow.
        EXPECT_FLOAT_EQ(rig->Shake_Time, 0.3f);
        EXPECT_FLOAT_EQ(rig->Shake_Size, 3);
        ClearScene();
    }
}

// The first blow leaves 40 health and would take 50 points from 20, so the rank stops at 0. The
// second would leave -20 health, which is held at 0, and the state changes within the call, before
// another frame runs.
TEST_F(ControllerFixture, RankNeverDropsBelowZeroAndDeathEndsTheGame) {
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    // With a shield in hand the blow would reach neither health nor rank.
    controller->Item_Shield_Count = 0;
    controller->Game_Rank_Point = 20;
    controller->Player_HP_Minus(60, DAMAGE_EFFECT_STATE::APPROACH);
    EXPECT_EQ(controller->Game_Rank_Point, 0);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    controller->Player_HP_Minus(60, DAMAGE_EFFECT_STATE::APPROACH);
    EXPECT_EQ(controller->Player_HP, 0);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_OVER_INIT);
}

// The switch works only with Serive_ON off. A trial is used because shields don't absorb blows
// there, so untouched health must be due to the switch.
TEST_F(ControllerFixture, TestBuildsCanSwitchDamageOff) {
    Game().Serive_ON = false;
    Game().Player_NO_Damage = true;
    StartGame(GAMEPLAY_MODE::TRIAL);
    controller->Player_HP_Minus(500, DAMAGE_EFFECT_STATE::THROW);
    EXPECT_FLOAT_EQ(controller->Player_HP, 100);
    // A release build ignores the debug switch.
    Game().Serive_ON = true;
    // The same controller now takes the blow, which shows that Serive_ON is looked at for each
    // blow and not just at the start.
    controller->Player_HP_Minus(500, DAMAGE_EFFECT_STATE::THROW);
    EXPECT_EQ(controller->Player_HP, 0);
}

// ---- Kills ----

TEST_F(ControllerFixture, StageKillsAddScoreRankPointsAndCounters) {
    // Chosen before the start so that this gun is in hand when the kills are counted by weapon
    // type.
    Game().User_Weapon_Slot_1_Index = 13000;
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    // Stage 3 has two waves of 10. The 500 rank points of a full rank are shared among these 20
    // zombies, so the points per kill below depend on this product.
    ASSERT_EQ(controller->Wave_MAX * controller->Wave_Zombie_MAX, 20);
    const std::string& weaponType = ALLDATA::WEAPON_DATA.at(13000).Weapon_Type;
    ASSERT_EQ(weaponType, "RIFLE");
    // The quest that counts kills made with a rifle; another weapon type in hand would leave it
    // alone.
    const int typeQuest = 110005;
    const int kills = QuestCount(100006), typeKills = QuestCount(typeQuest), heads = QuestCount(110018);
    const int dogs = QuestCount(110017), males = QuestCount(110015);
    const int achievementKills = Game().Achievement_Count[6];

    // 500 / 20 = 25 points for a head shot, 25 x 0.8 = 20 for a body kill.
    controller->Zombie_Kill_Count(false, 0);
    // A body kill adds 20 to both score and rank points. The head shot that follows adds 40 to the
    // score, making 60, but 25 to the rank points, making 45.
    EXPECT_FLOAT_EQ(controller->Game_Score, 20);
    EXPECT_FLOAT_EQ(controller->Game_Rank_Point, 20);
    // The kill doesn't raise the combo itself: it takes the count as it stands, and 2 becomes the
    // best combo of the game.
    controller->Head_Shot_Combo_Count = 2;
    controller->Zombie_Kill_Count(true, 2);
    EXPECT_FLOAT_EQ(controller->Game_Score, 60);
    EXPECT_FLOAT_EQ(controller->Game_Rank_Point, 45);
    EXPECT_EQ(controller->Game_Rank, 0);
    EXPECT_EQ(controller->Result_Kill_Count, 2);
    EXPECT_EQ(controller->Result_Head_Shot_Count, 1);
    EXPECT_EQ(controller->Result_Max_Head_Shot_Count, 2);
    EXPECT_EQ(controller->Wave_Zombie_Remain_Kill, 8);

    EXPECT_EQ(QuestCount(100006), kills + 2);
    EXPECT_EQ(QuestCount(typeQuest), typeKills + 2);
    EXPECT_EQ(QuestCount(110018), heads + 1);
    // The second argument of Zombie_Kill_Count picks the quest for the kind of zombie: the kill
    // with 2 counts here, the one with 0 in quest 110015.
    EXPECT_EQ(QuestCount(110017), dogs + 1);
    EXPECT_EQ(QuestCount(110015), males + 1);
    EXPECT_EQ(Game().Achievement_Count[6], achievementKills + 2);

    // Rank points stop at five rank steps, where the rank is S.
    controller->Game_Rank_Point = 490;
    // 490 + 25 would be 515, which is cut to 500. Dividing by 100 would then give 5, so the rank
    // has its own upper limit of 4.
    controller->Zombie_Kill_Count(true, 1);
    EXPECT_FLOAT_EQ(controller->Game_Rank_Point, 500);
    EXPECT_EQ(controller->Game_Rank, 4);
}

// Stage 3 has two waves, so wave 1 has a successor. No frame runs between the kill and the checks:
// the counters, the spawn flag and the timer must all be renewed by the call itself.
TEST_F(ControllerFixture, TheLastKillOfAWaveStartsTheNextInTheSameCall) {
    StartGame(GAMEPLAY_MODE::STAGE, 3);
    controller->Wave_Zombie_Remain_Kill = 1;
    controller->Wave_Zombie_Remain_Make = 0;
    // The flag and the timer get values a new wave must replace, so a reset that was left out
    // would show.
    controller->Make_Enemy_Start_Check = false;
    controller->Make_Enemy_Time = 0.5f;
    controller->Zombie_Kill_Count(false, 1);
    EXPECT_EQ(controller->Wave_NOW, 2);
    EXPECT_EQ(controller->Wave_Zombie_Remain_Kill, 10);
    EXPECT_EQ(controller->Wave_Zombie_Remain_Make, 10);
    EXPECT_TRUE(controller->Make_Enemy_Start_Check);
    EXPECT_FLOAT_EQ(controller->Make_Enemy_Time, 2);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
}

TEST_F(ControllerFixture, SurvivalKillsScoreDoubleAndRollIntoTheNextWave) {
    StartGame(GAMEPLAY_MODE::SURVIVAL);
    controller->Zombie_Kill_Count(false, 0);
    controller->Zombie_Kill_Count(true, 0);
    // A body kill and a head shot are worth 20 and 40 in stage mode; doubled they make 120. The
    // rank stays at 0.
    EXPECT_FLOAT_EQ(controller->Game_Score, 120);
    EXPECT_EQ(controller->Game_Rank, 0);
    // Wave 41 is the first of 18 zombies by the size formula (41 x 0.2 = 8.2, cut to 8, plus 10),
    // so the new size proves that it was computed for the new wave number.
    controller->Wave_NOW = 40;
    controller->Wave_Zombie_Remain_Kill = 1;
    controller->Zombie_Kill_Count(false, 3);
    EXPECT_EQ(controller->Wave_NOW, 41);
    EXPECT_EQ(controller->Wave_Zombie_MAX, 18);
    EXPECT_EQ(controller->Wave_Zombie_Remain_Kill, 18);
    EXPECT_EQ(controller->Wave_Zombie_Remain_Make, 18);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
}

// A head shot pays 200 coins and a body kill 100. The result counters still run, while the score
// stays at 0.
TEST_F(ControllerFixture, BonusKillsPayCoinsOnly) {
    StartGame(GAMEPLAY_MODE::BONUS);
    controller->Zombie_Kill_Count(true, 0);
    EXPECT_EQ(controller->Bonus_Coin, 200);
    controller->Zombie_Kill_Count(false, 1);
    EXPECT_EQ(controller->Bonus_Coin, 300);
    EXPECT_EQ(controller->Result_Kill_Count, 2);
    EXPECT_EQ(controller->Result_Head_Shot_Count, 1);
    EXPECT_FLOAT_EQ(controller->Game_Score, 0);
}

TEST_F(ControllerFixture, BossDamageFillsTheRankAndItsDeathEndsTheStage) {
    StartGame(GAMEPLAY_MODE::STAGE, 20);
    // The rest of the test needs a boss stage; stage 20 is one.
    ASSERT_TRUE(controller->Boss_Mode_Check);
    // The share of damage is scaled to the 500 points of a full rank: 250 / 1000 x 500 = 125,
    // which is rank 1. The second call, with twice the full amount, stops at 500 points and rank
    // 4.
    controller->Boss_Game_Rank_Point_Init(250, 1000);
    EXPECT_FLOAT_EQ(controller->Game_Rank_Point, 125);
    EXPECT_EQ(controller->Game_Rank, 1);
    controller->Boss_Game_Rank_Point_Init(2000, 1000);
    EXPECT_FLOAT_EQ(controller->Game_Rank_Point, 500);
    EXPECT_EQ(controller->Game_Rank, 4);

    // A minion's kill is worth 1000 more on a boss stage and does not end it; the boss's does.
    controller->Zombie_Kill_Count(false, 0);
    // The usual 20 for a body kill plus 1000. The boss's head shot then adds 40 + 1000, which
    // makes 2060.
    EXPECT_FLOAT_EQ(controller->Game_Score, 1020);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    // The kind argument marks the boss, and this value ends the stage whatever the wave counters
    // say.
    controller->Zombie_Kill_Count(true, GAMEPLAY_Script::Boss_Zombie_Sex);
    EXPECT_FLOAT_EQ(controller->Game_Score, 2060);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_RESULT_INIT);
    EXPECT_FLOAT_EQ(controller->Result_View_Time, 3);
}

// Reserves carry over from game to game and bullets cost coins; a carried gun that starts a stage
// below one magazine while the coins buy no bullets gets one magazine, so every stage can be played.
TEST_F(ControllerFixture, ACarriedGunWithoutBulletsOrCoinsStartsAStageWithOneMagazine) {
    struct Case {
        GAMEPLAY_MODE mode;
        int reserve;
        int coins;
        bool topped;
    };
    const int key = Game().User_Weapon_Slot_1_Index;
    const auto& record = ALLDATA::WEAPON_DATA.at(key);
    // The rows sit on both sides of each limit: one coin short of the price is topped up and the
    // exact price is not, while a reserve of exactly one magazine doesn't count as below it.
    const Case cases[] = {
        {GAMEPLAY_MODE::STAGE, 5, 0, true},
        {GAMEPLAY_MODE::STAGE, 0, record.Bullet_Coin - 1, true},
        {GAMEPLAY_MODE::STAGE, 5, record.Bullet_Coin, false},
        {GAMEPLAY_MODE::STAGE, record.Magazine_MAX, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reserve) + " bullets, " + std::to_string(c.coins) + " coins");
        INVENTORY_Script::Weapon_Dictionary_Add(key).Totoal_Bullet = c.reserve;
        Game().User_Coin = c.coins;
        BuildScene(c.mode);
        // The object is named after the weapon key and handed over before the first frame, so that
        // the controller finds it when it wakes and lists it in Weapon_Script under that key.
        auto* weapon = engine::GameObject::Create(std::to_string(key))->AddComponent<WEAPON_Script>();
        controller->Weapon_OJ.push_back(engine::Ref<engine::GameObject>(&weapon->gameObject()));
        Frames(3);
        ASSERT_EQ(controller->Weapon_Script.count(key), 1u);
        // Loading moves bullets from the reserve to the magazine, so only the sum is fixed. A
        // topped-up gun ends with one magazine in all, not one on top of its old 5 bullets.
        EXPECT_EQ(weapon->Totoal_Bullet + weapon->Magazine_NOW, c.topped ? record.Magazine_MAX : c.reserve);
        ClearScene();
    }
}

// A trial started with no trial gun chosen (a direct start on a fresh store) tries the weapon
// panel's first gun the player does not own, and says so.
TEST_F(ControllerFixture, ATrialWithoutAChosenGunTriesTheFirstLockedOne) {
    // Both trial indices must be 0, since either one would name the gun and the fallback would not
    // run.
    Game().Weapon_Trial_Index = 0;
    Game().Weapon_Shop_Trial_Index = 0;
    for (int owned : {Link_Script::First_Get_Weapon_Index_1, Link_Script::First_Get_Weapon_Index_2}) {
        // UPGRADE marks the two starting guns as owned, so the search has to pass over them.
        INVENTORY_Script::Weapon_Dictionary_Add(owned).Lock_State = static_cast<int>(LOCK_STATE::UPGRADE);
    }
    // Has to exist before the start, because the message is written while the controller sets
    // itself up.
    engine::LogCapture log;
    StartGame(GAMEPLAY_MODE::TRIAL);
    const int gun = controller->Player_Gun_Index;
    ASSERT_TRUE(ALLDATA::WEAPON_DATA.contains(gun));
    EXPECT_NE(gun, Link_Script::First_Get_Weapon_Index_1);
    EXPECT_NE(gun, Link_Script::First_Get_Weapon_Index_2);
    // The grenade, the RPG and the bonus weapon are no candidates for a trial either.
    for (int special :
         {Link_Script::Grenade_Index, Link_Script::RPG_Index, Link_Script::Bonus_Weapon_Index}) {
        EXPECT_NE(gun, special);
    }
    EXPECT_TRUE(log.Contains("trial: no trial weapon is chosen")) << log.Text();
    EXPECT_TRUE(log.Contains(ALLDATA::WEAPON_DATA.at(gun).Weapon_Name));
}
