// The level-up package screen over the shipped package tables: steps reached with and without the
// package owned, claims that pay once, the notice rule, tabs and the back key.
#include "RewardsFixture.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "mainmenu/LEVELUP_PACKAGE_Script.h"

namespace {

class LevelUpPackageTest : public RewardsFixture {
protected:
    LEVELUP_PACKAGE_Script* screen = nullptr;

    void OpenScreen() {
        // Tests set the player's level before calling this, because the cards are filled during
        // the initialisation with package 1. Card() reads through the pointer set here, so it must
        // not be called earlier.
        screen = Open<LEVELUP_PACKAGE_Script>(LEVELUP_PACKAGE_Script::Template_Path,
                                              LEVELUP_PACKAGE_Script::Template_Name);
        ASSERT_NE(screen, nullptr);
        screen->Package_UI_Init(LEVELUP_PACKAGE_TYPE::PACKAGE_1);
        driver->WaitFrames(1);
    }

    // Looks the step up by its number written as text in the three lists in turn. Step numbers
    // differ between packages (40001 in the first, 40101 in the second), so no package argument is
    // needed.
    LEVELUP_PACKAGE_LIST_ITEM_Script& Card(int step) {
        for (auto* cards :
             {&screen->Package_1_List_Item, &screen->Package_2_List_Item, &screen->Package_3_List_Item}) {
            // A step may be missing from a list, or its entry may refer to no object; both cases
            // move on to the next list, and the throw below then names the step.
            if (auto* card = cards->find(std::to_string(step)); card != nullptr && card->Get() != nullptr) {
                return *card->Get();
            }
        }
        throw std::runtime_error("no card of step " + std::to_string(step));
    }

    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        // An empty reference counts as not shown, and so does an object under an inactive parent.
        return object && object->activeInHierarchy();
    }
    bool ClaimShown(int step) { return Card(step).Reward_Button_Img->gameObject().activeInHierarchy(); }
};

// Package 1 pays 50 gold at level 2 (step 40001) and 50 at level 4 (step 40002).
TEST_F(LevelUpPackageTest, AStepReachedPaysOnlyOnceThePackageIsOwned) {
    // Pins the table value the test is built on: level 3 lies between this step's level 2 and the
    // next step's level 4, so one step is reached and the other is not.
    ASSERT_EQ(ALLDATA::LEVELUP_PACKAGE_DATA_1.at(40001).Package_Count, 2);
    Game().User_Level = 3;
    OpenScreen();
    const int gold = Game().User_Gold;

    // Reached while not owned: the button with its lock, and the notice, but no pay.
    EXPECT_TRUE(ClaimShown(40001));
    EXPECT_TRUE(Shown(Card(40001).Lock_Icon_OJ));
    EXPECT_FALSE(ClaimShown(40002)) << "level 4 is not reached";
    EXPECT_EQ(Card(40002).Progress_Count_Text->text, "3/4");
    EXPECT_TRUE(LEVELUP_PACKAGE_Script::Reward_Waiting());
    // The button is visible but locked, so the tap must leave both the gold and the claim mark as
    // they were.
    TapObject(Card(40001).Reward_Button_Img->gameObject());
    EXPECT_EQ(Game().User_Gold, gold);
    EXPECT_EQ(Game().LevelUp_Package_1_Class.find(40001)->Get_Check, 0);

    Game().LevelUp_Package_1_Buy_Check = 1;
    // The purchase is set directly in the game's data, and the cards are initialised again to show
    // it; the lock then goes.
    screen->Package_UI_Init(LEVELUP_PACKAGE_TYPE::PACKAGE_1);
    EXPECT_FALSE(Shown(Card(40001).Lock_Icon_OJ));
    TapObject(Card(40001).Reward_Button_Img->gameObject());
    EXPECT_EQ(Game().User_Gold, gold + 50);
    EXPECT_EQ(driver->TextOf("Current_Gold_Text"),
              Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, gold + 50));
    EXPECT_EQ(Game().LevelUp_Package_1_Class.find(40001)->Get_Check, 1);
    // The claim mark and the gold are both committed by the claim itself, with no separate save
    // call in the test.
    EXPECT_EQ(CommittedInt("LevelUp_Package_1_Get_Check_40001"), 1);
    EXPECT_EQ(CommittedInt("User_Gold"), gold + 50);
    EXPECT_FALSE(ClaimShown(40001));
    EXPECT_TRUE(Shown(Card(40001).Reward_Get_Img_OJ));

    // A second claim of the same step, or of a step not reached, pays nothing.
    screen->Reward_Button_Init(LEVELUP_PACKAGE_TYPE::PACKAGE_1, "40001");
    // Both claims call the method directly, since neither step shows a claim button now. The
    // refusal therefore has to come from the method: the first step is already claimed, and the
    // second needs level 4 while the player has 3.
    screen->Reward_Button_Init(LEVELUP_PACKAGE_TYPE::PACKAGE_1, "40002");
    EXPECT_EQ(Game().User_Gold, gold + 50);
}

