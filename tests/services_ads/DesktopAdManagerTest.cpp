// The desktop ad manager: the overlay over the game with its countdown and close button, the
// events it reports for each way the player ends the ad, and the unseen ad of a run with no window.
#include "common/CommonNames.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/DesktopAdManager.h"
#include "platform/device/ScriptedDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the desktop ad manager frame by frame in an engine context and checks which events it
// reports and in what order. Start installs the manager, lets the first load time pass and empties
// the log, so a test sees just the events of the ads it asks for. RunFor and Tap then move
// simulated time and input along. Where a test compares the log it compares the whole list, so a
// missing, doubled or misplaced event fails it.
class EventLog : public platform::AdListener {
public:
    std::vector<std::string> events;

    void OnRewardedAdDisplayed() override { events.push_back("displayed"); }
    void OnRewardedAdReceivedReward() override { events.push_back("reward"); }
    void OnRewardedAdHidden() override { events.push_back("hidden"); }
    void OnInterstitialDisplayed() override { events.push_back("displayed"); }
    void OnInterstitialHidden() override { events.push_back("hidden"); }
};

class DesktopAdManagerTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    engine::Context context;
    platform::ScriptedDevice device;
    std::shared_ptr<EventLog> listener = std::make_shared<EventLog>();
    platform::DesktopAdManager* ads = nullptr;
    int gamePresses = 0;

    void Start(bool windowed) {
        context.time.fixedFrameTime = kStep;
        engine::Screen::SetResolution(1280, 720);
        platform::DesktopAdSettings settings;
        settings.windowed = windowed;
        auto made = std::make_unique<platform::DesktopAdManager>(device, context.callbacks, settings);
        // Taken before the move below empties made; the ad manager system owns the object and this
        // pointer only borrows it.
        ads = made.get();
        platform::AdManagerSystem::Install(std::move(made));
        ads->Initialize(listener, true);
        RunFor(settings.loadSeconds + kStep);
        listener->events.clear();
    }

    // A game screen under the ad: one button over the whole screen.
    void MakeGameScreen() {
        engine::GameObject* canvas =
            engine::GameObject::CreateWith<engine::RectTransform>(CommonNames::Canvas);
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* button =
            engine::GameObject::CreateWith<engine::RectTransform>("Game_Button", &canvas->transform());
        auto& rect = static_cast<engine::RectTransform&>(button->transform());
        // Anchors at opposite corners with a zero size delta stretch the button over the whole
        // canvas, wherever a test taps.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onPress.AddListener([this] { ++gamePresses; });
    }

    void RunFor(float seconds) {
        // Rounds up to whole frames, less a sliver so that float error in the division cannot add
        // one: 2.5 s is 50 frames even if the quotient lands just above 50, while 0.12 s becomes
        // 3.
        const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-4f));
        for (int i = 0; i < frames; ++i) {
            context.RunFrame(kStep);
        }
    }

    // Press and release go into separate frames, so a tap also uses up 0.1 s of a running
    // countdown.
    void Tap(engine::Vector2 screen) {
        engine::Input::InjectMouseDown(screen);
        context.RunFrame(kStep);
        engine::Input::InjectMouseUp(screen);
        context.RunFrame(kStep);
    }

    // Needs an overlay on screen. The button's centre is in canvas units, which can differ from
    // pixels, so the root canvas converts it to the screen point that injected input takes.
    engine::Vector2 CloseButtonOnScreen() const {
        platform::AdOverlay* overlay = ads->Overlay();
        auto& rect = static_cast<engine::RectTransform&>(overlay->Close_Button->transform());
        return rect.rootCanvas()->CanvasToScreenPoint(rect.canvasRect().center());
    }

    std::string CountdownText() const { return ads->Overlay()->Countdown_Text->text; }
};

TEST_F(DesktopAdManagerTest, ARewardedAdCountsDownGrantsTheRewardAndWaitsForTheClose) {
    Start(true);
    ads->ShowRewardedAd("");
    ASSERT_NE(ads->Overlay(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(platform::AdOverlay::kObjectName), &ads->Overlay()->gameObject());
    EXPECT_EQ(CountdownText(), "Reward in 5");
    RunFor(2.5f);
    // Of the 5 s, 2.5 s are left and read as 3; the next 2.6 s bring the total to 5.1 s, just past
    // the reward.
    EXPECT_EQ(CountdownText(), "Reward in 3");
    RunFor(2.6f);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"displayed", "reward"}));
    EXPECT_EQ(CountdownText(), "Reward granted - close the ad");
    RunFor(10);
    EXPECT_TRUE(ads->IsShowing(platform::AdFormat::Rewarded)) << "the player closes it, not a timer";

    Tap(CloseButtonOnScreen());
    context.RunFrame(kStep);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"displayed", "reward", "hidden"}));
    EXPECT_EQ(ads->Overlay(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(platform::AdOverlay::kObjectName), nullptr);
}

