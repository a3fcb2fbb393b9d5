// The option panel's accessibility page: five settings rows and the table of controls.
#include "content/options/OptionsContent.h"

#include "common/ACCESSIBILITY_OPTION.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "mainmenu/ACCESSIBILITY_UI_Script.h"
#include "sound/SoundIndex.h"

#include <string>
#include <vector>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

// Builds one settings page as a tree of UI objects under a given parent and returns it hidden. The
// page object carries the script, and the helpers write the marks and key labels they create
// straight into that script's fields, so the script can reach them without a search by name.
// Settings rows fill the left of the box and the controls table the right. Positions count from
// the box's top left corner, so y grows more negative going down.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopLeft{0, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f};

namespace text {
constexpr int Back = 2005, On = 2805, Off = 2806, Title = 2820;
constexpr int Text_Size = 3900, Color_Blind = 3901, Fire = 3902, Hold = 3903, Toggle = 3904,
              Left_Handed = 3905;
// First_Action is a base number: action k takes caption 3910 + k, so action 5 takes 3915. An
// action with index 6 would land on 3916, which is already Reset.
constexpr int Shake = 3906, Controls = 3907, Keyboard = 3917, Pad = 3918, First_Action = 3910, Reset = 3916;
}  // namespace text

std::string Numbered(const std::string& name, int k) {
    return name + " (" + std::to_string(k) + ")";
}

struct Choice {
    std::string button;
    std::string mark;
    int caption;
    // Points at the script field that receives the mark. Choice_Row writes through it without a
    // null check, so each choice must supply one.
    engine::Ref<engine::GameObject>* slot;
    // A literal label instead of a text number (the text sizes).
    std::string literal = {};
};

// Lays out one setting: a caption at the left, then a button per choice, all at height y. Each
// button gets a mark whose object is stored through the choice's slot. No mark is switched on or
// off here, so this function does not decide which choice looks selected.
void Choice_Row(engine::Transform* box, const std::string& row, int caption, float y,
                engine::GameObject* page, const std::vector<Choice>& choices) {
    hud::MakeTextLabel(row + "_Caption", box, {kTopLeft, {0, 1}, {40, y}, {300, 58}}, caption, 22,
                       engine::TextAnchor::MiddleLeft);
    float x = 350;
    for (const Choice& choice : choices) {
        engine::GameObject* button =
            hud::MakeButton(choice.button, box, {kTopLeft, {0, 1}, {x, y}, {170, 58}}, page, hud::kPanelLight,
                            SoundIndex::UI_Click);
        // Two units smaller than the 170 by 58 button on each side, which leaves the button's edge
        // visible around the mark. It is created before the label so that the label follows it
        // among the button's children and is not covered.
        engine::Image* mark = hud::MakeImage(choice.mark, &button->transform(),
                                             {kCentre, kCentre, {0, 0}, {166, 54}}, hud::kAccent);
        hud::ApplySkin(*mark, hud::sprite::Accent);
        *choice.slot = &mark->gameObject();
        const Place label{kCentre, kCentre, {0, 0}, {160, 50}};
        // An empty literal means the caption number is used; otherwise the literal wins and the
        // caption is ignored, which is why the text sizes can pass 0.
        if (choice.literal.empty()) {
            hud::MakeTextLabel(choice.button + "_Label", &button->transform(), label, choice.caption, 22);
        } else {
            hud::MakeLabel(choice.button + "_Label", &button->transform(), label, choice.literal, 24);
        }
        // Buttons are 170 wide, so a step of 180 leaves a gap of 10. Two choices end at 350 + 180
        // + 170 = 700, exactly where the action names of the controls table begin; a third ends at
        // 880.
        x += 180;
    }
}

