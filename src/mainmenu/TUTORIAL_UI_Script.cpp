// The tutorial panel: pages, button actions, the back key's skip question and the delayed OK buttons.
#include "mainmenu/TUTORIAL_UI_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"

#include <string>

namespace {

// The stage-select card the tutorial presses for the player.
constexpr std::string_view kFirstStageCard = "Stage_Card_Img (0)";

// The gear step pays exactly the price of gear slot 0 at level 0, so the upgrade it presses succeeds.
constexpr int kGearStepCoins = 500;

// Each button of the menu pages and the real button it lies over, the first of a cover's entries
// that is shown. The stage select's back button is looked up inside its panel, as every panel has
// a "Back_Button"; the gear step falls back to the whole gear section while it has no slot entries.
struct Cover {
    std::string_view cover;
    std::string_view real;
    std::string_view within;
};
constexpr Cover kCovers[] = {
    {"Tuto_Stage_Button", MainMenuNames::Stage_Button, ""},
    {"Tuto_Stage_Card_Img", kFirstStageCard, ""},
    {"Tuto_Back_Button", "Back_Button", MainMenuNames::Stage_Select_Panel},
    {"Tuto_Gear", "0_Gear", ""},
    {"Tuto_Gear", MainMenuNames::Gear_Item_UI, ""},
    {"Tuto_Upgradebuy_Button", MainMenuNames::Upgradebuy_Button, ""},
    {"Tuto_Change_Button_0", "Change_Button_0", ""},
    {"Tuto_Change_Button_1", "Change_Button_1", ""},
};

engine::RectTransform* Shown_Rect(std::string_view name, std::string_view within) {
    engine::GameObject* found = nullptr;
    if (within.empty()) {
        found = engine::GameObject::Find(name);
    } else if (engine::GameObject* panel = engine::GameObject::Find(within)) {
        engine::Transform* child = panel->transform().FindDescendant(name);
        found = child != nullptr ? &child->gameObject() : nullptr;
    }
    if (found == nullptr || !found->activeInHierarchy()) {
        return nullptr;
    }
    return dynamic_cast<engine::RectTransform*>(&found->transform());
}

constexpr int Flag(TUTORIAL_INDEX index) {
    return static_cast<int>(index);
}

}  // namespace

void TUTORIAL_UI_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    if (In_MainMenu()) {
        MainMenu_Script = engine::GameObject::Find(CommonNames::MainMenu_Script_OJ);
    } else if (engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
        GamePlay_Script = holder->GetComponent<::GAMEPLAY_Script>();
    }
}

bool TUTORIAL_UI_Script::In_MainMenu() const {
    const engine::Scene* scene = gameObject().scene();
    return scene != nullptr && scene->name() == kMainMenuScene;
}

