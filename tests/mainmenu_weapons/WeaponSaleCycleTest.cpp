// The sale cycle on a fixed clock: a pick, its end, the wait after buying the sale gun, the wait
// while nothing is left to sell, and a clock moved either way.
#include "support/WholeGameFixture.h"

#include "common/INVENTORY_Script.h"
#include "common/TimeStamp.h"
#include "mainmenu/WeaponRules.h"
#include "mainmenu/WeaponSaleCycle.h"
#include "platform/clock/DateTicks.h"

#include <set>

namespace {

using State = WEAPON_TRIAL_STATE;
constexpr std::int64_t kHour = 3600 * platform::kTicksPerSecond;
constexpr std::int64_t kSecond = platform::kTicksPerSecond;

class WeaponSaleCycleTest : public testsupport::WholeGameFixture {
protected:
    void SetUp() override {
        WholeGameFixture::SetUp();
        // A local time ahead of UTC, so the stored local stamps are read back under an offset.
        clock.SetUtcOffsetMinutes(540);
    }

    static State TrialState() { return static_cast<State>(Game().Weapon_Trial_State); }
    static INVENTORY_Script::WEAPON_CARD_CLASS& SaleCard() {
        return *INVENTORY_Script::W.find(Game().Weapon_Trial_Index);
    }
    static WeaponSaleCycle::Frame Step() { return WeaponSaleCycle::Weapon_Trial_Time_Operation(); }
    std::int64_t Until(std::int64_t stamp) const {
        return *TimeStamp::UtcTicks(stamp, 540) - clock.UtcTicksNow();
    }
};

TEST_F(WeaponSaleCycleTest, AFreshProfilePutsALockedGunOnSaleForTwelveHours) {
    ASSERT_EQ(TrialState(), State::TRIAL_NOW);
    EXPECT_TRUE(Step().Changed);
    ASSERT_EQ(TrialState(), State::SALE_NOW);
    const int gun = Game().Weapon_Trial_Index;
    EXPECT_EQ(SaleCard().Lock_State, 0);
    EXPECT_FALSE(WeaponRules::Reward_Only(gun));
    EXPECT_EQ(Until(SaleCard().DC_Date), 12 * kHour);
    // Saved at once, so a restart keeps the same sale.
    EXPECT_EQ(CommittedInt("Weapon_Trial_Index"), gun);
    EXPECT_EQ(CommittedInt("Weapon_Trial_State"), 1);

    clock.Advance(platform::Ticks(kHour + 61 * kSecond));
    const WeaponSaleCycle::Frame frame = Step();
    EXPECT_FALSE(frame.Changed);
    EXPECT_EQ(frame.Remaining, "10:58:59");
    EXPECT_EQ(frame.Sale_Name, WeaponRules::Data(gun)->Weapon_Name);
}

TEST_F(WeaponSaleCycleTest, ASaleThatRunsOutEndsAndTheNextGunIsPicked) {
    Step();
    const int first = Game().Weapon_Trial_Index;
    clock.Advance(platform::Ticks(12 * kHour - kSecond));
    EXPECT_EQ(Step().Remaining, "00:00:01");
    clock.Advance(platform::Ticks(kSecond));
    EXPECT_TRUE(Step().Changed);
    EXPECT_EQ(TrialState(), State::SALE_NOW);
    if (Game().Weapon_Trial_Index != first) {
        EXPECT_EQ(INVENTORY_Script::W.find(first)->DC_Date, 0) << "the old sale is over";
    }
    EXPECT_EQ(Until(SaleCard().DC_Date), 12 * kHour);

    // Over many picks every gun drawn is a locked one that may be sold, and more than one comes up.
    std::set<int> drawn;
    for (int pick = 0; pick < 40; ++pick) {
        clock.Advance(platform::Ticks(12 * kHour));
        Step();
        drawn.insert(Game().Weapon_Trial_Index);
        EXPECT_EQ(SaleCard().Lock_State, 0);
        EXPECT_FALSE(WeaponRules::Reward_Only(Game().Weapon_Trial_Index));
    }
    EXPECT_GT(drawn.size(), 3u);
    int onSale = 0;
    for (const auto& [index, card] : INVENTORY_Script::W) {
        onSale += card.DC_Date != 0 ? 1 : 0;
    }
    EXPECT_EQ(onSale, 1) << "one gun at a time";
}

TEST_F(WeaponSaleCycleTest, BuyingTheSaleGunWaitsTwelveHoursBeforeTheNextSale) {
    Step();
    const int gun = Game().Weapon_Trial_Index;
    clock.Advance(platform::Ticks(3 * kHour));
    WeaponSaleCycle::Weapon_Trial_Wait_Init(true);
    EXPECT_EQ(TrialState(), State::TRIAL_WAIT);
    EXPECT_EQ(INVENTORY_Script::W.find(gun)->DC_Date, 0);
    EXPECT_EQ(Until(Game().Weapon_Trial_Wait_Time), 12 * kHour);
    EXPECT_EQ(CommittedInt("Weapon_Trial_State"), 2);

    clock.Advance(platform::Ticks(6 * kHour));
    EXPECT_EQ(Step().Remaining, "06:00:00");
    EXPECT_EQ(TrialState(), State::TRIAL_WAIT);
    clock.Advance(platform::Ticks(6 * kHour));
    EXPECT_TRUE(Step().Changed);
    EXPECT_EQ(TrialState(), State::SALE_NOW);
}

TEST_F(WeaponSaleCycleTest, WithNothingLockedTheCycleWaitsInTwelveHourSteps) {
    for (auto& [index, card] : INVENTORY_Script::W) {
        // The reward-only guns stay locked: they are never put on sale.
        card.Lock_State = WeaponRules::Reward_Only(index) ? 0 : 1;
    }
    Step();
    EXPECT_EQ(TrialState(), State::TRIAL_WAIT);
    EXPECT_EQ(Until(Game().Weapon_Trial_Wait_Time), 12 * kHour);
    clock.Advance(platform::Ticks(12 * kHour));
    EXPECT_TRUE(Step().Changed);
    EXPECT_EQ(TrialState(), State::TRIAL_WAIT);
    EXPECT_EQ(Until(Game().Weapon_Trial_Wait_Time), 12 * kHour);
}

TEST_F(WeaponSaleCycleTest, AClockMovedBackLengthensTheSaleAndOneMovedOnEndsIt) {
    Step();
    const int gun = Game().Weapon_Trial_Index;
    clock.Advance(platform::Ticks(-5 * kHour));
    EXPECT_EQ(Step().Remaining, "17:00:00");
    EXPECT_EQ(Game().Weapon_Trial_Index, gun);
    clock.Advance(platform::Ticks(30 * kHour));
    EXPECT_TRUE(Step().Changed);
    EXPECT_EQ(Until(SaleCard().DC_Date), 12 * kHour);
}

}  // namespace
