// The button relay: messages to the panel on press and release, click sounds by type, renaming.
#include "common/Button_Script.h"

#include "SoundFixture.h"
#include "common/CommonNames.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace soundtest {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Stands for a panel: writes down every button message it receives.
class PanelRecorder : public engine::Behaviour {
public:
    // Each entry is the message name, a colon and the string argument, such as
    // "Button_Down_Event:Close_Button", in order of arrival. Nothing empties the list on its own,
    // so a test that checks several clicks either clears it or expects the whole history.
    std::vector<std::string> received;

protected:
    // One handler is registered per message. The message pointer is captured by value because the
    // loop variable is gone by the time a message arrives, while the constant it points to
    // remains. The argument is read as a string, so the relay has to send the button name in that
    // form.
    void Awake() override {
        for (const char* message : {Button_Script::Button_Down_Event, Button_Script::Button_Up_Event}) {
            OnMessage(message, [this, message](const engine::MessageArg& arg) {
                received.push_back(std::string(message) + ":" + std::get<std::string>(arg));
            });
        }
    }
};

// Builds one canvas with a recording panel and a button whose relay targets that panel. Tests
// inject mouse input at screen positions, run frames, then compare what the panel received with
// what the null audio device was asked to start.
class Button_ScriptTest : public SoundFixture {
protected:
    Button_ScriptTest() {
        // The screen and the canvas reference resolution are the same size, so a canvas unit
        // equals a screen pixel and the injected mouse positions can be read directly against the
        // button's rect.
        engine::Screen::SetResolution(1280, 720);
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>(CommonNames::Canvas);
        canvasObject->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
        canvasObject->AddComponent<engine::Canvas>();
        panel = GameObject::CreateWith<RectTransform>("Option_Panel", &canvasObject->transform())
                    ->AddComponent<PanelRecorder>();

        GameObject* buttonObject =
            GameObject::CreateWith<RectTransform>("Close_Button", &canvasObject->transform());
        auto& rect = static_cast<RectTransform&>(buttonObject->transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition({400, 300});
        buttonObject->AddComponent<engine::Image>();
        buttonObject->AddComponent<engine::Button>();
        relay = buttonObject->AddComponent<Button_Script>();
        relay->Target_Panel = &panel->gameObject();
        // This index is why the started clip is expected to be "clip3".
        relay->Sound_Index = 3;
    }

    // Running frames after the injection lets the press be handled before the caller checks
    // results, and keeps press and release in separate frames.
    void Press(Vector2 at) {
        engine::Input::InjectMouseDown(at);
        Frames();
    }
    void Release(Vector2 at) {
        engine::Input::InjectMouseUp(at);
        Frames();
    }
    void Click() {
        Press(kInside);
        Release(kInside);
    }
    // Clip names started on the manager's effect source.
    std::vector<std::string> ClickSounds() {
        std::vector<std::string> started;
        // The request log runs from the last ClearRequests, so the result covers press and release
        // together, and requests of other kinds are skipped.
        for (const auto& request : device().requests()) {
            if (request.kind == NullAudioBackend::Request::Kind::Start) {
                started.push_back(request.clipName);
            }
        }
        return started;
    }

    // The button is 100 by 100 around (400, 300), covering x 350 to 450 and y 250 to 350. The
    // point (410, 290) falls within it, and x 700 is well beyond its right edge.
    static constexpr Vector2 kInside{410, 290};
    static constexpr Vector2 kOutside{700, 300};
    PanelRecorder* panel = nullptr;
    // A plain pointer that is not reset when the relay is destroyed, so it must not be used after
    // engine::Destroy.
    Button_Script* relay = nullptr;
};

TEST_F(Button_ScriptTest, ClickSoundPlaysOnThePhaseItsTypeNamesAndBothMessagesAlwaysGo) {
    struct Case {
        SOUND_BUTTON_TYPE type;
        size_t soundsAfterPress;
        // A running total since the case began, not the release's own share: DOWN_EVENT plays once
        // on press and the count stays 1 after release.
        size_t soundsAfterRelease;
    };
    for (const Case& c : {Case{SOUND_BUTTON_TYPE::UP_EVENT, 0, 1}, Case{SOUND_BUTTON_TYPE::DOWN_EVENT, 1, 1},
                          Case{SOUND_BUTTON_TYPE::NO_SOUND, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both logs are emptied for each case, otherwise the sound of the UP_EVENT case would be
        // counted in the next one.
        device().ClearRequests();
        panel->received.clear();
        relay->Sound_Button_Type = c.type;
        Press(kInside);
        EXPECT_EQ(ClickSounds().size(), c.soundsAfterPress);
        EXPECT_EQ(panel->received, (std::vector<std::string>{"Button_Down_Event:Close_Button"}));
        Release(kInside);
        EXPECT_EQ(ClickSounds().size(), c.soundsAfterRelease);
        EXPECT_EQ(panel->received, (std::vector<std::string>{"Button_Down_Event:Close_Button",
                                                             "Button_Up_Event:Close_Button"}));
        // The silent case leaves the list empty, and front() on an empty vector is undefined.
        if (c.soundsAfterRelease > 0) {
            EXPECT_EQ(ClickSounds().front(), "clip3");
        }
    }
}

// The manager is created on first use, so a silent button must send its messages without ever
// asking for it.
TEST_F(Button_ScriptTest, NoSoundButtonDoesNotEvenMakeTheManager) {
    relay->Sound_Button_Type = SOUND_BUTTON_TYPE::NO_SOUND;
    Click();
    EXPECT_EQ(panel->received.size(), 2u);
    EXPECT_FALSE(SoundManager::Exists());
}

TEST_F(Button_ScriptTest, ReleaseOutsideSendsOnlyTheDownMessageAndNoUpSound) {
    relay->Sound_Button_Type = SOUND_BUTTON_TYPE::UP_EVENT;
    Press(kInside);
    Release(kOutside);
    EXPECT_EQ(panel->received, (std::vector<std::string>{"Button_Down_Event:Close_Button"}));
    EXPECT_TRUE(ClickSounds().empty());
    // A finger that leaves and comes back before lifting still counts as a release inside.
    Press(kInside);
    // The pointer leaves and the release is injected back inside, so only the position at release
    // decides whether the up message is sent.
    engine::Input::InjectMouseMove(kOutside);
    Frames();
    Release(kInside);
    EXPECT_EQ(panel->received.back(), "Button_Up_Event:Close_Button");
}

TEST_F(Button_ScriptTest, EffectVolumeAppliesToTheClickSound) {
    // This call creates the manager before the click, so the relay plays through an instance that
    // already has the lower volume. The button type stays at its default here, which has to be one
    // that plays, since back() needs a request to read.
    SoundManager::i().Sound_Volume = 0.3f;
    Click();
    EXPECT_FLOAT_EQ(device().requests().back().volume, 0.3f);
}

// The list is not cleared between the clicks, so it shows the old name in the first pair and the
// new one in the second.
TEST_F(Button_ScriptTest, ChangedNameIsReportedFromThenOn) {
    Click();
    relay->Change_OJ_Name("13004");
    Click();
    EXPECT_EQ(panel->received,
              (std::vector<std::string>{"Button_Down_Event:Close_Button", "Button_Up_Event:Close_Button",
                                        "Button_Down_Event:13004", "Button_Up_Event:13004"}));
}

TEST_F(Button_ScriptTest, NameChangedBeforeTheButtonWakesIsKept) {
    // A list item built inside a template: the relay is renamed before it wakes.
    engine::Resources::RegisterTemplate("Test/List_Item", [this](engine::Transform* parent) {
        GameObject* item = GameObject::CreateWith<RectTransform>("List_Item", parent);
        auto* itemRelay = item->AddComponent<Button_Script>();
        itemRelay->Change_OJ_Name("10000");
        EXPECT_EQ(itemRelay->Button_Name(), "10000");
        return item;
    });
    // Waking must not replace "10000" with the object's own name, "List_Item"; the check inside
    // the template covers the moment before that.
    GameObject* item = engine::Resources::Instantiate("Test/List_Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetComponent<Button_Script>()->Button_Name(), "10000");
}

TEST_F(Button_ScriptTest, DisabledOrRemovedRelaySendsNothing) {
    relay->SetEnabled(false);
    Click();
    EXPECT_TRUE(panel->received.empty());
    // Enabled again so that the silence after the removal comes from the destruction and not from
    // the disabled state.
    relay->SetEnabled(true);

    // The button outlives a relay destroyed on its own; its events must not reach the dead relay.
    engine::Destroy(relay);
    // Gives the removal a frame to take effect before the button is clicked again.
    Frames();
    Click();
    EXPECT_TRUE(panel->received.empty());
    EXPECT_TRUE(ClickSounds().empty());
}

TEST_F(Button_ScriptTest, RelayAddedBeforeItsButtonConnectsAtStart) {
    GameObject* late = GameObject::CreateWith<RectTransform>(
        "Late_Button", &panel->transform().parent()->gameObject().transform());
    auto& rect = static_cast<RectTransform&>(late->transform());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({100, 100});
    // Centred 500 units to the right of the fixture's button, so the two rects do not overlap and
    // the press reaches only this one.
    rect.SetAnchoredPosition({900, 300});
    auto* lateRelay = late->AddComponent<Button_Script>();
    lateRelay->Target_Panel = &panel->gameObject();
    late->AddComponent<engine::Image>();
    late->AddComponent<engine::Button>();
    // The relay had no button to connect to when it was added; these frames let it start and find
    // the one added after it.
    Frames();
    Press({900, 300});
    Release({900, 300});
    EXPECT_EQ(panel->received,
              (std::vector<std::string>{"Button_Down_Event:Late_Button", "Button_Up_Event:Late_Button"}));
}

}  // namespace
}  // namespace soundtest
