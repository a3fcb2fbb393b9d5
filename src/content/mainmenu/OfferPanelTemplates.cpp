// The panels that present the two reward guns: the special weapon and the starter package's gun.
#include "content/mainmenu/OfferPanelTemplates.h"

#include "common/CommonNames.h"
#include "content/hud/HudLook.h"
#include "engine/core/Resources.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/PACKAGE_UI_Script.h"
#include "mainmenu/SPECIAL_WEAPON_UI_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

// Builds two full-screen offer panels and registers the builders as templates under fixed paths.
// Each builder stretches a root, adds the panel's script, then has one shared helper lay out the
// box, the gun picture, the texts and the trial and exit buttons. After that it adds its own sign
// that the gun is owned, in the place of the trial button, and stores the objects in the script's
// fields. The clicks of both panels are aimed at the panel root, where the script sits.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

namespace text {
constexpr int OK = 2000, Exit = 2006, Try_It = 2310;
constexpr int Special_Title = 2330, Special_Pitch = 2331, Owned = 2332, Owned_Note = 2333;
constexpr int Package_Title = 2340, Package_Pitch = 2341;
// How each gun is earned (the note under the pitch).
constexpr int Special_How = 2334, Package_How = 2342;
}  // namespace text

// The label is 12 units smaller than the button both ways, which leaves a margin of 6 on each
// side: a 260 by 88 button gets a 248 by 76 label. Dark print depends on the colour being exactly
// hud::kAccent, so a button in a slightly different accent shade would keep the default print.
engine::GameObject* Labelled(const std::string& name, engine::Transform* parent, const Place& place,
                             engine::GameObject* panel, engine::Color colour, int textIndex) {
    engine::GameObject* button = hud::MakeButton(name, parent, place, panel, colour, SoundIndex::UI_Click);
    engine::Text* label =
        hud::MakeTextLabel(name + "_Label", &button->transform(),
                           {kCentre, kCentre, {0, 0}, place.size - Vector2{12, 12}}, textIndex, 30);
    if (colour == hud::kAccent) {
        hud::MakeDark(*label);
    }
    return button;
}

// The common frame: a dimmed screen, a box with the title, the gun's card, its pitch and how it is
// earned, and the trial and exit buttons.
engine::Transform* Offer(engine::GameObject* panel, int gun, int title, int pitch, int how,
                         engine::Ref<engine::GameObject>& trial) {
    auto* dim = panel->AddComponent<engine::Image>();
    dim->color = hud::kDimmer;
    engine::Image* box =
        hud::MakePanel("Offer_Box", &panel->transform(), {kCentre, kCentre, {0, 0}, {860, 560}});
    engine::Transform* at = &box->transform();
    hud::MakeTextLabel("Offer_Title_Text", at, {kTop, {0.5f, 1}, {0, -24}, {800, 64}}, title, 48)->color =
        hud::kAccent;
    engine::Image* card = hud::MakeImage("Offer_Weapon_Img", at, {kCentre, kCentre, {0, 90}, {256, 96}},
                                         engine::Color::white());
    // The gun's number becomes part of the sprite name: 19004 asks for "weapons_19004", so a
    // sprite of that name has to exist for each gun passed in.
    card->SetSprite("weapons_" + std::to_string(gun));
    hud::MakeTextLabel("Offer_Pitch_Text", at, {kCentre, kCentre, {0, -20}, {800, 80}}, pitch, 26);
    hud::MakeTextLabel("Offer_How_Text", at, {kCentre, kCentre, {0, -90}, {800, 50}}, how, 22)->color =
        hud::kAccent;
    // trial refers to a field of the caller's script, so it is filled before this function
    // returns. The button covers x from -280 to -20 and the exit button from 30 to 270, which
    // keeps them 50 units apart.
    trial = Labelled(MainMenuNames::Trial_Button, at, {kBottom, {0.5f, 0}, {-150, 28}, {260, 88}}, panel,
                     hud::kAccent, text::Try_It);
    Labelled("Exit_Button", at, {kBottom, {0.5f, 0}, {150, 28}, {240, 88}}, panel, hud::kPanelLight,
             text::Exit);
    // This is the box and not the panel, so what a caller adds under it is placed relative to the
    // box's edges.
    return at;
}

// The script has to be added before Offer runs, because Offer writes the trial button straight
// into its field.
engine::GameObject* BuildSpecialPanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(CommonNames::Special_UI_Panel, parent);
    auto* script = panel->AddComponent<SPECIAL_WEAPON_UI_Script>();
    engine::Transform* at = Offer(panel, 19004, text::Special_Title, text::Special_Pitch, text::Special_How,
                                  script->Trial_Button_OJ);
    // Takes exactly the trial button's rectangle, so the two overlap unless one is hidden. Both
    // are left active here.
    script->Complete_Button_OJ = Labelled("Complete_Button", at, {kBottom, {0.5f, 0}, {-150, 28}, {260, 88}},
                                          panel, hud::kPanelLight, text::Owned);
    // A child of the panel rather than of the box, so its dim layer stretches over the whole
    // offer, box included.
    engine::GameObject* notice = hud::MakeStretch("Complete_Panel", &panel->transform());
    notice->AddComponent<engine::Image>()->color = hud::kDimmer;
    engine::Image* box =
        hud::MakePanel("Complete_Box", &notice->transform(), {kCentre, kCentre, {0, 0}, {620, 300}});
    hud::MakeTextLabel("Complete_Text", &box->transform(), {kCentre, kCentre, {0, 40}, {580, 120}},
                       text::Owned_Note, 28);
    Labelled("Complete_OK_Button", &box->transform(), {kBottom, {0.5f, 0}, {0, 28}, {220, 80}}, panel,
             hud::kAccent, text::OK);
    // Hidden from the start, with its children already in place. The script needs the reference
    // below to show it.
    notice->SetActive(false);
    script->Complete_Panel_OJ = notice;
    return panel;
}

// Follows the same steps as the special weapon's panel but has no notice of its own.
engine::GameObject* BuildPackagePanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(CommonNames::Package_UI_Panel, parent);
    auto* script = panel->AddComponent<PACKAGE_UI_Script>();
    engine::Transform* at = Offer(panel, 19002, text::Package_Title, text::Package_Pitch, text::Package_How,
                                  script->Trial_Button_OJ);
    // A plain panel in the trial button's rectangle, not a button: it marks the gun as owned and
    // has no click target.
    engine::Image* owned = hud::MakePanel("Complete_OJ", at, {kBottom, {0.5f, 0}, {-150, 28}, {260, 88}});
    hud::MakeTextLabel("Complete_Label", &owned->transform(), {kCentre, kCentre, {0, 0}, {250, 80}},
                       text::Owned, 30)
        ->color = hud::kAccent;
    script->Complete_OJ = &owned->gameObject();
    return panel;
}

}  // namespace

// Has to run before a panel is asked for by either path. The paths are string views, hence the
// conversion to std::string.
void RegisterOfferPanelTemplates() {
    engine::Resources::RegisterTemplate(std::string(kSpecialPanelTemplate), BuildSpecialPanel);
    engine::Resources::RegisterTemplate(std::string(kPackagePanelTemplate), BuildPackagePanel);
}

}  // namespace content
