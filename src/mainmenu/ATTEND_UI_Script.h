// The seven-day attendance calendar: today's slot zooms in and out, earlier days show as received.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/Scale_Pulse_Animation.h"

#include <array>
#include <string_view>

// Made on first use from "0_MainMenu_Prefab/Attend_UI_Panel" by the main menu's attendance check,
// which shows it before it counts the new day: Attend_Date_Count still holds the days taken
// before today, so slot Attend_Date_Count is today's.
class ATTEND_UI_Script : public engine::Behaviour {
public:
    static constexpr std::string_view Template_Path = TemplateFolders::MainMenu;
    static constexpr std::string_view Template_Name = MainMenuNames::Attend_UI_Panel;
    static constexpr std::string_view Today_Animation = "ATTEND_ZOOMINOUT";
    static constexpr int Day_Count = 7;

    // Set by the template, one per day slot 0 to 6.
    std::array<engine::Ref<Scale_Pulse_Animation>, Day_Count> List_Day_Ani;
    std::array<engine::Ref<engine::GameObject>, Day_Count> List_Day_Check_Img;
    std::array<engine::Ref<engine::GameObject>, Day_Count> List_Day_Received_Img;

    void Attend_UI_Init();
    void Button_Up_Event(std::string_view Button_OJ_Name);
    void Panel_View(int View_Check);

protected:
    void Awake() override;
};
