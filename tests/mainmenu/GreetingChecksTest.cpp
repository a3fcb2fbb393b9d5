// The greeting checks of every main-menu entry: one level-up per entry, then the day's attendance.
#include "support/MainMenuFixture.h"

#include "common/ItemSlot.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "platform/clock/LocalDateTime.h"

#include <array>

namespace {

// Puts experience, balances and the date straight into the game and its clock, enters the main
// menu and checks what that entry handed out. The checks run once per entry, so a test that
// expects a second result has to enter again: by the level-up panel's exit button, or by
// Enter_Again, which sets the init state itself. Tests of levels alone call Attendance_Done first
// to keep the attendance panel out of the way.
class GreetingChecks : public testsupport::MainMenuFixture {
protected:
    // The quest must be a key that exists, since the result of find is used directly.
    int Quest_Count(int quest) { return Game().Quest_Achievement_Class.find(quest)->Count; }

    void SetDay(int year, int month, int day) {
        platform::LocalDateTime local{};
        local.year = year;
        local.month = month;
        local.day = day;
        // Noon keeps the frames a test runs from carrying the clock over midnight into another
        // day.
        local.hour = 12;
        ASSERT_TRUE(clock.SetLocal(local));
    }

    // The main menu entered again, as closing a panel does.
    void Enter_Again() {
        Menu()->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
        WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
    }

    bool LevelUp_Shown() { return Shown("Player_LevelUp_Panel"); }
};

TEST_F(GreetingChecks, ExperienceForTwoLevelsGivesOneLevelPerEntryAndTheLevelAchievementsFollow) {
    Attendance_Done();
    // Level 1 needs 1000, level 2 needs 1500: exactly enough for two levels and 100 over.
    Game().User_EXP = 1000 + 1500 + 100;
    Game().User_Gold = 5;
    OpenMainMenu();
    EXPECT_TRUE(LevelUp_Shown());
    EXPECT_EQ(Game().User_Level, 2);
    // 2600 - 1000 leaves 1600, which already covers the 1500 for level 2, yet the level stays at 2
    // until the next entry.
    EXPECT_FLOAT_EQ(Game().User_EXP, 1600);
    EXPECT_EQ(Game().User_Gold, 15);
    EXPECT_EQ(driver->TextOf("Player_LevelUp_Panel_Level_Text"), "2");
    EXPECT_EQ(driver->TextOf("Player_LevelUp_Panel_Gold_Text"), "10");
    // These counts hold the level reached, not the number of level-ups: after one level-up they
    // read 2.
    for (int quest = 120021; quest <= 120024; ++quest) {
        EXPECT_EQ(Quest_Count(quest), 2) << quest;
    }
    EXPECT_EQ(CommittedInt("User_Level"), 2) << "the level-up is saved at once";

    // Closing the notice enters the menu again, and that entry takes the second level: 1600 - 1500
    // leaves 100.
    driver->Tap("LevelUp_TouchToExit_Button");
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
    EXPECT_TRUE(LevelUp_Shown());
    EXPECT_EQ(Game().User_Level, 3);
    EXPECT_FLOAT_EQ(Game().User_EXP, 100);
    for (int quest = 120021; quest <= 120024; ++quest) {
        EXPECT_EQ(Quest_Count(quest), 3) << quest;
    }

    driver->Tap("LevelUp_TouchToExit_Button");
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
    EXPECT_FALSE(LevelUp_Shown());
    EXPECT_EQ(Game().User_Level, 3);
}

TEST_F(GreetingChecks, ExactlyTheRequiredExperienceLevelsUpWithNothingLeft) {
    Attendance_Done();
    // The boundary case: the requirement is met by an equal amount, and 1000 - 1000 leaves 0.
    Game().User_EXP = 1000;
    OpenMainMenu();
    EXPECT_EQ(Game().User_Level, 2);
    EXPECT_FLOAT_EQ(Game().User_EXP, 0);
}

TEST_F(GreetingChecks, ALevelUpComesBeforeTheAttendanceWhichComesOnTheNextEntry) {
    // Attendance_Done is not called here, so the level-up and the attendance are both due on the
    // first entry.
    Game().User_EXP = 1000;
    OpenMainMenu();
    EXPECT_TRUE(LevelUp_Shown());
    EXPECT_FALSE(Shown(MainMenuNames::Attend_UI_Panel));
    driver->Tap("LevelUp_TouchToExit_Button");
    driver->WaitShown(MainMenuNames::Attend_UI_Panel, 3);
}

TEST_F(GreetingChecks, AttendanceCountsDaysOfTheMonthSevenTimesWithEachDaysReward) {
    // One menu entry on a date in 2026, with whether the panel shows and the count afterwards. The
    // repeated 1/5 is the same day entered twice. From 2/7 to 2/9 a day is missed, and the count
    // still goes from 3 to 4. On 2/13 the day is new, but all seven rewards are used up.
    struct Day {
        int month, day;
        bool shown;
        int count;
    };
    // The 5th of the next month is the same day of the month: nothing that day.
    const std::array<Day, 10> days{{{1, 5, true, 1},
                                    {1, 5, false, 1},
                                    {2, 5, false, 1},
                                    {2, 6, true, 2},
                                    {2, 7, true, 3},
                                    {2, 9, true, 4},
                                    {2, 10, true, 5},
                                    {2, 11, true, 6},
                                    {2, 12, true, 7},
                                    {2, 13, false, 7}}};
    // A copy taken before any reward, so the checks at the end compare against the starting
    // counts.
    const auto items = Game().User_Item_Count;
    const int coins = Game().User_Coin, gold = Game().User_Gold;
    SetDay(2026, days[0].month, days[0].day);
    OpenMainMenu();
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (i > 0) {
            SetDay(2026, days[i].month, days[i].day);
            Enter_Again();
        }
        EXPECT_EQ(Shown(MainMenuNames::Attend_UI_Panel), days[i].shown) << "entry " << i;
        EXPECT_EQ(Game().Attend_Date_Count, days[i].count) << "entry " << i;
        if (days[i].shown) {
            // The panel has to be closed before the next row, or the second 1/5 would still find
            // it shown.
            driver->Tap("OK_Button");
            WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 3);
        }
    }
    // The totals of all seven days are checked together. items[0] to items[2] are taken as the
    // Grenade, Shield and Quick_Reload slots, so these lines depend on that slot order.
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Grenade], items[0] + 3);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Shield], items[1] + 3);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Quick_Reload], items[2] + 3);
    EXPECT_EQ(Game().User_Coin, coins + 1000 + 3000);
    EXPECT_EQ(Game().User_Gold, gold + 50);
    EXPECT_EQ(CommittedInt("Attend_Date_Count"), 7);
}

}  // namespace
