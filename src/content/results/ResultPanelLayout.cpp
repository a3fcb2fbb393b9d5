// The "Result_Panel" layout: one panel of figures per mode, the reward-advertisement button with its
// unavailable overlay, the routing buttons and the touch-to-exit strip.
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "content/results/ResultContent.h"
#include "engine/core/ConstructionScope.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/RESULT_Panel_Script.h"
#include "sound/SoundIndex.h"

#include <array>
#include <string>
#include <vector>

namespace content {
namespace {

using hud::Place;

// Builds the result panel: a dimmed root with an exit strip, a box over it, and in the box four
// mode panels laid over one another, each with its own figures and reward button. The shared
// helpers make a captioned button, a row of figures and the frame of a mode panel; the builder
// then adds what is special to each mode and stores the results in the fields of
// RESULT_Panel_Script. Nothing here picks a mode, so that is left to whoever uses those fields.
// Later siblings are drawn on top, which fixes the order of several steps.
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr int kClickSound = SoundIndex::UI_Click;

namespace text {
constexpr int Stage_Clear = 3200, Survival_Result = 3201, Bonus_Result = 3202, Trial_Result = 3203;
constexpr int Kills = 3204, Head_Shots = 3205, Best_Streak = 3206, Exp = 3207, Coins = 3208, Rank = 3209;
constexpr int New_Record = 3210, Main_Menu = 3211, Stages = 3212, Next_Stage = 3213, Again = 3214;
constexpr int Watch_Ad = 3215, Touch_To_Exit = 3216, Wave = 3102, Score = 3103, Survival = 2201, Bonus = 2202;
constexpr int Ready = 3217;
}  // namespace text

constexpr float kRowTop = -110;
// Rows are 50 high, so a step of 54 leaves a gap of 4. Six rows end at -110 - 5 * 54 - 50 = -430,
// above the routing buttons, whose tops are at -496.
constexpr float kRowStep = 54;

// Both this file and the game-over layout can have a function of this name because each sits in an
// unnamed namespace. This one lets the caption fill the button less a small margin: 210 by 80
// gives 198 by 72.
engine::GameObject* Captioned_Button(const std::string& name, engine::Transform* parent, const Place& place,
                                     engine::GameObject* panel, engine::Color colour, int caption,
                                     int fontSize = 28) {
    engine::GameObject* button = hud::MakeButton(name, parent, place, panel, colour, kClickSound);
    engine::Text* label = hud::MakeTextLabel(
        name + "_Caption", &button->transform(),
        {kCentre, kCentre, {0, 0}, {place.size.x - 12, place.size.y - 8}}, caption, fontSize);
    if (colour == hud::kAccent) {
        hud::MakeDark(*label);
    }
    return button;
}

// One figure row of a mode panel: the caption on the left half, the number on the right.
engine::Text* Figure_Row(engine::Transform* panel, const std::string& name, int caption, int row,
                         float x = -170) {
    // Rows count from 0 and go downwards: row 0 is at -110, row 3 at -272.
    const float y = kRowTop - kRowStep * static_cast<float>(row);
    // Every other row on a faint strip, so a figure is easy to match to its caption.
    if (row % 2 == 0) {
        hud::MakeImage(name + "_Strip", panel, {kTop, {0.5f, 1}, {x + 25, y + 2}, {520, 50}},
                       {1, 1, 1, 0.06f});
    }
    hud::MakeTextLabel(name + "_Caption", panel, {kTop, {0.5f, 1}, {x - 80, y}, {300, 50}}, caption, 26,
                       engine::TextAnchor::MiddleLeft);
    // With the default x the caption covers -400 to -100 and this number -100 to 100, so the two
    // meet without overlapping. Right alignment keeps the digits of all rows in line.
    return hud::MakeLabel(name, panel, {kTop, {0.5f, 1}, {x + 170, y}, {200, 50}}, "0", 30,
                          engine::TextAnchor::MiddleRight);
}

// Carries the pieces of one mode panel back to the builder, which copies them into that mode's
// script fields. The button and its overlay are both children of panel, so they hide with it.
struct ModePanel {
    engine::GameObject* panel;
    engine::GameObject* rewardButton;
    engine::GameObject* rewardDisable;
};

// A mode panel fills the box; its reward button sits at the lower right with the overlay drawn
// over it (a later sibling), which takes the touch while no advertisement can be shown.
ModePanel Make_Mode_Panel(engine::Transform* box, engine::GameObject* root, const std::string& name,
                          int title) {
    engine::GameObject* panel = hud::MakeStretch(name, box);
    // The width of 560 keeps the heading clear of the stage label in the box's corner: that label
    // ends at 204 from the left edge and the heading starts at 210.
    engine::Text* heading = hud::MakeTextLabel(name + "_Title", &panel->transform(),
                                               {kTop, {0.5f, 1}, {0, -24}, {560, 64}}, title, 44);
    heading->color = hud::kAccent;
    hud::MakeImage(name + "_Rule", &panel->transform(), {kTop, {0.5f, 1}, {0, -92}, {840, 3}},
                   hud::kAccentDim);
    // One place serves both the button and its overlay, so they cannot drift apart. Its lower edge
    // at 130 stays above the routing buttons, which end at 24 + 80 = 104.
    const Place rewardPlace{{1, 0}, {1, 0}, {-30, 130}, {300, 96}};
    engine::GameObject* reward = Captioned_Button(GameplayNames::AD_Reward_Button, &panel->transform(),
                                                  rewardPlace, root, hud::kAccent, text::Watch_Ad, 24);
    engine::Image* disable =
        hud::MakeImage("AD_Reward_Disable_OJ", &panel->transform(), rewardPlace, hud::kDimmer, true);
    // Rounded like the button it covers, so no square corner shows past it.
    if (hud::ApplySkin(*disable, hud::SkinFor(hud::kPanel))) {
        disable->color = {0.35f, 0.35f, 0.35f, 0.9f};
    }
    return {panel, reward, &disable->gameObject()};
}

// N is deduced from both arrays, so a caption list whose length differs from the script's array
// does not compile. Each caption's position is also its row and its index in texts.
template <std::size_t N>
void Figure_Rows(engine::Transform* panel, const std::string& mode, const std::array<int, N>& captions,
                 std::array<engine::Ref<engine::Text>, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] =
            Figure_Row(panel, mode + "_Count_Text_" + std::to_string(i), captions[i], static_cast<int>(i));
    }
}

}  // namespace