void TUTORIAL_UI_Script::Update() {
    if (!closing && In_MainMenu()) {
        Align_Covers();
    }
    // In the game scene the back key belongs to the pause panel; the tutorial ignores it there.
    if (closing || !In_MainMenu() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    engine::GameObject* question = Tutorial_Quit_Panel_OJ.Get();
    if (question == nullptr) {
        return;
    }
    if (question->activeSelf()) {
        Button_Up_Event("Tuto_Exit_Button");
        return;
    }
    question->SetActive(true);
    question->transform().SetAsLastSibling();
}

std::array<engine::GameObject*, 10> TUTORIAL_UI_Script::Pages() const {
    return {Panel_OJ_1.Get(), Panel_OJ_2.Get(), Panel_OJ_3.Get(), Panel_OJ_4.Get(), Panel_OJ_5.Get(),
            Panel_OJ_6.Get(), Panel_OJ_7.Get(), Panel_OJ_8.Get(), Panel_OJ_9.Get(), Panel_OJ_10.Get()};
}

void TUTORIAL_UI_Script::Tutorial_Panel_Index(int Tutorial_Index) {
    for (engine::GameObject* page : Pages()) {
        if (page != nullptr) {
            page->SetActive(false);
        }
    }
    // A page 10 left for another page must not reveal its button later.
    StopCoroutine(OK_Delay);
    OK_Delay = {};
    const std::array<engine::GameObject*, 10> pages = Pages();
    if (Tutorial_Index < 0 || Tutorial_Index >= static_cast<int>(pages.size())) {
        engine::Log::Warning("tutorial page " + std::to_string(Tutorial_Index) + " does not exist");
        return;
    }
    if (engine::GameObject* page = pages[Tutorial_Index]) {
        page->SetActive(true);
        Align_Covers();
    }
    if (Tutorial_Index == Flag(TUTORIAL_INDEX::INDEX_5)) {
        if (engine::GameObject* ok = Panel_OJ_5_OK_Button_OJ.Get()) {
            ok->SetActive(false);
        }
    } else if (Tutorial_Index == Flag(TUTORIAL_INDEX::INDEX_10)) {
        if (engine::GameObject* ok = Panel_OJ_10_OK_Button_OJ.Get()) {
            ok->SetActive(false);
        }
        if (gameObject().activeInHierarchy()) {
            OK_Delay = StartCoroutine(Panel_OJ_10_OK_Button_Delay(this));
        }
    }
}

engine::Coroutine TUTORIAL_UI_Script::Panel_OJ_10_OK_Button_Delay(TUTORIAL_UI_Script* self) {
    co_await engine::Wait(Panel_OJ_10_OK_Delay);
    if (engine::GameObject* ok = self->Panel_OJ_10_OK_Button_OJ.Get()) {
        ok->SetActive(true);
    }
}

int TUTORIAL_UI_Script::Shown_Page() const {
    const std::array<engine::GameObject*, 10> pages = Pages();
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        if (pages[index] != nullptr && pages[index]->activeInHierarchy()) {
            return index;
        }
    }
    return -1;
}

void TUTORIAL_UI_Script::Panel_OJ_5_OK_Button_View() {
    if (engine::GameObject* ok = Panel_OJ_5_OK_Button_OJ.Get()) {
        ok->SetActive(true);
    }
}

void TUTORIAL_UI_Script::Panel_View(int View_Check) {
    gameObject().SetActive(View_Check == 1);
}

void TUTORIAL_UI_Script::Panel_View_SetAsLastSibling() {
    transform().SetAsLastSibling();
}

void TUTORIAL_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (closing) {
        return;
    }
    Link_Script& link = Link_Script::i();
    if (Button_OJ_Name == "Tuto_Stage_Button") {
        Press_Real_Button(MainMenuNames::Stage_Button);
    } else if (Button_OJ_Name == "Tuto_Stage_Card_Img") {
        Press_Real_Button(kFirstStageCard);
    } else if (Button_OJ_Name == "Tuto_Note_OK_Button") {
        ::GAMEPLAY_Script* game = GamePlay_Script.Get();
        if (game == nullptr) {
            // Without a game there are no waves to release; closing would only lose the page.
            engine::Log::Warning("Tuto_Note_OK_Button: no game controller in this scene");
            return;
        }
        game->Tutorial_InGame_End_Init();
        Close();
    } else if (Button_OJ_Name == "Tuto_Gear") {
        Set_Flags(Flag(TUTORIAL_INDEX::INDEX_6), Flag(TUTORIAL_INDEX::INDEX_7));
        MainMenu_Init();
    } else if (Button_OJ_Name == "Tuto_Upgradebuy_Button") {
        // The coins come only with the press they pay for, so a missing button gives nothing.
        if (engine::Button* upgrade = Real_Button(MainMenuNames::Upgradebuy_Button)) {
            link.User_Coin_Plus(kGearStepCoins);
            Click(*upgrade);
            Set_Flags(Flag(TUTORIAL_INDEX::INDEX_8), Flag(TUTORIAL_INDEX::INDEX_8));
            link.Player_Data_Save();
            MainMenu_Init();
        }
    } else if (Button_OJ_Name == "Tuto_Change_Button_0" || Button_OJ_Name == "Tuto_Change_Button_1") {
        // The flag is saved with the next player save, as the weapon panel saves on its own.
        if (Press_Real_Button(MainMenuNames::Weapon_Button)) {
            Set_Flags(Flag(TUTORIAL_INDEX::INDEX_9), Flag(TUTORIAL_INDEX::INDEX_9));
        }
    } else if (Button_OJ_Name == "Tuto_TouchToContinue_Button") {
        Set_Flags(Flag(TUTORIAL_INDEX::INDEX_10), Flag(TUTORIAL_INDEX::INDEX_10));
        link.Player_Data_Save();
        Close();
    } else if (Button_OJ_Name == "Tuto_OK_Button") {
        Set_Flags(Flag(TUTORIAL_INDEX::INDEX_1), Flag(TUTORIAL_INDEX::INDEX_10));
        link.Player_Data_Save();
        Close();
    } else if (Button_OJ_Name == "Tuto_Exit_Button") {
        if (engine::GameObject* question = Tutorial_Quit_Panel_OJ.Get()) {
            question->SetActive(false);
        }
    }
    // "Tuto_Back_Button" covers the stage select's back button and deliberately does nothing.
}

