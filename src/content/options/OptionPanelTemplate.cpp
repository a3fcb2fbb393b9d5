// The option panel's template: the settings box, the language list, help pages, support, rating
// information, the backup and restore popups and the popups that move the account by a code.
#include "content/options/OptionsContent.h"

#include "common/ALLDATA.h"
#include "common/CloudSaveClient.h"
#include "common/SupportSettings.h"
#include "content/common/CodeKeypad.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "mainmenu/ACCESSIBILITY_UI_Script.h"
#include "mainmenu/LANGUAGE_LIST_ITEM_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/OPTION_UI_Script.h"
#include "platform/http/ServiceConfig.h"
#include "sound/SoundIndex.h"
#include "ui/entry/CodeEntry.h"

#include <string>
#include <tuple>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

// Anchor points as fractions of the parent, with y growing upwards: 1 is the top edge and 0 the
// bottom. This is why offsets from a top anchor are negative in this file and offsets from a
// bottom anchor are positive.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1};

namespace text {
// These are text ids, not strings. Fixed captions are passed to hud::MakeTextLabel by id, while
// text filled in at run time is made with hud::MakeLabel and a literal.
constexpr int OK = 2000, Cancel = 2003, Back = 2005;
constexpr int Options = 2206, Achievements = 2402;
constexpr int Sound = 2800, Music = 2801, Aim = 2802, Zoom = 2803, Vibration = 2804, On = 2805, Off = 2806;
constexpr int Notifications = 2807, Language = 2808, Change = 2809, Game_Data = 2810, Backup = 2811;
constexpr int Restore = 2812, Last_Backup = 2813, Help = 2814, Support = 2815, Privacy = 2816, Rating = 2817;
constexpr int Leaderboards = 2818, Select_Language = 2819, Accessibility = 2820, Transfer = 2821;
constexpr int Get_Code = 2822, Enter_Code = 2823, Link_Code = 2824;
constexpr int Backup_Question = 2830, Backup_Done = 2831, Restore_Question = 2832, Restore_Done = 2833;
constexpr int No_Data = 2834, Backup_Confirm = 2835, Restore_Confirm = 2836, Newer_Backup = 2837;
// Base of a run of ids, one per help page: the popup adds the page index, so six pages use 2840 to
// 2845. The next id named here is 2850, which leaves room for ten pages before they would collide.
constexpr int First_Help_Page = 2840;
constexpr int Support_Title = 2850, Help_Center = 2851, Compensation = 2852, Rating_Body = 2855;
// Base of a run indexed by language, so the wordings must follow the same order as the language
// indices. With Transfer_Note at 2875, ids 2860 to 2874 are free for at most 15 languages.
constexpr int First_Language_Name = 2860;
constexpr int Transfer_Note = 2875, Code_Note = 2876, Entry_Title = 2877;
}  // namespace text

// Sets how many pages are built, how many text ids are read from First_Help_Page and the total in
// each page's "1 / 6" label, so a new page needs its wording added along with this number.
constexpr int kHelpPages = 6;

// Names the members of a repeated set: Numbered("Help_Image", 0) gives "Help_Image (0)". The index
// starts at zero.
std::string Numbered(const std::string& name, int k) {
    return name + " (" + std::to_string(k) + ")";
}

// Builds a button and its caption as a child object named after it with "_Label" added. An accent
// button differs in two ways, the fill colour and the darkened caption, so both follow from the
// one flag. The result may be ignored; callers keep it only when the script needs a reference to
// the button.
engine::GameObject* Button(const std::string& name, engine::Transform* parent, const Place& place,
                           engine::GameObject* panel, bool accent, int caption, int fontSize = 26,
                           int sound = SoundIndex::UI_Click) {
    engine::GameObject* button =
        hud::MakeButton(name, parent, place, panel, accent ? hud::kAccent : hud::kPanelLight, sound);
    // The caption area is inset from the button, 6 units at each side and 4 at top and bottom: a
    // 250 by 64 button gets a 238 by 56 label.
    engine::Text* label =
        hud::MakeTextLabel(name + "_Label", &button->transform(),
                           {kCentre, kCentre, {0, 0}, place.size - Vector2{12, 8}}, caption, fontSize);
    if (accent) {
        hud::MakeDark(*label);
    }
    return button;
}

