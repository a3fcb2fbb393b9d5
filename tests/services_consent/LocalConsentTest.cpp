// Our consent layer: the region rule, the consent form in the game's UI and what the next run knows.
#include "ConsentFixture.h"

#include "automation/Driver.h"
#include "content/hud/HudContent.h"
#include "content/options/OptionsContent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/consent/LocalConsentSdk.h"

#include <optional>
#include <string>

namespace {

// Tests the consent layer the game brings itself, from the region rule to the form the player
// taps. The fixture builds the HUD canvas and a driver that finds and taps controls by name, and
// UseLocal installs the SDK over the shared store. Request makes the start-of-run request; the
// tests then work the form and check the answer, the stored purposes and the ad start.
TEST(ConsentRegionTest, TheLocaleTerritoryDecides) {
    // A territory has to be present: "de_DE" counts, "de" alone does not. It may follow an
    // underscore or a hyphen, be in lower case, and have an encoding or modifier after it.
    const struct {
        const char* locale;
        bool inRegion;
    } cases[] = {{"de_DE.UTF-8", true},
                 {"fr_FR", true},
                 {"en_GB.UTF-8", true},
                 {"de_CH", true},
                 {"pt-PT", true},
                 {"it_it@euro", true},
                 {"en_US.UTF-8", false},
                 {"ko_KR.UTF-8", false},
                 {"C.UTF-8", false},
                 {"de", false},
                 {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::InConsentRegion(c.locale), c.inRegion) << c.locale;
    }
}

class LocalConsentTest : public ConsentFixture {
protected:
    std::unique_ptr<automation::Driver> driver;
    bool online = true;

    void SetUp() override {
        // Comes first because it makes the context that the driver's frames run on.
        ConsentFixture::SetUp();
        engine::Screen::SetResolution(1280, 720);
        content::RegisterConsentFormTemplate();
        content::BuildHudCanvas();
        driver = std::make_unique<automation::Driver>([this] { Frames(1); }, &store);
    }

    void UseLocal(bool inRegion) {
        platform::LocalConsentSdk::Setup setup;
        setup.inConsentRegion = inRegion;
        // Reads the flag at each call, so a test can go offline by changing online without a new
        // SDK.
        setup.online = [this] { return online; };
        setup.presenter = content::PresentConsentForm;
        platform::ConsentSdkSystem::Install(
            std::make_unique<platform::LocalConsentSdk>(store, context->callbacks, std::move(setup)));
    }

    // Runs the start-of-run request with the ad start; the result once called back.
    std::optional<bool> Request(std::optional<bool>& result) {
        // The callback keeps a reference to the caller's result and may run long after Request
        // returns, when the form is answered. The caller's variable must therefore outlive the
        // form; the value returned here is still empty while the form waits.
        Consent_Manager::Instance().ShowPrivacyOptions([&](bool answer) {
            EXPECT_FALSE(result.has_value()) << "called back twice";
            result = answer;
            Consent_Manager::Instance().Start_Ads_From_Result(answer);
        });
        driver->WaitFrames(2);
        return result;
    }
};

TEST_F(LocalConsentTest, InARegionTheFormAsksAndItsAnswerIsKeptForTheNextRun) {
    UseLocal(true);
    std::optional<bool> result;
    Request(result);
    ASSERT_TRUE(driver->IsShown("Consent_Form_Panel"));
    EXPECT_FALSE(result.has_value());
    // Every purpose starts off; the player turns on the first and the third.
    EXPECT_TRUE(driver->IsShown("Purpose_Off (0)"));
    driver->Tap("Purpose_Button (0)");
    driver->Tap("Purpose_Button (2)");
    // Two taps put this purpose back to off, which shows that the button toggles.
    driver->Tap("Purpose_Button (5)");
    driver->Tap("Purpose_Button (5)");
    EXPECT_TRUE(driver->IsShown("Purpose_On (0)"));
    driver->Tap("Save_Choices_Button");
    driver->WaitFrames(2);
    EXPECT_EQ(driver->Find("Consent_Form_Panel"), nullptr);
    ASSERT_EQ(result, true);
    EXPECT_TRUE(Consent_Manager::Instance().isEU());
    // One digit per purpose, in button order: 0 and 2 are on, and 5 is 0 again after its two taps.
    EXPECT_EQ(store.GetString(platform::ConsentSdk::Purpose_Consents_Key), "1010000000");
    EXPECT_EQ(AdStarts(), std::vector<std::string>{"Initialize consent=true"});

    // The next run knows the answer before its refresh and shows no form.
    Link_Script::i().isInitAds = false;
    // A new SDK over the same store plays the part of the next run; only what was stored carries
    // over.
    UseLocal(true);
    std::optional<bool> again;
    Consent_Manager::Instance().ShowPrivacyOptions([&](bool answer) { again = answer; });
    // Checked before any frame runs, so the answer must come from the stored consent.
    EXPECT_EQ(again, true);
    driver->WaitFrames(2);
    EXPECT_EQ(driver->Find("Consent_Form_Panel"), nullptr);
}

TEST_F(LocalConsentTest, RejectAllGivesAdsWithoutConsent) {
    UseLocal(true);
    std::optional<bool> result;
    Request(result);
    driver->Tap("Purpose_Button (0)");
    // Overrides the purpose just turned on, so all ten digits are stored as 0. The request still
    // answers true, and ads start without consent.
    driver->Tap("Reject_All_Button");
    driver->WaitFrames(2);
    EXPECT_EQ(result, true);
    EXPECT_EQ(store.GetString(platform::ConsentSdk::Purpose_Consents_Key), "0000000000");
    EXPECT_EQ(AdStarts(), std::vector<std::string>{"Initialize consent=false"});
}

TEST_F(LocalConsentTest, OutsideARegionNoFormAndAdsWithConsent) {
    UseLocal(false);
    std::optional<bool> result;
    Request(result);
    EXPECT_EQ(driver->Find("Consent_Form_Panel"), nullptr);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(Consent_Manager::Instance().isEU());
    EXPECT_EQ(AdStarts(), std::vector<std::string>{"Initialize consent=true"});
}

TEST_F(LocalConsentTest, OfflineTheRequestFailsAndAdsStayOff) {
    // Set ahead of the request; even inside the region, no form appears when the refresh cannot be
    // made.
    online = false;
    UseLocal(true);
    std::optional<bool> result;
    Request(result);
    EXPECT_EQ(result, false);
    EXPECT_EQ(driver->Find("Consent_Form_Panel"), nullptr);
    EXPECT_TRUE(AdStarts().empty());
}

TEST_F(LocalConsentTest, TheOptionsReopenTheFormAndKeepTheNewAnswer) {
    UseLocal(true);
    std::optional<bool> result;
    Request(result);
    driver->Tap("Accept_All_Button");
    driver->WaitFrames(2);
    std::vector<bool> answers;
    Consent_Manager::Instance().Show([&](bool shown) { answers.push_back(shown); });
    driver->WaitFrames(2);
    ASSERT_TRUE(driver->IsShown("Consent_Form_Panel"));
    driver->Tap("Reject_All_Button");
    driver->WaitFrames(1);
    // True means that the form was shown, not that the player agreed: the stored purposes are now
    // all 0.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(store.GetString(platform::ConsentSdk::Purpose_Consents_Key), "0000000000");
}

}  // namespace
