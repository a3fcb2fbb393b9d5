// The option panel through touches: volumes heard at once and saved on leaving, vibration and
// notification choices, the language list and its live re-read, help pages, and the consent and
// rating buttons.
#include "OptionsFixture.h"

#include "common/ALLDATA.h"
#include "common/TimeStamp.h"
#include "engine/ui/Slider.h"
#include "mainmenu/MainMenuNames.h"
#include "services/Consent_Manager.h"
#include "sound/SoundManager.h"

#include <string>

namespace {

using OptionPanelTest = OptionsFixture;

TEST_F(OptionPanelTest, SlidersAreHeardAtOnceAndSavedOnlyOnLeaving) {
    // Holds the value in the committed store before any touch. Without the assertion, two empty
    // optionals would compare equal and the check that nothing is saved yet would pass with no key
    // in the store.
    const std::optional<float> savedSound = CommittedFloat("Sound");
    ASSERT_TRUE(savedSound.has_value());
    const engine::Rect track = driver->ScreenRectOf("Sound_Slider");
    const engine::Rect music = driver->ScreenRectOf("Sound_BGM_Slider");
    // Drag both handles most of the way to the right.
    driver->Touch({track.x + track.width * 0.5f, track.y + track.height * 0.5f});
    driver->Drag({track.x + track.width * 0.9f, track.y + track.height * 0.5f}, 4);
    driver->ReleaseTouch();
    driver->Touch({music.x + music.width * 0.5f, music.y + music.height * 0.5f});
    // The music handle goes left to a tenth of its track while the effect handle went right to
    // nine tenths. With the two volumes far apart, a value sent to the wrong field, source or key
    // fails the comparisons below.
    driver->Drag({music.x + music.width * 0.1f, music.y + music.height * 0.5f}, 4);
    driver->ReleaseTouch();
    const float effect = panel->Sound_Slider->value();
    const float bgm = panel->Sound_BGM_Slider->value();
    // The bounds are looser than the touch points (0.8 for a drag to 0.9, 0.2 for one to 0.1), so
    // a handle need not land exactly under the finger. The later checks compare with the values
    // read here.
    EXPECT_GT(effect, 0.8f);
    EXPECT_LT(bgm, 0.2f);
    // Heard now: the manager and its sources carry the new volumes.
    SoundManager& sound = SoundManager::i();
    EXPECT_FLOAT_EQ(sound.Sound_Volume, effect);
    EXPECT_FLOAT_EQ(sound.Sound_BGM_Volume, bgm);
    EXPECT_FLOAT_EQ(sound.Audio_Source_Effect->volume, effect);
    EXPECT_FLOAT_EQ(sound.Audio_Source_Loop->volume, bgm);
    // Not saved yet.
    EXPECT_EQ(CommittedFloat("Sound"), savedSound);
    // Leaving by this button is the step that commits: the key read as unchanged just above holds
    // the slider's value after it. The -1 fallback makes a missing key fail the comparison.
    driver->Tap("Back_Button");
    EXPECT_FALSE(driver->IsShown(MainMenuNames::Option_UI_Panel));
    EXPECT_FLOAT_EQ(CommittedFloat("Sound").value_or(-1), effect);
    EXPECT_FLOAT_EQ(CommittedFloat("Option_Sound_BGM").value_or(-1), bgm);
}

TEST_F(OptionPanelTest, VibrationOnVibratesOnlyWhenItWasOff) {
    // In this field 0 means on and 1 means off, as the taps below show. The panel is initialised
    // again so that it starts from the on state.
    Game().Option_Vibration = 0;
    panel->Option_UI_Init();
    driver->Tap("Vibration_On_Button");
    // Choosing on while it is already on must stay silent.
    EXPECT_TRUE(device.Vibrations().empty());
    driver->Tap("Vibration_Off_Button");
    EXPECT_EQ(Game().Option_Vibration, 1);
    EXPECT_TRUE(driver->IsShown("Vibration_OFF_Select_Img"));
    EXPECT_FALSE(driver->IsShown("Vibration_ON_Select_Img"));
    driver->Tap("Vibration_On_Button");
    EXPECT_EQ(Game().Option_Vibration, 0);
    // The whole list is compared, so this is the only vibration of the test: neither the first tap
    // on the on button nor the tap on the off button added one.
    EXPECT_EQ(device.Vibrations(), std::vector<int>{200});
    EXPECT_TRUE(driver->IsShown("Vibration_ON_Select_Img"));
    // Notifications: the mark follows the choice.
    driver->Tap("Off_Button");
    // The same inverted coding as vibration: 1 after off, 0 after on.
    EXPECT_EQ(Game().Option_Push, 1);
    EXPECT_TRUE(driver->IsShown("Push_Off_OJ"));
    EXPECT_FALSE(driver->IsShown("Push_On_OJ"));
    driver->Tap("On_Button");
    EXPECT_EQ(Game().Option_Push, 0);
    EXPECT_TRUE(driver->IsShown("Push_On_OJ"));
}

TEST_F(OptionPanelTest, AChosenLanguageIsSavedAtOnceAndEveryLabelReadsIt) {
    driver->Tap("Change_Button");
    ASSERT_TRUE(driver->IsShown("Language_Popup"));
    // The mark is on the language in use.
    for (const auto& item : panel->Language_List_Item) {
        // Checks every item, so exactly the ones whose Index equals the current language may carry
        // the mark, whichever language the run starts in.
        EXPECT_EQ(item->Check_Box_Img->activeSelf(), item->Index == Game().Option_Language) << item->Index;
    }
    driver->Tap("Language_List_Item (2)");
    EXPECT_TRUE(panel->Language_List_Item[2]->Check_Box_Img->activeSelf());
    EXPECT_FALSE(panel->Language_List_Item[0]->Check_Box_Img->activeSelf());
    EXPECT_EQ(Game().Option_Language, 2);
    // The choice is already committed here, before OK is tapped. This differs from the volumes,
    // which wait until the panel is left.
    EXPECT_EQ(CommittedInt("Language"), 2);
    driver->Tap("OK_Button");
    EXPECT_FALSE(driver->IsShown("Language_Popup"));
    const auto& japanese = *ALLDATA::TEXT_DATA[2];
    // Each label is paired with its text index and compared with the table of language 2. The
    // panel is not opened or initialised again in between, so the labels have to pick up the new
    // language while they are on screen.
    for (const auto& [label, index] : std::vector<std::pair<std::string, int>>{{"Option_Title", 2206},
                                                                               {"Back_Button_Label", 2005},
                                                                               {"Sound_Slider_Caption", 2800},
                                                                               {"Change_Button_Label", 2809},
                                                                               {"Backup_Button_Label", 2811},
                                                                               {"Help_Button_Label", 2814}}) {
        EXPECT_EQ(driver->TextOf(label), japanese.at(index).Text_Data) << label;
    }
    // And back to English: the labels follow again.
    driver->Tap("Change_Button");
    // The second change catches a label that follows only the first one: it would still show the
    // text of language 2.
    driver->Tap("Language_List_Item (0)");
    driver->Tap("OK_Button");
    EXPECT_EQ(driver->TextOf("Option_Title"), ALLDATA::TEXT_DATA[0]->at(2206).Text_Data);
}

TEST_F(OptionPanelTest, HelpPagesWrapAroundWithExactlyOnePageShown) {
    driver->Tap("Help_Button");
    const int pages = static_cast<int>(panel->Help_Image_OJ.size());
    // With only two pages, the last page and page 1 would be the same, and the steps below could
    // not tell a wrap to the left from a step to the right.
    ASSERT_GE(pages, 4);
    // Collects every visible page instead of stopping at the first. Comparing the result with a
    // one-element list then proves both which page is shown and that no other is left on. A closed
    // popup would give an empty list.
    auto shown = [&] {
        std::vector<int> visible;
        for (int page = 0; page < pages; ++page) {
            if (panel->Help_Image_OJ[page]->activeInHierarchy()) {
                visible.push_back(page);
            }
        }
        return visible;
    };
    EXPECT_EQ(shown(), std::vector<int>{0});
    driver->Tap("Left_Move_Img");
    // Left from page 0 wraps to the last page, and right from there wraps back. With four pages
    // the taps go 0, 3, 0, 1.
    EXPECT_EQ(shown(), std::vector<int>{pages - 1});
    driver->Tap("Right_Move_Img");
    EXPECT_EQ(shown(), std::vector<int>{0});
    driver->Tap("Right_Move_Img");
    EXPECT_EQ(shown(), std::vector<int>{1});
    // Every page is written in every language.
    for (int language = 0; language < ALLDATA::Language_Count; ++language) {
        for (int page = 0; page < pages; ++page) {
            // A page's text index is 2840 plus its number, so page 3 needs 2843 in each language's
            // table. A page added to the panel needs its text there too.
            EXPECT_TRUE(ALLDATA::TEXT_DATA[language]->contains(2840 + page)) << language << " page " << page;
        }
    }
    driver->Tap("Help_Panel_Back_Button");
    EXPECT_FALSE(driver->IsShown("Help_Popup"));
}

TEST_F(OptionPanelTest, ConsentButtonForConsentRegionsRatingButtonForKoreanPlayersElsewhere) {
    // Outside a consent region (no consent SDK: isEU stays false).
    ASSERT_FALSE(Consent_Manager::Instance().isEU());
    Game().Option_Language = 0;
    // Initialising again makes the panel decide on both buttons for language 0; neither condition
    // holds, so both stay hidden.
    panel->Option_UI_Init();
    EXPECT_FALSE(driver->IsShown("GDPR_Button"));
    EXPECT_FALSE(driver->IsShown("GRAC_Button"));
    driver->Tap("Change_Button");
    driver->Tap("Language_List_Item (1)");
    // The rating button appears as soon as item 1 is chosen, with the language popup still open
    // and no new initialisation.
    EXPECT_TRUE(driver->IsShown("GRAC_Button"));
    driver->Tap("OK_Button");
    driver->Tap("GRAC_Button");
    EXPECT_TRUE(driver->IsShown("GRAC_Info"));
    driver->Back();
    EXPECT_FALSE(driver->IsShown("GRAC_Info"));
}

TEST_F(OptionPanelTest, UserIdVersionAndTheLastBackupDate) {
    EXPECT_EQ(driver->TextOf("UserID_Text"), "USER ID : " + Game().User_ID);
    EXPECT_EQ(driver->TextOf("Version_Text"), Game().Game_Version);
    // No backup has been made in this run, so dashes stand where the date would be.
    EXPECT_EQ(driver->TextOf("Last_Backup_Text"), "---");
    platform::LocalDateTime fifthOfMarch;
    fifthOfMarch.year = 2026;
    fifthOfMarch.month = 3;
    fifthOfMarch.day = 5;
    fifthOfMarch.hour = 9;
    // The date goes through its binary form and back. Month and day come out without leading
    // zeros, and the hour is dropped.
    EXPECT_EQ(OPTION_UI_Script::Backup_Date_Text(TimeStamp::ToBinary(fifthOfMarch), 0), "2026.3.5");
}

TEST_F(OptionPanelTest, TheSupportPopupNamesTheAddressAndOpensTheHelpPage) {
    driver->Tap("Inquiry_Button");
    ASSERT_TRUE(driver->IsShown("Zendesk_Popup"));
    EXPECT_NE(driver->TextOf("Zendesk_Popup_Text").find(panel->Zendesk_Text_URL), std::string::npos);
    // An empty string is found in any text at position 0, so the search above would prove nothing
    // if the address were empty.
    EXPECT_FALSE(panel->Zendesk_Text_URL.empty());
    driver->Tap("Inquiry_URL_Button");
    // Stops the test unless exactly one page was opened, since the next line reads element 0.
    ASSERT_EQ(device.OpenedUrls().size(), 1u);
    // The host comes from the panel and only the path and query are fixed here, so a change of
    // host does not break the test.
    EXPECT_EQ(device.OpenedUrls()[0], panel->Help_Page_Host + "/lang/game/?game_idx=131");
    driver->Tap("Back_Zendesk_Button");
    EXPECT_FALSE(driver->IsShown("Zendesk_Popup"));
}

}  // namespace