// A full-screen layer that takes every touch, with a box in the middle.
engine::Transform* Popup(const std::string& name, engine::Transform* parent, Vector2 size,
                         engine::Ref<engine::GameObject>& slot) {
    // The layer spans the parent and the box is its child, so switching the layer on or off
    // carries the dimmer, the box and all later content with it.
    engine::GameObject* layer = hud::MakeStretch(name, parent);
    layer->AddComponent<engine::Image>()->color = hud::kDimmer;
    engine::Image* box = hud::MakeImage(name + "_Box", &layer->transform(), {kCentre, kCentre, {0, 0}, size},
                                        hud::kPanel, true);
    hud::ApplySkin(*box, hud::sprite::PanelSolid);
    // Popups start hidden. Content can still be added under the box afterwards, which is how all
    // the callers use it.
    layer->SetActive(false);
    // The script's reference gets the outer layer, not the box. Hiding just the box would leave
    // the dimmer on screen, still taking touches.
    slot = layer;
    // Callers get the box instead, so the places they pass are measured from the box's edges and
    // not from the screen's.
    return &box->transform();
}

// A question or notice of the backup popups: its wording and one or two buttons.
void Notice(const std::string& name, engine::Transform* parent, engine::Ref<engine::GameObject>& slot,
            engine::GameObject* panel, int wording, const char* confirm, int confirmCaption,
            const char* cancel) {
    // The slot is filled by Popup, so a notice is shown and hidden as a whole through the
    // reference passed in.
    engine::Transform* box = Popup(name, parent, {640, 320}, slot);
    hud::MakeTextLabel(name + "_Text", box, {kCentre, kCentre, {0, 50}, {600, 150}}, wording, 28);
    // With a cancel button the pair sits at +140 and -140. Each is 240 wide, so they cover 20 to
    // 260 on either side of the middle, with a gap of 40 between them. A null cancel name means a
    // plain notice, and its single button is centred.
    const float x = cancel != nullptr ? 140 : 0;
    Button(confirm, box, {kBottom, {0.5f, 0}, {x, 28}, {240, 84}}, panel, true, confirmCaption, 28,
           SoundIndex::UI_Confirm);
    if (cancel != nullptr) {
        Button(cancel, box, {kBottom, {0.5f, 0}, {-x, 28}, {240, 84}}, panel, false, text::Cancel, 28,
               SoundIndex::UI_Back);
    }
}

// The caption covers x 40 to 290 and the slider 300 to 600, measured from the box's left edge. y
// is the row's top edge as a negative offset from the top of the box.
engine::Slider* Slider_Row(engine::Transform* box, const std::string& name, int caption, float y) {
    hud::MakeTextLabel(name + "_Caption", box, {kTopLeft, {0, 1}, {40, y}, {250, 56}}, caption, 22,
                       engine::TextAnchor::MiddleLeft);
    return hud::MakeSlider(name, box, {kTopLeft, {0, 1}, {300, y}, {300, 56}});
}

