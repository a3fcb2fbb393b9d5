// The tutorial panel's template: ten pages over a dim layer and the skip question.
#include "content/mainmenu/TutorialTemplates.h"

#include "common/CommonNames.h"
#include "content/hud/HudLook.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "mainmenu/TUTORIAL_UI_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr Vector2 kLeft{0, 0.5f}, kTopLeft{0, 1}, kBottomRight{1, 0};

namespace text {
constexpr int Upgrade = 11, Cancel = 2003, Back = 2005, Touch_To_Continue = 2007;
constexpr int Stage = 2200, Change = 2215, Gear = 2216;
constexpr int Page_1 = 3300, Page_2 = 3301, Page_3 = 3302, Page_4 = 3303, Page_5 = 3304, Page_6 = 3305;
constexpr int Page_7 = 3306, Page_8 = 3307, Page_9 = 3308, Page_10 = 3309, Lets_Go = 3310;
constexpr int Skip_Question = 3311, Skip = 3312;
}  // namespace text

// Where the main menu's real buttons sit; each tutorial button covers its real one. The main menu
// is laid out to these places.
namespace menu {
constexpr Place Stage_Button{kBottomRight, {1, 0}, {-40, 40}, {300, 120}};
constexpr Place First_Stage_Card{kLeft, {0, 0.5f}, {80, 0}, {240, 300}};
constexpr Place Stage_Select_Back{kTopLeft, {0, 1}, {20, -20}, {120, 90}};
constexpr Place Gear_Slot_0{kLeft, {0, 0.5f}, {40, 120}, {360, 100}};
constexpr Place Upgradebuy_Button{kLeft, {0, 0.5f}, {420, 120}, {180, 90}};
constexpr Place Change_Button_0{kBottom, {0.5f, 0}, {-200, 40}, {220, 80}};
constexpr Place Change_Button_1{kBottom, {0.5f, 0}, {200, 40}, {220, 80}};
}  // namespace menu

constexpr engine::Color kHighlight{1.00f, 0.55f, 0.12f, 0.18f};
// In-game pages dim less: the player has to see the stage to aim at it.
constexpr engine::Color kGameDimmer{0.00f, 0.00f, 0.00f, 0.40f};
constexpr float kLine = 8;

// A rectangle set by anchors and the offsets of its corners from them.
engine::GameObject* Region(const std::string& name, engine::Transform* parent, Vector2 anchorMin,
                           Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    engine::GameObject* object = hud::MakeStretch(name, parent);
    engine::RectTransform& rect = hud::RectOf(*object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return object;
}

engine::Image* Fill(engine::GameObject* object, engine::Color colour, bool takesTouch) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = takesTouch;
    return image;
}

// An accent outline along the inside of the object's rectangle; only drawn, never touched.
void Outline(engine::GameObject* object) {
    engine::Transform* at = &object->transform();
    const std::string& name = object->name();
    Fill(Region(name + "_Top", at, {0, 1}, {1, 1}, {0, -kLine}, {0, 0}), hud::kAccent, false);
    Fill(Region(name + "_Bottom", at, {0, 0}, {1, 0}, {0, 0}, {0, kLine}), hud::kAccent, false);
    Fill(Region(name + "_Left", at, {0, 0}, {0, 1}, {0, kLine}, {kLine, -kLine}), hud::kAccent, false);
    Fill(Region(name + "_Right", at, {1, 0}, {1, 1}, {-kLine, kLine}, {0, -kLine}), hud::kAccent, false);
}

// An arrow whose tip is at place.position (from place.anchor), pointing at `degrees` (0 = right,
// counter-clockwise): a shaft and a two-bar head.
void Arrow(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 tip, float degrees,
           float length = 110) {
    engine::GameObject* arrow = hud::MakeRect(name, parent, {anchor, kCentre, tip, {0, 0}});
    arrow->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
    engine::Transform* at = &arrow->transform();
    hud::MakeImage(name + "_Shaft", at, {kCentre, {1, 0.5f}, {-6, 0}, {length, 14}}, hud::kAccent);
    for (float side : {35.0f, -35.0f}) {
        engine::Image* bar = hud::MakeImage(name + (side > 0 ? "_Head_Up" : "_Head_Down"), at,
                                            {kCentre, {1, 0.5f}, {0, 0}, {54, 14}}, hud::kAccent);
        bar->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, side));
    }
}

