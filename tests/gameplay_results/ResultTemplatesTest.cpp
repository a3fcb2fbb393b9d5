// The game-over and result templates: every object the panels refer to is there, and the buttons
// report to their panel.
#include "ResultsFixture.h"

#include "common/Button_Script.h"

#include <vector>

namespace {

class ResultTemplatesTest : public ResultsFixture {};

// Collects the names of the buttons below the panel whose relay targets this very object; a relay
// aimed at another panel, or at none, is left out. Passing true includes inactive children, which
// matters because mode panels can be hidden. Names may repeat, since the panel has a reward button
// for each mode.
std::vector<std::string> ButtonsReportingTo(engine::GameObject& panel) {
    std::vector<std::string> names;
    for (Button_Script* relay : panel.GetComponentsInChildren<Button_Script>(true)) {
        if (relay->Target_Panel.Get() == &panel) {
            names.push_back(relay->gameObject().name());
        }
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(ResultTemplatesTest, TheGameOverPanelHasEveryReferenceAndButton) {
    // The fixture's SetUp has already registered the templates, so the panel can be built without
    // starting a game. This checks the template's own wiring, before any controller has touched
    // it.
    engine::GameObject* panel = engine::Resources::Instantiate(content::kGameOverPanelTemplate);
    ASSERT_NE(panel, nullptr);
    auto* script = panel->GetComponent<GAMEOVER_Panel_Script>();
    ASSERT_NE(script, nullptr);
    // The script reaches these objects through references rather than by name, so a renamed or
    // dropped object in the template shows up here as an empty reference.
    EXPECT_TRUE(script->Continue_Button_OJ && script->Continue_Price_Text && script->GameOver_Text_OJ &&
                script->Survival_GameOver_Text_OJ && script->Survival_Wave_Text &&
                script->Survival_Score_Text && script->Ad_Revive_Button_OJ);
    // A button can exist and look right yet do nothing if its relay has no target, so the check
    // goes through the relays and not through the object names alone.
    const std::vector<std::string> buttons = ButtonsReportingTo(*panel);
    for (const char* name : {"Continue_Button", "Ad_Revive_Button", "Exit_Button"}) {
        EXPECT_TRUE(Has(buttons, name)) << name;
    }
}

TEST_F(ResultTemplatesTest, TheResultPanelHasEveryReferenceAndButton) {
    engine::GameObject* panel = engine::Resources::Instantiate(content::kResultPanelTemplate);
    ASSERT_NE(panel, nullptr);
    auto* script = panel->GetComponent<RESULT_Panel_Script>();
    ASSERT_NE(script, nullptr);
    const engine::Ref<engine::GameObject> objects[] = {
        script->Stage_Mode,
        script->Survival_Mode,
        script->Bonus_Mode,
        script->Trial_Mode,
        script->AD_Stage_Reward_Button_OJ,
        script->AD_Survival_Reward_Button_OJ,
        script->AD_Bouns_Reward_Button_OJ,
        script->AD_Trial_Reward_Button_OJ,
        script->AD_Stage_Reward_Disable_OJ,
        script->AD_Survival_Reward_Disable_OJ,
        script->AD_Bouns_Reward_Disable_OJ,
        script->AD_Trial_Reward_Disable_OJ,
        script->Stage_Mode_MainMenu_Button_OJ,
        script->Stage_Mode_Select_Stage_Button_OJ,
        script->Stage_Mode_Next_Stage_Button_OJ,
        script->Survival_NewRecord_OJ,
        script->Bonus_Mode_Ok_Icon,
        script->Survival_Mode_Ok_Icon,
    };
    // The number in a failure message is the position in the list above, counted from 0: 4 is the
    // stage reward button and 17 the survival icon. New entries shift the numbers behind them.
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        EXPECT_TRUE(objects[i]) << "object reference " << i;
    }
    // The three single texts come first, so numbers 0 to 2 in a failure message mean these, and
    // the stage, survival, bonus and trial figures follow in that order.
    std::vector<engine::Ref<engine::Text>> texts = {
        script->Bonus_Clear_Count_Text, script->Survival_Clear_Count_Text, script->Now_Clear_Stage_Text};
    texts.insert(texts.end(), script->Stage_Count_Text.begin(), script->Stage_Count_Text.end());
    texts.insert(texts.end(), script->Survival_Count_Text.begin(), script->Survival_Count_Text.end());
    texts.insert(texts.end(), script->Bonus_Count_Text.begin(), script->Bonus_Count_Text.end());
    texts.insert(texts.end(), script->Trial_Count_Text.begin(), script->Trial_Count_Text.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i]) << "text reference " << i;
    }
    // Each mode panel carries its own reward button and the overlay over it.
    const std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>> rewards[] = {
        {script->AD_Stage_Reward_Button_OJ, script->Stage_Mode},
        {script->AD_Survival_Reward_Button_OJ, script->Survival_Mode},
        {script->AD_Bouns_Reward_Button_OJ, script->Bonus_Mode},
        {script->AD_Trial_Reward_Button_OJ, script->Trial_Mode},
    };
    for (const auto& [button, mode] : rewards) {
        // Both references are dereferenced on the next line, so an empty one has to end the test
        // here.
        ASSERT_TRUE(button && mode);
        // Compares the direct parent, not just any ancestor. Sitting right under its mode panel,
        // the button appears and disappears together with it.
        EXPECT_EQ(button->transform().parent(), &mode->transform());
    }
    const std::vector<std::string> buttons = ButtonsReportingTo(*panel);
    // AD_Reward_Button is looked up once by name, so one wired reward button satisfies the list;
    // the four separate references are covered above.
    for (const char* name :
         {"TouchToExit_Button", "Mainmenu", "Stageselect", "Nextstage", "Again", "AD_Reward_Button"}) {
        EXPECT_TRUE(Has(buttons, name)) << name;
    }
}

}  // namespace