// Two choices with a mark under the chosen one.
void Choice_Row(engine::Transform* box, const std::string& row, int caption, float y,
                engine::GameObject* panel, const char* onButton, engine::Ref<engine::GameObject>& onMark,
                const char* onMarkName, const char* offButton, engine::Ref<engine::GameObject>& offMark,
                const char* offMarkName, engine::Ref<engine::GameObject>* rowSlot = nullptr) {
    // Both choices and the caption hang from one holder, so the row can be hidden or moved as a
    // unit. Places inside it are relative to the holder's left edge.
    engine::GameObject* holder = hud::MakeRect(row, box, {kTopLeft, {0, 1}, {40, y}, {560, 64}});
    // Optional: a caller that passes no slot gets a row whose holder the script has no reference
    // to. Of the two rows built here, the vibration row passes one and the notification row does
    // not.
    if (rowSlot != nullptr) {
        *rowSlot = holder;
    }
    engine::Transform* at = &holder->transform();
    hud::MakeTextLabel(row + "_Caption", at, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {250, 56}}, caption, 22,
                       engine::TextAnchor::MiddleLeft);
    // The table holds pointers to the caller's references, so filling an entry's mark writes
    // straight into the script's field. The buttons start at 260 and 420 and are 140 wide, so the
    // second ends exactly at the row's width of 560.
    const struct {
        const char* button;
        float x;
        int caption;
        engine::Ref<engine::GameObject>* mark;
        const char* markName;
    } choices[] = {{onButton, 260, text::On, &onMark, onMarkName},
                   {offButton, 420, text::Off, &offMark, offMarkName}};
    for (const auto& choice : choices) {
        engine::GameObject* button =
            hud::MakeButton(choice.button, at, {{0, 0.5f}, {0, 0.5f}, {choice.x, 0}, {140, 60}}, panel,
                            hud::kPanelLight, SoundIndex::UI_Click);
        // The mark is made before the caption so that the caption draws over it. At 136 by 56 it
        // leaves a rim of 2 units of the 140 by 60 button visible. Neither mark is hidden here, so
        // the template itself expresses no choice between on and off.
        engine::Image* mark = hud::MakeImage(choice.markName, &button->transform(),
                                             {kCentre, kCentre, {0, 0}, {136, 56}}, hud::kAccent);
        hud::ApplySkin(*mark, hud::sprite::Accent);
        hud::MakeTextLabel(std::string(choice.button) + "_Label", &button->transform(),
                           {kCentre, kCentre, {0, 0}, {130, 50}}, choice.caption, 24);
        *choice.mark = &mark->gameObject();
    }
}

// Fills the left half of the box, x 40 to 600. Rows step down by 66, from -100 for the first
// slider to -496 for the language row, so a row added between two others means shifting all those
// below it.
void Settings(engine::Transform* box, OPTION_UI_Script& script, engine::GameObject* panel) {
    script.Sound_Slider = Slider_Row(box, "Sound_Slider", text::Sound, -100);
    script.Sound_BGM_Slider = Slider_Row(box, "Sound_BGM_Slider", text::Music, -166);
    script.Control_Slider = Slider_Row(box, "Control_Slider", text::Aim, -232);
    script.Zoom_Control_Slider = Slider_Row(box, "Zoom_Control_Slider", text::Zoom, -298);
    Choice_Row(box, "Vibration_Row", text::Vibration, -364, panel, "Vibration_On_Button",
               script.Vibration_ON_Select_Img, "Vibration_ON_Select_Img", "Vibration_Off_Button",
               script.Vibration_OFF_Select_Img, "Vibration_OFF_Select_Img", &script.Vibration_OJ);
    Choice_Row(box, "Push_Row", text::Notifications, -430, panel, "On_Button", script.Push_On_OJ,
               "Push_On_OJ", "Off_Button", script.Push_Off_OJ, "Push_Off_OJ");
    hud::MakeTextLabel("Language_Caption", box, {kTopLeft, {0, 1}, {40, -496}, {250, 60}}, text::Language, 22,
                       engine::TextAnchor::MiddleLeft);
    Button("Change_Button", box, {kTopLeft, {0, 1}, {300, -496}, {300, 60}}, panel, false, text::Change, 24);
}

