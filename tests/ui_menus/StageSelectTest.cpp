// The stage select panel over stored area records: what each card shows, paging round the opened
// areas, which cards start a stage, the back key and the one-time review request.
#include "MenuFixture.h"

#include "common/Tutorial_Panel_Base.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/TUTORIAL_INDEX.h"

#include <algorithm>

namespace {

using StageSelectTest = MenuFixture;

// The last argument of Area_Data_Save is the stage's record: 5, 3 and 1 come out as ranks S, B and
// D, and 0 means open but not yet cleared. A stage with no record counts as locked, which is why
// stages 5 to 20 need no setup here.
TEST_F(StageSelectTest, CardsShowTheirLockCoinsOrRank) {
    // Stages 1 to 3 cleared with S, B and D; stage 4 open; the rest of area 1 locked.
    Game().Area_Data_Save(1, 1, 5);
    Game().Area_Data_Save(1, 2, 3);
    Game().Area_Data_Save(1, 3, 1);
    Game().Area_Data_Save(1, 4, 0);
    OpenStageSelect();

    EXPECT_EQ(driver->TextOf("Area_Name_Text"), "AREA 1");
    EXPECT_EQ(Sprite("Area_Name_Img"), "area_1");
    EXPECT_FALSE(driver->IsShown("Up_Move_Img")) << "one area: no paging";
    EXPECT_FALSE(driver->IsShown("Down_Move_Img"));

    // k is the card's index from 0, so the title shows k + 1.
    struct Case {
        int k;
        const char* rank;   // null: no rank shown
        const char* coins;  // null: no coin shown
        bool locked;
        const char* picture;
    };
    // Five cards in a row share a picture, numbered k / 5 + 1: card 4 still has stage_1, card 5
    // starts stage_2 and card 19 has stage_4. The rows sit on both sides of that first change and
    // on the last card.
    const Case cases[] = {
        {0, "stagerank_s", nullptr, false, "stage_1"},
        {1, "stagerank_b", nullptr, false, "stage_1"},
        {2, "stagerank_d", nullptr, false, "stage_1"},
        // 400 x 1 + 20 x 3 + 100, that is 20 x 4 + 480.
        {3, nullptr, "X 560", false, "stage_1"},
        {4, nullptr, nullptr, true, "stage_1"},
        {5, nullptr, nullptr, true, "stage_2"},
        {19, nullptr, nullptr, true, "stage_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(driver->TextOf(Card(c.k, "Stage_Title_Text")), "STAGE " + std::to_string(c.k + 1));
        EXPECT_EQ(Sprite(Card(c.k, "Stage_BG_Img")), c.picture);
        EXPECT_EQ(driver->IsShown(Card(c.k, "Stage_Rank_Img")), c.rank != nullptr);
        // A null rank names no sprite to compare with, so such a card is only checked for hiding
        // its rank image.
        if (c.rank != nullptr) {
            EXPECT_EQ(Sprite(Card(c.k, "Stage_Rank_Img")), c.rank);
        }
        EXPECT_EQ(driver->IsShown(Card(c.k, "Stage_Coin_Img")), c.coins != nullptr);
        EXPECT_EQ(driver->TextOf(Card(c.k, "Stage_Coin_Text")), c.coins != nullptr ? c.coins : "");
        EXPECT_EQ(driver->IsShown(Card(c.k, "Stage_Lock_Img")), c.locked);
    }
}

TEST_F(StageSelectTest, AreasNumberTheirStagesAndRepeatPicturesAndMaps) {
    OpenAreas(9);
    STAGE_SELECT_UI_Script& select = OpenStageSelect();
    EXPECT_EQ(select.Now_Area_Index, 9) << "opens on the highest opened area";
    EXPECT_TRUE(driver->IsShown("Up_Move_Img"));
    // Stage 161 (area 9, stage 1) replays stage 1's content, on its map.
    EXPECT_EQ(driver->TextOf(Card(0, "Stage_Title_Text")), "STAGE 161");
    EXPECT_EQ(Sprite(Card(0, "Stage_BG_Img")), "stage_1");
    // The reward follows the real stage number, not the replayed one: 400 x 9 + 20 x 0 + 100 =
    // 3700, the same as 20 x 161 + 480.
    EXPECT_EQ(driver->TextOf(Card(0, "Stage_Coin_Text")), "X 3700");

    select.Stage_Select_UI_Init(2);
    // Stage 7 of area 2 is stage 27: 400 x 2 + 20 x 6 + 100 = 20 x 27 + 480.
    EXPECT_EQ(driver->TextOf(Card(6, "Stage_Title_Text")), "STAGE 27");
    EXPECT_EQ(driver->IsShown(Card(6, "Stage_Lock_Img")), true);
    // The area counts from 1 but the card from 0, so stage 7 is passed as 6. The reward is
    // computed even though the card is locked and shows no coins.
    EXPECT_EQ(STAGE_SELECT_UI_Script::Coin_Reward(2, 6), 1020);
    // Area pictures repeat every four areas, as (area - 1) % 4 + 1: area 5 gives 1, area 8 gives 4
    // and area 3 keeps 3.
    for (const auto& [area, picture] : {std::pair{5, "area_1"}, {8, "area_4"}, {3, "area_3"}}) {
        select.Stage_Select_UI_Init(area);
        EXPECT_EQ(Sprite("Area_Name_Img"), picture) << area;
        EXPECT_EQ(driver->TextOf("Area_Name_Text"), "AREA " + std::to_string(area));
    }
}

TEST_F(StageSelectTest, PagingWrapsRoundTheOpenedAreas) {
    OpenAreas(3);
    STAGE_SELECT_UI_Script& select = OpenStageSelect();
    ASSERT_EQ(select.Now_Area_Index, 3);
    // Each step starts from the area the one before it reached, so the order matters. Down raises
    // the number and wraps from 3 to 1; up lowers it and wraps from 1 to 3.
    const std::pair<const char*, int> steps[] = {{"Down_Move_Img", 1},
                                                 {"Up_Move_Img", 3},
                                                 {"Up_Move_Img", 2},
                                                 {"Down_Move_Img", 3},
                                                 {"Down_Move_Img", 1}};
    for (const auto& [button, area] : steps) {
        driver->Tap(button);
        EXPECT_EQ(select.Now_Area_Index, area) << button;
        EXPECT_EQ(driver->TextOf("Area_Name_Text"), "AREA " + std::to_string(area));
        // An area holds 20 stages, so area 3 must start at (3 - 1) * 20 + 1 = 41.
        EXPECT_EQ(driver->TextOf(Card(0, "Stage_Title_Text")),
                  "STAGE " + std::to_string((area - 1) * 20 + 1));
    }
}

TEST_F(StageSelectTest, OnlyAnOpenCardStartsItsStage) {
    OpenAreas(2);
    // This gives stage 2 a cleared record and leaves stage 3, card 2, without one, so area 1
    // offers both a card to replay and a locked one.
    Game().Area_Data_Save(1, 2, 4);
    STAGE_SELECT_UI_Script& select = OpenStageSelect();
    // The panel opens on the highest opened area, here 2, so the test has to switch to area 1
    // itself.
    select.Stage_Select_UI_Init(1);
    driver->WaitFrames(1);

    driver->Tap(Card(2, "Stage_Card_Img"));
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Stage_Select_Panel)) << "a locked card starts nothing";
    // The index is still 0, so the locked card did not even record a selection.
    EXPECT_EQ(Game().Select_Stage_Index, 0);

