// The free-gold rule shared by the main menu and the shop: two a day on the full date, 100 gold
// each, the lifetime count capped at 200, the daily quest, the gun unlock signal.
#include "RewardsFixture.h"

#include "common/INVENTORY_Script.h"
#include "mainmenu/FreeGold_Reward.h"

namespace {

using FreeGoldTest = RewardsFixture;

void SetDate(platform::FixedClock& clock, int year, int month, int day, int hour = 12) {
    platform::LocalDateTime local;
    local.year = year, local.month = month, local.day = day, local.hour = hour;
    ASSERT_TRUE(clock.SetLocal(local));
}

TEST_F(FreeGoldTest, TwoADayOnTheFullDate) {
    struct Step {
        int year, month, day, hour;
        int rewards;  // taken on that date before the check
        int count_after;
        bool can_take_after;
    };
    const Step steps[] = {
        {2027, 3, 5, 9, 2, 2, false},
        // Later the same day: still used up.
        {2027, 3, 5, 23, 0, 2, false},
        {2027, 3, 6, 0, 1, 1, true},
        // The same day of the next month is another date.
        {2027, 4, 6, 10, 0, 0, true},
        {2027, 4, 6, 11, 2, 2, false},
        // The same day and month of the next year too.
        {2028, 4, 6, 10, 0, 0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.year) + "-" + std::to_string(step.month) + "-" +
                     std::to_string(step.day));
        SetDate(clock, step.year, step.month, step.day, step.hour);
        for (int i = 0; i < step.rewards; ++i) {
            ASSERT_TRUE(FreeGold_Reward::Can_Take());
            FreeGold_Reward::Pay();
        }
        EXPECT_EQ(FreeGold_Reward::FreeGold_Daily_Used_Count(), step.count_after);
        EXPECT_EQ(CommittedInt("FreeGold_Daily_Count"), step.count_after);
        EXPECT_EQ(FreeGold_Reward::Can_Take(), step.can_take_after);
    }
    EXPECT_EQ(CommittedInt("FreeGold_Used_Year"), 2028);
}

TEST_F(FreeGoldTest, CanTakeNeedsTheNetworkAndAReadyAd) {
    ASSERT_TRUE(FreeGold_Reward::Can_Take());
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    EXPECT_FALSE(FreeGold_Reward::Can_Take());
    device.SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    ads->SetOutcome(platform::ScriptedAdOutcome::WatchedToEnd);
    AD_Script::i().Reward_Show();
    EXPECT_FALSE(FreeGold_Reward::Can_Take()) << "the one loaded ad is on screen";
}

TEST_F(FreeGoldTest, EveryRewardPaysButTheCountStopsAt200) {
    Game().Free_Gold_Count = 198;
    const int gold = Game().User_Gold;
    for (int expected : {199, 200, 200}) {
        SetDate(clock, 2027, 1, expected - 190);
        FreeGold_Reward::Pay();
        EXPECT_EQ(Game().Free_Gold_Count, expected);
    }
    EXPECT_EQ(Game().User_Gold, gold + 300);
    EXPECT_EQ(CommittedInt("Free_Gold_Count"), 200);
    EXPECT_EQ(CommittedInt("User_Gold"), gold + 300);
    EXPECT_EQ(Game().Quest_Daily_Class.find(static_cast<int>(FreeGold_Reward::Free_Gold_Quest))->Count, 1)
        << "a daily quest target of 1";
}

TEST_F(FreeGoldTest, TheFiftiethRewardAsksForTheUnlockCheckWhileTheGunIsLocked) {
    ASSERT_NE(INVENTORY_Script::W.find(FreeGold_Reward::Unlock_Weapon_Index), nullptr);
    INVENTORY_Script::W.find(FreeGold_Reward::Unlock_Weapon_Index)->Lock_State = 0;
    Game().Free_Gold_Count = 48;
    EXPECT_FALSE(FreeGold_Reward::Pay());
    EXPECT_TRUE(FreeGold_Reward::Pay());
    INVENTORY_Script::W.find(FreeGold_Reward::Unlock_Weapon_Index)->Lock_State = 1;
    EXPECT_FALSE(FreeGold_Reward::Pay());
}

}  // namespace