void Services(engine::Transform* box, OPTION_UI_Script& script, engine::GameObject* panel) {
    // The holder groups the backup, restore and transfer controls so that the script can treat
    // them as one block. It is 520 wide and ends 40 from the right edge of the 1220 box, so it
    // covers x 660 to 1180 and stays clear of the settings column.
    engine::GameObject* data =
        hud::MakeRect("Gamedata_UI", box, {kTopRight, {1, 1}, {-40, -100}, {520, 250}});
    script.Gamedata_UI_OJ = data;
    engine::Transform* at = &data->transform();
    hud::MakeTextLabel("Gamedata_Caption", at, {kTop, {0.5f, 1}, {0, 0}, {520, 44}}, text::Game_Data, 24);
    Button("Backup_Button", at, {kTop, {0.5f, 1}, {-132, -50}, {250, 64}}, panel, false, text::Backup, 24);
    Button("Restore_Button", at, {kTop, {0.5f, 1}, {132, -50}, {250, 64}}, panel, false, text::Restore, 24);
    hud::MakeTextLabel("Last_Backup_Caption", at, {kTop, {0.5f, 1}, {-132, -126}, {250, 50}},
                       text::Last_Backup, 20);
    // The dashes are a placeholder that shows until the script writes a backup time.
    script.Last_Backup_Text =
        hud::MakeLabel("Last_Backup_Text", at, {kTop, {0.5f, 1}, {132, -126}, {250, 50}}, "---", 24);
    // The width of 514 matches the pair of buttons above: centred at -132 and 132 and 250 wide,
    // they reach from -257 to 257.
    Button("Transfer_Button", at, {kTop, {0.5f, 1}, {0, -186}, {514, 60}}, panel, false, text::Transfer, 24);

    // x is an offset from the middle of the right column and y from the top of the box.
    // GDPR_Button and GRAC_Button have the same place and would overlap if both were active, which
    // is why the script is given a reference to each of them below.
    const struct {
        const char* name;
        int caption;
        float x, y;
    } buttons[] = {{"Help_Button", text::Help, -132, -370},
                   {"Inquiry_Button", text::Support, 132, -370},
                   {"achivment", text::Achievements, -132, -444},
                   {"leaderboard", text::Leaderboards, 132, -444},
                   {"GDPR_Button", text::Privacy, -132, -518},
                   {"GRAC_Button", text::Rating, -132, -518},
                   {"Accessibility_Button", text::Accessibility, 132, -518}};
    for (const auto& entry : buttons) {
        // The column's middle lies 300 in from the right edge. Help_Button therefore has its
        // centre at -300 - 132 = -432 and Inquiry_Button at -300 + 132 = -168.
        engine::GameObject* button =
            Button(entry.name, box, {kTopRight, {0.5f, 1}, {-300 + entry.x, entry.y}, {250, 64}}, panel,
                   false, entry.caption, 22);
        // Wrapping the name in a string_view compares the characters; comparing two const char
        // pointers would compare addresses. The names link the table to these fields, so renaming
        // an entry there without changing it here leaves the script's reference unset.
        if (std::string_view(entry.name) == "GDPR_Button") {
            script.GDPR_Button_OJ = button;
        } else if (std::string_view(entry.name) == "GRAC_Button") {
            script.GRAC_Button_OJ = button;
        }
    }
    // Both labels at the foot of the box start empty and are handed to the script, since their
    // content is not a fixed wording.
    script.UserID_Text =
        hud::MakeLabel("UserID_Text", box, {kBottom, {0.5f, 0}, {-260, 24}, {620, 40}}, "", 20);
    script.Version_Text =
        hud::MakeLabel("Version_Text", box, {kBottom, {0.5f, 0}, {380, 24}, {260, 40}}, "", 20);
}

