// "0_MainMenu": the controller, the title, the top bar, the main panel and the weapon models.
#include "content/mainmenu/MainMenuScene.h"

#include "common/GameLayers.h"
#include "content/common/SafeAreaLayout.h"
#include "content/hud/HudContent.h"
#include "content/mainmenu/MainMenuLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "mainmenu/APPLICATION_QUIT_Script.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/TITLE_UI_Script.h"
#include "ui/focus/MenuFocus.h"

namespace content::menu {
namespace {

namespace text {
constexpr int Level = 2008, Exp = 2009;
constexpr int Title = 2100, Tip = 2103;
constexpr int QuitTitle = 2110, QuitNote = 2111, Quit = 2112, MoreGames = 2113;
constexpr int Close = 2004;
}  // namespace text

engine::GameObject* BuildTitlePanel(engine::Transform* canvas) {
    engine::GameObject* root = hud::MakeStretch("Title_UI_Panel", canvas);
    auto* background = root->AddComponent<engine::Image>();
    background->color = {0.04f, 0.05f, 0.07f, 1};
    auto* title = root->AddComponent<TITLE_UI_Script>();
    engine::Transform* area = &root->transform();
    // The whole screen is the button that leaves the title while the more-games view waits.
    hud::MakeButton("Button_Panel", area, {kCentre, kCentre, {0, 0}, {4000, 4000}}, root, {0, 0, 0, 0.01f},
                    SoundIndex::UI_Click);
    engine::Text* name =
        hud::MakeTextLabel("Title_Text", area, {kCentre, kCentre, {0, 90}, {1100, 160}}, text::Title, 120);
    name->color = hud::kAccent;
    hud::MakeImage("Title_Line", area, {kCentre, kCentre, {0, 0}, {420, 6}}, hud::kAccent);
    hud::MakeTextLabel("Title_Tip_Text", area, {kCentre, kCentre, {0, -50}, {900, 50}}, text::Tip, 26);
    title->Note_Text = hud::MakeLabel("Note_Text", area, {kBottom, kBottom, {60, 90}, {300, 60}}, "", 34,
                                      engine::TextAnchor::MiddleLeft);
    title->Version_Text =
        hud::MakeLabel("Version_Text", area, {kBottomRight, kBottomRight, {-24, 16}, {300, 36}}, "", 20,
                       engine::TextAnchor::MiddleRight);
    return root;
}

engine::GameObject* Currency(const char* button, const char* label, engine::Transform* bar, float x,
                             engine::GameObject* root, const char* icon, engine::Ref<engine::Text>& text) {
    engine::GameObject* box = hud::MakeButton(button, bar, {kTopRight, kTopRight, {x, -12}, {230, 56}}, root,
                                              hud::kPanel, SoundIndex::UI_Click);
    hud::MakeIcon(std::string(button) + "_Icon", &box->transform(), {kLeft, kLeft, {10, 0}, {36, 36}}, icon);
    text = hud::MakeLabel(label, &box->transform(), {kRight, kRight, {-14, 0}, {170, 50}}, "", 28,
                          engine::TextAnchor::MiddleRight);
    return box;
}

engine::GameObject* BuildTopBar(engine::Transform* canvas) {
    engine::GameObject* root =
        hud::MakeRect("MainMenu_Top_UI_Panel", canvas, {kTop, kTop, {0, 0}, {1280, 80}});
    // Across the whole top edge, whatever the screen's width.
    hud::RectOf(*root).SetAnchors({0, 1}, {1, 1});
    hud::RectOf(*root).SetSizeDelta({0, 80});
    auto* top = root->AddComponent<MAINMENU_Top_UI_Script>();
    engine::Transform* bar = &root->transform();
    engine::Image* level = hud::MakePanel("Level_Box", bar, {kTopLeft, kTopLeft, {40, -12}, {320, 56}});
    hud::MakeTextLabel("Level_Label_Text", &level->transform(), {kLeft, kLeft, {14, 0}, {60, 40}},
                       text::Level, 24, engine::TextAnchor::MiddleLeft);
    top->Level_Text = hud::MakeLabel("Level_Text", &level->transform(), {kLeft, kLeft, {70, 0}, {100, 44}},
                                     "", 30, engine::TextAnchor::MiddleLeft);
    hud::MakeTextLabel("EXP_Label_Text", &level->transform(), {kLeft, kLeft, {170, 0}, {60, 40}}, text::Exp,
                       22, engine::TextAnchor::MiddleLeft);
    top->EXP_Text = hud::MakeLabel("EXP_Text", &level->transform(), {kRight, kRight, {-12, 0}, {100, 44}}, "",
                                   24, engine::TextAnchor::MiddleRight);
    Currency("Gold_Button", "Gold_Text", bar, -40, root, "icon_gold", top->Gold_Text);
    Currency("Coin_Button", "Coin_Text", bar, -286, root, "icon_coin", top->Coin_Text);
    root->SetActive(false);
    return root;
}

engine::GameObject* BuildQuitPanel(engine::Transform* parent) {
    engine::Transform* box = nullptr;
    engine::GameObject* panel = Popup(MainMenuNames::Application_Quit_Panel, parent, {640, 360}, &box);
    auto* quit = panel->AddComponent<APPLICATION_QUIT_Script>();
    hud::MakeTextLabel("Quit_Title_Text", box, {kTop, kTop, {0, -24}, {600, 60}}, text::QuitTitle, 44)
        ->color = hud::kAccent;
    hud::MakeTextLabel("Quit_Note_Text", box, {kCentre, kCentre, {0, 30}, {600, 100}}, text::QuitNote, 26);
    LabelledButton("Exit_Button", box, {kBottom, kBottom, {-200, 30}, {180, 80}}, panel, hud::kAccent,
                   text::Quit, 28, SoundIndex::UI_Confirm);
    quit->More_Button_OJ = LabelledButton("More_Button", box, {kBottom, kBottom, {0, 30}, {180, 80}}, panel,
                                          hud::kPanelLight, text::MoreGames, 22);
    LabelledButton("Panel_Close_Button", box, {kBottom, kBottom, {200, 30}, {180, 80}}, panel,
                   hud::kPanelLight, text::Close, 26, SoundIndex::UI_Back);
    panel->SetActive(true);
    return panel;
}

// One model per weapon, named by its key, hidden until the weapon panel shows one; a camera of
// their own draws them under the menu's canvas, which leaves them room where its panel is open.
void BuildWeaponModels(MAINMENU_Script& menu) {
    engine::GameObject* eye = engine::GameObject::Create("Weapon_3D_Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->cullingMask = 1 << GameLayers::First_Person_Weapon;
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    camera->nearClipPlane = 0.01f;
    camera->farClipPlane = 10;
    engine::GameObject* set = engine::GameObject::Create("Weapon_3D_SET");
    // Half a metre in front of the camera, where a gun fills about half of the view's width; to the
    // upper right, clear of the weapon panel's details on the left and its buttons below.
    set->transform().SetLocalPosition({0.27f, 0.1f, 0.6f});
    for (int key : WeaponModelKeys()) {
        if (engine::GameObject* model = BuildWeaponDisplayModel(key, &set->transform())) {
            menu.Weapon_3D_OJ.emplace_back(model);
        }
    }
}

}  // namespace

engine::GameObject* BuildMainMenu() {
    const engine::ConstructionScope building;
    engine::GameObject* holder = engine::GameObject::Create(std::string(MAINMENU_Script::Object_Name));
    auto* menu = holder->AddComponent<MAINMENU_Script>();
    engine::GameObject* canvas = BuildHudCanvas();
    engine::Transform* area = &canvas->transform();
    menu->MainMenu_UI_Script = BuildMainMenuPanel(area)->GetComponent<MAINMENU_UI_Script>();
    menu->MainMenu_Top_UI_Script = BuildTopBar(area)->GetComponent<MAINMENU_Top_UI_Script>();
    menu->Title_UI_Script = BuildTitlePanel(area)->GetComponent<TITLE_UI_Script>();
    // Keys and a pad play every panel of the menu; the main panel and the top bar keep clear of a
    // notch while their backs still reach the screen's edges.
    canvas->AddComponent<MenuFocus>();
    AddSafeArea(*canvas, &menu->MainMenu_UI_Script->gameObject());
    AddSafeArea(menu->MainMenu_Top_UI_Script->gameObject(), &menu->MainMenu_Top_UI_Script->gameObject());
    BuildWeaponModels(*menu);
    return canvas;
}

void RegisterMainMenuScene() {
    engine::SceneManager::Register(std::string(MAINMENU_Script::Scene_Name),
                                   [](engine::Scene&) { BuildMainMenu(); });
    engine::Resources::RegisterTemplate(
        std::string(MAINMENU_Script::Prefab_Path) + MainMenuNames::Application_Quit_Panel,
        [](engine::Transform* parent) { return BuildQuitPanel(parent); });
}

}  // namespace content::menu
