// The "GameOver_Panel" layout: the title by mode, the survival figures, continue, free revive, exit.
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "content/results/ResultContent.h"
#include "engine/core/ConstructionScope.h"
#include "gameplay/GAMEOVER_Panel_Script.h"
#include "gameplay/GameplayNames.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using hud::Place;

// Builds the game-over panel: a dimmed full-size root, a box in its middle, and in the box two
// alternative titles, the wave and score figures, two offers side by side and an exit button.
// Objects that have to change later are stored in the fields of the GAMEOVER_Panel_Script added to
// the root, which is how the script reaches them without a search by name. Siblings made later are
// drawn on top, so the order of the calls matters where two share a place.
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1};
constexpr int kClickSound = SoundIndex::UI_Click;

namespace text {
// The result panel uses 3102 and 3103 for its wave and score captions as well, so new wording
// under either id shows on both panels.
constexpr int Game_Over = 3100, Overrun = 3101, Wave = 3102, Score = 3103, Continue = 3104,
              Continue_Note = 3105, Free_Revive = 3106, Free_Revive_Note = 3107, No_Gold = 3108, Gold = 2700,
              Exit = 2006;
}  // namespace text

// A button with a caption centred on it; the caption is dark on the accent colour.
engine::GameObject* Captioned_Button(const std::string& name, engine::Transform* parent, const Place& place,
                                     engine::GameObject* panel, engine::Color colour, int caption,
                                     float captionY = 0) {
    engine::GameObject* button = hud::MakeButton(name, parent, place, panel, colour, kClickSound);
    // The caption is 12 narrower than the button, so a 340 wide button gives it 328. Its height
    // stays 44 whatever the button's, which leaves room for a second line when captionY moves it
    // up.
    engine::Text* label =
        hud::MakeTextLabel(name + "_Caption", &button->transform(),
                           {kCentre, kCentre, {0, captionY}, {place.size.x - 12, 44}}, caption, 30);
    // An exact match with hud::kAccent decides this; a button in a slightly different shade keeps
    // the default caption colour.
    if (colour == hud::kAccent) {
        hud::MakeDark(*label);
    }
    return button;
}

}  // namespace

engine::GameObject* BuildGameOverPanel(engine::Transform* parent) {
    const engine::ConstructionScope building;
    engine::GameObject* root = hud::MakeStretch(GameplayNames::GameOver_Panel, parent);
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

    engine::Text* title = hud::MakeTextLabel("GameOver_Text_OJ", box, {kTop, {0.5f, 1}, {0, -30}, {760, 80}},
                                             text::Game_Over, 60);
    title->color = hud::kAccent;
    script->GameOver_Text_OJ = &title->gameObject();

    // Takes exactly the same place as the title above, so the two would print over each other if
    // both were shown. The script holds each one separately to be able to show the right one.
    engine::Text* survivalTitle = hud::MakeTextLabel(
        "Survival_GameOver_Text_OJ", box, {kTop, {0.5f, 1}, {0, -30}, {760, 80}}, text::Overrun, 60);
    survivalTitle->color = hud::kAccent;
    script->Survival_GameOver_Text_OJ = &survivalTitle->gameObject();

    // How far the game got, under the rule: the wave and the score.
    engine::GameObject* figures =
        hud::MakeRect("GameOver_Figures_OJ", box, {kTop, {0.5f, 1}, {0, -128}, {760, 60}});
    engine::Transform* row = &figures->transform();
    hud::MakeTextLabel("Survival_Wave_Caption", row, {kCentre, kCentre, {-250, 0}, {160, 50}}, text::Wave, 28,
                       engine::TextAnchor::MiddleRight);
    // Left-aligned against a right-aligned caption, so the pair reads as one phrase: the caption
    // ends at -170 and the number starts at -146, however many digits it has.
    script->Survival_Wave_Text =
        hud::MakeLabel("Survival_Wave_Text", row, {kCentre, kCentre, {-76, 0}, {140, 50}}, "0", 34,
                       engine::TextAnchor::MiddleLeft);
    hud::MakeTextLabel("Survival_Score_Caption", row, {kCentre, kCentre, {90, 0}, {160, 50}}, text::Score, 28,
                       engine::TextAnchor::MiddleRight);
    script->Survival_Score_Text =
        hud::MakeLabel("Survival_Score_Text", row, {kCentre, kCentre, {274, 0}, {180, 50}}, "0", 34,
                       engine::TextAnchor::MiddleLeft);
    // The parent of both pairs is stored, so captions and numbers can be hidden together.
    script->Figures_OJ = figures;

    engine::GameObject* continueButton =
        Captioned_Button(GameplayNames::Continue_Button, box,
                         {kCentre, kCentre, {-GAMEOVER_Panel_Script::Offer_Offset_X, -20}, {340, 130}}, root,
                         hud::kAccent, text::Continue, 26);
    engine::Transform* price = &continueButton->transform();
    // The caption ends short of the middle and the price starts past it, so the two never touch
    // whatever the caption's length in a language.
    engine::Text* priceCaption =
        hud::MakeTextLabel("Continue_Price_Caption", price, {kCentre, kCentre, {-78, -28}, {140, 40}},
                           text::Gold, 24, engine::TextAnchor::MiddleRight);
    // Captioned_Button darkens only the caption it makes itself, so the price labels on the same
    // accent fill need it done here.
    hud::MakeDark(*priceCaption);
    engine::Text* priceText =
        hud::MakeLabel("Continue_Price_Text", price, {kCentre, kCentre, {66, -28}, {120, 40}}, "", 30,
                       engine::TextAnchor::MiddleLeft);
    hud::MakeDark(*priceText);
    script->Continue_Price_Text = priceText;
    script->Continue_Button_OJ = continueButton;
    hud::MakeTextLabel("Continue_Note", &continueButton->transform(), {kCentre, kTop, {0, -75}, {340, 70}},
                       text::Continue_Note, 20);
    // Over the continue note, in the warm accent, when a press finds too little gold.
    engine::Image* noGold = hud::MakeImage("No_Gold_Note_OJ", &continueButton->transform(),
                                           {kCentre, kTop, {0, -75}, {340, 70}}, hud::kPanel);
    hud::ApplySkin(*noGold, hud::sprite::PanelSolid);
    engine::Text* noGoldText = hud::MakeTextLabel("No_Gold_Note_Text", &noGold->transform(),
                                                  {kCentre, kCentre, {0, 0}, {330, 64}}, text::No_Gold, 22);
    noGoldText->color = hud::kAccent;
    script->No_Gold_Note_OJ = &noGold->gameObject();
    // Starts hidden, as it would otherwise cover the continue note. The script already holds the
    // object, so it can still be shown later.
    noGold->gameObject().SetActive(false);

    // Mirrors the continue button about the box's middle. It has no price line, so its caption
    // stays centred.
    engine::GameObject* revive =
        Captioned_Button(GameplayNames::Ad_Revive_Button, box,
                         {kCentre, kCentre, {GAMEOVER_Panel_Script::Offer_Offset_X, -20}, {340, 130}}, root,
                         hud::kPanelLight, text::Free_Revive);
    hud::MakeTextLabel("Ad_Revive_Note", &revive->transform(), {kCentre, kTop, {0, -75}, {340, 70}},
                       text::Free_Revive_Note, 20);
    script->Ad_Revive_Button_OJ = revive;

    Captioned_Button("Exit_Button", box, {{0.5f, 0}, {0.5f, 0}, {0, 36}, {300, 84}}, root, hud::kPanelLight,
                     text::Exit);
    return root;
}

}  // namespace content