void Language_Popup(engine::Transform* root, OPTION_UI_Script& script, engine::GameObject* panel) {
    engine::Transform* box = Popup("Language_Popup", root, {1000, 620}, script.Language_Popup_OJ);
    hud::MakeTextLabel("Language_Title", box, {kTop, {0.5f, 1}, {0, -18}, {900, 56}}, text::Select_Language,
                       34)
        ->color = hud::kAccent;
    // The grid has three columns and its rows are 82 apart. The OK button takes the lowest 104
    // units of the 620 box, so a row must end within 516 of the top. The fifth ends at 90 + 4 * 82
    // + 70 = 488 and a sixth would end at 570, so the layout holds up to 15 languages.
    for (int k = 0; k < ALLDATA::Language_Count; ++k) {
        // The remainder picks the column and the integer division below picks the row. For k = 4
        // that is column 1 and row 1, so x = 0 and y = -172.
        const float x = -320 + 320 * static_cast<float>(k % 3);
        const float y = -90 - 82 * static_cast<float>(k / 3);
        engine::GameObject* item =
            hud::MakeButton(Numbered("Language_List_Item", k), box, {kTop, {0.5f, 1}, {x, y}, {300, 70}},
                            panel, hud::kPanelLight, SoundIndex::UI_Click);
        auto* entry = item->AddComponent<LANGUAGE_LIST_ITEM_Script>();
        // The same k sets the item's index, its object names and its text id. This ties the item a
        // player presses to the name it shows.
        entry->Index = k;
        // The check mark covers x 10 to 50 of the item. The name is shifted right by 24 for this
        // reason: its area runs from 59 to 289 of the 300 width and never touches the mark.
        engine::Image* check = hud::MakeImage("Check_Box_Img", &item->transform(),
                                              {{0, 0.5f}, {0, 0.5f}, {10, 0}, {40, 40}}, hud::kAccent);
        hud::ApplySkin(*check, hud::sprite::Accent);
        entry->Check_Box_Img = &check->gameObject();
        hud::MakeTextLabel(Numbered("Language_Name", k), &item->transform(),
                           {kCentre, kCentre, {24, 0}, {230, 60}}, text::First_Language_Name + k, 24);
        // Items are appended in loop order, so the list follows the same order as their Index
        // values.
        script.Language_List_Item.emplace_back(entry);
    }
    Button("OK_Button", box, {kBottom, {0.5f, 0}, {0, 24}, {260, 80}}, panel, true, text::OK, 28,
           SoundIndex::UI_Confirm);
}

void Help_Popup(engine::Transform* root, OPTION_UI_Script& script, engine::GameObject* panel) {
    engine::Transform* box = Popup("Help_Popup", root, {1000, 560}, script.Help_Popup_OJ);
    hud::MakeTextLabel("Help_Title", box, {kTop, {0.5f, 1}, {0, -18}, {900, 56}}, text::Help, 34)->color =
        hud::kAccent;
    // All pages are stacked in the same place and none is hidden here. Help_Image_OJ receives them
    // in page order, which lets the script turn pages by switching these objects.
    for (int page = 0; page < kHelpPages; ++page) {
        engine::GameObject* image =
            hud::MakeRect(Numbered("Help_Image", page), box, {kCentre, kCentre, {0, 20}, {760, 300}});
        hud::MakeTextLabel(Numbered("Help_Text", page), &image->transform(),
                           {kCentre, kCentre, {0, 20}, {740, 240}}, text::First_Help_Page + page, 30);
        // The number is a child of its page and so comes and goes with it. Players see counting
        // from one: page 0 reads "1 / 6" and page 5 reads "6 / 6".
        hud::MakeLabel(Numbered("Help_Page_Number", page), &image->transform(),
                       {kBottom, {0.5f, 0}, {0, 0}, {200, 40}},
                       std::to_string(page + 1) + " / " + std::to_string(kHelpPages), 22);
        script.Help_Image_OJ.emplace_back(image);
    }
    // std::tuple deduces the literals as const char pointers, so both entries have one type
    // although the names differ in length; a braced list in a range-for needs that. The anchor
    // also serves as the pivot, which makes each x the gap of 24 between the button and its side
    // of the box.
    for (const auto& [name, anchor, x, arrow] :
         {std::tuple{"Left_Move_Img", Vector2{0, 0.5f}, 24.0f, "<"},
          std::tuple{"Right_Move_Img", Vector2{1, 0.5f}, -24.0f, ">"}}) {
        engine::GameObject* button = hud::MakeButton(name, box, {anchor, anchor, {x, 20}, {90, 120}}, panel,
                                                     hud::kPanelLight, SoundIndex::UI_Click);
        hud::MakeLabel(std::string(name) + "_Label", &button->transform(),
                       {kCentre, kCentre, {0, 0}, {80, 100}}, arrow, 56);
    }
    Button("Help_Panel_Back_Button", box, {kBottom, {0.5f, 0}, {0, 24}, {260, 80}}, panel, true, text::Back,
           28, SoundIndex::UI_Back);
}

