// The tutorial template holds what its script looks up: every page and button, wording in every
// language, and touches taken only where the page means to take them.
#include "TutorialFixture.h"

#include "common/ALLDATA.h"
#include "common/Button_Script.h"
#include "common/LANGUAGE_Script.h"
#include "content/mainmenu/TutorialTemplates.h"
#include "engine/core/Resources.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <set>

namespace {

// Builds the tutorial panel straight from its template on a HUD canvas and inspects the resulting
// object tree, without offering a page or sending a touch. SetUp starts the whole game through the
// base fixture, then stores the panel's script, which every test here starts from. The tests
// follow the script's own page and button references, or search below an object with Walk. Because
// no page has been opened, they see the template's initial state.
class TutorialTemplateTest : public TutorialFixture {
protected:
    engine::GameObject* canvas = nullptr;
    TUTORIAL_UI_Script* script = nullptr;

    void SetUp() override {
        TutorialFixture::SetUp();
        canvas = content::BuildHudCanvas();
        engine::GameObject* made =
            engine::Resources::Instantiate(content::kTutorialPanelTemplate, &canvas->transform());
        // A fatal assertion in SetUp keeps the test body from running, so the tests can use script
        // without checking it for null.
        ASSERT_NE(made, nullptr);
        script = made->GetComponent<TUTORIAL_UI_Script>();
        ASSERT_NE(script, nullptr);
    }

