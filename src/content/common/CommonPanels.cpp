// The panels every scene can call up through the game manager: loading, spinner, reconnect pop-up.
#include "content/common/CommonPanels.h"

#include "common/CommonNames.h"
#include "common/Loading_Panel_Script.h"
#include "common/Loading_Rotation_Panel_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "common/TemplateFolders.h"
#include "content/hud/HudLook.h"
#include "engine/core/Resources.h"
#include "mainmenu/MainMenuNames.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

// Builds four full-screen panels in code and registers each builder as a template under its
// resource path. A builder receives the parent transform, makes a dimmed root with
// FullScreenPanel, adds the panel's script to that root, lays out the children and stores in the
// script's fields those it needs. It returns the root, which is what the template yields. Nothing
// is built during registration, so RegisterCommonPanels has to run before a panel is requested by
// path. The builders share no state beyond constants.
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

namespace text {
// These numbers go to MakeTextLabel, which takes a text number where MakeLabel takes the literal
// string.
constexpr int OK = 2000;
constexpr int NoConnection = 3400;
constexpr int CheckConnection = 3401;
constexpr int No = 2002;
constexpr int NoCurrency = 3403;
constexpr int GoToShop = 3404;
}  // namespace text

// Panels cover the whole screen and take every touch, so nothing under them reacts while they show.
engine::GameObject* FullScreenPanel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(name, parent);
    panel->AddComponent<engine::Image>()->color = hud::kDimmer;
    return panel;
}

engine::GameObject* BuildLoadingPanel(engine::Transform* parent) {
    engine::GameObject* panel = FullScreenPanel(CommonNames::Loading_Panel, parent);
    auto* script = panel->AddComponent<Loading_Panel_Script>();
    // The bar lies 60 below the centre and is 6 high, so its top edge at -57 clears the 80-high
    // label, which ends at -40.
    hud::MakeImage("Loading_Bar", &panel->transform(), {kCentre, kCentre, {0, -60}, {420, 6}}, hud::kAccent);
    // Only the label is handed to the script; "0%" is what shows until the script writes to it.
    script->Progress_Text =
        hud::MakeLabel("Progress_Text", &panel->transform(), {kCentre, kCentre, {0, 0}, {400, 80}}, "0%", 48);
    return panel;
}

engine::GameObject* BuildSpinner(engine::Transform* parent) {
    engine::GameObject* panel = FullScreenPanel(CommonNames::Loading_Rotation_UI_Panel, parent);
    auto* script = panel->AddComponent<Loading_Rotation_Panel_Script>();
    // A square turned by the script reads as a spinner; its corner mark shows the turning.
    engine::Image* icon = hud::MakeImage("Icon_Loading", &panel->transform(),
                                         {kCentre, kCentre, {0, 0}, {72, 72}}, hud::kPanelLight);
    // Parented to the icon rather than the panel, and pinned to its upper right corner, so it is
    // carried around when the icon turns.
    hud::MakeImage("Icon_Loading_Mark", &icon->transform(), {{1, 1}, {1, 1}, {0, 0}, {24, 24}}, hud::kAccent);
    // The script gets the icon's transform, not the panel's; turning the panel would swing the
    // full-screen dimmer too.
    script->Icon_Loading = &icon->transform();
    return panel;
}