void Support_Popups(engine::Transform* root, OPTION_UI_Script& script, engine::GameObject* panel) {
    engine::Transform* box = Popup("Zendesk_Popup", root, {900, 480}, script.Zendesk_Popup_OJ);
    hud::MakeTextLabel("Zendesk_Title", box, {kTop, {0.5f, 1}, {0, -18}, {800, 56}}, text::Support_Title, 34)
        ->color = hud::kAccent;
    // Left blank for the script to fill, unlike the title, which has a fixed text id.
    script.Zendesk_Popup_Text =
        hud::MakeLabel("Zendesk_Popup_Text", box, {kCentre, kCentre, {0, 40}, {840, 200}}, "", 24);
    Button("Inquiry_URL_Button", box, {kBottom, {0.5f, 0}, {-290, 28}, {260, 80}}, panel, false,
           text::Help_Center, 24);
    Button("Handling_Button", box, {kBottom, {0.5f, 0}, {0, 28}, {260, 80}}, panel, true, text::Compensation,
           24, SoundIndex::UI_Confirm);
    Button("Back_Zendesk_Button", box, {kBottom, {0.5f, 0}, {290, 28}, {260, 80}}, panel, false, text::Back,
           24, SoundIndex::UI_Back);

    // Made after the support popup under the same root, so a result draws over the popup when both
    // are showing.
    engine::Transform* result =
        Popup("Zendesk_Result_Popup", root, {700, 340}, script.Zendesk_Result_Popup_OJ);
    script.Zendesk_Result_Popup_Text =
        hud::MakeLabel("Zendesk_Result_Popup_Text", result, {kCentre, kCentre, {0, 50}, {660, 180}}, "", 26);
    // The script keeps a reference to this button in addition to the popup's own, so it can
    // control the button separately while the message stays up.
    script.Zendesk_Result_Popup_OK_OJ =
        Button("Zendesk_Result_OK_Button", result, {kBottom, {0.5f, 0}, {0, 28}, {240, 84}}, panel, true,
               text::OK, 28, SoundIndex::UI_Confirm);

    engine::Transform* rating = Popup("GRAC_Info", root, {700, 380}, script.GRAC_Info_OJ);
    hud::MakeTextLabel("GRAC_Title", rating, {kTop, {0.5f, 1}, {0, -18}, {640, 56}}, text::Rating, 34)
        ->color = hud::kAccent;
    hud::MakeTextLabel("GRAC_Text", rating, {kCentre, kCentre, {0, 20}, {640, 160}}, text::Rating_Body, 28);
    Button("GRAC_OK_Button", rating, {kBottom, {0.5f, 0}, {0, 28}, {240, 84}}, panel, true, text::OK, 28,
           SoundIndex::UI_Confirm);
}

void Backup_Popups(engine::Transform* root, OPTION_UI_Script& script, engine::GameObject* panel) {
    // A bare parent for all the backup notices, with no dimmer or box of its own, since each
    // notice brings its own. The parent and the notices all start hidden, so showing a notice
    // takes switching on both it and this parent.
    engine::GameObject* total = hud::MakeStretch("Backup_Total_Popup", root);
    total->SetActive(false);
    script.Backup_Total_Popup_OJ = total;
    engine::Transform* at = &total->transform();
    Notice("Backup_YesNo_Popup", at, script.Backup_YesNo_Popup_OJ, panel, text::Backup_Question,
           "BUYN_Backup_Button", text::Backup_Confirm, "BUYN_Cancel_Button");
    Notice("Restore_YesNo_Popup", at, script.Restore_YesNo_Popup_OJ, panel, text::Restore_Question,
           "RYN_Restore_Button", text::Restore_Confirm, "RYN_Cancel_Button");
    // The three notices that only report an outcome pass null for the cancel name and get a single
    // centred OK button.
    Notice("Backup_Complete_Popup", at, script.Backup_Complete_Popup_OJ, panel, text::Backup_Done,
           "BUC_Backup_Button", text::OK, nullptr);
    Notice("Restore_Complete_Popup", at, script.Restore_Complete_Popup_OJ, panel, text::Restore_Done,
           "RYC_Backup_Button", text::OK, nullptr);
    Notice("Backup_Nodata_Popup", at, script.Backup_Nodata_Popup_OJ, panel, text::No_Data,
           "NODATA_Backup_Button", text::OK, nullptr);
    // Shares its confirm caption with the restore question but has its own button names, so the
    // two remain distinct objects with separate names.
    Notice("Backup_Stale_Popup", at, script.Backup_Stale_Popup_OJ, panel, text::Newer_Backup,
           "Stale_Restore_Button", text::Restore_Confirm, "Stale_Cancel_Button");
}

