// The daily quests' reset when the quest records load: by the day of the month only, and never
// while the game keeps running.
#include "RewardsFixture.h"

#include "common/ALLDATA.h"

namespace {

using DailyResetTest = RewardsFixture;

// A failed assertion in this helper returns from the helper only. The calling test is marked as
// failed but runs on with the clock unchanged.
void SetDate(platform::FixedClock& clock, int year, int month, int day, int hour) {
    platform::LocalDateTime local;
    local.year = year, local.month = month, local.day = day, local.hour = hour;
    ASSERT_TRUE(clock.SetLocal(local));
}

TEST_F(DailyResetTest, DailyQuestsStartAgainOnAnotherDayOfTheMonthAtLoad) {
    struct Case {
        int month, day;
        bool reset;
    };
    // The quests were counted on 5 March; each case is a later launch.
    const Case cases[] = {{3, 5, false}, {3, 6, true}, {4, 5, false}, {4, 4, true}};
    // Only the day number decides. 4/5 is a month later yet keeps the counts, because 5 equals 5,
    // while 4/4 resets them, because 4 differs from 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // Going back to 5 March and loading gives each case the same starting day, whatever date
        // the case before it left behind.
        SetDate(clock, 2027, 3, 5, 10);
        Game().Mission_Daily_Data_Load();
        for (auto& [index, record] : Game().Quest_Daily_Class) {
            // Every quest is filled to its table count and marked as received, so a reset has to
            // show in both fields.
            record.Count = ALLDATA::MAKE_QUEST_DATA.at(index).Count;
            record.Get_Check = 1;
        }
        Game().Quest_Repeat_Class.find(110000)->Count = 3;
        Game().Mission_Daily_Data_Save();
        Game().Mission_Repeat_Data_Save();

        SetDate(clock, 2027, c.month, c.day, 8);
        Game().Mission_Daily_Data_Load();
        Game().Mission_Repeat_Data_Load();
        for (const auto& [index, record] : Game().Quest_Daily_Class) {
            SCOPED_TRACE(index);
            EXPECT_EQ(record.Count, c.reset ? 0 : ALLDATA::MAKE_QUEST_DATA.at(index).Count);
            EXPECT_EQ(record.Get_Check, c.reset ? 0 : 1);
            // The store must agree with the record, so a reset made while loading is also written
            // back, not just kept in memory.
            EXPECT_EQ(CommittedInt("Mission_Daily_" + std::to_string(index)), record.Count);
        }
        EXPECT_EQ(Game().Quest_Repeat_Class.find(110000)->Count, 3) << "repeat quests never reset";
    }
}

TEST_F(DailyResetTest, MidnightWhileRunningResetsNothing) {
    SetDate(clock, 2027, 3, 5, 23);
    Game().Mission_Daily_Data_Load();
    Game().Quest_Count_Check(100006, 10, true);
    SetDate(clock, 2027, 3, 6, 0);
    Game().Quest_Count_Check(100006, 5, true);
    // 10 counted before midnight and 5 after it make 15: no load runs between the two, so the new
    // date alone clears nothing.
    EXPECT_EQ(Game().Quest_Daily_Class.find(100006)->Count, 15);
    EXPECT_EQ(CommittedInt("Mission_Daily_100006"), 15);
}

}  // namespace
