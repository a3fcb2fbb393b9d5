// The advertisement panels as the stage's grenade offer uses them: the watch panel's wording and
// answers by touch and back key, the grenade paid by a watched ad, the failure notice, and the
// templates' wiring.
#include "AdsFixture.h"
#include "common/Button_Script.h"
#include "common/ItemSlot.h"
#include "content/ads/AdTemplates.h"
#include "engine/input/Input.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "services/AD_FAIL_Panel_Script.h"
#include "services/AD_Reward_Ad_Service.h"
#include "services/AD_WATCH_Panel_Script.h"

namespace {

using platform::ScriptedAdOutcome;
using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

// Plays the ad offer from the panel to its outcome with a scripted ad manager and simulated
// touches and keys. SetUp builds on the engine from AdsFixture, registers the real panel templates
// and creates a paused game controller that the panels report to. Tests that go through an offer
// first call Settle to load the ads, then open the panel through the reward service, answer it and
// step frames until the result shows in the controller's state and item counts.
class AdPanelsTest : public AdsFixture {
protected:
    // Belongs to the game object it was added to; the fixture only borrows the pointer.
    GAMEPLAY_Script* controller = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        content::RegisterAdTemplates();
        // The controller only answers the panel here; its own state machine stays still.
        engine::GameObject* owner = engine::GameObject::Create(GameplayNames::GamePlay_Script_OJ);
        controller = owner->AddComponent<GAMEPLAY_Script>();
        controller->SetEnabled(false);
        controller->Reward_Ad_Service = std::make_shared<AD_Reward_Ad_Service>();
        // The offer appears over a paused stage, so a later GAME_PLAY can only mean that an answer
        // resumed it.
        controller->GamePlay_State = STATE::GAME_PAUSE;
    }

    void Settle() {
        platform::ScriptedAdSettings settings;
        // The new manager has to be installed before InitAndLoad, which initialises and loads
        // whichever manager is current.
        settings.watchSeconds = 1.0f;
        UseAds(settings);
        InitAndLoad();
    }

    static engine::GameObject* Named(std::string_view name) { return engine::GameObject::Find(name); }

    // Clicks the middle of the button through the input system, so layout and hit testing are
    // exercised too. Press and release fall in separate frames, so the UI sees both.
    void Press(std::string_view buttonName) {
        engine::GameObject* button = Named(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        auto& rect = static_cast<engine::RectTransform&>(button->transform());
        const engine::Vector2 point = rect.rootCanvas()->CanvasToScreenPoint(rect.canvasRect().center());
        engine::Input::InjectMouseDown(point);
        Frame();
        engine::Input::InjectMouseUp(point);
        Frame();
    }
};

TEST_F(AdPanelsTest, TheGrenadeOfferNamesOneGrenadeInGold) {
    AD_WATCH_Panel_Script* panel = AD_WATCH_Panel_Script::Ad_Watch_Panel_View(AD_WATCH_TYPE::GRENADE);
    ASSERT_NE(panel, nullptr);
    // The text field keeps the colour tag, while displayedText is what the player reads, with the
    // markup taken out.
    EXPECT_EQ(panel->Note_Text->text,
              "Watch a short ad to get a reward?\n<color=#FFD700>Grenade x 1</color>");
    EXPECT_EQ(panel->Note_Text->displayedText(), "Watch a short ad to get a reward?\nGrenade x 1");
    EXPECT_EQ(panel->GamePlay_Script.Get(), controller);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_EQ(AD_WATCH_Panel_Script::Open_Panel(), panel);

    // Another offer kind keeps the plain note and looks for the main menu instead.
    AD_WATCH_Panel_Script* plain = AD_WATCH_Panel_Script::Ad_Watch_Panel_View(AD_WATCH_TYPE::SHOP_FREE_GOLD);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Note_Text->text, "Watch a short ad to get a reward?");
    EXPECT_EQ(plain->GamePlay_Script.Get(), nullptr);
    EXPECT_EQ(AD_WATCH_Panel_Script::Open_Panel(), plain) << "the newest panel";
}

TEST_F(AdPanelsTest, YesWatchesTheAdAndPaysAGrenade) {
    Settle();
    const int grenades = controller->Item_Grenade_Count;
    // A grenade is counted twice, in the running stage and in the player's stored items; the
    // reward must reach both.
    const int stored = Link_Script::i().User_Item_Count[ItemSlot::Grenade];
    controller->Reward_Ad_Service->Ad_Watch_Panel_View(AD_WATCH_TYPE::GRENADE);
    Frame();
    Press("Yes_Button");
    EXPECT_EQ(ads->PresentedRewarded().size(), 1u);
    EXPECT_EQ(AD_WATCH_Panel_Script::Open_Panel(), nullptr) << "the answered panel is gone";

    // At 0.05 seconds a frame this is 50 frames, enough for the one-second ad to finish and its
    // reward to arrive.
    RunFor(2.5f);
    EXPECT_EQ(controller->Item_Grenade_Count, grenades + 1);
    EXPECT_EQ(Link_Script::i().User_Item_Count[ItemSlot::Grenade], stored + 1);
    // After a paid grenade the player resumes by touch, so the stage stays paused.
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PAUSE);
    EXPECT_FALSE(SpinnerShown());
}