TEST_F(DesktopAdManagerTest, ClosingARewardedAdEarlyForfeitsTheReward) {
    Start(true);
    ads->ShowRewardedAd("");
    RunFor(1);
    Tap(CloseButtonOnScreen());
    // Runs beyond the 5 s mark where the reward would have come, so a countdown that outlived the
    // close would show as an extra event.
    RunFor(6);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"displayed", "hidden"}));
}

TEST_F(DesktopAdManagerTest, AnInterstitialOffersItsCloseOnlyAfterItsCountdown) {
    Start(true);
    ads->ShowInterstitial("");
    ASSERT_NE(ads->Overlay(), nullptr);
    EXPECT_FALSE(ads->Overlay()->CloseAvailable());
    RunFor(3.1f);
    EXPECT_TRUE(ads->Overlay()->CloseAvailable());
    Tap(CloseButtonOnScreen());
    context.RunFrame(kStep);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"displayed", "hidden"}));
}

// The back key is the ad's: before the close is offered it does nothing, after it closes the ad.
TEST_F(DesktopAdManagerTest, TheBackKeyClosesTheAdOnlyOnceItsCloseIsOffered) {
    Start(true);
    ads->ShowInterstitial("");
    auto back = [&] {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        context.RunFrame(kStep);
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        context.RunFrame(kStep);
        context.RunFrame(kStep);
    };
    // This press ends 0.15 s into the ad, before the close is offered; the same press after 3.1 s
    // more has to end it.
    back();
    EXPECT_TRUE(ads->IsShowing(platform::AdFormat::Interstitial));
    RunFor(3.1f);
    back();
    EXPECT_FALSE(ads->IsShowing(platform::AdFormat::Interstitial));
    EXPECT_EQ(listener->events, (std::vector<std::string>{"displayed", "hidden"}));
}

TEST_F(DesktopAdManagerTest, TheGameUnderTheAdGetsNoTouch) {
    MakeGameScreen();
    Start(true);
    // The centre of the 1280x720 screen. Unless this press counts, the unchanged count at the end
    // would prove nothing.
    Tap({640, 360});
    ASSERT_EQ(gamePresses, 1) << "the game's button works before the ad";

    ads->ShowRewardedAd("");
    context.RunFrame(kStep);
    Tap({640, 360});
    // A point far from the middle shows that the overlay blocks more than its own centre.
    Tap({100, 100});
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(DesktopAdManagerTest, TheAdStaysOverASceneChangeAndEndsIfItsOverlayIsTakenAway) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    Start(true);
    ads->ShowRewardedAd("");
    engine::SceneManager::LoadScene("Next");
    RunFor(0.5f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Next");
    ASSERT_NE(ads->Overlay(), nullptr);

    // The overlay goes without any close being pressed; within two frames the manager has to
    // report hidden, with no reward.
    engine::Destroy(&ads->Overlay()->gameObject());
    RunFor(2 * kStep);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"displayed", "hidden"}));
    EXPECT_FALSE(ads->IsShowing(platform::AdFormat::Rewarded));
}

TEST_F(DesktopAdManagerTest, WithoutAWindowTheAdPlaysUnseenAndClosesItself) {
    Start(false);
    ads->ShowRewardedAd("");
    EXPECT_EQ(ads->Overlay(), nullptr);
    // No button exists to press here, so hidden has to follow the reward unaided by 5.1 s.
    RunFor(5.1f);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"displayed", "reward", "hidden"}));
    RunFor(2.1f);
    EXPECT_TRUE(ads->IsRewardedAdReady()) << "the next ad loads after the close";
}

TEST_F(DesktopAdManagerTest, WithoutNetworkNoOverlayAndNoEvent) {
    Start(true);
    // Cut off only after Start's load time, so the refusal comes at the show call and not from a
    // failed load.
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    ads->ShowRewardedAd("");
    ads->ShowInterstitial("");
    // Longer than either format's countdown, so an ad playing unseen would have logged something.
    RunFor(8);
    EXPECT_EQ(ads->Overlay(), nullptr);
    EXPECT_TRUE(listener->events.empty());
}

}  // namespace
