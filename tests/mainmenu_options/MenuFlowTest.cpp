// The option panel, the consent form and the agreement screen as the main menu and the logo scene
// run them: through touches and the back key, with the controller's states.
#include "support/MainMenuFixture.h"

#include "common/ALLDATA.h"
#include "common/GAME_SERVICE_IDS.h"
#include "content/options/OptionsContent.h"
#include "engine/core/Context.h"
#include "mainmenu/FIRST_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/ScriptedAdManager.h"
#include "platform/consent/ConsentSdkSystem.h"
#include "platform/consent/LocalConsentSdk.h"
#include "platform/gameservices/GameServicesSystem.h"
#include "platform/gameservices/LocalGameServices.h"
#include "services/Consent_Manager.h"
#include "services/ServiceHooks.h"
#include "services/Terms_Agreement.h"

#include <string>
#include <vector>

namespace {

// Runs the whole game from the main menu or the logo scene and steers it by taps and the back key,
// checking the menu state and what is on screen. Set-up installs the service hooks, starts the
// game and hands the driver a function that runs one fixed step per frame, so waits advance game
// time. Tests that need a platform service install a local one before the scene that uses it loads
// or its button is tapped. AgreementFlowTest reuses this set-up but enters through the logo scene.
class MenuFlowTest : public testsupport::MainMenuFixture {
protected:
    void SetUp() override {
        GameServices services = testsupport::ServicesOver(store, clock, device);
        // The hooks are in place before the game starts, so code that runs during the start
        // already finds them.
        InstallServiceHooks(services);
        context = testsupport::StartWholeGame(services, kStep, 1);
        driver = std::make_unique<automation::Driver>([this] { context->RunFrame(kStep); }, &store);
        Attendance_Done();
        // The first menu start reads the player record again, so the tutorial flags are saved.
        Game().Player_Data_Save();
    }

    // Takes the language explicitly, so a test can name the wording it expects whatever language
    // the game is in. An index outside the table throws instead of reading past it.
    std::string Text(int language, int index) { return ALLDATA::TEXT_DATA[language]->at(index).Text_Data; }
};

TEST_F(MenuFlowTest, TheOptionButtonOpensThePanelAndTheBackKeyReturnsToTheMainMenu) {
    OpenMainMenu();
    driver->Tap(MainMenuNames::Option_Button);
    // The menu changes state over some frames, so the panel is checked only after the controller
    // has reached the new state.
    WaitForMenuState(MAINMENU_STATE::OPTION);
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Option_UI_Panel));
    EXPECT_FALSE(driver->IsShown("MainMenu_UI_Panel"));
    driver->Back();
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Option_UI_Panel));
    EXPECT_TRUE(driver->IsShown("MainMenu_UI_Panel"));
    // Opened again, it starts over: no popup left open, help on its first page.
    driver->Tap(MainMenuNames::Option_Button);
    WaitForMenuState(MAINMENU_STATE::OPTION);
    EXPECT_FALSE(driver->IsShown("Language_Popup"));
}

TEST_F(MenuFlowTest, ALanguageChosenInTheOptionsReachesTheMainMenuToo) {
    OpenMainMenu();
    driver->Tap(MainMenuNames::Option_Button);
    WaitForMenuState(MAINMENU_STATE::OPTION);
    driver->Tap("Change_Button");
    driver->Tap("Language_List_Item (2)");
    driver->Tap("OK_Button");
    EXPECT_EQ(driver->TextOf("Option_Title"), Text(2, 2206));
    driver->Tap("Back_Button");
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
    // The panel's title and the main menu's button use the same text entry, 2206, so one expected
    // string checks both places.
    EXPECT_EQ(driver->TextOf(MainMenuNames::Option_Button), Text(2, 2206));
}

TEST_F(MenuFlowTest, ARestoreThatCompletesRunsTheTitleAgain) {
    OpenMainMenu();
    driver->Tap(MainMenuNames::Option_Button);
    WaitForMenuState(MAINMENU_STATE::OPTION);
    driver->Tap("Restore_Button");
    // Sets the finished state by hand in place of a real download; the panel has to notice it and
    // show the completion popup on its own.
    Game().Data_Save_State = DATA_SAVE_STATE::LOAD_SUCCEED;
    driver->WaitShown("Restore_Complete_Popup", 2);
    driver->Tap("RYC_Backup_Button");
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Option_UI_Panel));
    // The panel closing is not the end of it: the menu controller goes back to the title, so the
    // restored data is met as on a fresh start.
    WaitForMenuState(MAINMENU_STATE::TITLE, 5);
    // The title ends on the more-games view, as every title does once the view is ready.
    driver->WaitShown("MoreGame_Close_Button", 300);
    driver->Tap("MoreGame_Close_Button");
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 300);
}

