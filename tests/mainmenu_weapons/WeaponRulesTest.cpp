// Prices and the unlock check over the shipped weapon table: each rule alone, their order, and the
// conditions that can only be met at one moment.
#include "support/WholeGameFixture.h"

#include "common/INVENTORY_Script.h"
#include "common/SAVE_Script.h"
#include "mainmenu/WeaponRules.h"

#include <functional>

namespace {

class WeaponRulesTest : public testsupport::WholeGameFixture {
protected:
    static INVENTORY_Script::WEAPON_CARD_CLASS& Card(int index) { return *INVENTORY_Script::W.find(index); }

    static void Set_Max_Level(int count) {
        for (auto& [index, card] : INVENTORY_Script::W) {
            if (count-- <= 0) {
                return;
            }
            card.Level = WeaponRules::Max_Level;
        }
    }

    static void Open_Areas(int count) {
        for (int area = 1; area <= count; ++area) {
            Game().Area_Data_Make(area);
        }
    }

    // Every locked gun but the one the rule names made owned, so nothing else can fire.
    static void Own_All_But(int index) {
        for (auto& [key, card] : INVENTORY_Script::W) {
            if (key != index) {
                card.Lock_State = 2;
            }
        }
    }
};

TEST_F(WeaponRulesTest, GoldPriceOnSaleIsSeventyPercentRoundedHalfToEven) {
    ALLDATA::WEAPON_DATA_CLASS data;
    INVENTORY_Script::WEAPON_CARD_CLASS card;
    const struct {
        int full, sale;
    } cases[] = {{1000, 700}, {15, 10}, {5, 4}, {25, 18}, {400, 280}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        data.Unlock_Gold_Price = c.full;
        card.DC_Date = 0;
        EXPECT_EQ(WeaponRules::Gold_Unlock_Price(data, card), c.full) << "not on sale: " << c.full;
        card.DC_Date = -8584000000000000000;
        EXPECT_EQ(WeaponRules::Gold_Unlock_Price(data, card), c.sale) << "on sale: " << c.full;
    }
}

TEST_F(WeaponRulesTest, UpgradePriceRisesTenPercentOfTheBasePerLevel) {
    const int expected[] = {1500, 1650, 1800, 1950, 2100, 2250, 2400, 2550};
    for (int level = 1; level <= 8; ++level) {
        EXPECT_EQ(WeaponRules::Upgrade_Price(1500, level), expected[level - 1]) << "level " << level;
    }
    EXPECT_EQ(WeaponRules::Upgrade_Price(1000, 2), 1100);
    EXPECT_EQ(WeaponRules::Upgrade_Price(1000, 8), 1700);
    // The shipped table: gun 15000 (SAIGA-12) is priced at 1500 a level.
    Card(15000).Level = 4;
    EXPECT_EQ(WeaponRules::Upgrade_Price(15000), 1950);
}

TEST_F(WeaponRulesTest, GearSlotPriceIsFiveHundredPerLevelPlusFiveHundred) {
    for (const auto& [level, price] : {std::pair{0, 500}, {1, 1000}, {9, 5000}, {59, 30000}}) {
        EXPECT_EQ(WeaponRules::Gear_Price(level), price) << level;
    }
}

TEST_F(WeaponRulesTest, EachRuleFiresAloneOnAFreshProfile) {
    // A fresh profile fires nothing: the starting guns are owned, every condition is far off.
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 0);
    const struct {
        int gun;
        std::function<void(Link_Script&)> meet;
    } rules[] = {
        {11000,
         [](Link_Script& l) {
             l.User_Gear_Level = {5, 5, 5, 5, 5};
         }},
        {12000, [](Link_Script& l) { l.User_Level = 15; }},
        {12100, [](Link_Script& l) { l.Survival_Score_MAX = 10000; }},
        {13100, [](Link_Script&) { Open_Areas(3); }},
        {13200, [](Link_Script&) { Set_Max_Level(3); }},
        {13300, [](Link_Script&) { Set_Max_Level(5); }},
        {14000, [](Link_Script& l) { l.Free_Gold_Count = 50; }},
        {14100, [](Link_Script& l) { l.Survival_Score_MAX = 20000; }},
        {15000, [](Link_Script& l) { l.Attend_Date_Count = 2; }},
        {15100,
         [](Link_Script&) {
             // The first ten cards of the table, 15100 not among them.
             int count = 0;
             for (auto& [key, card] : INVENTORY_Script::W) {
                 card.Lock_State = count++ < 10 ? 2 : card.Lock_State;
             }
         }},
        {15200, [](Link_Script&) { Set_Max_Level(10); }},
        {16000, [](Link_Script& l) { l.User_Level = 100; }},
        {17000,
         [](Link_Script& l) {
             l.User_Gear_Level = {60, 60, 60, 60, 60};
         }},
        {18000, [](Link_Script&) { Open_Areas(10); }},
    };
    for (const auto& rule : rules) {
        const auto cards = INVENTORY_Script::W;
        // Owning the others keeps a condition shared with an earlier rule (five guns at level 9 are
        // also three) from firing that rule; the owned-guns rule makes its own owners.
        if (rule.gun != 15100) {
            Own_All_But(rule.gun);
        }
        rule.meet(Game());
        const WeaponRules::Unlock_Result result = WeaponRules::First_Unlock_Rule();
        EXPECT_EQ(result.Weapon_Index, rule.gun);
        EXPECT_TRUE(result.Unlocks) << rule.gun;
        // The condition alone, with the gun no longer locked, fires nothing.
        Card(rule.gun).Lock_State = 1;
        EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 0) << rule.gun;
        INVENTORY_Script::W = cards;
        Game().User_Gear_Level = {};
        Game().User_Level = 1;
        Game().Survival_Score_MAX = 0;
        Game().Free_Gold_Count = 0;
        Game().Attend_Date_Count = 0;
    }
}

