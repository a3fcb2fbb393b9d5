// "0_MainMenu" until the main menu exists: a stand-in front menu that starts a stage or survival.
#include "content/frontmenu/FrontMenuScene.h"

#include "content/frontmenu/FrontMenu_Script.h"
#include "content/hud/HudContent.h"
#include "content/hud/HudLook.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using hud::Place;

constexpr engine::Vector2 kCentre{0.5f, 0.5f};
constexpr engine::Vector2 kTop{0.5f, 1};

// Text-table entries of the menu's fixed labels.
namespace text {
constexpr int Title = 2100, Survival = 2201, Play = 2260;
}

// Dark lettering for the accent-coloured button, which light text would not stand out on.
constexpr engine::Color kOnAccent{0.07f, 0.08f, 0.10f, 1};

engine::GameObject* MenuButton(const std::string& name, engine::Transform* parent, const Place& place,
                               engine::GameObject* panel, engine::Color colour) {
    return hud::MakeButton(name, parent, place, panel, colour, SoundIndex::UI_Click);
}

// A label filling its button, so the whole button reads as one target.
engine::Text* ButtonLabel(engine::GameObject& button, const std::string& name, int textIndex, int fontSize) {
    const engine::Vector2 size = hud::RectOf(button).sizeDelta();
    return hud::MakeTextLabel(name, &button.transform(), {kCentre, kCentre, {0, 0}, size}, textIndex,
                              fontSize);
}

void BuildStageChoice(engine::Transform* area, engine::GameObject* root, FrontMenu_Script& menu) {
    engine::Image* panel =
        hud::MakeImage("Stage_Panel", area, {kCentre, kCentre, {0, 70}, {640, 110}}, hud::kPanelLight);
    hud::ApplySkin(*panel, hud::SkinFor(hud::kPanelLight));
    engine::Transform* row = &panel->transform();
    menu.Stage_Text = hud::MakeLabel("Stage_Text", row, {kCentre, kCentre, {0, 0}, {400, 90}}, "", 56);
    engine::GameObject* left =
        MenuButton("Stage_Left_Button", row, {kCentre, kCentre, {-260, 0}, {96, 96}}, root, hud::kPanel);
    hud::MakeLabel("Stage_Left_Button_Text", &left->transform(), {kCentre, kCentre, {0, 0}, {96, 96}}, "<",
                   56);
    engine::GameObject* right =
        MenuButton("Stage_Right_Button", row, {kCentre, kCentre, {260, 0}, {96, 96}}, root, hud::kPanel);
    hud::MakeLabel("Stage_Right_Button_Text", &right->transform(), {kCentre, kCentre, {0, 0}, {96, 96}}, ">",
                   56);
    menu.Stage_Left_Button_OJ = left;
    menu.Stage_Right_Button_OJ = right;
}

void BuildModeButtons(engine::Transform* area, engine::GameObject* root, FrontMenu_Script& menu) {
    engine::GameObject* play =
        MenuButton("Play_Button", area, {kCentre, kCentre, {0, -70}, {420, 100}}, root, hud::kAccent);
    ButtonLabel(*play, "Play_Button_Text", text::Play, 56)->color = kOnAccent;

    engine::GameObject* survival =
        MenuButton("Survival_Button", area, {kCentre, kCentre, {0, -190}, {420, 84}}, root, hud::kPanelLight);
    ButtonLabel(*survival, "Survival_Button_Text", text::Survival, 40);
    menu.Survival_Count_Text =
        hud::MakeLabel("Survival_Count_Text", &survival->transform(),
                       {{1, 0.5f}, {1, 0.5f}, {-16, 0}, {110, 60}}, "", 28, engine::TextAnchor::MiddleRight);
    // Over the button but not taking the touch: the button still hears it and says why it waits.
    engine::Image* lock =
        hud::MakePanel("Survival_Lock_OJ", &survival->transform(), {kCentre, kCentre, {0, 0}, {420, 84}});
    menu.Survival_Lock_OJ = &lock->gameObject();
    menu.Survival_Note_Text =
        hud::MakeLabel("Survival_Note_Text", area, {kCentre, kCentre, {0, -270}, {900, 60}}, "", 22);
}

}  // namespace

engine::GameObject* BuildFrontMenu() {
    // Awake runs once the whole tree is built, so the menu finds every object it was given.
    const engine::ConstructionScope building;
    engine::GameObject* canvas = BuildHudCanvas();
    engine::GameObject* root = hud::MakeStretch("FrontMenu_Panel", &canvas->transform());
    auto* menu = root->AddComponent<FrontMenu_Script>();
    engine::Transform* area = &root->transform();
    auto* background = hud::MakeStretch("FrontMenu_Background", area)->AddComponent<engine::Image>();
    background->color = hud::kPanel;
    background->raycastTarget = false;

    engine::Text* title =
        hud::MakeTextLabel("Title_Text", area, {kTop, kTop, {0, -60}, {1000, 130}}, text::Title, 104);
    title->color = hud::kAccent;
    hud::MakeImage("Title_Line", area, {kTop, kTop, {0, -196}, {360, 6}}, hud::kAccent);

    BuildStageChoice(area, root, *menu);
    BuildModeButtons(area, root, *menu);
    return canvas;
}

void RegisterFrontMenuScene() {
    engine::SceneManager::Register(std::string(kFrontMenuScene), [](engine::Scene&) { BuildFrontMenu(); });
}

}  // namespace content
