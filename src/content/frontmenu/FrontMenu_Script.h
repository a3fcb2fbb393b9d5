// The stand-in front menu until the main menu exists: the stage to play, PLAY and SURVIVAL.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// On the "0_MainMenu" stand-in's panel. It starts a game the way the main menu will: the mode, the
// stage and its area on the game manager, the end path cleared, the loading panel shown and the
// scene moved to. It builds none of the main menu's own panels; it only reads and writes the
// profile fields that the real menu reads and writes for the same choices.
class FrontMenu_Script : public engine::Behaviour {
public:
    FrontMenu_Script();

    // Set by the layout.
    engine::Ref<engine::Text> Stage_Text;
    engine::Ref<engine::Text> Survival_Count_Text;
    engine::Ref<engine::Text> Survival_Note_Text;
    engine::Ref<engine::GameObject> Stage_Left_Button_OJ, Stage_Right_Button_OJ;
    // Drawn over the survival button while the mode is still closed.
    engine::Ref<engine::GameObject> Survival_Lock_OJ;

    // The stage PLAY starts, from 1 to the profile's Last_Open_Stage.
    int Select_Stage = 1;
    // Set once a game is on its way: a second press in the frames the load takes would start a
    // second scene load over the first.
    bool Move_Check = false;

    void Button_Up_Event(const std::string& Button_OJ_Name);
    // Writes the stage, the arrows and the survival counter as they stand now.
    void Menu_UI_Init();
    // The highest stage the player may start: the profile's Last_Open_Stage, at least 1.
    static int Highest_Stage();
    // Survival is earned by clearing stages: it opens when its counter is full.
    static bool Survival_Open();

protected:
    void Awake() override;
    void Update() override;

private:
    void Stage_Step(int Step);
    void Play_Stage();
    void Play_Survival();
};
