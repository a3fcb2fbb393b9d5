// The reward templates hold what their scripts look up: every button reports a name its panel
// acts on, every label is worded in every language, and every reference is filled.
#include "RewardsFixture.h"

#include "common/ALLDATA.h"
#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/LANGUAGE_Script.h"
#include "engine/core/Resources.h"
#include "mainmenu/ATTEND_UI_Script.h"
#include "mainmenu/LEVELUP_PACKAGE_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/QUEST_UI_Script.h"

#include <functional>
#include <set>

namespace {

// Makes each reward template on its own and walks its object tree, without playing the panel. One
// table pairs a template's path with the button names its root must answer to; the first two tests
// loop over the whole table, and the third picks entries by position to check the references of
// each script. A renamed button, a missing text or an unfilled reference therefore fails here
// under the template's name or the script's own check, before a panel is played.
class RewardTemplatesTest : public RewardsFixture {
protected:
    struct Template {
        std::string path;
        // The names the template's buttons report to the template's own root.
        std::set<std::string> handled;
    };

    // The order is part of the contract: the reference test takes quest panel, quest card,
    // attendance, package panel and package step as entries 0 to 4. Add a new template at the end,
    // or change those indexes as well.
    static std::vector<Template> Templates() {
        const std::string folder = "0_MainMenu_Prefab/";
        return {
            {folder + MainMenuNames::Quest_UI_Panel,
             {"Back_Button", "Daily_Slot_Button", "Repeat_Slot_Button", "Achievement_Slot_Button",
              "Receive_All_Button", "Receiveall_Exit_Button"}},
            {folder + "Quest_List_Item", {"Reward_Button", "Ad_Reward_Button"}},
            {folder + MainMenuNames::Attend_UI_Panel, {"OK_Button"}},
            {folder + CommonNames::LevelUp_Package_UI_Panel,
             {"Back_Button", "Package1_Slot_Button", "Package2_Slot_Button", "Package3_Slot_Button"}},
            {folder + "LevelUp_Package_List_Item", {"Reward_Button"}},
        };
    }

    engine::GameObject* Make(const std::string& path) {
        // The template goes under the canvas, so the canvas must exist already; the fixture waits
        // for it in SetUp. Copies are not destroyed between templates and stand side by side until
        // the test ends.
        return engine::Resources::Instantiate(path, &driver->Find(CommonNames::Canvas)->transform());
    }

