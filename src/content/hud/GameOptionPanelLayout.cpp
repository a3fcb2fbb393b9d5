// The "GameOption_Panel" layout: the pause box with three sliders, the vibration switch, resume and leave.
#include "content/hud/HudContent.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "engine/core/ConstructionScope.h"
#include "gameplay/GAME_OPTION_Script.h"
#include "gameplay/GameplayNames.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using hud::Place;

// Each pair serves as an anchor and, where the same point is wanted, as the pivot: x runs from 0
// at the left to 1 at the right, y from 0 at the bottom to 1 at the top. Offsets down from kTop
// are therefore negative.
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kLeft{0, 0.5f};
constexpr int kClickSound = SoundIndex::UI_Click;

namespace text {
constexpr int Aim_Sensitivity = 2802, Zoom_Sensitivity = 2803, Vibration = 2804, On = 2805, Off = 2806;
constexpr int Paused = 2900, Resume = 2901, Sound = 2902;
}  // namespace text

// One row of the box: a caption on the left, the control on the right.
engine::Slider* Slider_Row(engine::Transform* box, const std::string& name, int caption, float y) {
    // The caption is centred at -170 and 300 wide, so it spans -320 to -20 from the box's middle.
    // The slider below spans -10 to 330, which leaves a gap of 10 between them; widening either
    // one closes it.
    hud::MakeTextLabel(name + "_Caption", box, {kTop, {0.5f, 1}, {-170, y}, {300, 56}}, caption, 24,
                       engine::TextAnchor::MiddleLeft);
    return hud::MakeSlider(name, box, {kTop, {0.5f, 1}, {160, y}, {340, 56}});
}

}  // namespace

// Works from the outside in: the full-size root with the script, then the box, then its rows and
// buttons, storing in the script the controls it needs. The root is returned so that the caller
// holds the whole panel.
engine::GameObject* BuildGameOptionPanel(engine::Transform* parent) {
    // Awake runs once the whole tree is built, also when a caller builds it outside a scene factory.
    const engine::ConstructionScope building;
    engine::GameObject* root = hud::MakeStretch(GameplayNames::GameOption_Panel, parent);
    // The dimmer takes every touch, so nothing of the HUD beneath can be pressed while paused.
    auto* dimmer = root->AddComponent<engine::Image>();
    dimmer->color = hud::kDimmer;
    // The script's fields are still unset at this point and are filled as the controls are made
    // below, so a new field has to be assigned before the return.
    auto* script = root->AddComponent<GAME_OPTION_Script>();

    engine::Image* boxImage = hud::MakeImage("Option_Box", &root->transform(),
                                             {kCentre, kCentre, {0, 0}, {760, 600}}, hud::kPanel, true);
    hud::ApplySkin(*boxImage, hud::sprite::PanelSolid);
    engine::Transform* box = &boxImage->transform();
    engine::Text* title =
        hud::MakeTextLabel("Option_Title", box, {kTop, {0.5f, 1}, {0, -20}, {700, 60}}, text::Paused, 44);
    title->color = hud::kAccent;

    // Rows are 72 apart and 56 high, leaving 16 between them. The title ends 80 below the top
    // edge, so the first row at -100 clears it by 20.
    script->Sound_Slider = Slider_Row(box, "Sound_Slider", text::Sound, -100);
    script->Control_Slider = Slider_Row(box, "Control_Slider", text::Aim_Sensitivity, -172);
    script->Zoom_Control_Slider = Slider_Row(box, "Zoom_Control_Slider", text::Zoom_Sensitivity, -244);

    engine::GameObject* vibration =
        hud::MakeRect("Vibration_OJ", box, {kTop, {0.5f, 1}, {0, -316}, {700, 70}});
    engine::Transform* row = &vibration->transform();
    hud::MakeTextLabel("Vibration_Caption", row, {kLeft, {0, 0.5f}, {10, 0}, {300, 56}}, text::Vibration, 24,
                       engine::TextAnchor::MiddleLeft);
    // The On and Off buttons differ only in this data. Measured from the row's left edge, with a
    // width of 140, they cover 380 to 520 and 540 to 680, inside the 700 wide row.
    const struct {
        const char* button;
        const char* mark;
        int caption;
        float x;
        // A pointer to member, so that one loop can fill a different script field for each entry.
        engine::Ref<engine::Image> GAME_OPTION_Script::*field;
    } switches[] = {
        {"Vibration_On_Button", "Vibration_ON_Select_Img", text::On, 380,
         &GAME_OPTION_Script::Vibration_ON_Select_Img},
        {"Vibration_Off_Button", "Vibration_OFF_Select_Img", text::Off, 540,
         &GAME_OPTION_Script::Vibration_OFF_Select_Img},
    };
    for (const auto& option : switches) {
        engine::GameObject* button =
            hud::MakeButton(option.button, row, {kLeft, {0, 0.5f}, {option.x, 0}, {140, 64}}, root,
                            hud::kPanelLight, kClickSound);
        // The selection frame sits under the caption so the caption stays readable.
        engine::Image* mark = hud::MakeImage(option.mark, &button->transform(),
                                             {kCentre, kCentre, {0, 0}, {140, 64}}, hud::kAccentDim);
        // The skin is looked up from the same colour the image was made with, so the two must
        // change together.
        hud::ApplySkin(*mark, hud::SkinFor(hud::kAccentDim));
        hud::MakeTextLabel(std::string(option.button) + "_Caption", &button->transform(),
                           {kCentre, kCentre, {0, 0}, {136, 60}}, option.caption, 24);
        script->*option.field = mark;
    }
    // The script gets the whole row, through which the caption and both switches can be reached as
    // one object.
    script->Vibration_OJ = vibration;

    // Both bottom buttons are 280 wide and centred 160 either side of the middle, which leaves 40
    // between them. Their tops are 136 above the box's bottom edge, 78 below the end of the
    // vibration row.
    engine::GameObject* resume = hud::MakeButton(
        "btn_return", box, {{0.5f, 0}, {0.5f, 0}, {-160, 40}, {280, 96}}, root, hud::kAccent, kClickSound);
    engine::Text* resumeLabel = hud::MakeTextLabel("btn_return_Label", &resume->transform(),
                                                   {kCentre, kCentre, {0, 0}, {270, 80}}, text::Resume, 32);
    hud::MakeDark(*resumeLabel);
    engine::GameObject* exit = hud::MakeButton("btn_exit", box, {{0.5f, 0}, {0.5f, 0}, {160, 40}, {280, 96}},
                                               root, hud::kPanelLight, kClickSound);
    // This label takes a plain string instead of a text id, and it is the only label handed to the
    // script.
    script->Exit_Button_Text =
        hud::MakeLabel("Exit_Button_Text", &exit->transform(), {kCentre, kCentre, {0, 0}, {270, 80}}, "", 30);
    return root;
}

}  // namespace content