TEST_F(MenuFlowTest, TheSurvivalPanelsLeaderboardButtonSignsInAndShowsTheLeaderboards) {
    std::vector<std::string> boards(GAME_SERVICE_IDS::Leaderboards.begin(),
                                    GAME_SERVICE_IDS::Leaderboards.end());
    std::vector<std::string> achievements(GAME_SERVICE_IDS::Achievements.begin(),
                                          GAME_SERVICE_IDS::Achievements.end());
    auto& services = static_cast<platform::LocalGameServices&>(
        platform::GameServicesSystem::Install(std::make_unique<platform::LocalGameServices>(
            store, boards, achievements, content::GameServiceScreens())));
    Game().Survival_Score_MAX = 4321;
    OpenMainMenu();
    driver->Tap(MainMenuNames::Survival_Button);
    driver->WaitShown("Surviavl_Leaderboard_Button", 10);
    driver->Tap("Surviavl_Leaderboard_Button");
    driver->WaitShown("Sign_In_Dialog", 2);
    driver->Tap("Sign_In_Button");
    driver->WaitShown("Leaderboard_Screen", 2);
    // Index 1 is the survival board, so the score set above arrived through this panel's button
    // just as it does from the option panel.
    EXPECT_EQ(services.Leaderboards()[1].value, 4321);
}

TEST_F(MenuFlowTest, InAConsentRegionTheFirstMenuAsksAndTheAnswerDecidesTheAdStart) {
    // Keeps a pointer to the scripted manager for its list of calls. It is installed before the
    // menu scene loads, so the menu's own first call is on record.
    auto* ads = static_cast<platform::ScriptedAdManager*>(&platform::AdManagerSystem::Install(
        std::make_unique<platform::ScriptedAdManager>(device, context->callbacks)));
    platform::LocalConsentSdk::Setup setup;
    // Places the player in a consent region outright, so the form appears whatever the device
    // settings say.
    setup.inConsentRegion = true;
    setup.presenter = content::PresentConsentForm;
    platform::ConsentSdkSystem::Install(
        std::make_unique<platform::LocalConsentSdk>(store, context->callbacks, std::move(setup)));
    // Loads the scene directly and waits for the form, since the menu cannot reach its main state
    // until the form is answered.
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    WaitForScene(std::string(MAINMENU_Script::Scene_Name), 60);
    driver->WaitShown("Consent_Form_Panel", 30);
    EXPECT_FALSE(InMenuState(MAINMENU_STATE::TITLE)) << "the title waits for the answer";
    // Choosing one purpose and saving is a partial consent, and the ads still start with
    // consent=true.
    driver->Tap("Purpose_Button (0)");
    driver->Tap("Save_Choices_Button");
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 300);
    EXPECT_EQ(ads->Calls().front(), "Initialize consent=true");
    // The option panel offers the form again, and not the rating information.
    driver->Tap(MainMenuNames::Option_Button);
    WaitForMenuState(MAINMENU_STATE::OPTION);
    EXPECT_TRUE(driver->IsShown("GDPR_Button"));
    EXPECT_FALSE(driver->IsShown("GRAC_Button"));
    driver->Tap("GDPR_Button");
    driver->WaitShown("Consent_Form_Panel", 5);
    // The back key leaves the form to the player: the option panel stays.
    driver->Back();
    EXPECT_TRUE(driver->IsShown(MainMenuNames::Option_UI_Panel));
    driver->Tap("Reject_All_Button");
    driver->WaitFrames(2);
    // One digit per purpose: ten zeros mean that consent is given for none, so the rejection has
    // replaced the purpose chosen earlier.
    EXPECT_EQ(store.GetString("IABTCF_PurposeConsents"), "0000000000");
}

class AgreementFlowTest : public MenuFlowTest {
protected:
    // The device language is set before the scene loads, so the logo scene sees a Korean device
    // from its first frame.
    void GoToLogo() {
        device.SetLanguage(platform::SystemLanguage::Korean);
        engine::SceneManager::LoadScene(std::string(FIRST_Script::Scene_Name));
        WaitForScene("Logo");
    }
};

TEST_F(AgreementFlowTest, AgreeingKeepsTheAgreementAndGoesOnToTheMainMenu) {
    GoToLogo();
    driver->WaitShown("Agreement_Panel", 2 * 60 + 5);
    EXPECT_EQ(driver->TextOf("Agreement_Title_Text"), Game().Text_Data(2100));
    // One tap on the notification choice before agreeing; the agreement is then kept with 0 for
    // notifications, which shows that the two answers are independent.
    driver->Tap("Notification_Button");
    driver->Tap("Agree_Button");
    WaitForScene(std::string(MAINMENU_Script::Scene_Name));
    // A new object over the same store reads the agreement back, so the answer was saved and not
    // just held by the panel.
    EXPECT_FALSE(Terms_Agreement(store).Agreement_Required());
    EXPECT_EQ(store.GetInt(Terms_Agreement::Notification_Key), 0);
    EXPECT_FALSE(device.QuitRequested());
}

TEST_F(AgreementFlowTest, WithTheAgreementGivenTheLogoGoesStraightOn) {
    // Recorded before the logo scene loads, since that scene decides whether to show the panel.
    Terms_Agreement(store).Record_Agreement(true, 1);
    GoToLogo();
    WaitForScene(std::string(MAINMENU_Script::Scene_Name), 2 * 60 + kSceneChangeFrames);
    EXPECT_EQ(driver->Find("Agreement_Panel"), nullptr);
}

TEST_F(AgreementFlowTest, DisagreeingQuits) {
    GoToLogo();
    driver->WaitShown("Agreement_Panel", 2 * 60 + 5);
    driver->Tap("Disagree_Button");
    EXPECT_TRUE(device.QuitRequested());
    // Refusing leaves no record, so the agreement is still required and the next start would ask
    // again.
    EXPECT_TRUE(Terms_Agreement(store).Agreement_Required());
}

}  // namespace
