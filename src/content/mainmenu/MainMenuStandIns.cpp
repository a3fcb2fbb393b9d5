// Plain panels under the main-menu template paths that no screen has registered yet.
#include "content/mainmenu/MainMenuScene.h"

#include "common/NOTE_POPUP_Panel_Script.h"
#include "content/mainmenu/MainMenuLook.h"
#include "content/mainmenu/StandIn_Panel_Script.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "mainmenu/MAINMENU_Script.h"

namespace content::menu {
namespace {

using LEAVE = StandIn_Panel_Script::LEAVE;

namespace text {
constexpr int Yes = 2001, No = 2002, Back = 2005;
constexpr int Weapons = 2203, Shop = 2205, StarterPack = 2340, SpecialGun = 2330;
constexpr int NoCurrency = 3403;
}  // namespace text

struct StandIn {
    const char* name;
    int title;
    LEAVE leave;
};

constexpr StandIn kStandIns[] = {
    {"Weapon_UI_Panel", text::Weapons, LEAVE::MAIN_MENU_INIT},
    {"Shop_UI_Panel", text::Shop, LEAVE::SHOP_BACK},
    {"Package_UI_Panel", text::StarterPack, LEAVE::DESTROY},
    {"Special_UI_Panel", text::SpecialGun, LEAVE::DESTROY},
};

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
    LabelledButton("Back_Button", area, {kBottom, kBottom, {0, 60}, {260, 84}}, panel, hud::kPanelLight, text::Back, 30,
                   SoundIndex::UI_Back);
    return panel;
}

// The no-currency question: a note pop-up whose yes leads to the shop.
engine::GameObject* BuildNoCurrencyPopup(engine::Transform* parent) {
    engine::Transform* box = nullptr;
    engine::GameObject* panel = Popup("No_Gold_Coin_Popup_Panel", parent, {620, 320}, &box);
    auto* popup = panel->AddComponent<NOTE_POPUP_Panel_Script>();
    popup->Note_Text =
        hud::MakeTextLabel("Note_Text", box, {kCentre, kCentre, {0, 40}, {580, 120}}, text::NoCurrency, 26);
    LabelledButton("Yes_Button", box, {kBottom, kBottom, {-130, 28}, {220, 80}}, panel, hud::kAccent,
                   text::Yes, 28, SoundIndex::UI_Confirm);
    LabelledButton("No_Button", box, {kBottom, kBottom, {130, 28}, {220, 80}}, panel, hud::kPanelLight,
                   text::No, 28, SoundIndex::UI_Back);
    panel->SetActive(true);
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
    RegisterIfAbsent(folder + "No_Gold_Coin_Popup_Panel", BuildNoCurrencyPopup);
}

}  // namespace content::menu