    // Visits the object itself first and then its children, depth first, so the root is visited
    // too and a visitor that does not want it must skip it.
    static void Walk(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
        visit(object);
        for (engine::Transform* child : object.transform().GetChildren()) {
            Walk(child->gameObject(), visit);
        }
    }
};

TEST_F(RewardTemplatesTest, EveryButtonReportsANameItsPanelActsOn) {
    for (const Template& t : Templates()) {
        SCOPED_TRACE(t.path);
        engine::GameObject* root = Make(t.path);
        ASSERT_NE(root, nullptr);
        std::set<std::string> reported;
        Walk(*root, [&](engine::GameObject& object) {
            auto* relay = object.GetComponent<Button_Script>();
            // A card's own button is pointed at its panel when the panel makes the card.
            if (relay == nullptr || &object == root) {
                return;
            }
            // A press is handed to Target_Panel, so a relay pointing anywhere but the template's
            // own root would never reach the script that knows the name.
            EXPECT_EQ(relay->Target_Panel.Get(), root) << object.name();
            reported.insert(object.name());
        });
        // Equality works in both directions: a button missing from the template fails, and so does
        // one whose name is not in the list. Buttons of the same name count once, because the
        // names are gathered in a set.
        EXPECT_EQ(reported, t.handled);
    }
}

TEST_F(RewardTemplatesTest, EveryLabelIsWordedInEveryLanguage) {
    for (const Template& t : Templates()) {
        SCOPED_TRACE(t.path);
        int labels = 0;
        Walk(*Make(t.path), [&](engine::GameObject& object) {
            auto* wording = object.GetComponent<LANGUAGE_Script>();
            if (wording == nullptr) {
                return;
            }
            // Counted so that a template in which no label is found fails at the end instead of
            // passing with nothing checked.
            ++labels;
            for (int language = 0; language < ALLDATA::Language_Count; ++language) {
                const auto& table = ALLDATA::TEXT_DATA[language];
                // The table is tested before the lookup, because searching an absent one would be
                // undefined. A failed ASSERT leaves only this visit, and the walk goes on with the
                // next object.
                ASSERT_TRUE(table.has_value()) << ALLDATA::Language_Kind[language];
                auto text = table->find(wording->Text_Index);
                ASSERT_NE(text, table->end()) << object.name() << " " << wording->Text_Index << " in "
                                              << ALLDATA::Language_Kind[language];
                // An entry can exist and still hold no words, which would leave the label blank in
                // that language.
                EXPECT_FALSE(text->second.Text_Data.empty()) << object.name();
            }
        });
        EXPECT_GT(labels, 0);
    }
}

TEST_F(RewardTemplatesTest, EveryReferenceOfTheScriptsIsFilled) {
    // Nothing has initialised the panel at this point, so a reference that reads as filled was
    // filled by making the template, not by opening the page.
    auto* quest = Make(Templates()[0].path)->GetComponent<QUEST_UI_Script>();
    ASSERT_NE(quest, nullptr);
    for (bool filled :
         {bool(quest->Daily_Slot_Select), bool(quest->Repeat_Slot_Select),
          bool(quest->Achievement_Slot_Select), bool(quest->Daily_List), bool(quest->Repeat_List),
          bool(quest->Achievement_List), bool(quest->Daily_List_Content), bool(quest->Repeat_List_Content),
          bool(quest->Achievement_List_Content), bool(quest->Receiveall_Button_OJ),
          bool(quest->Receiveall_Panel_OJ)}) {
        EXPECT_TRUE(filled);
    }
    // The collective claim's result has one text and one row object per reward type, and both have
    // to be there for each index.
    for (int row = 0; row < QUEST_UI_Script::Reward_Type_Count; ++row) {
        EXPECT_TRUE(quest->Receiveall_Panel_Text[row]) << row;
        EXPECT_TRUE(quest->Receiveall_List_OJ[row]) << row;
    }
    auto* card = Make(Templates()[1].path)->GetComponent<QUEST_LIST_ITEM_Script>();
    ASSERT_NE(card, nullptr);
    // The ad button's parts are checked on the card template itself, although only daily quests
    // offer the bonus, because one template serves all three kinds.
    for (bool filled :
         {bool(card->Quest_Note_Text), bool(card->Progress_Gauge_Now_Img), bool(card->Progress_Count_Text),
          bool(card->Reward_Type_Img), bool(card->Reward_Button_Img), bool(card->Reward_Get_Img_OJ),
          bool(card->Reward_Note_Text), bool(card->Ad_Reward_Button_OJ), bool(card->Ad_Reward_Type_Img),
          bool(card->Ad_Reward_Note_Text), bool(card->Card_Select_Img), bool(card->Button_Event_Script)}) {
        EXPECT_TRUE(filled);
    }
    auto* attend = Make(Templates()[2].path)->GetComponent<ATTEND_UI_Script>();
    ASSERT_NE(attend, nullptr);
    for (int day = 0; day < ATTEND_UI_Script::Day_Count; ++day) {
        // Each day needs all three of its references; the number printed on failure is the index,
        // so 0 is the first day.
        EXPECT_TRUE(attend->List_Day_Ani[day] && attend->List_Day_Check_Img[day] &&
                    attend->List_Day_Received_Img[day])
            << day;
    }
    auto* package = Make(Templates()[3].path)->GetComponent<LEVELUP_PACKAGE_Script>();
    ASSERT_NE(package, nullptr);
    for (bool filled : {bool(package->Package_1_Slot_Select), bool(package->Package_2_Slot_Select),
                        bool(package->Package_3_Slot_Select), bool(package->Package_1_List),
                        bool(package->Package_2_List), bool(package->Package_3_List),
                        bool(package->Package_1_List_Content), bool(package->Package_2_List_Content),
                        bool(package->Package_3_List_Content), bool(package->Current_Gold_Text)}) {
        EXPECT_TRUE(filled);
    }
    auto* step = Make(Templates()[4].path)->GetComponent<LEVELUP_PACKAGE_LIST_ITEM_Script>();
    ASSERT_NE(step, nullptr);
    // The lock icon and the claimed mark are both required here, although a single step need not
    // show either.
    for (bool filled : {bool(step->Levelup_Package_Note_Text), bool(step->Progress_Gauge_Now_Img),
                        bool(step->Progress_Count_Text), bool(step->Reward_Button_Img),
                        bool(step->Reward_Get_Img_OJ), bool(step->Lock_Icon_OJ), bool(step->Reward_Note_Text),
                        bool(step->Card_Select_Img), bool(step->Button_Event_Script)}) {
        EXPECT_TRUE(filled);
    }
}

}  // namespace