engine::GameObject* BuildResultPanel(engine::Transform* parent) {
    const engine::ConstructionScope building;
    engine::GameObject* root = hud::MakeStretch(GameplayNames::Result_Panel, parent);
    auto* dimmer = root->AddComponent<engine::Image>();
    dimmer->color = hud::kDimmer;
    auto* script = root->AddComponent<RESULT_Panel_Script>();

    // The strip under the box ends the result in every mode; it is drawn first so the box's buttons
    // stay on top of it.
    Captioned_Button(GameplayNames::TouchToExit_Button, &root->transform(),
                     {kBottom, kBottom, {0, 14}, {1240, 56}}, root, hud::kPanelLight, text::Touch_To_Exit,
                     26);

    // Raised by 30 to clear the exit strip. With a parent 720 high the box's lower edge is at 360
    // + 30 - 300 = 90 and the strip's top at 70; below a height of 680 the two would overlap.
    engine::Image* boxImage = hud::MakeImage("Result_Box", &root->transform(),
                                             {kCentre, kCentre, {0, 30}, {980, 600}}, hud::kPanel, true);
    hud::ApplySkin(*boxImage, hud::sprite::PanelSolid);
    engine::Transform* box = &boxImage->transform();
    script->Now_Clear_Stage_Text =
        hud::MakeLabel("Now_Clear_Stage_Text", box, {{0, 1}, {0, 1}, {24, -30}, {180, 44}}, "", 26,
                       engine::TextAnchor::MiddleLeft);

    // ---- Stage ----
    ModePanel stage = Make_Mode_Panel(box, root, "Stage_Mode", text::Stage_Clear);
    engine::Transform* stagePanel = &stage.panel->transform();
    // The script's stage array also has a slot for the rank, so it cannot be passed to Figure_Rows
    // with six captions. The six rows are collected here and copied into its front.
    std::array<engine::Ref<engine::Text>, 6> stageFigures;
    Figure_Rows(stagePanel, "Stage",
                std::array<int, 6>{text::Kills, text::Head_Shots, text::Best_Streak, text::Score, text::Exp,
                                   text::Coins},
                stageFigures);
    std::copy(stageFigures.begin(), stageFigures.end(), script->Stage_Count_Text.begin());
    hud::MakeTextLabel("Stage_Rank_Caption", stagePanel, {kTop, {0.5f, 1}, {250, -110}, {300, 44}},
                       text::Rank, 28);
    engine::Text* rank = hud::MakeLabel("Stage_Count_Text_6", stagePanel,
                                        {kTop, {0.5f, 1}, {250, -150}, {300, 150}}, "D", 120);
    rank->color = hud::kAccent;
    // Index 6 follows the six copied figures; the rank is a letter in a place of its own, not a
    // row.
    script->Stage_Count_Text[6] = rank;
    // How close the next survival and bonus runs are: stage clears counted against their maximum.
    const struct {
        const char* name;
        int caption;
        float y;
        // Pointers to members let one loop fill different script fields, so a further counter
        // needs only a table entry.
        engine::Ref<engine::Text> RESULT_Panel_Script::*count;
        engine::Ref<engine::GameObject> RESULT_Panel_Script::*icon;
    } counters[] = {
        {"Survival", text::Survival, -300, &RESULT_Panel_Script::Survival_Clear_Count_Text,
         &RESULT_Panel_Script::Survival_Mode_Ok_Icon},
        {"Bonus", text::Bonus, -345, &RESULT_Panel_Script::Bonus_Clear_Count_Text,
         &RESULT_Panel_Script::Bonus_Mode_Ok_Icon},
    };
    for (const auto& counter : counters) {
        const std::string name = counter.name;
        hud::MakeTextLabel(name + "_Clear_Caption", stagePanel,
                           {kTop, {0.5f, 1}, {150, counter.y}, {180, 44}}, counter.caption, 24,
                           engine::TextAnchor::MiddleRight);
        script->*counter.count = hud::MakeLabel(name + "_Clear_Count_Text", stagePanel,
                                                {kTop, {0.5f, 1}, {290, counter.y}, {100, 44}}, "", 26);
        // Called an icon but made as a text label; the script gets its object, so it can be shown
        // or hidden as a whole.
        engine::Text* ok =
            hud::MakeTextLabel(name + "_Mode_Ok_Icon", stagePanel,
                               {kTop, {0.5f, 1}, {410, counter.y}, {130, 44}}, text::Ready, 22);
        ok->color = hud::kAccent;
        script->*counter.icon = &ok->gameObject();
    }
    // A child of the stage panel, unlike the routing buttons made in the box further down, so it
    // disappears with that panel. As the panel fills the box, x = 345 still continues their row,
    // which is spaced 230 apart.
    Captioned_Button(GameplayNames::Again, stagePanel, {kBottom, kBottom, {345, 24}, {210, 80}}, root,
                     hud::kPanelLight, text::Again, 24);
    script->Stage_Mode = stage.panel;
    script->AD_Stage_Reward_Button_OJ = stage.rewardButton;
    script->AD_Stage_Reward_Disable_OJ = stage.rewardDisable;

    // ---- Survival ----
    ModePanel survival = Make_Mode_Panel(box, root, "Survival_Mode", text::Survival_Result);
    // The order differs from the stage's: index 3 is the wave and 4 the score, where the stage has
    // score and experience. Code that writes these texts must use each mode's own order.
    Figure_Rows(&survival.panel->transform(), "Survival",
                std::array<int, 6>{text::Kills, text::Head_Shots, text::Best_Streak, text::Wave, text::Score,
                                   text::Coins},
                script->Survival_Count_Text);
    engine::Text* record =
        hud::MakeTextLabel("Survival_NewRecord_OJ", &survival.panel->transform(),
                           {kTop, {0.5f, 1}, {250, -160}, {340, 80}}, text::New_Record, 40);
    record->color = hud::kAccent;
    script->Survival_NewRecord_OJ = &record->gameObject();
    script->Survival_Mode = survival.panel;
    script->AD_Survival_Reward_Button_OJ = survival.rewardButton;
    script->AD_Survival_Reward_Disable_OJ = survival.rewardDisable;

    // ---- Bonus ----
    ModePanel bonus = Make_Mode_Panel(box, root, "Bonus_Mode", text::Bonus_Result);
    // With only two rows, the coins are at index 1 here, against 5 for stage and survival and 3
    // for trial.
    Figure_Rows(&bonus.panel->transform(), "Bonus", std::array<int, 2>{text::Kills, text::Coins},
                script->Bonus_Count_Text);
    script->Bonus_Mode = bonus.panel;
    script->AD_Bouns_Reward_Button_OJ = bonus.rewardButton;
    script->AD_Bouns_Reward_Disable_OJ = bonus.rewardDisable;

    // ---- Trial ----
    ModePanel trial = Make_Mode_Panel(box, root, "Trial_Mode", text::Trial_Result);
    Figure_Rows(&trial.panel->transform(), "Trial",
                std::array<int, 4>{text::Kills, text::Head_Shots, text::Best_Streak, text::Coins},
                script->Trial_Count_Text);
    script->Trial_Mode = trial.panel;
    script->AD_Trial_Reward_Button_OJ = trial.rewardButton;
    script->AD_Trial_Reward_Disable_OJ = trial.rewardDisable;

    // ---- Stage routing (shown in stage mode only) ----
    const struct {
        const char* name;
        int caption;
        float x;
        engine::Ref<engine::GameObject> RESULT_Panel_Script::*field;
    } routes[] = {
        {GameplayNames::Mainmenu, text::Main_Menu, -345, &RESULT_Panel_Script::Stage_Mode_MainMenu_Button_OJ},
        {GameplayNames::Stageselect, text::Stages, -115,
         &RESULT_Panel_Script::Stage_Mode_Select_Stage_Button_OJ},
        {GameplayNames::Nextstage, text::Next_Stage, 115,
         &RESULT_Panel_Script::Stage_Mode_Next_Stage_Button_OJ},
    };
    // Made after the mode panels so they are drawn above them. Their parent is the box, so hiding
    // the stage panel does not hide them, and each needs its own script field.
    for (const auto& route : routes) {
        // Only the next-stage button has a positive x, so it alone gets the accent fill and,
        // through Captioned_Button, the dark caption. Moving another route to the right half would
        // highlight it too.
        script->*route.field =
            Captioned_Button(route.name, box, {kBottom, kBottom, {route.x, 24}, {210, 80}}, root,
                             route.x > 0 ? hud::kAccent : hud::kPanelLight, route.caption, 24);
    }
    return root;
}

}  // namespace content