// The instruction of a page: a dark box with the page's wording; drawn only, never touched.
void Instruction(engine::Transform* page, const Place& place, int textIndex) {
    engine::Image* box = hud::MakeImage("Tuto_Text_Box", page, place, hud::kPanel);
    Outline(&box->gameObject());
    hud::MakeTextLabel("Tuto_Text", &box->transform(),
                       {kCentre, kCentre, {0, 0}, place.size - Vector2{40, 24}}, textIndex, 28);
}

// Accent buttons carry dark wording, the plain ones light wording.
engine::GameObject* LabelledButton(const std::string& name, engine::Transform* parent, const Place& place,
                                   engine::GameObject* panel, bool accent, int textIndex,
                                   int soundIndex = SoundIndex::UI_Click) {
    engine::GameObject* button =
        hud::MakeButton(name, parent, place, panel, accent ? hud::kAccent : hud::kPanelLight, soundIndex);
    engine::Text* label =
        hud::MakeTextLabel(name + "_Label", &button->transform(),
                           {kCentre, kCentre, {0, 0}, place.size - Vector2{10, 10}}, textIndex, 32);
    label->color = accent ? engine::Color::black() : hud::kTextColour;
    return button;
}

// A tutorial button laid over the real menu button at place: the real one shows through a light
// tint, an outline marks it, and the arrow points at it from above.
engine::GameObject* CoverButton(const std::string& name, engine::Transform* page, const Place& place,
                                engine::GameObject* panel, int textIndex) {
    engine::GameObject* cover = hud::MakeButton(name, page, place, panel, kHighlight, SoundIndex::UI_Click);
    Outline(cover);
    if (textIndex != 0) {
        hud::MakeTextLabel(name + "_Label", &cover->transform(),
                           {kCentre, kCentre, {0, 0}, place.size - Vector2{16, 16}}, textIndex, 34);
    }
    // The arrow comes down onto the middle of the button's top edge, and moves with the button.
    Arrow(name + "_Arrow", &cover->transform(), {0.5f, 1}, {0, 12}, -90);
    return cover;
}

// A page of the main menu: the dim layer takes every touch, so only the tutorial's buttons act.
engine::GameObject* MenuPage(const std::string& name, engine::Transform* root, int textIndex,
                             const Place& textPlace = {kCentre, kCentre, {0, 160}, {800, 170}}) {
    engine::GameObject* page = hud::MakeStretch(name, root);
    Fill(page, hud::kDimmer, true);
    Instruction(&page->transform(), textPlace, textIndex);
    return page;
}

// A page over the stage: nothing on it takes a touch but its own buttons, so the HUD under it
// still aims and fires.
engine::GameObject* GamePage(const std::string& name, engine::Transform* root) {
    return hud::MakeStretch(name, root);
}

engine::GameObject* AimPage(engine::Transform* root) {
    engine::GameObject* page = GamePage("Tuto_Page_3", root);
    engine::Transform* at = &page->transform();
    Fill(Region("Tuto_Dim", at, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}), kGameDimmer, false);
    engine::GameObject* zone = Region("Tuto_Aim_Zone", at, {0, 0}, {0.5f, 1}, {12, 12}, {-12, -12});
    Fill(zone, kHighlight, false);
    Outline(zone);
    // A cross of arrows in the middle of the left half: drag any way.
    const Vector2 middle{0.25f, 0.5f};
    Arrow("Tuto_Aim_Arrow_Left", at, middle, {-150, -40}, 180);
    Arrow("Tuto_Aim_Arrow_Right", at, middle, {150, -40}, 0);
    Arrow("Tuto_Aim_Arrow_Up", at, middle, {0, 90}, 90, 80);
    Arrow("Tuto_Aim_Arrow_Down", at, middle, {0, -170}, -90, 80);
    Instruction(at, {{0.75f, 0.5f}, kCentre, {0, 40}, {580, 190}}, text::Page_3);
    return page;
}

