// The advertisement panels' templates: the watch-an-ad confirmation and the failure notice.
#include "content/ads/AdTemplates.h"

#include "content/hud/HudLook.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/AD_FAIL_Panel_Script.h"
#include "services/AD_WATCH_Panel_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using hud::Place;

// Builds two modal panels in code and registers their builder functions as templates. Each builder
// makes a dimmed root with a centred box, adds the panel's script to the root, hangs the note and
// buttons on the box, and returns the root. Captions are text numbers passed to
// hud::MakeTextLabel, except the watch panel's note, which starts empty.
constexpr engine::Vector2 kCentre{0.5f, 0.5f};
constexpr int kClickSound = SoundIndex::UI_Click;

namespace text {
constexpr int Ok = 2000, Watch_Ad = 2020, No_Thanks = 2021, Ad_Failed = 3402;
}  // namespace text

// A full-screen dimmer that takes every touch, with a box in its middle.
engine::GameObject* DimmedRoot(const char* name, engine::Transform* parent, engine::Vector2 boxSize,
                               engine::Transform*& box) {
    engine::GameObject* root = hud::MakeStretch(name, parent);
    root->AddComponent<engine::Image>()->color = hud::kDimmer;
    // Handed back through the reference parameter, since the builders hang their content on the
    // box but return the root as the panel.
    box = &hud::MakeImage(std::string(name) + "_Box", &root->transform(), {kCentre, kCentre, {0, 0}, boxSize},
                          hud::kPanel, true)
               ->transform();
    return root;
}

engine::GameObject* CaptionedButton(const char* name, engine::Transform* box, const Place& place,
                                    engine::GameObject* panel, bool accent, int caption) {
    engine::GameObject* button =
        hud::MakeButton(name, box, place, panel, accent ? hud::kAccent : hud::kPanelLight, kClickSound);
    // The caption is 10 smaller than its button both ways: a 300 by 96 button gets a 290 by 86
    // label.
    engine::Text* label =
        hud::MakeTextLabel(std::string(name) + "_Caption", &button->transform(),
                           {kCentre, kCentre, {0, 0}, {place.size.x - 10, place.size.y - 10}}, caption, 30);
    if (accent) {
        label->color = engine::Color::black();
    }
    return button;
}

}  // namespace

engine::GameObject* BuildAdWatchPanel(engine::Transform* parent) {
    const engine::ConstructionScope building;
    engine::Transform* box = nullptr;
    engine::GameObject* root = DimmedRoot("AD_Watch_Panel", parent, {720, 380}, box);
    auto* script = root->AddComponent<AD_WATCH_Panel_Script>();
    // Filled by the panel's initialisation with the offer's wording.
    script->Note_Text =
        hud::MakeLabel("Note_Text", box, {{0.5f, 1}, {0.5f, 1}, {0, -30}, {660, 180}}, "", 30);
    // The two buttons sit 170 either side of the box's middle. At 300 wide they span -320 to -20
    // and 20 to 320, leaving 40 between them and 40 to each edge of the 720 wide box.
    CaptionedButton("Yes_Button", box, {{0.5f, 0}, {0.5f, 0}, {-170, 40}, {300, 96}}, root, true,
                    text::Watch_Ad);
    CaptionedButton("No_Button", box, {{0.5f, 0}, {0.5f, 0}, {170, 40}, {300, 96}}, root, false,
                    text::No_Thanks);
    return root;
}

engine::GameObject* BuildAdFailPanel(engine::Transform* parent) {
    const engine::ConstructionScope building;
    engine::Transform* box = nullptr;
    engine::GameObject* root = DimmedRoot("AD_FAIL_Panel", parent, {640, 340}, box);
    auto* script = root->AddComponent<AD_FAIL_Panel_Script>();
    // The note covers 30 to 190 below the box's top. In a height of 340 the button's top edge lies
    // at 204, so 14 stays free between them.
    script->Note_Text = hud::MakeTextLabel("Note_Text", box, {{0.5f, 1}, {0.5f, 1}, {0, -30}, {580, 160}},
                                           text::Ad_Failed, 30);
    CaptionedButton("OK_Button", box, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 96}}, root, true, text::Ok);
    return root;
}

void RegisterAdTemplates() {
    // Passes the builder itself, not a built panel; the registered name is the folder path
    // followed directly by the template name.
    engine::Resources::RegisterTemplate(
        std::string(AD_WATCH_Panel_Script::Template_Path) + std::string(AD_WATCH_Panel_Script::Template_Name),
        BuildAdWatchPanel);
    engine::Resources::RegisterTemplate(
        std::string(AD_FAIL_Panel_Script::Template_Path) + std::string(AD_FAIL_Panel_Script::Template_Name),
        BuildAdFailPanel);
}

}  // namespace content