void Transfer_Popups(engine::Transform* root, OPTION_UI_Script& script, engine::GameObject* panel) {
    // The first step of the transfer: one button leads towards getting a code, one towards
    // entering a code, and one goes back. The popups for both paths are separate layers under the
    // same root, not children of this one.
    engine::Transform* choice = Popup("Transfer_Popup", root, {840, 400}, script.Transfer_Popup_OJ);
    hud::MakeTextLabel("Transfer_Title", choice, {kTop, {0.5f, 1}, {0, -18}, {760, 56}}, text::Transfer, 34)
        ->color = hud::kAccent;
    hud::MakeTextLabel("Transfer_Text", choice, {kCentre, kCentre, {0, 30}, {780, 140}}, text::Transfer_Note,
                       26);
    Button("Transfer_Code_Button", choice, {kBottom, {0.5f, 0}, {-270, 28}, {250, 84}}, panel, true,
           text::Get_Code, 24, SoundIndex::UI_Confirm);
    Button("Transfer_Enter_Button", choice, {kBottom, {0.5f, 0}, {0, 28}, {250, 84}}, panel, true,
           text::Enter_Code, 24, SoundIndex::UI_Confirm);
    Button("Transfer_Back_Button", choice, {kBottom, {0.5f, 0}, {270, 28}, {250, 84}}, panel, false,
           text::Back, 24, SoundIndex::UI_Back);

    engine::Transform* made = Popup("Transfer_Code_Popup", root, {760, 420}, script.Transfer_Code_Popup_OJ);
    hud::MakeTextLabel("Transfer_Code_Title", made, {kTop, {0.5f, 1}, {0, -18}, {700, 56}}, text::Transfer,
                       34)
        ->color = hud::kAccent;
    // Starts empty and is handed to the script, which supplies the code. The large font size of 64
    // suits a text that has to be copied to another device.
    script.Transfer_Code_Text =
        hud::MakeLabel("Transfer_Code_Text", made, {kCentre, kCentre, {0, 70}, {700, 90}}, "", 64);
    hud::MakeTextLabel("Transfer_Code_Note", made, {kCentre, kCentre, {0, -40}, {720, 110}}, text::Code_Note,
                       24);
    Button("Transfer_Code_OK_Button", made, {kBottom, {0.5f, 0}, {0, 28}, {240, 84}}, panel, true, text::OK,
           28, SoundIndex::UI_Confirm);

    engine::Transform* entry =
        Popup("Transfer_Entry_Popup", root, {900, 690}, script.Transfer_Entry_Popup_OJ);
    hud::MakeTextLabel("Transfer_Entry_Title", entry, {kTop, {0.5f, 1}, {0, -12}, {840, 56}},
                       text::Entry_Title, 28);
    // The alphabet and length come from CloudSaveClient, so the keypad follows the client if the
    // code format changes. Half the length is an integer division and would round down for an odd
    // length. The keypad ends 76 + 490 = 566 below the top, and the cancel button begins at 590,
    // so there are only 24 units to spare.
    script.Transfer_Code_Entry =
        MakeCodeKeypad("Transfer_Code_Entry", entry, {kTop, {0.5f, 1}, {0, -76}, {800, 490}},
                       CloudSaveClient::Transfer_Code_Alphabet, CloudSaveClient::Transfer_Code_Length,
                       CloudSaveClient::Transfer_Code_Length / 2, 8, "Transfer_Link_Button", text::Link_Code);
    Button("Transfer_Entry_Cancel_Button", entry, {kBottom, {0.5f, 0}, {0, 20}, {240, 80}}, panel, false,
           text::Cancel, 26, SoundIndex::UI_Back);

    // Last, so a refused code shows over the keypad it was typed on.
    engine::Transform* result =
        Popup("Transfer_Result_Popup", root, {760, 360}, script.Transfer_Result_Popup_OJ);
    script.Transfer_Result_Text =
        hud::MakeLabel("Transfer_Result_Text", result, {kCentre, kCentre, {0, 50}, {700, 180}}, "", 26);
    Button("Transfer_Result_OK_Button", result, {kBottom, {0.5f, 0}, {-140, 28}, {240, 84}}, panel, false,
           text::OK, 28, SoundIndex::UI_Confirm);
    // The script keeps this button because a result does not always have to offer a restore. The
    // OK button has a fixed place at -140 and no reference, so it does not move to the middle when
    // it stands alone.
    script.Transfer_Restore_Button_OJ =
        Button("Transfer_Restore_Button", result, {kBottom, {0.5f, 0}, {140, 28}, {240, 84}}, panel, true,
               text::Restore_Confirm, 28, SoundIndex::UI_Confirm);
}