    // A cleared card plays again; an open one of the next area starts its first stage.
    for (const auto& [area, k, stage] : {std::tuple{1, 1, 2}, {2, 0, 21}}) {
        // Starting a stage hides the panel, so each pass opens it again before choosing its area.
        OpenStageSelect().Stage_Select_UI_Init(area);
        driver->WaitFrames(1);
        driver->Tap(Card(k, "Stage_Card_Img"));
        EXPECT_FALSE(driver->IsShown(MainMenuNames::Stage_Select_Panel));
        EXPECT_EQ(Game().Select_Area_Index, area);
        // Stage numbers run on across areas: area 2, card 0 is (2 - 1) * 20 + 0 + 1 = 21.
        EXPECT_EQ(Game().Select_Stage_Index, stage);
    }
}

TEST_F(StageSelectTest, BackKeyLeavesUnlessATutorialPageIsOpen) {
    OpenStageSelect();
    Game().Tutorial_Check.fill(0);
    Game().Tutorial_Checking(static_cast<int>(TUTORIAL_INDEX::INDEX_2));
    // With no page up, the first back press would leave the panel and the check after it would say
    // nothing about the tutorial, so the test stops here.
    ASSERT_GE(Game().Tutorial_UI_Script->Shown_Page(), 0);
    driver->Back();
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Stage_Select_Panel)) << "the back key is the tutorial page's";
    Game().Tutorial_UI_Script->Panel_View(0);

    driver->Back();
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Stage_Select_Panel));
}

TEST_F(StageSelectTest, ReviewIsAskedOnceAfterStageTenAndYesOpensTheStorePage) {
    OpenStageSelect();
    EXPECT_EQ(driver->Find(MainMenuNames::Review_Popup_Panel), nullptr) << "stage 11 is still locked";

    // A record of 0 is enough: stage 11 only has to be open, not cleared. The request appears when
    // the panel is next opened, not on saving.
    Game().Area_Data_Save(1, 11, 0);
    OpenStageSelect();
    ASSERT_TRUE(driver->IsShown(MainMenuNames::Review_Popup_Panel));
    EXPECT_EQ(Game().Review_Popup_Check, 1);
    // The flag must be in the committed data while the pop-up is still unanswered, not only in
    // memory.
    EXPECT_EQ(CommittedInt("Review_Popup_Check"), 1) << "asked for good, even if the game stops now";
    // The back key answers the pop-up, not the panel under it.
    driver->Back();
    driver->WaitFrames(1);
    EXPECT_EQ(driver->Find(MainMenuNames::Review_Popup_Panel), nullptr);
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Stage_Select_Panel));
    OpenStageSelect();
    EXPECT_EQ(driver->Find(MainMenuNames::Review_Popup_Panel), nullptr) << "never asked twice";
    EXPECT_TRUE(device.Calls().empty() ||
                std::none_of(device.Calls().begin(), device.Calls().end(),
                             [](const std::string& call) { return call.rfind("OpenURL", 0) == 0; }));

    // On another profile, yes opens the store page.
    Game().Review_Popup_Check = 0;
    // Stage 11 is still open from above, so clearing the flag alone brings the request back.
    OpenStageSelect();
    driver->Tap("Yes_Button");
    // Calling back() on an empty list is undefined, so the test must stop here if no call was
    // made.
    ASSERT_FALSE(device.Calls().empty());
    EXPECT_EQ(device.Calls().back(), "OpenURL " + Game().Store_Review_URL);
    // The comparison above uses the same field on both sides and would pass with any address, so
    // the app's id is checked separately.
    EXPECT_NE(Game().Store_Review_URL.find("id=com.quenlar.hollowrush"), std::string::npos);
    driver->WaitFrames(1);
    EXPECT_EQ(driver->Find(MainMenuNames::Review_Popup_Panel), nullptr);
}

}  // namespace
