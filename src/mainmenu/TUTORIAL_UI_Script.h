// The tutorial panel: ten pages, the buttons that press the real controls, the skip question.
#pragma once

#include "common/SceneNames.h"
#include "common/Tutorial_Panel_Base.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainmenu/TUTORIAL_INDEX.h"

#include <array>
#include <string_view>

class GAMEPLAY_Script;
namespace engine {
class Button;
}

// One object with the ten pages as children, made on demand by the game manager in the main menu
// and in the game scene. Its buttons report their names through the button relay
// ("Button_Up_Event"); many of them press the real menu button underneath so that the player
// learns the real controls. Only this panel and the stage controller's tutorial end set flags.
class TUTORIAL_UI_Script : public Tutorial_Panel_Base {
public:
    static constexpr std::string_view kMainMenuScene = SceneNames::MainMenu;
    // Page 10's OK button waits this long (scaled seconds) after the page opens.
    static constexpr float Panel_OJ_10_OK_Delay = 3;

    // Set by the template.
    engine::Ref<engine::GameObject> Panel_OJ_1;
    engine::Ref<engine::GameObject> Panel_OJ_2;
    engine::Ref<engine::GameObject> Panel_OJ_3;
    engine::Ref<engine::GameObject> Panel_OJ_4;
    engine::Ref<engine::GameObject> Panel_OJ_5;
    engine::Ref<engine::GameObject> Panel_OJ_6;
    engine::Ref<engine::GameObject> Panel_OJ_7;
    engine::Ref<engine::GameObject> Panel_OJ_8;
    engine::Ref<engine::GameObject> Panel_OJ_9;
    engine::Ref<engine::GameObject> Panel_OJ_10;
    engine::Ref<engine::GameObject> Panel_OJ_5_OK_Button_OJ;
    engine::Ref<engine::GameObject> Panel_OJ_10_OK_Button_OJ;
    engine::Ref<engine::GameObject> Tutorial_Quit_Panel_OJ;

    // The controller of the scene the panel was made in, found when it wakes (the main menu's by
    // its object).
    engine::Ref<engine::GameObject> MainMenu_Script;
    engine::Ref<::GAMEPLAY_Script> GamePlay_Script;

    void Tutorial_Panel_Index(int Tutorial_Index) override;
    void Tutorial_Panel_Index(TUTORIAL_INDEX Tutorial_Index) {
        Tutorial_Panel_Index(static_cast<int>(Tutorial_Index));
    }
    void Button_Up_Event(std::string_view Button_OJ_Name);
    void Panel_View(int View_Check) override;
    void Panel_View_SetAsLastSibling() override;
    int Shown_Page() const override;
    void Panel_OJ_5_OK_Button_View() override;

    // True when the panel was made in the main-menu scene (the back key's rule holds only there).
    bool In_MainMenu() const;

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Coroutine Panel_OJ_10_OK_Button_Delay(TUTORIAL_UI_Script* self);

    std::array<engine::GameObject*, 10> Pages() const;
    // The shown, interactable button of that name in the loaded scenes; null with a warning.
    static engine::Button* Real_Button(std::string_view name);
    // Clicks through the engine button, so the button's own handlers run.
    static void Click(engine::Button& button);
    // Both; false when there was nothing to press.
    static bool Press_Real_Button(std::string_view name);
    void Set_Flags(int first, int last);
    // Lays each button of the shown menu page over the real button it stands for.
    void Align_Covers();
    // The main menu's state MAIN_MENU_INIT, which offers the next page.
    void MainMenu_Init();
    void Close();

    engine::CoroutineHandle OK_Delay;
    // Destroy is deferred to the end of the frame: a second press in the same frame must not act.
    bool closing = false;
};