    // Calls visit on the object itself and then on its descendants, depth first. It does not look
    // at activeSelf, which matters because the pages start closed and their buttons and labels
    // must still be found.
    static void Walk(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
        visit(object);
        for (engine::Transform* child : object.transform().GetChildren()) {
            Walk(child->gameObject(), visit);
        }
    }
};

TEST_F(TutorialTemplateTest, EveryPageAndEveryButtonOfTheScriptIsThere) {
    // The index is the page number that Shown_Page uses, one less than the number in the member's
    // name: pages[4] is Panel_OJ_5 and pages[9] is Panel_OJ_10.
    const std::array<engine::GameObject*, 10> pages = {script->Panel_OJ_1.Get(), script->Panel_OJ_2.Get(),
                                                       script->Panel_OJ_3.Get(), script->Panel_OJ_4.Get(),
                                                       script->Panel_OJ_5.Get(), script->Panel_OJ_6.Get(),
                                                       script->Panel_OJ_7.Get(), script->Panel_OJ_8.Get(),
                                                       script->Panel_OJ_9.Get(), script->Panel_OJ_10.Get()};
    for (int page = 0; page < 10; ++page) {
        ASSERT_NE(pages[page], nullptr) << page;
        EXPECT_FALSE(pages[page]->activeSelf()) << "pages open only when offered: " << page;
    }
    // These three references are dereferenced below, so an unset one has to end the test here.
    ASSERT_TRUE(script->Panel_OJ_5_OK_Button_OJ);
    ASSERT_TRUE(script->Panel_OJ_10_OK_Button_OJ);
    ASSERT_TRUE(script->Tutorial_Quit_Panel_OJ);
    EXPECT_EQ(script->Panel_OJ_5_OK_Button_OJ->name(), "Tuto_Note_OK_Button");
    // The parent matters as well as the name: under another page, the button would open and close
    // with the wrong one.
    EXPECT_EQ(script->Panel_OJ_5_OK_Button_OJ->transform().parent(), &pages[4]->transform());
    EXPECT_EQ(script->Panel_OJ_10_OK_Button_OJ->name(), "Tuto_TouchToContinue_Button");
    EXPECT_EQ(script->Panel_OJ_10_OK_Button_OJ->transform().parent(), &pages[9]->transform());
    EXPECT_FALSE(script->Tutorial_Quit_Panel_OJ->activeSelf());

    // Every button reports to the panel, and every name the script acts on has its button.
    std::set<std::string> reported;
    Walk(script->gameObject(), [&](engine::GameObject& object) {
        if (auto* relay = object.GetComponent<Button_Script>()) {
            // The relay must point at the panel that this instance created, so the address is
            // compared rather than a name.
            EXPECT_EQ(relay->Target_Panel.Get(), &script->gameObject()) << object.name();
            EXPECT_NE(object.GetComponent<engine::Button>(), nullptr) << object.name();
            reported.insert(object.name());
        }
    });
    const std::set<std::string> handled = {"Tuto_Stage_Button",
                                           "Tuto_Stage_Card_Img",
                                           "Tuto_Note_OK_Button",
                                           "Tuto_Back_Button",
                                           "Tuto_Gear",
                                           "Tuto_Upgradebuy_Button",
                                           "Tuto_Change_Button_0",
                                           "Tuto_Change_Button_1",
                                           "Tuto_TouchToContinue_Button",
                                           "Tuto_OK_Button",
                                           "Tuto_Exit_Button"};
    // Comparing whole sets fails in both directions, for a button that is gone and for a new one
    // that is not listed above. A name found on two objects counts once.
    EXPECT_EQ(reported, handled);
}

TEST_F(TutorialTemplateTest, EveryLabelIsWordedInEveryLanguage) {
    int labels = 0;
    Walk(script->gameObject(), [&](engine::GameObject& object) {
        auto* wording = object.GetComponent<LANGUAGE_Script>();
        if (wording == nullptr) {
            return;
        }
        ++labels;
        for (int language = 0; language < ALLDATA::Language_Count; ++language) {
            const auto& table = ALLDATA::TEXT_DATA[language];
            // Inside the lambda a fatal assertion leaves only this visit, not the test. It still
            // protects the lookup below from an empty table, and Walk goes on to the next label.
            ASSERT_TRUE(table.has_value()) << ALLDATA::Language_Kind[language];
            auto text = table->find(wording->Text_Index);
            ASSERT_NE(text, table->end())
                << object.name() << " " << wording->Text_Index << " in " << ALLDATA::Language_Kind[language];
            EXPECT_FALSE(text->second.Text_Data.empty()) << object.name();
        }
    });
    // Without a lower bound the test would pass on a template with no wording components, since
    // the visit returns early for each object that lacks one.
    EXPECT_GT(labels, 10);
}

// The in-game pages leave every touch to the HUD but the note's OK button; the menu pages take every
// touch so that only their own buttons act.
TEST_F(TutorialTemplateTest, OnlyTheInGameOkButtonTakesTouchesOverTheStage) {
    const std::array<engine::GameObject*, 3> gamePages = {script->Panel_OJ_3.Get(), script->Panel_OJ_4.Get(),
                                                          script->Panel_OJ_5.Get()};
    for (engine::GameObject* page : gamePages) {
        Walk(*page, [&](engine::GameObject& object) {
            // An object can carry several graphics, and a single one with raycastTarget set is
            // enough to take a touch meant for aiming or firing, so each is checked.
            for (auto* graphic : object.GetComponents<engine::Graphic>()) {
                if (graphic->raycastTarget) {
                    EXPECT_EQ(object.name(), "Tuto_Note_OK_Button") << "on " << page->name();
                }
            }
        });
    }
    for (engine::GameObject* page :
         {script->Panel_OJ_1.Get(), script->Panel_OJ_2.Get(), script->Panel_OJ_6.Get(),
          script->Panel_OJ_7.Get(), script->Panel_OJ_8.Get(), script->Panel_OJ_9.Get(),
          script->Panel_OJ_10.Get()}) {
        // Only the graphic on the page's root object is checked here, as that is the one expected
        // to catch touches landing beside the page's buttons.
        auto* dim = page->GetComponent<engine::Graphic>();
        ASSERT_NE(dim, nullptr) << page->name();
        EXPECT_TRUE(dim->raycastTarget) << page->name();
    }
}

}  // namespace