TEST_F(AdPanelsTest, AnAdThatFailsOpensTheNoticeAndResumesPlay) {
    Settle();
    // The ad has loaded normally and fails only when it is shown, so the offer itself still opens.
    ads->SetOutcome(ScriptedAdOutcome::FailsToDisplay);
    const int grenades = controller->Item_Grenade_Count;
    controller->Reward_Ad_Service->Ad_Watch_Panel_View(AD_WATCH_TYPE::GRENADE);
    Frame();
    Press("Yes_Button");
    RunFor(0.5f);
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    // A failed ad pays nothing, yet play resumes even before the notice is dismissed.
    EXPECT_EQ(controller->Item_Grenade_Count, grenades);
    ASSERT_NE(Named("AD_FAIL_Panel"), nullptr);

    Press("OK_Button");
    EXPECT_EQ(Named("AD_FAIL_Panel"), nullptr);
}

TEST_F(AdPanelsTest, NoOrTheBackKeyResumesPlayWithoutAnAd) {
    Settle();
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "No_Button");
        // The first round ends in GAME_PLAY, so the pause is set again or the second round would
        // pass without the back key doing anything.
        controller->GamePlay_State = STATE::GAME_PAUSE;
        controller->Reward_Ad_Service->Ad_Watch_Panel_View(AD_WATCH_TYPE::GRENADE);
        Frame();
        if (backKey) {
            engine::Input::InjectKeyDown(engine::KeyCode::Escape);
            Frame();
            engine::Input::InjectKeyUp(engine::KeyCode::Escape);
            Frame();
        } else {
            Press("No_Button");
        }
        EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
        EXPECT_EQ(Named("AD_Watch_Panel"), nullptr);
    }
    EXPECT_TRUE(ads->PresentedRewarded().empty());
    // Declining must not ask the ad manager for anything, so the call from Settle stays the only
    // one.
    EXPECT_EQ(ads->Calls().size(), 1u) << "only the initialisation reached the manager";
}

TEST_F(AdPanelsTest, TheBackKeyClosesTheFailureNotice) {
    // Opened directly, without ads being loaded, since the notice does not need them.
    ASSERT_NE(AD_FAIL_Panel_Script::AD_FAIL_Panel_Panel_View(), nullptr);
    Frame();
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frame();
    Frame();
    EXPECT_EQ(Named("AD_FAIL_Panel"), nullptr);
}

TEST_F(AdPanelsTest, EachTemplateHasWhatItsScriptUses) {
    // Pairs each template's build function with the buttons its script expects; a new panel
    // template needs a row here.
    const struct {
        engine::GameObject* (*build)(engine::Transform*);
        std::vector<std::string> buttons;
    } templates[] = {
        {content::BuildAdWatchPanel, {"Yes_Button", "No_Button"}},
        {content::BuildAdFailPanel, {"OK_Button"}},
    };
    for (const auto& t : templates) {
        engine::GameObject* root = t.build(nullptr);
        SCOPED_TRACE(root->name());
        const bool watch = root->GetComponent<AD_WATCH_Panel_Script>() != nullptr;
        const bool fail = root->GetComponent<AD_FAIL_Panel_Script>() != nullptr;
        // Comparing the two flags with != is an exclusive or: it fails when both scripts are
        // present and when neither is.
        EXPECT_TRUE(watch != fail) << "exactly one panel script on the root";
        EXPECT_TRUE(watch ? bool(root->GetComponent<AD_WATCH_Panel_Script>()->Note_Text)
                          : bool(root->GetComponent<AD_FAIL_Panel_Script>()->Note_Text));
        for (const std::string& name : t.buttons) {
            engine::GameObject* button = nullptr;
            // Searches the button relays by object name, so a button that exists but lacks its
            // relay is reported as missing.
            for (auto* relay : root->GetComponentsInChildren<Button_Script>()) {
                if (relay->gameObject().name() == name) {
                    button = &relay->gameObject();
                    // The relay must point at this very panel, or a press would be sent elsewhere.
                    EXPECT_EQ(relay->Target_Panel.Get(), root) << name;
                }
            }
            ASSERT_NE(button, nullptr) << name;
            EXPECT_NE(button->GetComponent<engine::Button>(), nullptr) << name;
        }
        // The frame after Destroy lets the removal take effect before the next template is built.
        engine::Destroy(root);
        Frame();
    }
}

}  // namespace
