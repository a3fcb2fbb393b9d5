// The attendance calendar: which slot is today's and zooms, which are received, and its OK button.
#include "RewardsFixture.h"

#include "mainmenu/ATTEND_UI_Script.h"
#include "mainmenu/MainMenuNames.h"

namespace {

using AttendPanelTest = RewardsFixture;

TEST_F(AttendPanelTest, TodaysSlotZoomsAndEarlierDaysShowAsReceived) {
    auto* panel = Open<ATTEND_UI_Script>(ATTEND_UI_Script::Template_Path, ATTEND_UI_Script::Template_Name);
    ASSERT_NE(panel, nullptr);
    // The days taken before today; the panel is reused from one day to the next.
    for (int taken : {0, 2, 6}) {
        SCOPED_TRACE(taken);
        Game().Attend_Date_Count = taken;
        panel->Attend_UI_Init();
        driver->WaitSeconds(0.25f);
        for (int day = 0; day < ATTEND_UI_Script::Day_Count; ++day) {
            SCOPED_TRACE(day);
            EXPECT_EQ(panel->List_Day_Ani[day]->isPlaying(), day == taken);
            EXPECT_EQ(panel->List_Day_Check_Img[day]->activeInHierarchy(), day == taken);
            EXPECT_EQ(panel->List_Day_Received_Img[day]->activeInHierarchy(), day < taken);
            const float scale = panel->List_Day_Ani[day]->transform().localScale().x;
            if (day == taken) {
                EXPECT_GT(scale, 1.0f) << "today's slot swells";
            } else {
                EXPECT_FLOAT_EQ(scale, 1.0f);
            }
        }
    }
    Game().Attend_Data_Check = true;
    driver->Tap("OK_Button");
    EXPECT_FALSE(Game().Attend_Data_Check);
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Attend_UI_Panel));
}

}  // namespace
