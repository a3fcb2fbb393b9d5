// The stand-in front menu until the main menu exists: the stage to play, PLAY and SURVIVAL.
#include "content/frontmenu/FrontMenu_Script.h"

#include "common/Button_Script.h"
#include "common/GameEnums.h"
#include "common/Link_Script.h"
#include "engine/input/Input.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/HudElements.h"
#include "platform/device/Device.h"
#include "sound/SoundIndex.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <string_view>
#include <variant>

using hud::Show;
using hud::Write;

namespace {

// Text-table entries the menu writes itself.
constexpr int kStageWord = 2200;
constexpr int kSurvivalLockedNote = 37;
constexpr int kSurvivalOpenNote = 38;
// The daily quest that counts survival games started.
constexpr int kSurvivalQuest = 100003;
constexpr std::string_view kSurvivalScene = "Survival";

std::string With_Number(std::string text, const std::string& number) {
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, number);
    }
    return text;
}

}  // namespace

FrontMenu_Script::FrontMenu_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void FrontMenu_Script::Awake() {
    Link_Script& link = Link_Script::i();
    link.Link_Script_Start();
    // The real menu opens where the end path says (stage select or main menu); this one shows the
    // stage choice either way, so the path is used up here.
    link.Stage_Mode_End_Path = 0;
    Select_Stage = Highest_Stage();
    Menu_UI_Init();
    SoundManager& sound = SoundManager::i();
    sound.Sound_Loop_Play(sound.Audio_Source_Loop.Get(), SoundIndex::Main_Menu_BGM);
}

void FrontMenu_Script::Update() {
    // At the top of the game the back key leaves it, as the quit panel's exit will.
    if (!Move_Check && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (platform::Device* device = Link_Script::i().Services().device) {
            device->Quit();
        }
    }
}

int FrontMenu_Script::Highest_Stage() {
    return std::max(1, Link_Script::i().Last_Open_Stage);
}

bool FrontMenu_Script::Survival_Open() {
    return Link_Script::i().Survival_Mode_Play_Count >= Link_Script::Survival_Mode_Play_MAX;
}

void FrontMenu_Script::Menu_UI_Init() {
    Link_Script& link = Link_Script::i();
    Select_Stage = std::clamp(Select_Stage, 1, Highest_Stage());
    Write(Stage_Text, link.Text_Data(kStageWord) + " " + std::to_string(Select_Stage));
    Show(Stage_Left_Button_OJ, Select_Stage > 1);
    Show(Stage_Right_Button_OJ, Select_Stage < Highest_Stage());

    const int count = std::min(link.Survival_Mode_Play_Count, Link_Script::Survival_Mode_Play_MAX);
    Write(Survival_Count_Text,
          std::to_string(count) + "/" + std::to_string(Link_Script::Survival_Mode_Play_MAX));
    const bool open = Survival_Open();
    Show(Survival_Lock_OJ, !open);
    const std::string left =
        Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, Link_Script::Survival_Mode_Play_MAX - count);
    Write(Survival_Note_Text,
          open ? link.Text_Data(kSurvivalOpenNote) : With_Number(link.Text_Data(kSurvivalLockedNote), left));
}

void FrontMenu_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Move_Check) {
        return;
    }
    if (Button_OJ_Name == "Stage_Left_Button") {
        Stage_Step(-1);
    } else if (Button_OJ_Name == "Stage_Right_Button") {
        Stage_Step(1);
    } else if (Button_OJ_Name == "Play_Button") {
        Play_Stage();
    } else if (Button_OJ_Name == "Survival_Button") {
        Play_Survival();
    }
}

void FrontMenu_Script::Stage_Step(int Step) {
    Select_Stage += Step;
    Menu_UI_Init();
}

void FrontMenu_Script::Play_Stage() {
    Link_Script& link = Link_Script::i();
    Select_Stage = std::clamp(Select_Stage, 1, Highest_Stage());
    link.GamePlay_Mode = GAMEPLAY_MODE::STAGE;
    link.Select_Stage_Index = Select_Stage;
    link.Select_Area_Index = (Select_Stage - 1) / GAMEPLAY_Script::Stages_Per_Area + 1;
    link.Stage_Mode_End_Path = 0;
    Move_Check = true;
    link.Loading_Panel_View(1);
    link.Scene_Move(GAMEPLAY_Script::Stage_Scene_Name(Select_Stage));
}

void FrontMenu_Script::Play_Survival() {
    if (!Survival_Open()) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // Starting the mode spends the counter the cleared stages filled.
    link.Survival_Mode_Play_Count = 0;
    link.Player_Data_Save();
    link.GamePlay_Mode = GAMEPLAY_MODE::SURVIVAL;
    link.Stage_Mode_End_Path = 0;
    link.Quest_Count_Check(kSurvivalQuest, 1, true);
    Move_Check = true;
    link.Loading_Panel_View(1);
    link.Scene_Move(std::string(kSurvivalScene));
}