engine::Button* TUTORIAL_UI_Script::Real_Button(std::string_view name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr || !button->IsInteractable()) {
        engine::Log::Warning("tutorial: no \"" + std::string(name) + "\" to press; the press does nothing");
        return nullptr;
    }
    return button;
}

void TUTORIAL_UI_Script::Click(engine::Button& button) {
    // The same sequence a finger causes, so a relay listening for the release reacts as well.
    button.onPress.Invoke();
    button.onRelease.Invoke();
    button.onClick.Invoke();
}

bool TUTORIAL_UI_Script::Press_Real_Button(std::string_view name) {
    engine::Button* button = Real_Button(name);
    if (button != nullptr) {
        Click(*button);
    }
    return button != nullptr;
}

void TUTORIAL_UI_Script::Set_Flags(int first, int last) {
    Link_Script& link = Link_Script::i();
    for (int step = first; step <= last; ++step) {
        link.Tutorial_Check[step] = 1;
    }
}

void TUTORIAL_UI_Script::MainMenu_Init() {
    engine::GameObject* holder = MainMenu_Script.Get();
    if (MAINMENU_Script* menu = holder != nullptr ? holder->GetComponent<MAINMENU_Script>() : nullptr) {
        menu->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
    }
}

void TUTORIAL_UI_Script::Align_Covers() {
    // Every frame, so the covers follow the real buttons wherever the menu's layout (and the safe
    // area) puts them; a cover whose real button is not shown stays where the template put it.
    std::string_view aligned;
    for (const Cover& entry : kCovers) {
        if (entry.cover == aligned) {
            continue;
        }
        engine::Transform* found = transform().FindDescendant(entry.cover);
        auto* cover = found != nullptr ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
        if (cover == nullptr || !cover->gameObject().activeInHierarchy()) {
            continue;
        }
        auto* page = dynamic_cast<engine::RectTransform*>(cover->parent());
        engine::RectTransform* real = Shown_Rect(entry.real, entry.within);
        if (page == nullptr || real == nullptr) {
            continue;
        }
        const engine::Rect to = real->canvasRect();
        const engine::Rect within = page->canvasRect();
        cover->SetAnchors({0, 0}, {0, 0});
        cover->SetPivot({0, 0});
        cover->SetAnchoredPosition({to.xMin() - within.xMin(), to.yMin() - within.yMin()});
        cover->SetSizeDelta(to.size());
        aligned = entry.cover;
    }
}

void TUTORIAL_UI_Script::Close() {
    closing = true;
    engine::Destroy(&gameObject());
}
