// The scenes before the main menu (the first scene, "Logo") and the more-games view.
#include "content/mainmenu/MainMenuScene.h"

#include "common/SceneNames.h"
#include "content/hud/HudContent.h"
#include "content/mainmenu/MainMenuLook.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "mainmenu/FIRST_Script.h"
#include "mainmenu/Logo_Script.h"
#include "services/MoreGame_Manager.h"
#include "services/MoreGame_View_Script.h"

namespace content::menu {
namespace {

namespace text {
// These numbers go to the label helpers as text indexes; literal wording such as "12+" goes
// through MakeLabel instead.
constexpr int OK = 2000, Close = 2004;
constexpr int Title = 2100, Tip = 2103, MoreGames = 2113;
}  // namespace text

// Lines the more-games view has room for.
constexpr int kMoreGameLines = 5;

// The scope object lives until the function returns, so the whole hierarchy is built and the
// script receives its bar while the scope is still open.
void BuildFirstScene() {
    const engine::ConstructionScope building;
    engine::GameObject* canvas = BuildHudCanvas();
    engine::Transform* area = &canvas->transform();
    auto* background = hud::MakeStretch("First_Background", area)->AddComponent<engine::Image>();
    background->color = {0.02f, 0.02f, 0.03f, 1};
    hud::MakeTextLabel("First_Title_Text", area, {kCentre, kCentre, {0, 40}, {1000, 140}}, text::Title, 96)
        ->color = hud::kAccent;
    hud::MakeImage("Loading_Bar_Back", area, {kCentre, kCentre, {0, -80}, {420, 8}}, hud::kPanelLight);
    engine::Image* bar =
        hud::MakeImage("Loading_Bar", area, {kCentre, kCentre, {0, -80}, {420, 8}}, hud::kAccent);
    // The bar has the same rectangle as its back, so the filled part shows progress against it. It
    // starts at zero, which leaves only the back visible until the script raises the amount.
    bar->type = engine::Image::Type::Filled;
    bar->SetFillAmount(0);
    engine::GameObject* holder = engine::GameObject::Create("First_Script_OJ");
    holder->AddComponent<FIRST_Script>()->Loading_Bar_Img = bar;
}

void BuildLogoScene() {
    const engine::ConstructionScope building;
    engine::GameObject* canvas = BuildHudCanvas();
    engine::Transform* area = &canvas->transform();
    engine::GameObject* rating = hud::MakeStretch("GRAC_UI_Panel", area);
    rating->AddComponent<engine::Image>()->color = {0.95f, 0.95f, 0.93f, 1};
    engine::Text* mark = hud::MakeLabel("GRAC_Mark_Text", &rating->transform(),
                                        {kCentre, kCentre, {0, 0}, {600, 200}}, "12+", 120);
    mark->color = {0.1f, 0.1f, 0.12f, 1};
    // The panel is hidden once its children are in place. Logo_Script sits on a separate object
    // and holds a reference to the panel, so hiding it does not switch off the object that carries
    // the script.
    rating->SetActive(false);
    engine::GameObject* holder = engine::GameObject::Create("Logo_Script_OJ");
    holder->AddComponent<Logo_Script>()->GRAC_UI_Panel_OJ = rating;
}

// Popup returns the outer panel and sets box to the inner rectangle. The script goes on the panel
// while the wording goes in the box, so positions below are measured from the box's edges.
engine::GameObject* BuildMoreGameView(engine::Transform* parent) {
    engine::Transform* box = nullptr;
    engine::GameObject* panel = Popup(std::string(MoreGame_Manager::View_Name), parent, {820, 560}, &box);
    auto* view = panel->AddComponent<MoreGame_View_Script>();
    hud::MakeTextLabel("MoreGame_Title_Text", box, {kTop, kTop, {0, -24}, {760, 64}}, text::MoreGames, 44)
        ->color = hud::kAccent;
    for (int line = 0; line < kMoreGameLines; ++line) {
        const float y = -104.0f - 76.0f * static_cast<float>(line);
        const std::string suffix = std::to_string(line);
        // Name and note are appended in the same pass, so one index in Title_Text and Note_Text
        // refers to the same row. Both start empty.
        view->Title_Text.emplace_back(hud::MakeLabel("MoreGame_Name_Text_" + suffix, box,
                                                     {kTopLeft, kTopLeft, {40, y}, {740, 40}}, "", 30,
                                                     engine::TextAnchor::MiddleLeft));
        view->Note_Text.emplace_back(hud::MakeLabel("MoreGame_Note_Text_" + suffix, box,
                                                    {kTopLeft, kTopLeft, {40, y - 32}, {740, 30}}, "", 20,
                                                    engine::TextAnchor::MiddleLeft));
    }
    LabelledButton("MoreGame_Close_Button", box, {kBottom, kBottom, {0, 24}, {240, 76}}, panel,
                   hud::kPanelLight, text::Close, 28, SoundIndex::UI_Back);
    panel->SetActive(true);
    return panel;
}

}  // namespace

// Hands over builder functions, not built objects. The view's key is its path and name joined with
// nothing between them, and BuildMoreGameView names its panel with the same View_Name.
void RegisterStartScenes() {
    engine::SceneManager::Register(std::string(FIRST_Script::Scene_Name),
                                   [](engine::Scene&) { BuildFirstScene(); });
    engine::SceneManager::Register(SceneNames::Logo, [](engine::Scene&) { BuildLogoScene(); });
    engine::Resources::RegisterTemplate(
        std::string(MoreGame_Manager::View_Path) + std::string(MoreGame_Manager::View_Name),
        BuildMoreGameView);
}

}  // namespace content::menu