TEST_F(LevelUpPackageTest, NoticeShowsForAnyReachedUnclaimedStepOwnedOrNot) {
    struct Case {
        int level;
        int package;
        bool claimed_first_steps;
        bool notice;
    };
    const Case cases[] = {
        {1, 0, false, false},
        {2, 0, false, true},
        {2, 1, true, false},
        {20, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Game().User_Level = c.level;
        for (int package = 1; package <= 3; ++package) {
            // All three packages are set in every case, because a single reached and unclaimed
            // step in any of them would raise the notice.
            for (auto& [key, step] : *Game().LevelUp_Package_Class(package)) {
                step.Get_Check = c.claimed_first_steps ? 1 : 0;
            }
        }
        // Asked without opening the screen: the answer comes from the game's data alone. At level
        // 1 no step is reached; at level 2 the first is, and the notice lasts until it is claimed.
        EXPECT_EQ(LEVELUP_PACKAGE_Script::Reward_Waiting(), c.notice);
    }
}

TEST_F(LevelUpPackageTest, TabsShowOnePackageAndTheBackKeyLeaves) {
    OpenScreen();
    // The screen opens on package 1, so starting with 2 and ending with 1 makes each tap a real
    // change.
    for (int package : {2, 3, 1}) {
        SCOPED_TRACE(package);
        driver->Tap("Package" + std::to_string(package) + "_Slot_Button");
        for (int other = 1; other <= 3; ++other) {
            // Checks all three lists and marks after each tap, so a tab that fails to hide the
            // previous one is caught.
            EXPECT_EQ(driver->IsShown("Package_" + std::to_string(other) + "_List"), other == package);
            EXPECT_EQ(driver->IsShown("Package_" + std::to_string(other) + "_Slot_Select"), other == package);
        }
        EXPECT_EQ(static_cast<int>(screen->LevelUp_Package_Now_Type), package);
    }
    EXPECT_EQ(screen->Package_2_List_Item.size(), ALLDATA::LEVELUP_PACKAGE_DATA_2.size());
    // A card's note uses the step number itself as its text index.
    EXPECT_EQ(Card(40101).Levelup_Package_Note_Text->text, Game().Text_Data(40101));

    // Not while a wait spinner is up.
    Game().Loading_Rotation_Panel_View();
    // The back key must do nothing to the screen while the spinner is up, so the panel is still
    // there afterwards.
    driver->Back();
    EXPECT_TRUE(driver->IsShown(CommonNames::LevelUp_Package_UI_Panel));
    Game().Loading_Rotation_Panel_Off();
    // Gives the spinner a frame to go before the key is pressed again.
    driver->WaitFrames(1);
    driver->Back();
    EXPECT_FALSE(driver->IsShown(CommonNames::LevelUp_Package_UI_Panel));
}

}  // namespace
