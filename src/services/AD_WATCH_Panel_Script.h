// The watch-an-advertisement confirmation panel: what the ad is for, and Yes or No.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/AD_WATCH_TYPE.h"

#include <string_view>

class GAMEPLAY_Script;

// Made from "100_Common_Prefab/AD_Watch_Panel". Its buttons act on press ("Button_Down_Event" from
// the button relay, by object name); the back key answers "No_Button". Only the stage's grenade
// offer opens it, so only GRENADE has answers.
class AD_WATCH_Panel_Script : public engine::Behaviour {
public:
    static constexpr std::string_view Template_Path = TemplateFolders::Common;
    static constexpr std::string_view Template_Name = "AD_Watch_Panel";
    static constexpr int Note_Text_Index = 500019;
    static constexpr int Grenade_Text_Index = 81;

    AD_WATCH_TYPE Ad_Watch_Type = AD_WATCH_TYPE::MAINMENU_FREE_GOLD;
    engine::Ref<engine::Text> Note_Text;
    // The main menu's controller object ("MainMenu_Script_OJ"); the panel has no main-menu answers
    // yet, so it keeps the object rather than a controller type.
    engine::Ref<engine::GameObject> MainMenu_Script;
    engine::Ref<GAMEPLAY_Script> GamePlay_Script;

    // A new panel under the canvas on every call, initialised with the type; null (with an error
    // line) when the template is missing.
    static AD_WATCH_Panel_Script* Ad_Watch_Panel_View(AD_WATCH_TYPE _Ad_Watch_Type);
    // The newest panel that is still open this frame; screens skip their own back key while one is.
    static AD_WATCH_Panel_Script* Open_Panel();

    void Ad_Watch_Panel_Init(AD_WATCH_TYPE value);
    void Button_Event(std::string_view name);

protected:
    void Awake() override;
    void Update() override;

private:
    bool answered = false;
};