TEST_F(WeaponRulesTest, TheFirstRuleInOrderWinsAndTheStartingGunsOnlyStopTheCheck) {
    Game().User_Level = 100;
    Game().Survival_Score_MAX = 20000;
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 12000);
    Card(12000).Lock_State = 1;
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 12100);
    Card(12100).Lock_State = 1;
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 14100);

    // A starting gun found locked ends the check before the later rules, unlocking nothing.
    Card(13000).Lock_State = 0;
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 13000);
    EXPECT_FALSE(WeaponRules::First_Unlock_Rule().Unlocks);
    Card(10000).Lock_State = 0;
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 10000);
    EXPECT_FALSE(WeaponRules::First_Unlock_Rule().Unlocks);
}

TEST_F(WeaponRulesTest, GearAndCheckInConditionsHoldOnlyWhenExactlyMet) {
    Game().User_Gear_Level = {4, 5, 5, 5, 5};
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 0) << "one slot at 4 keeps 11000 locked";
    EXPECT_EQ(WeaponRules::Unlock_Progress_Info(11000), "(4/5)");
    Game().User_Gear_Level[0] = 5;
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 11000);

    Card(11000).Lock_State = 1;
    Game().Attend_Date_Count = 3;
    EXPECT_EQ(WeaponRules::First_Unlock_Rule().Weapon_Index, 0) << "the second check-in day has passed";
    EXPECT_EQ(Card(15000).Lock_State, 0);
    EXPECT_EQ(WeaponRules::Unlock_Progress_Info(15000), "(3/2)");
}

TEST_F(WeaponRulesTest, ProgressTextsCountWhatTheirConditionReads) {
    Game().User_Level = 7;
    Game().Survival_Score_MAX = 12345;
    Game().Free_Gold_Count = 49;
    Game().User_Gear_Level = {60, 61, 59, 0, 60};
    Set_Max_Level(2);
    const struct {
        int gun;
        const char* text;
    } cases[] = {
        {12000, "(7/15)"},  {12100, "(12345/10000)"},
        {14000, "(49/50)"}, {14100, "(12345/20000)"},
        {16000, "(7/100)"}, {13200, "(2/3)"},
        {13300, "(2/5)"},   {15200, "(2/10)"},
        {15100, "(2/10)"},  {17000, "(3/5)"},
        {13100, "(1/3)"},   {18000, "(1/10)"},
        {19002, ""},        {19004, ""},
        {10000, "(Empty)"}, {13000, "(Empty)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeaponRules::Unlock_Progress_Info(c.gun), c.text) << c.gun;
    }
    // Areas count from 1 without a gap; with area 1 not opened there is nothing to count.
    Game().Area_Data_Make(3);
    EXPECT_EQ(WeaponRules::Unlock_Progress_Info(13100), "(1/3)");
    Game().Area_Data_Make(2);
    EXPECT_EQ(WeaponRules::Unlock_Progress_Info(13100), "(3/3)");
    EXPECT_EQ(WeaponRules::Unlock_Progress_Info(18000), "(3/10)");
    SAVE_Script::i().Save_Set_Data("Area_1", 0);
    EXPECT_EQ(WeaponRules::Unlock_Progress_Info(13100), "(Empty)");
}
}  // namespace
