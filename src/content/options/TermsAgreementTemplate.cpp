// The terms agreement screen of the logo scene: the terms, the notification choice, agree or disagree.
#include "content/options/OptionsContent.h"

#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/TERMS_AGREEMENT_Panel_Script.h"
#include "services/Terms_Agreement.h"
#include "sound/SoundIndex.h"

namespace content {
namespace {

using engine::Vector2;

// Builds the agreement screen as a tree of UI objects and registers the builder under the screen's
// template path. The builder takes a parent, hangs a full-size panel under it, puts a fixed 1100
// by 660 box on that and returns the panel. Text comes from numeric ids, except for the title,
// whose label is handed to the panel's script along with the notification mark. Nothing is kept
// between calls, so each call builds a separate screen.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

namespace text {
constexpr int Heading = 3850, Terms = 3851, Notification = 3852, Agree = 3853, Disagree = 3854,
              Disagree_Note = 3855;
}  // namespace text

engine::GameObject* BuildTermsAgreement(engine::Transform* parent) {
    // Named so that it lives until the function returns and spans the whole build; an unnamed
    // temporary would end on this very line.
    const engine::ConstructionScope building;
    engine::GameObject* panel = hud::MakeStretch("Agreement_Panel", parent);
    panel->AddComponent<engine::Image>()->color = {0.02f, 0.02f, 0.03f, 0.94f};
    auto* script = panel->AddComponent<TERMS_AGREEMENT_Panel_Script>();
    engine::Image* boxImage = hud::MakeImage("Agreement_Box", &panel->transform(),
                                             {kCentre, kCentre, {0, 0}, {1100, 660}}, hud::kPanel, true);
    hud::ApplySkin(*boxImage, hud::sprite::PanelSolid);
    engine::Transform* box = &boxImage->transform();
    script->Title_Text =
        hud::MakeLabel("Agreement_Title_Text", box, {kTop, {0.5f, 1}, {0, -16}, {1000, 60}}, "", 44);
    script->Title_Text->color = hud::kAccent;
    hud::MakeTextLabel("Agreement_Heading", box, {kTop, {0.5f, 1}, {0, -80}, {1000, 44}}, text::Heading, 28);
    // The blocks stack down from the box's top edge: this one runs from -132 to -422, and the
    // notification row starts at -440. A taller block has to push down everything below it.
    engine::Image* terms = hud::MakeImage("Agreement_Terms_Box", box,
                                          {kTop, {0.5f, 1}, {0, -132}, {1000, 290}}, hud::kPanelLight);
    hud::MakeTextLabel("Agreement_Terms_Text", &terms->transform(), {kCentre, kCentre, {0, 0}, {960, 270}},
                       text::Terms, 22, engine::TextAnchor::UpperLeft);
    engine::GameObject* notification =
        hud::MakeButton("Notification_Button", box, {kTop, {0.5f, 1}, {0, -440}, {1000, 60}}, panel,
                        hud::kPanelLight, SoundIndex::UI_Click);
    engine::Image* box_mark = hud::MakeImage("Notification_Box", &notification->transform(),
                                             {{0, 0.5f}, {0, 0.5f}, {14, 0}, {40, 40}}, hud::kPanel);
    engine::Image* mark = hud::MakeImage("Notification_On_Mark", &box_mark->transform(),
                                         {kCentre, kCentre, {0, 0}, {28, 28}}, hud::kAccent);
    // The script gets the inner mark, not the frame around it, so switching the mark off leaves
    // the empty 40 by 40 frame in view.
    script->Notification_On_Mark = &mark->gameObject();
    // Shifted 30 right so the text clears the tick frame: its left edge is 500 + 30 - 450 = 80,
    // while the frame ends at 14 + 40 = 54.
    hud::MakeTextLabel("Notification_Text", &notification->transform(),
                       {kCentre, kCentre, {30, 0}, {900, 54}}, text::Notification, 22,
                       engine::TextAnchor::MiddleLeft);
    // The tuples must all have the same type for the braced list to compile, hence the f suffix on
    // both offsets.
    for (const auto& [name, x, caption, accent] :
         {std::tuple{"Disagree_Button", -180.0f, text::Disagree, false},
          std::tuple{"Agree_Button", 180.0f, text::Agree, true}}) {
        engine::GameObject* button = hud::MakeButton(name, box, {kBottom, {0.5f, 0}, {x, 60}, {300, 84}},
                                                     panel, accent ? hud::kAccent : hud::kPanelLight,
                                                     accent ? SoundIndex::UI_Confirm : SoundIndex::UI_Back);
        engine::Text* label = hud::MakeTextLabel(std::string(name) + "_Label", &button->transform(),
                                                 {kCentre, kCentre, {0, 0}, {290, 76}}, caption, 30);
        // Only the agree button has the accent fill, so only its label is darkened.
        if (accent) {
            hud::MakeDark(*label);
        }
    }
    hud::MakeTextLabel("Disagree_Note", box, {kBottom, {0.5f, 0}, {0, 16}, {1000, 36}}, text::Disagree_Note,
                       18);
    return panel;
}

}  // namespace

void RegisterTermsAgreementTemplate() {
    engine::Resources::RegisterTemplate(Terms_Agreement::Template_Path, BuildTermsAgreement);
}

}  // namespace content
