// The "GameOver_Panel" layout: the title by mode, the survival figures, continue, free revive, exit.
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "content/results/ResultContent.h"
#include "engine/core/Lifecycle.h"
#include "gameplay/GAMEOVER_Panel_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using hud::Place;

// Points are fractions of a rectangle with y counted upwards: kTop is the middle of the upper
// edge, so offsets used with it below are negative and run down from that edge.
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1};
constexpr int kClickSound = SoundIndex::UI_Click;

namespace text {
// Caption ids for hud::MakeTextLabel; figures that change go through hud::MakeLabel, which takes
// the text itself. Wave and Score have the same values in ResultPanelLayout.cpp, so keep the two
// files in step.
constexpr int Game_Over = 3100, Overrun = 3101, Wave = 3102, Score = 3103, Continue = 3104,
              Continue_Note = 3105, Free_Revive = 3106, Free_Revive_Note = 3107, Gold = 2700, Exit = 2006;
}  // namespace text

// A button with a caption centred on it; the caption is dark on the accent colour.
engine::GameObject* Captioned_Button(const std::string& name, engine::Transform* parent, const Place& place,
                                     engine::GameObject* panel, engine::Color colour, int caption,
                                     float captionY = 0) {
    engine::GameObject* button = hud::MakeButton(name, parent, place, panel, colour, kClickSound);
    // The label is 12 units narrower than the button, so a 340-wide button gives 328. captionY
    // lifts it when a second line has to fit below.
    engine::Text* label =
        hud::MakeTextLabel(name + "_Caption", &button->transform(),
                           {kCentre, kCentre, {0, captionY}, {place.size.x - 12, 44}}, caption, 30);
    if (colour == hud::kAccent) {
        hud::MakeDark(*label);
    }
    return button;
}

}  // namespace

engine::GameObject* BuildGameOverPanel(engine::Transform* parent) {
    // A named local, so it lives until the return and spans every AddComponent and script field
    // set below; an unnamed temporary would end on this line.
    const engine::ConstructionScope building;
    engine::GameObject* root = hud::MakeStretch("GameOver_Panel", parent);
    // The dimmer takes every touch, so the HUD beneath cannot be pressed while the game is over.
    auto* dimmer = root->AddComponent<engine::Image>();
    dimmer->color = hud::kDimmer;
    auto* script = root->AddComponent<GAMEOVER_Panel_Script>();

    engine::Image* boxImage = hud::MakeImage("GameOver_Box", &root->transform(),
                                             {kCentre, kCentre, {0, 0}, {820, 620}}, hud::kPanel, true);
    hud::ApplySkin(*boxImage, hud::sprite::PanelSolid);
    engine::Transform* box = &boxImage->transform();
    // A thin accent rule under the title line.
    hud::MakeImage("GameOver_Rule", box, {kTop, {0.5f, 1}, {0, -112}, {640, 3}}, hud::kAccentDim);

    // This title and the survival title share one band of the box, 30 to 110 and 30 to 100 units
    // below its top edge. The two would print over each other if shown together, so the script
    // gets a reference to each.
    engine::Text* title = hud::MakeTextLabel("GameOver_Text_OJ", box, {kTop, {0.5f, 1}, {0, -30}, {760, 80}},
                                             text::Game_Over, 60);
    title->color = hud::kAccent;
    script->GameOver_Text_OJ = &title->gameObject();

    engine::GameObject* survival =
        hud::MakeRect("Survival_GameOver_Text_OJ", box, {kTop, {0.5f, 1}, {0, -20}, {760, 170}});
    engine::Text* survivalTitle =
        hud::MakeTextLabel("Survival_GameOver_Title", &survival->transform(),
                           {kTop, {0.5f, 1}, {0, -10}, {760, 70}}, text::Overrun, 56);
    survivalTitle->color = hud::kAccent;
    // Captions are right-aligned and figures left-aligned so that each pair meets: this box ends
    // at -250 + 80 = -170 and the figure's begins at -90 - 70 = -160.
    hud::MakeTextLabel("Survival_Wave_Caption", &survival->transform(),
                       {kTop, {0.5f, 1}, {-250, -100}, {160, 50}}, text::Wave, 28,
                       engine::TextAnchor::MiddleRight);
    script->Survival_Wave_Text =
        hud::MakeLabel("Survival_Wave_Text", &survival->transform(),
                       {kTop, {0.5f, 1}, {-90, -100}, {140, 50}}, "0", 34, engine::TextAnchor::MiddleLeft);
    hud::MakeTextLabel("Survival_Score_Caption", &survival->transform(),
                       {kTop, {0.5f, 1}, {90, -100}, {160, 50}}, text::Score, 28,
                       engine::TextAnchor::MiddleRight);
    script->Survival_Score_Text =
        hud::MakeLabel("Survival_Score_Text", &survival->transform(),
                       {kTop, {0.5f, 1}, {260, -100}, {180, 50}}, "0", 34, engine::TextAnchor::MiddleLeft);
    script->Survival_GameOver_Text_OJ = survival;

    // The two large buttons mirror each other about the centre: 340 wide at -190 and 190, they
    // leave 40 units between them. The caption is raised by 26 to clear the price line at -26.
    engine::GameObject* continueButton =
        Captioned_Button("Continue_Button", box, {kCentre, kCentre, {-190, -10}, {340, 130}}, root,
                         hud::kAccent, text::Continue, 26);
    engine::Transform* price = &continueButton->transform();
    hud::MakeTextLabel("Continue_Price_Caption", price, {kCentre, kCentre, {-50, -26}, {110, 40}}, text::Gold,
                       24, engine::TextAnchor::MiddleRight);
    engine::Text* priceText =
        hud::MakeLabel("Continue_Price_Text", price, {kCentre, kCentre, {60, -26}, {120, 40}}, "", 30,
                       engine::TextAnchor::MiddleLeft);
    hud::MakeDark(*priceText);
    script->Continue_Price_Text = priceText;
    script->Continue_Button_OJ = continueButton;
    // Hung by its top edge 75 below the button's centre; the button reaches 65 down, so the note
    // starts 10 units under it. As a child of the button it is hidden along with it.
    hud::MakeTextLabel("Continue_Note", &continueButton->transform(), {kCentre, kTop, {0, -75}, {340, 70}},
                       text::Continue_Note, 20);

    engine::GameObject* revive =
        Captioned_Button("Ad_Revive_Button", box, {kCentre, kCentre, {190, -10}, {340, 130}}, root,
                         hud::kPanelLight, text::Free_Revive);
    hud::MakeTextLabel("Ad_Revive_Note", &revive->transform(), {kCentre, kTop, {0, -75}, {340, 70}},
                       text::Free_Revive_Note, 20);
    script->Ad_Revive_Button_OJ = revive;

    // Unlike the two buttons above, this one is stored in no script field; it is handed root as
    // they are.
    Captioned_Button("Exit_Button", box, {{0.5f, 0}, {0.5f, 0}, {0, 36}, {300, 84}}, root, hud::kPanelLight,
                     text::Exit);
    return root;
}

}  // namespace content
