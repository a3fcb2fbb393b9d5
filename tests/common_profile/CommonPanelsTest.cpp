// The common panels: loading panel with the scene change's progress, spinner, reconnect and note
// pop-ups, each built from a small template registered by the test.
#include "common/Loading_Panel_Script.h"
#include "common/Loading_Rotation_Panel_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

#include "ProfileFixture.h"
#include "common/CommonNames.h"

#include <cmath>

namespace {

// Sets up two scenes with the same canvas and templates for three panels. The tests drive the
// panels through Game() and advance time by hand with RunFrame.
class CommonPanelsTest : public ProfileFixture {
protected:
    // Points at the canvas of the scene loaded last. A scene change overwrites it, and the old
    // canvas goes with its scene.
    engine::GameObject* canvas = nullptr;
    int answers = 0;

    void SetUp() override {
        // The base class goes first, because the lines below already use the context.
        ProfileFixture::SetUp();
        engine::SceneManager::Register("0_MainMenu", [this](engine::Scene&) { MakeCanvas(); });
        engine::SceneManager::Register("1_1", [this](engine::Scene&) { MakeCanvas(); });
        engine::SceneManager::LoadScene("0_MainMenu");
        context->time.fixedFrameTime = 0.05f;
        // Loading may take some frames to finish, so this waits for the scene callback to set
        // canvas. The limit of 10 turns a scene that never loads into a failed assertion instead
        // of a hang.
        for (int frame = 0; frame < 10 && canvas == nullptr; ++frame) {
            context->RunFrame(0.05f);
        }
        ASSERT_NE(canvas, nullptr);
        RegisterTemplates();
    }

    // Main_Panel gives the canvas a child of its own, so that being the last child says something
    // about a panel placed in front.
    void MakeCanvas() {
        canvas = engine::GameObject::CreateWith<engine::RectTransform>(CommonNames::Canvas);
        engine::GameObject::CreateWith<engine::RectTransform>("Main_Panel", &canvas->transform());
    }

    static engine::GameObject* Panel(const char* name, engine::Transform* parent) {
        engine::GameObject* panel = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        // The cast holds because CreateWith made the object with a RectTransform. The size is an
        // explicit value that the loading panel test looks for again after the panel has moved
        // under the canvas.
        static_cast<engine::RectTransform&>(panel->transform()).SetSizeDelta({720, 1280});
        return panel;
    }

    void RegisterTemplates() {
        engine::Resources::RegisterTemplate("100_Common_Prefab/Loading_Panel", [](engine::Transform* parent) {
            engine::GameObject* panel = Panel(CommonNames::Loading_Panel, parent);
            auto* script = panel->AddComponent<Loading_Panel_Script>();
            engine::GameObject* text =
                engine::GameObject::CreateWith<engine::RectTransform>("Progress_Text", &panel->transform());
            // The reference is wired by hand, since the tests read the label through the script.
            script->Progress_Text = text->AddComponent<engine::Text>();
            return panel;
        });
        engine::Resources::RegisterTemplate(
            "100_Common_Prefab/Loading_Rotation_UI_Panel", [](engine::Transform* parent) {
                engine::GameObject* panel = Panel(CommonNames::Loading_Rotation_UI_Panel, parent);
                auto* script = panel->AddComponent<Loading_Rotation_Panel_Script>();
                script->Icon_Loading = &engine::GameObject::CreateWith<engine::RectTransform>(
                                            "Icon_Loading", &panel->transform())
                                            ->transform();
                return panel;
            });
        engine::Resources::RegisterTemplate(
            "0_MainMenu_Prefab/Networkerror_Popup_Panel", [](engine::Transform* parent) {
                engine::GameObject* panel = Panel(CommonNames::Networkerror_Popup_Panel, parent);
                panel->AddComponent<NOTE_POPUP_Panel_Script>();
                return panel;
            });
    }