engine::GameObject* FirePage(engine::Transform* root) {
    engine::GameObject* page = GamePage("Tuto_Page_4", root);
    engine::Transform* at = &page->transform();
    // The dim is cut around the fire button so that the button stays bright.
    const float margin = 10;
    const Vector2 low = kFireButtonCornerOffset - Vector2{margin, margin};
    const Vector2 high = kFireButtonCornerOffset + kFireButtonSize + Vector2{margin, margin};
    Fill(Region("Tuto_Dim_Above", at, {0, 0}, {1, 1}, {0, high.y}, {0, 0}), kGameDimmer, false);
    Fill(Region("Tuto_Dim_Left", at, {0, 0}, {1, 0}, {0, 0}, {-high.x, high.y}), kGameDimmer, false);
    Fill(Region("Tuto_Dim_Right", at, {1, 0}, {1, 0}, {-low.x, 0}, {0, high.y}), kGameDimmer, false);
    Fill(Region("Tuto_Dim_Below", at, {1, 0}, {1, 0}, {-high.x, 0}, {-low.x, low.y}), kGameDimmer, false);
    engine::GameObject* ring =
        Region("Tuto_Fire_Ring", at, kBottomRight, kBottomRight, {-high.x, low.y}, {-low.x, high.y});
    Outline(ring);
    // Straight down onto the ring: the grenade button sits just left of the fire button.
    const Vector2 ringTop{-(low.x + high.x) * 0.5f, high.y + 10};
    Arrow("Tuto_Fire_Arrow", at, kBottomRight, ringTop, -90, 100);
    Instruction(at, {kBottomRight, {1, 0}, {-high.x - 120, high.y + 110}, {640, 170}}, text::Page_4);
    return page;
}

engine::GameObject* NotePage(engine::Transform* root, TUTORIAL_UI_Script& script, engine::GameObject* panel) {
    engine::GameObject* page = GamePage("Tuto_Page_5", root);
    engine::Transform* at = &page->transform();
    Fill(Region("Tuto_Dim", at, {0, 0}, {1, 1}, {0, 0}, {0, 0}), kGameDimmer, false);
    Instruction(at, {kCentre, kCentre, {0, 80}, {800, 190}}, text::Page_5);
    script.Panel_OJ_5_OK_Button_OJ =
        LabelledButton("Tuto_Note_OK_Button", at, {kCentre, kCentre, {0, -90}, {300, 96}}, panel, true,
                       text::Lets_Go, SoundIndex::UI_Confirm);
    return page;
}

engine::GameObject* SkipQuestion(engine::Transform* root, engine::GameObject* panel) {
    engine::GameObject* question = hud::MakeStretch("Tutorial_Quit_Panel", root);
    Fill(question, hud::kDimmer, true);
    engine::Image* box = hud::MakeImage("Tutorial_Quit_Box", &question->transform(),
                                        {kCentre, kCentre, {0, 0}, {620, 300}}, hud::kPanel, true);
    Outline(&box->gameObject());
    engine::Transform* at = &box->transform();
    hud::MakeTextLabel("Tutorial_Quit_Text", at, {kCentre, kCentre, {0, 50}, {560, 100}}, text::Skip_Question,
                       36);
    LabelledButton("Tuto_OK_Button", at, {kBottom, {0.5f, 0}, {-140, 30}, {240, 84}}, panel, true, text::Skip,
                   SoundIndex::UI_Confirm);
    LabelledButton("Tuto_Exit_Button", at, {kBottom, {0.5f, 0}, {140, 30}, {240, 84}}, panel, false,
                   text::Cancel, SoundIndex::UI_Back);
    question->SetActive(false);
    return question;
}

