// The main-menu controller: the menu's state machine, its panels on demand, the greeting checks on
// every return to the main menu, the back key, and the hand-over to a game scene.
#pragma once

#include "common/CommonNames.h"
#include "common/GameEnums.h"
#include "common/SceneNames.h"
#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainmenu/MAINMENU_STATE.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class MAINMENU_UI_Script;
class MAINMENU_Top_UI_Script;
class TITLE_UI_Script;
class APPLICATION_QUIT_Script;

// On the scene object "MainMenu_Script_OJ", one per "0_MainMenu" scene. Panels owned by other
// screens are loaded from "0_MainMenu_Prefab/" by the game manager's Prefab_Load on first use and
// kept as objects: the controller shows or hides them and calls their initialiser by message
// (Weapon_UI_Init, Quest_UI_Init, Option_UI_Init, Stage_Select_UI_Init, Attend_UI_Init,
// Shop_UI_Init, Quit_Panel_Init), so a panel only has to be registered under its template path
// and answer its message. docs/mainmenu.md lists them.
class MAINMENU_Script : public engine::Behaviour {
public:
    class WEAPON_3D_OJ_CLASS {
    public:
        int Weapon_Index = 0;
        engine::Ref<engine::GameObject> Weapon_OJ;
    };

    static constexpr std::string_view Object_Name = CommonNames::MainMenu_Script_OJ;
    static constexpr std::string_view Prefab_Path = TemplateFolders::MainMenu;
    static constexpr std::string_view Scene_Name = SceneNames::MainMenu;
    static constexpr std::string_view More_Pref_Key = "More";
    // The application id the cross-promotion manager is started with.
    static constexpr std::string_view Application_Id = "com.quenlar.hollowrush";
    // The title's note grows by one dot every this many seconds; four dots end the title.
    static constexpr float Title_Dot_Time = 0.2f;
    static constexpr std::size_t Title_Note_End_Length = 11;
    // Page 10's OK button shows after this long on the weapon panel.
    static constexpr float Weapon_Tutorial_OK_Time = 3;

    // The controller of the loaded main-menu scene, or null.
    static MAINMENU_Script* Find();

    // The three panels placed in the scene (set by the scene), and those made on first use.
    engine::Ref<TITLE_UI_Script> Title_UI_Script;
    engine::Ref<MAINMENU_Top_UI_Script> MainMenu_Top_UI_Script;
    engine::Ref<MAINMENU_UI_Script> MainMenu_UI_Script;
    engine::Ref<engine::GameObject> Attend_UI_Script;
    engine::Ref<engine::GameObject> Weapon_UI_Script;
    engine::Ref<engine::GameObject> Quest_UI_Script;
    engine::Ref<engine::GameObject> Shop_UI_Script;
    engine::Ref<engine::GameObject> Option_UI_Script;
    engine::Ref<engine::GameObject> Stage_Select_UI_Script;
    engine::Ref<APPLICATION_QUIT_Script> Application_Quit_Script;

    // One 3D model per weapon, each named with its weapon index (set by the scene).
    std::vector<engine::Ref<engine::GameObject>> Weapon_3D_OJ;
    std::map<int, WEAPON_3D_OJ_CLASS> Weapon_3D_OJ_Class;

    MAINMENU_STATE MainMenu_State = MAINMENU_STATE::GRAC;
    MAINMENU_STATE MainMenu_Before_State = MAINMENU_STATE::GRAC;
    int Weapon_List_Start_Index = 0;
    int Gear_Item_List_Index = 0;
    float Title_Time = 0;
    float Tutorial_Time = 0;
    bool GdprCheck = true;
    bool isMoreManagerInitializing = false;

    void GamePlay_Mode_Select(GAMEPLAY_MODE GamePlay_Mode);
    void GamePlay_Mode_Select(int GamePlay_Mode);
    void Shop_UI_Button_Event(SHOP_TYPE _Shop_Type);
    void Shop_UI_Back_Button_Event();
    void Title_Panel_Button_Event();
    // True in the frame in which the back key goes down.
    static bool ESC_Key_Check();
    // Shows weapon OJ_Index's model turned to a yaw of -90 degrees and hides the others; -1 hides all.
    void Weapon_3D_OJ_Init(int OJ_Index);

    void Weapon_UI_View(int View_Check);
    void Quest_UI_View(int View_Check);
    void Option_UI_View(int View_Check);
    void State_Select_UI_View(int View_Check);
    void Attend_UI_View(int View_Check);
    void Shop_UI_View(int View_Check, SHOP_TYPE _Shop_Type);
    void Application_Quit_UI_View(int View_Check, bool _MoreGame_Check);

    // The greeting checks of the main-menu entry; each is true when it showed something.
    bool Player_Level_Up_Check_Oeration();
    bool Attend_Check_Operation();
    // The weapon unlock greeting (the rules in order, then the guns given as rewards); the weapon
    // operations are in MAINMENU_Script_Weapons.cpp.
    bool Weapon_Unlock_Check_Operation();
    // The gun becomes buyable with coins, the cards are saved and the unlock notice shows it.
    void Weapon_Unlock_Open(int Weapon_Index);
    void Weapon_Trial_Select();
    void Weapon_Trial_Wait_Init(bool Buy_Check);

    // Uniform integer in [a, b) through the engine's generator.
    static int Random(int a, int b);

    // The consent-driven ad start: once per launch.
    void GetTcfStringCheck();

protected:
    void Awake() override;
    void Update() override;

private:
    void Creation_First_Start();
    void Creation_Return();
    void Weapon_3D_OJ_Class_Make();

    void State_Step();
    void IDLE_Step();
    void TITLE_Step();
    void QUENLAR_INIT_Step();
    void MAIN_MENU_INIT_Step();
    void WEAPON_INIT_Step();
    void WEAPON_Step();
    void QUENLAR_MORE_GAME_INIT_Step();
    void STAGE_SELECT_INIT_Step();
    void PLAY_GAME_INIT_Step();
    void More_Game_Wait_Step();
    // A panel that takes the main panel's place (quests, options): hide that, show this, wait in Next_State.
    void Panel_Open_Step(void (MAINMENU_Script::*Panel_View)(int), MAINMENU_STATE Next_State);
    void MoreGame_PreInit();
    void MoreGame_View(bool& shown);

    // The back key in MAIN_MENU; first match wins.
    void Back_Key_Routing();
    bool Back_Key_Blocked() const;

    // The panel at "0_MainMenu_Prefab/<name>", made on first use into slot.
    engine::GameObject* Panel(engine::Ref<engine::GameObject>& slot, std::string_view name);
    static void Call(engine::GameObject* panel, std::string_view message, int argument);
    static void Call(engine::GameObject* panel, std::string_view message);
};