    // Leaves out objects already marked for destruction, which can still be in the scene's list.
    static int Count(std::string_view name) {
        int count = 0;
        for (const auto& object : engine::SceneManager::GetActiveScene().objects()) {
            // The conditional binds more loosely than &&, so both tests together decide whether 1
            // or 0 is added.
            count += object->name() == name && !object->IsBeingDestroyed() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CommonPanelsTest, LoadingPanelIsMadeOnceShownInFrontAndShowsTheProgress) {
    Game().Loading_Panel_View(1);
    Game().Loading_Panel_View(1);
    EXPECT_EQ(Count(CommonNames::Loading_Panel), 1);
    Loading_Panel_Script* panel = Game().Loading_Panel_Script.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->transform().parent(), &canvas->transform());
    // The last child is the one in front, ahead of Main_Panel.
    EXPECT_EQ(canvas->transform().GetChild(canvas->transform().childCount() - 1), &panel->transform());
    // The template's own size survives the move under the canvas.
    EXPECT_EQ(static_cast<engine::RectTransform&>(panel->transform()).sizeDelta(),
              (engine::Vector2{720, 1280}));

    // 0 hides the panel without destroying it, so the pointer taken above stays usable and the
    // next call shows it again.
    Game().Loading_Panel_View(0);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    Game().Loading_Panel_View(1);

    Game().Scene_Move("1_1");
    // The label is reset at once, before a frame has run.
    EXPECT_EQ(panel->Progress_Text->text, "0%");
    std::vector<std::string> texts;
    while (engine::SceneManager::GetActiveScene().name() != "1_1" && texts.size() < 200) {
        context->RunFrame(0.05f);
        // The raw panel pointer may be read only while the cached reference is set. In the frame
        // that replaces the scene the panel is destroyed, and reading its text would touch freed
        // memory.
        if (Game().Loading_Panel_Script) {
            texts.push_back(panel->Progress_Text->text);
        }
    }
    ASSERT_FALSE(texts.empty());
    // The last text recorded before the old scene went away, so the progress reached its end while
    // the panel still existed.
    EXPECT_EQ(texts.back(), "100%");
    // The panel belonged to the old scene: the cached reference reads empty, and the next call
    // makes a new panel in the new scene.
    EXPECT_FALSE(Game().Loading_Panel_Script);
    Game().Loading_Panel_View(1);
    EXPECT_EQ(Count(CommonNames::Loading_Panel), 1);
}

TEST_F(CommonPanelsTest, SpinnerTurnsAndIsRemovedByOff) {
    Game().Loading_Rotation_Panel_View();
    Game().Loading_Rotation_Panel_View();
    EXPECT_EQ(Count(CommonNames::Loading_Rotation_UI_Panel), 1);
    engine::Transform* icon = Game().Loading_Rotation_Panel_Script->Icon_Loading.Get();
    ASSERT_NE(icon, nullptr);
    for (int frame = 0; frame < 5; ++frame) {
        context->RunFrame(0.05f);
    }
    // 5 frames of 0.05 s at −180°/s: a quarter turn clockwise, which reads as 315° or −45°.
    const float z = icon->localEulerAngles().z;
    // Adding 360 before the remainder brings both readings to one value: -45 becomes 315, and 315
    // becomes 675 and then 315 again.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 315.0f, 0.01f);

    Game().Loading_Rotation_Panel_Off();
    // The cached reference is empty straight after the call, while the count is checked one frame
    // later.
    EXPECT_FALSE(Game().Loading_Rotation_Panel_Script);
    context->RunFrame(0.05f);
    EXPECT_EQ(Count(CommonNames::Loading_Rotation_UI_Panel), 0);
    Game().Loading_Rotation_Panel_Off();  // nothing left to remove
}

TEST_F(CommonPanelsTest, ReconnectPopupIsNewEachTimeAndAnyButtonOnlyClosesIt) {
    Game().Network_ReConnect_Popup();
    Game().Network_ReConnect_Popup();
    // Unlike the loading panel and the spinner, a second call adds another pop-up. The cached
    // reference follows one of the two, so closing that one leaves the other on screen.
    EXPECT_EQ(Count(CommonNames::Networkerror_Popup_Panel), 2);
    NOTE_POPUP_Panel_Script* popup = Game().Network_ReConnect_Popup_Script.Get();
    ASSERT_NE(popup, nullptr);
    // With no listener set, a button has nobody to inform and can do no more than close the
    // pop-up.
    EXPECT_FALSE(popup->SendMessage_Transform);
    // The result is the number of receivers, so 1 shows that the pop-up's script took the message.
    EXPECT_EQ(popup->gameObject().SendMessage("Button_Up_Event", std::string("Yes_Button")), 1);
    context->RunFrame(0.05f);
    EXPECT_EQ(Count(CommonNames::Networkerror_Popup_Panel), 1);
    EXPECT_FALSE(Game().Network_ReConnect_Popup_Script);
}

TEST_F(CommonPanelsTest, NotePopupAnswers) {
    struct Case {
        const char* button;
        bool closes;
        // Yes is the one button that informs the asker. No and OK close silently, and an unknown
        // name does neither.
        int messages;
    };
    const Case cases[] = {
        {"Yes_Button", true, 1}, {"No_Button", true, 0}, {"OK_Button", true, 0}, {"Other_Button", false, 0}};
    for (const Case& c : cases) {
        engine::GameObject* target = engine::GameObject::Create("Asker");
        auto* asker = target->AddComponent<Loading_Panel_Script>();  // any behaviour can listen
        int received = 0;
        asker->OnMessage(CommonNames::Note_Popup_Button_Event,
                         [&](const engine::MessageArg&) { ++received; });

        engine::GameObject* made =
            engine::Resources::Instantiate("0_MainMenu_Prefab/Networkerror_Popup_Panel");
        // Reads empty once the object is destroyed, which the raw pointer cannot show, so the
        // closing check further down uses this handle.
        const engine::Ref<engine::GameObject> handle = made;
        auto* popup = made->GetComponent<NOTE_POPUP_Panel_Script>();
        // Names the object that is told the answer.
        popup->SendMessage_Transform = &target->transform();
        context->RunFrame(0.05f);
        made->SendMessage("Button_Up_Event", std::string(c.button));
        // No frame has run since the first press, so the object still exists and can be pressed
        // again.
        made->SendMessage("Button_Up_Event", std::string(c.button));  // a second press answers nothing
        EXPECT_EQ(received, c.messages) << c.button;
        context->RunFrame(0.05f);
        EXPECT_EQ(!handle, c.closes) << c.button;
        // Other_Button leaves its pop-up open, and it must not remain for the next case.
        engine::Destroy(handle.Get());
        engine::Destroy(target);
        context->RunFrame(0.05f);
    }

    // The back key answers "No".
    const engine::Ref<engine::GameObject> popup =
        engine::Resources::Instantiate("0_MainMenu_Prefab/Networkerror_Popup_Panel");
    context->RunFrame(0.05f);
    ASSERT_TRUE(popup);
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    // Two frames give the key press time to be handled and the pop-up time to be removed.
    context->RunFrame(0.05f);
    context->RunFrame(0.05f);
    EXPECT_FALSE(popup);
}

}  // namespace
