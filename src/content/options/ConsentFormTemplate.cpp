// The consent form's template and the presenter that puts it on screen for our consent layer.
#include "content/options/OptionsContent.h"

#include "common/CommonNames.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/CONSENT_FORM_Panel_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using hud::Place;

// Builds a form with one switch per purpose and three answer buttons, and puts it over the scene's
// canvas on request. The builder is registered under the script's template path, and presenting
// instantiates that same path, so registration has to come first. The builder fills the script's
// arrays with the two faces of each switch. The caller's callback is attached to the script
// afterwards, on the new instance.
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f},
    kRight{1, 0.5f};

namespace text {
constexpr int On = 2805, Off = 2806;
constexpr int Title = 3800, Intro = 3801, Accept_All = 3802, Reject_All = 3803, Save_Choices = 3804;
// Base number for the purpose names: purpose k uses 3810 + k, so the order of the texts must
// follow the purpose indices.
constexpr int First_Purpose = 3810;
}  // namespace text

std::string Numbered(const std::string& name, int k) {
    return name + " (" + std::to_string(k) + ")";
}

// Makes one of the buttons along the bottom edge, with x measured from the middle. At 300 wide and
// centres 340 apart, neighbours are 40 apart. The accent flag changes both the background and the
// label, which is darkened to stay readable on the bright colour.
engine::GameObject* Answer_Button(const std::string& name, engine::Transform* box, float x,
                                  engine::GameObject* panel, bool accent, int caption) {
    engine::GameObject* button =
        hud::MakeButton(name, box, {kBottom, {0.5f, 0}, {x, 28}, {300, 84}}, panel,
                        accent ? hud::kAccent : hud::kPanelLight, SoundIndex::UI_Confirm);
    engine::Text* label = hud::MakeTextLabel(name + "_Label", &button->transform(),
                                             {kCentre, kCentre, {0, 0}, {290, 76}}, caption, 28);
    if (accent) {
        hud::MakeDark(*label);
    }
    return button;
}

// A purpose: its name on the left, a switch on the right that shows ON or OFF.
void Purpose_Row(engine::Transform* box, CONSENT_FORM_Panel_Script& script, engine::GameObject* panel,
                 int k) {
    // Five purposes go in the left column and the rest in the right. Purpose 7 gets x 270 and y
    // -150 - 78 * 2 = -306. The columns are 520 wide, so they span -530 to -10 and 10 to 530. The
    // layout holds ten: index 10 would fall on the same spot as index 5.
    const float x = k < 5 ? -270 : 270;
    const float y = -150 - 78 * static_cast<float>(k % 5);
    engine::GameObject* row =
        hud::MakeRect(Numbered("Purpose_Row", k), box, {kTop, {0.5f, 1}, {x, y}, {520, 70}});
    hud::MakeTextLabel(Numbered("Purpose_Text", k), &row->transform(), {kLeft, {0, 0.5f}, {0, 0}, {370, 70}},
                       text::First_Purpose + k, 20, engine::TextAnchor::MiddleLeft);
    engine::GameObject* button = hud::MakeButton(Numbered("Purpose_Button", k), &row->transform(),
                                                 {kRight, {1, 0.5f}, {0, 0}, {130, 60}}, panel,
                                                 hud::kPanelLight, SoundIndex::UI_Click);
    // The two faces of the switch occupy the same place in the button, so just one should be
    // active at a time. Neither is hidden here; both are handed to the script at index k.
    engine::Image* on = hud::MakeImage(Numbered("Purpose_On", k), &button->transform(),
                                       {kCentre, kCentre, {0, 0}, {126, 56}}, hud::kAccent);
    hud::ApplySkin(*on, hud::sprite::Accent);
    hud::MakeDark(*hud::MakeTextLabel(Numbered("Purpose_On_Label", k), &on->transform(),
                                      {kCentre, kCentre, {0, 0}, {120, 50}}, text::On, 24));
    engine::GameObject* off = hud::MakeRect(Numbered("Purpose_Off", k), &button->transform(),
                                            {kCentre, kCentre, {0, 0}, {126, 56}});
    hud::MakeTextLabel(Numbered("Purpose_Off_Label", k), &off->transform(),
                       {kCentre, kCentre, {0, 0}, {120, 50}}, text::Off, 24);
    script.Purpose_On_OJ[k] = &on->gameObject();
    script.Purpose_Off_OJ[k] = off;
}

engine::GameObject* BuildConsentForm(engine::Transform* parent) {
    // A named local lasts until the function returns, so the scope covers every object and
    // component made below. An unnamed temporary would end on this line.
    const engine::ConstructionScope building;
    engine::GameObject* panel = hud::MakeStretch("Consent_Form_Panel", parent);
    // The dimmer takes every touch: nothing under the form can be pressed before it is answered.
    panel->AddComponent<engine::Image>()->color = hud::kDimmer;
    auto* script = panel->AddComponent<CONSENT_FORM_Panel_Script>();
    engine::Image* boxImage = hud::MakeImage("Consent_Box", &panel->transform(),
                                             {kCentre, kCentre, {0, 0}, {1140, 680}}, hud::kPanel, true);
    hud::ApplySkin(*boxImage, hud::sprite::PanelSolid);
    engine::Transform* box = &boxImage->transform();
    hud::MakeTextLabel("Consent_Title", box, {kTop, {0.5f, 1}, {0, -16}, {1080, 52}}, text::Title, 38)
        ->color = hud::kAccent;
    hud::MakeTextLabel("Consent_Intro", box, {kTop, {0.5f, 1}, {0, -70}, {1080, 72}}, text::Intro, 20);
    for (int k = 0; k < CONSENT_FORM_Panel_Script::Purpose_Count; ++k) {
        // Runs over the script's own Purpose_Count, which keeps the index within the arrays that
        // Purpose_Row writes to.
        Purpose_Row(box, *script, panel, k);
    }
    Answer_Button("Reject_All_Button", box, -340, panel, false, text::Reject_All);
    Answer_Button("Save_Choices_Button", box, 0, panel, false, text::Save_Choices);
    Answer_Button("Accept_All_Button", box, 340, panel, true, text::Accept_All);
    return panel;
}

}  // namespace

void RegisterConsentFormTemplate() {
    engine::Resources::RegisterTemplate(std::string(CONSENT_FORM_Panel_Script::Template_Path),
                                        BuildConsentForm);
}

// Returns true once the form is on the canvas and holds the callback. With no canvas, no instance
// or no script it returns false and leaves the callback uncalled, so the caller must handle that
// case itself.
bool PresentConsentForm(std::function<void(std::string)> answered) {
    engine::GameObject* canvas = engine::GameObject::Find(CommonNames::Canvas);
    if (canvas == nullptr) {
        return false;
    }
    engine::GameObject* form =
        engine::Resources::Instantiate(CONSENT_FORM_Panel_Script::Template_Path, &canvas->transform());
    auto* script = form != nullptr ? form->GetComponent<CONSENT_FORM_Panel_Script>() : nullptr;
    if (script == nullptr) {
        return false;
    }
    script->Answered = std::move(answered);
    // Moves the form behind its siblings in order, which draws it last and therefore on top of the
    // rest of the canvas.
    form->transform().SetAsLastSibling();
    return true;
}

}  // namespace content