void Controls_Table(engine::Transform* box, ACCESSIBILITY_UI_Script& script, engine::GameObject* page) {
    hud::MakeTextLabel("Controls_Caption", box, {kTopLeft, {0, 1}, {900, -96}, {280, 48}}, text::Controls,
                       24);
    hud::MakeTextLabel("Keyboard_Caption", box, {kTopLeft, {0, 1}, {880, -140}, {150, 36}}, text::Keyboard,
                       18);
    hud::MakeTextLabel("Pad_Caption", box, {kTopLeft, {0, 1}, {1040, -140}, {150, 36}}, text::Pad, 18);
    for (int action = 0; action < ACCESSIBILITY_OPTION::Action_Count; ++action) {
        // The first row starts at -180, just below the text size row, whose third button reaches x
        // 880 and whose lower edge is at -110 - 58 = -168. Action 5 sits at -500 and ends at -556,
        // above the reset button at -574; one more row would overlap that button.
        const float y = -180 - 64 * static_cast<float>(action);
        hud::MakeTextLabel(Numbered("Action_Name", action), box, {kTopLeft, {0, 1}, {700, y}, {170, 56}},
                           text::First_Action + action, 20, engine::TextAnchor::MiddleLeft);
        // Makes the keyboard and pad buttons with one body. The tuples form a single initializer
        // list, so both must have the same type, and the elements of Key_Text and Pad_Text must
        // therefore match. The "-" is a placeholder until the label is given a text.
        for (const auto& [name, x, slot] :
             {std::tuple{std::string("Key_Button"), 880.0f, &script.Key_Text[action]},
              std::tuple{std::string("Pad_Button"), 1040.0f, &script.Pad_Text[action]}}) {
            engine::GameObject* button =
                hud::MakeButton(Numbered(name, action), box, {kTopLeft, {0, 1}, {x, y}, {150, 56}}, page,
                                hud::kPanelLight, SoundIndex::UI_Click);
            *slot = hud::MakeLabel(Numbered(name + "_Text", action), &button->transform(),
                                   {kCentre, kCentre, {0, 0}, {144, 50}}, "-", 20);
        }
    }
    engine::GameObject* reset =
        hud::MakeButton("Reset_Controls_Button", box, {kTopLeft, {0, 1}, {880, -574}, {310, 60}}, page,
                        hud::kPanelLight, SoundIndex::UI_Click);
    hud::MakeTextLabel("Reset_Controls_Label", &reset->transform(), {kCentre, kCentre, {0, 0}, {300, 54}},
                       text::Reset, 22);
}

}  // namespace

// The script is added before the rows are built because they take the addresses of its fields. The
// page itself is passed to each button, so it has to exist first as well.
engine::GameObject* BuildAccessibilityPage(engine::Transform* parent) {
    engine::GameObject* page = hud::MakeStretch("Accessibility_Page", parent);
    page->AddComponent<engine::Image>()->color = hud::kDimmer;
    auto* script = page->AddComponent<ACCESSIBILITY_UI_Script>();
    engine::Image* boxImage = hud::MakeImage("Accessibility_Box", &page->transform(),
                                             {kCentre, kCentre, {0, 0}, {1220, 690}}, hud::kPanel, true);
    hud::ApplySkin(*boxImage, hud::sprite::PanelSolid);
    engine::Transform* box = &boxImage->transform();
    hud::MakeTextLabel("Accessibility_Title", box, {kTop, {0.5f, 1}, {0, -16}, {600, 64}}, text::Title, 40)
        ->color = hud::kAccent;
    engine::GameObject* back =
        hud::MakeButton("Accessibility_Back_Button", box, {kTopLeft, {0, 1}, {24, -16}, {180, 64}}, page,
                        hud::kPanelLight, SoundIndex::UI_Back);
    hud::MakeTextLabel("Accessibility_Back_Label", &back->transform(), {kCentre, kCentre, {0, 0}, {170, 56}},
                       text::Back, 26);
    Choice_Row(box, "Text_Size_Row", text::Text_Size, -110, page,
               {{"Text_Size_Button (0)", "Text_Size_Mark (0)", 0, &script->Text_Size_Mark[0], "100%"},
                {"Text_Size_Button (1)", "Text_Size_Mark (1)", 0, &script->Text_Size_Mark[1], "125%"},
                {"Text_Size_Button (2)", "Text_Size_Mark (2)", 0, &script->Text_Size_Mark[2], "150%"}});
    Choice_Row(
        box, "Color_Blind_Row", text::Color_Blind, -200, page,
        {{"Color_Blind_On_Button", "Color_Blind_On_Mark", text::On, &script->Color_Blind_On_Mark},
         {"Color_Blind_Off_Button", "Color_Blind_Off_Mark", text::Off, &script->Color_Blind_Off_Mark}});
    Choice_Row(box, "Fire_Row", text::Fire, -290, page,
               {{"Fire_Hold_Button", "Fire_Hold_Mark", text::Hold, &script->Fire_Hold_Mark},
                {"Fire_Toggle_Button", "Fire_Toggle_Mark", text::Toggle, &script->Fire_Toggle_Mark}});
    Choice_Row(
        box, "Left_Handed_Row", text::Left_Handed, -380, page,
        {{"Left_Handed_On_Button", "Left_Handed_On_Mark", text::On, &script->Left_Handed_On_Mark},
         {"Left_Handed_Off_Button", "Left_Handed_Off_Mark", text::Off, &script->Left_Handed_Off_Mark}});
    Choice_Row(box, "Shake_Row", text::Shake, -470, page,
               {{"Shake_On_Button", "Shake_On_Mark", text::On, &script->Shake_On_Mark},
                {"Shake_Off_Button", "Shake_Off_Mark", text::Off, &script->Shake_Off_Mark}});
    Controls_Table(box, *script, page);
    // Hidden only once the whole tree is built; whoever opens the page has to activate it.
    page->SetActive(false);
    return page;
}

}  // namespace content
