// Plain panels under the main-menu template paths that no screen has registered yet.
#include "content/mainmenu/MainMenuScene.h"

#include "content/mainmenu/MainMenuLook.h"
#include "content/mainmenu/StandIn_Panel_Script.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "mainmenu/MAINMENU_Script.h"

#include <array>

namespace content::menu {
namespace {

using LEAVE = StandIn_Panel_Script::LEAVE;

namespace text {
constexpr int Back = 2005;
}  // namespace text

struct StandIn {
    const char* name;
    int title;
    LEAVE leave;
};

// Every main-menu screen registers its own panel now; a screen still to come gets its stand-in here.
constexpr std::array<StandIn, 0> kStandIns{};

engine::GameObject* BuildStandIn(const StandIn& kind, engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(kind.name, parent);
    auto* background = panel->AddComponent<engine::Image>();
    background->color = {0.06f, 0.07f, 0.09f, 0.97f};
    auto* script = panel->AddComponent<StandIn_Panel_Script>();
    script->Leave = kind.leave;
    engine::Transform* area = &panel->transform();
    hud::MakeTextLabel(std::string(kind.name) + "_Title_Text", area, {kTop, kTop, {0, -120}, {1000, 90}},
                       kind.title, 64)
        ->color = hud::kAccent;
    LabelledButton("Back_Button", area, {kBottom, kBottom, {0, 60}, {260, 84}}, panel, hud::kPanelLight,
                   text::Back, 30, SoundIndex::UI_Back);
    return panel;
}

void RegisterIfAbsent(const std::string& path, engine::TemplateFactory factory) {
    if (!engine::Resources::HasTemplate(path)) {
        engine::Resources::RegisterTemplate(path, std::move(factory));
    }
}

}  // namespace

void RegisterMainMenuStandIns() {
    const std::string folder(MAINMENU_Script::Prefab_Path);
    for (const StandIn& kind : kStandIns) {
        RegisterIfAbsent(folder + kind.name,
                         [kind](engine::Transform* parent) { return BuildStandIn(kind, parent); });
    }
}

}  // namespace content::menu