engine::GameObject* BuildTutorialPanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(CommonNames::Tutorial_UI_Panel, parent);
    auto* script = panel->AddComponent<TUTORIAL_UI_Script>();
    engine::Transform* root = &panel->transform();

    engine::GameObject* page1 = MenuPage("Tuto_Page_1", root, text::Page_1);
    CoverButton("Tuto_Stage_Button", &page1->transform(), menu::Stage_Button, panel, text::Stage);

    engine::GameObject* page2 =
        MenuPage("Tuto_Page_2", root, text::Page_2, {kCentre, kCentre, {160, 200}, {720, 170}});
    CoverButton("Tuto_Stage_Card_Img", &page2->transform(), menu::First_Stage_Card, panel, 0);
    // Covers the stage select's back button: the only way on is the first stage.
    LabelledButton("Tuto_Back_Button", &page2->transform(), menu::Stage_Select_Back, panel, false,
                   text::Back);

    engine::GameObject* page3 = AimPage(root);
    engine::GameObject* page4 = FirePage(root);
    engine::GameObject* page5 = NotePage(root, *script, panel);
    engine::GameObject* page6 = MenuPage("Tuto_Page_6", root, text::Page_6);

    engine::GameObject* page7 =
        MenuPage("Tuto_Page_7", root, text::Page_7, {kCentre, kCentre, {200, 160}, {720, 170}});
    CoverButton("Tuto_Gear", &page7->transform(), menu::Gear_Slot_0, panel, text::Gear);

    engine::GameObject* page8 =
        MenuPage("Tuto_Page_8", root, text::Page_8, {kCentre, kCentre, {200, 160}, {720, 170}});
    CoverButton("Tuto_Upgradebuy_Button", &page8->transform(), menu::Upgradebuy_Button, panel, text::Upgrade);

    engine::GameObject* page9 = MenuPage("Tuto_Page_9", root, text::Page_9);
    CoverButton("Tuto_Change_Button_0", &page9->transform(), menu::Change_Button_0, panel, text::Change);
    CoverButton("Tuto_Change_Button_1", &page9->transform(), menu::Change_Button_1, panel, text::Change);

    engine::GameObject* page10 = MenuPage("Tuto_Page_10", root, text::Page_10);
    // After its delay a touch anywhere on the page continues.
    engine::GameObject* next = hud::MakeButton("Tuto_TouchToContinue_Button", &page10->transform(), {}, panel,
                                               {0, 0, 0, 0}, SoundIndex::UI_Confirm);
    engine::RectTransform& whole = hud::RectOf(*next);
    whole.SetAnchors({0, 0}, {1, 1});
    whole.SetSizeDelta({0, 0});
    hud::MakeTextLabel("Tuto_TouchToContinue_Label", &next->transform(),
                       {kBottom, {0.5f, 0}, {0, 60}, {800, 70}}, text::Touch_To_Continue, 40);
    script->Panel_OJ_10_OK_Button_OJ = next;

    script->Panel_OJ_1 = page1;
    script->Panel_OJ_2 = page2;
    script->Panel_OJ_3 = page3;
    script->Panel_OJ_4 = page4;
    script->Panel_OJ_5 = page5;
    script->Panel_OJ_6 = page6;
    script->Panel_OJ_7 = page7;
    script->Panel_OJ_8 = page8;
    script->Panel_OJ_9 = page9;
    script->Panel_OJ_10 = page10;
    for (engine::GameObject* page : {page1, page2, page3, page4, page5, page6, page7, page8, page9, page10}) {
        page->SetActive(false);
    }
    // Last, so the question draws over every page.
    script->Tutorial_Quit_Panel_OJ = SkipQuestion(root, panel);
    return panel;
}

}  // namespace

void RegisterTutorialTemplates() {
    engine::Resources::RegisterTemplate(std::string(kTutorialPanelTemplate), BuildTutorialPanel);
}

}  // namespace content