engine::GameObject* BuildOptionPanel(engine::Transform* parent) {
    // A named local, so it lasts until the function returns and covers the whole build. Written
    // without a name it would be a temporary that ends on this very line.
    const engine::ConstructionScope building;
    engine::GameObject* panel = hud::MakeStretch(MainMenuNames::Option_UI_Panel, parent);
    // The dimmer takes every touch, so the main menu beneath cannot be pressed.
    panel->AddComponent<engine::Image>()->color = hud::kDimmer;
    // Added before any child is built, because the builders below store their objects in its
    // fields as they go.
    auto* script = panel->AddComponent<OPTION_UI_Script>();
    script->Zendesk_Text_URL = SupportSettings::Email();
    script->Help_Page_Host = SupportSettings::HelpPageHost();
    script->Gift_Game_Id = platform::ServiceConfig::GameId();
    engine::Transform* root = &panel->transform();

    // The fixed box of 1220 by 690 that the row and column offsets in Settings and Services are
    // worked out for. Changing its size means checking both columns and the labels at the foot.
    engine::Image* boxImage =
        hud::MakeImage("Option_Box", root, {kCentre, kCentre, {0, 0}, {1220, 690}}, hud::kPanel, true);
    hud::ApplySkin(*boxImage, hud::sprite::PanelSolid);
    engine::Transform* box = &boxImage->transform();
    hud::MakeTextLabel("Option_Title", box, {kTop, {0.5f, 1}, {0, -16}, {600, 64}}, text::Options, 44)
        ->color = hud::kAccent;
    Button("Back_Button", box, {kTopLeft, {0, 1}, {24, -16}, {180, 64}}, panel, false, text::Back, 26,
           SoundIndex::UI_Back);
    // These two builders get the box, so their controls belong to it. The popup builders get the
    // root instead, which makes their layers siblings of the box that cover the full screen and
    // not just the box.
    Settings(box, *script, panel);
    Services(box, *script, panel);
    // The popups come last, so each draws over the box.
    Language_Popup(root, *script, panel);
    Help_Popup(root, *script, panel);
    Support_Popups(root, *script, panel);
    Backup_Popups(root, *script, panel);
    Transfer_Popups(root, *script, panel);
    // Built last, so the page draws over the box and the popups. The component is looked up on the
    // returned object itself, so that object must exist and carry the script directly for the
    // reference to be set.
    script->Accessibility_Page = BuildAccessibilityPage(root)->GetComponent<ACCESSIBILITY_UI_Script>();
    return panel;
}

}  // namespace

void RegisterOptionPanelTemplate() {
    // Only stores the builder under the path; no object is made until the template is asked for.
    // The path comes from the script class, so code that uses the same constant finds this
    // builder. It has to run before the first request for the panel.
    engine::Resources::RegisterTemplate(std::string(OPTION_UI_Script::Template_Path), BuildOptionPanel);
}

}  // namespace content