engine::GameObject* BuildReconnectPopup(engine::Transform* parent) {
    engine::GameObject* panel = FullScreenPanel(CommonNames::Networkerror_Popup_Panel, parent);
    auto* script = panel->AddComponent<NOTE_POPUP_Panel_Script>();
    engine::Image* box = hud::MakeImage("Popup_Box", &panel->transform(),
                                        {kCentre, kCentre, {0, 0}, {620, 340}}, hud::kPanel, true);
    // Measured from the centre of the 340-high box, the title spans 146 down to 90, the note 70 to
    // -50 and the button -62 to -142. A taller note needs a taller box.
    hud::MakeTextLabel("Title_Text", &box->transform(), {{0.5f, 1}, {0.5f, 1}, {0, -24}, {580, 56}},
                       text::NoConnection, 36);
    script->Note_Text = hud::MakeTextLabel(
        "Note_Text", &box->transform(), {kCentre, kCentre, {0, 10}, {580, 120}}, text::CheckConnection, 26);
    // The button sits inside the box but is given the root panel, the object that carries the
    // pop-up script.
    engine::GameObject* ok =
        hud::MakeButton("OK_Button", &box->transform(), {{0.5f, 0}, {0.5f, 0}, {0, 28}, {240, 80}}, panel,
                        hud::kAccent, SoundIndex::UI_Confirm);
    hud::MakeTextLabel("OK_Button_Label", &ok->transform(), {kCentre, kCentre, {0, 0}, {230, 70}}, text::OK,
                       32)
        ->color = engine::Color::black();
    return panel;
}

// Asked when gold or coins run short: "Yes_Button" answers the panel that opened it (to the shop).
engine::GameObject* BuildNoCurrencyPopup(engine::Transform* parent) {
    // The root takes its name from MainMenuNames, matching the main-menu folder it is registered
    // under.
    engine::GameObject* panel = FullScreenPanel(MainMenuNames::No_Gold_Coin_Popup_Panel, parent);
    auto* script = panel->AddComponent<NOTE_POPUP_Panel_Script>();
    engine::Image* box = hud::MakeImage("Popup_Box", &panel->transform(),
                                        {kCentre, kCentre, {0, 0}, {620, 320}}, hud::kPanel, true);
    script->Note_Text = hud::MakeTextLabel("Note_Text", &box->transform(),
                                           {kCentre, kCentre, {0, 40}, {580, 140}}, text::NoCurrency, 30);
    // With offsets of 140 and -140 from the middle, Yes spans 10 to 270 and No -250 to -30,
    // leaving a gap of 40 inside a box that reaches 310 each way.
    engine::GameObject* yes =
        hud::MakeButton("Yes_Button", &box->transform(), {{0.5f, 0}, {0.5f, 0}, {140, 28}, {260, 80}}, panel,
                        hud::kAccent, SoundIndex::UI_Confirm);
    // Black lettering is set only on the accent-coloured button; the No label keeps the colour
    // MakeTextLabel gives it.
    hud::MakeTextLabel("Yes_Button_Label", &yes->transform(), {kCentre, kCentre, {0, 0}, {250, 70}},
                       text::GoToShop, 30)
        ->color = engine::Color::black();
    engine::GameObject* no =
        hud::MakeButton("No_Button", &box->transform(), {{0.5f, 0}, {0.5f, 0}, {-140, 28}, {220, 80}}, panel,
                        hud::kPanelLight, SoundIndex::UI_Click);
    hud::MakeTextLabel("No_Button_Label", &no->transform(), {kCentre, kCentre, {0, 0}, {210, 70}}, text::No,
                       30);
    return panel;
}

}  // namespace

void RegisterCommonPanels() {
    engine::Resources::RegisterTemplate(
        std::string(TemplateFolders::Path<TemplateFolders::Common, "Loading_Panel">), BuildLoadingPanel);
    engine::Resources::RegisterTemplate(
        std::string(TemplateFolders::Path<TemplateFolders::Common, "Loading_Rotation_UI_Panel">),
        BuildSpinner);
    // Both pop-ups are registered under the main-menu folder, unlike the two loading panels, so
    // callers must ask for them by that path.
    engine::Resources::RegisterTemplate(
        std::string(TemplateFolders::Path<TemplateFolders::MainMenu, "Networkerror_Popup_Panel">),
        BuildReconnectPopup);
    engine::Resources::RegisterTemplate(
        std::string(TemplateFolders::Path<TemplateFolders::MainMenu, "No_Gold_Coin_Popup_Panel">),
        BuildNoCurrencyPopup);
}

}  // namespace content
