// The weapon panel's templates: the panel with its details, buttons and slot change panel, and the
// list item it makes once per gun.
#include "content/mainmenu/WeaponPanelTemplates.h"

#include "common/Button_Script.h"
#include "content/hud/HudLook.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/WEAPON_LIST_ITEM_Script.h"
#include "mainmenu/WEAPON_UI_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

// Fractions of a rectangle, x from the left and y from the bottom, so {0, 1} is the top left. In a
// Place the first pair is the anchor on the parent and the second the pivot on the object itself.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0}, kLeft{0, 0.5f};

namespace text {
// Text indexes for the label helpers. Changing one changes which wording is looked up, not the
// layout.
constexpr int Back = 2005, Locked = 2013, Weapons = 2203, Slot_1 = 2213, Slot_2 = 2214, Ends_In = 2250;
constexpr int Damage = 2300, Critical = 2301, Fire_Rate = 2302, Reload = 2303, Ammo = 2304, Buy_Ammo = 2305;
constexpr int Buy = 2306, Unlock = 2307, Upgrade = 2308, Equip = 2309, Try_It = 2310, Get_It_Now = 2311;
constexpr int Sale_Off = 2312, Max_Level = 2313, Which_Slot = 2314, Selected = 2315;
}  // namespace text

// The list's cells: a gun picture of 256 x 96 scaled to fit, its name and marks.
constexpr Vector2 kCellSize{210, 140};
constexpr float kCellSpacing = 12;
// At this scale the 256 x 96 picture covers about 184 x 69, which leaves room in a 210 x 140 cell
// for the name below it and the marks in the corners.
constexpr float kPictureScale = 0.72f;

// Returns the label it was given, so a freshly made label can be darkened and stored in one
// expression.
engine::Text* Dark(engine::Text* label) {
    hud::MakeDark(*label);
    return label;
}

// A button with its wording; accent buttons print dark.
engine::GameObject* Labelled(const std::string& name, engine::Transform* parent, const Place& place,
                             engine::GameObject* panel, engine::Color colour, int textIndex,
                             int fontSize = 28) {
    engine::GameObject* button = hud::MakeButton(name, parent, place, panel, colour, SoundIndex::UI_Click);
    // The label is centred and 12 units smaller each way, which leaves a margin of 6 on every
    // side: a 150 x 68 button gets a 138 x 56 label.
    engine::Text* label =
        hud::MakeTextLabel(name + "_Label", &button->transform(),
                           {kCentre, kCentre, {0, 0}, place.size - Vector2{12, 12}}, textIndex, fontSize);
    // The wording goes dark only on an exact match with the accent colour; any other fill, even a
    // close shade, keeps the label's default colour.
    if (colour == hud::kAccent) {
        Dark(label);
    }
    return button;
}

// A price button: its wording above, a currency icon and the price below.
engine::GameObject* Price_Button(const std::string& name, engine::Transform* parent, const Place& place,
                                 engine::GameObject* panel, int textIndex, const char* currency,
                                 engine::Ref<engine::Text>& price) {
    // The price label is returned through the price reference, so callers pass the script's own
    // field and it is filled in as the button is made.
    engine::GameObject* button =
        hud::MakeButton(name, parent, place, panel, hud::kAccent, SoundIndex::UI_Click);
    Dark(hud::MakeTextLabel(name + "_Label", &button->transform(),
                            {kTop, {0.5f, 1}, {0, -6}, {place.size.x - 12, 34}}, textIndex, 26));
    // Icon and price are both centred 24 units above the bottom edge, so they share a line
    // whatever the button's height. The wording hangs from the top edge, so a lower button brings
    // the two lines closer.
    hud::MakeIcon(name + "_Icon", &button->transform(), {kBottom, kCentre, {-60, 24}, {30, 30}}, currency);
    price = Dark(hud::MakeLabel(name + "_Price_Text", &button->transform(),
                                {kBottom, kCentre, {16, 24}, {130, 34}}, "0", 26));
    return button;
}

// The row number sets both the height and the index into the script's gauge arrays. Rows are 34
// units apart, so row 3 starts at -102.
void Stat_Bar(WEAPON_UI_Script& script, engine::Transform* parent, int row, int textIndex) {
    const float y = -row * 34.0f;
    hud::MakeTextLabel("Gauge_Label_" + std::to_string(row), parent, {kTopLeft, {0, 1}, {0, y}, {150, 36}},
                       textIndex, 22, engine::TextAnchor::MiddleLeft);
    engine::Image* back = hud::MakeImage("Gauge_Back_" + std::to_string(row), parent,
                                         {kTopLeft, {0, 1}, {156, y - 8}, {300, 20}}, hud::kPanelLight);
    hud::ApplySkin(*back, "hud_bar_back");
    // Makes a bar stretched over the whole back, so its fill amount is a fraction of the full 300
    // units: 0.5 would show 150. It starts empty and lets touches through.
    auto fill = [&](const std::string& name, engine::Color colour) {
        engine::Image* image = hud::MakeStretch(name, &back->transform())->AddComponent<engine::Image>();
        image->color = colour;
        image->raycastTarget = false;
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Horizontal;
        image->SetFillAmount(0);
        return image;
    };
    // The upgrade bar (the level's gain) lies under the base bar and shows past its end.
    if (row < 2) {
        // Made before the base bar because later siblings draw on top; swapping the two would let
        // the gain cover the base value. Only rows 0 and 1, damage and critical, have a gain to
        // show, so the other rows leave these entries unset.
        script.Gauge_Upgrade_Img[row] = fill("Gauge_Upgrade_Img_" + std::to_string(row), hud::kAccentDim);
    }
    script.Gauge_Now_Img[row] = fill("Gauge_Now_Img_" + std::to_string(row), hud::kAccent);
    if (row < 2) {
        script.Gauge_Point_Text[row] =
            hud::MakeLabel("Gauge_Point_Text_" + std::to_string(row), parent,
                           {kTopLeft, {0, 1}, {462, y}, {80, 36}}, "+0", 22, engine::TextAnchor::MiddleLeft);
    }
}

// Builds the information box and stores each changing part in the script. Names and texts start
// empty or with neutral values, so nothing meaningful shows until the script fills them.
void Details(WEAPON_UI_Script& script, engine::Transform* root, engine::GameObject* panel) {
    engine::Image* box = hud::MakePanel("Weapon_Info_Box", root, {kTopLeft, {0, 1}, {20, -166}, {560, 380}});
    engine::Transform* at = &box->transform();
    script.Weapon_Name_Text = hud::MakeLabel("Weapon_Name_Text", at, {kTopLeft, {0, 1}, {20, -12}, {340, 50}},
                                             "", 40, engine::TextAnchor::MiddleLeft);
    engine::GameObject* stars =
        hud::MakeRect("Weapon_Level_Icon_Set_OJ", at, {kTopLeft, {0, 1}, {360, -24}, {190, 26}});
    script.Weapon_Level_Icon_Set_OJ = stars;
    // Levels count from 1 but the array from 0, so level 9 goes into entry 8. Its centre lies at
    // 10 + 8 * 21 = 178, which keeps it inside the 190-unit strip.
    for (int level = 1; level <= 9; ++level) {
        engine::Image* star =
            hud::MakeImage("Weapon_Level_Icon_" + std::to_string(level), &stars->transform(),
                           {kLeft, kCentre, {10 + (level - 1) * 21.0f, 0}, {14, 14}}, hud::kAccent);
        // Turned by 45 degrees, the 14-unit square becomes a diamond about 19.8 wide, just under
        // the 21-unit step, so neighbours do not touch.
        star->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
        script.Weapon_Level_Icon[level - 1] = &star->gameObject();
    }
    script.Weapon_Unlock_Text =
        hud::MakeLabel("Weapon_Unlock_Text", at, {kTopLeft, {0, 1}, {20, -62}, {520, 52}}, "", 20,
                       engine::TextAnchor::UpperLeft);
    script.Weapon_Unlock_Text->color = hud::kAccent;
    script.Weapon_Info_Text =
        hud::MakeLabel("Weapon_Info_Text", at, {kTopLeft, {0, 1}, {20, -112}, {520, 52}}, "", 20,
                       engine::TextAnchor::UpperLeft);
    engine::GameObject* bars = hud::MakeRect("Gauge_Set", at, {kTopLeft, {0, 1}, {20, -160}, {540, 136}});
    // The order here decides what each gauge index means: 0 damage, 1 critical, 2 fire rate, 3
    // reload. Reordering it changes the labels without moving the values the script writes by
    // index.
    const int labels[] = {text::Damage, text::Critical, text::Fire_Rate, text::Reload};
    for (int row = 0; row < 4; ++row) {
        Stat_Bar(script, &bars->transform(), row, labels[row]);
    }
    hud::MakeTextLabel("Weapon_Bullet_Label", at, {kBottomLeft, {0, 0}, {20, 16}, {120, 40}}, text::Ammo, 22,
                       engine::TextAnchor::MiddleLeft);
    hud::MakeIcon("Weapon_Bullet_Icon", at, {kBottomLeft, {0, 0}, {130, 20}, {32, 32}}, "icon_bullet_small");
    script.Weapon_Bullet_Text =
        hud::MakeLabel("Weapon_Bullet_Text", at, {kBottomLeft, {0, 0}, {168, 16}, {150, 40}}, "0/0", 26,
                       engine::TextAnchor::MiddleLeft);
    // Anchor and pivot are both the bottom right corner, so the offset keeps the button 12 units
    // from the box's right edge and 8 above its bottom.
    engine::GameObject* ammo =
        Price_Button("Weapon_Bullet_Buy_Button", at, {{1, 0}, {1, 0}, {-12, 8}, {200, 76}}, panel,
                     text::Buy_Ammo, "icon_coin", script.Weapon_Bullet_Price_Text);
    script.Weapon_Bullet_Buy_Button_OJ = ammo;
}

// Builds the choices for a gun as alternatives stacked on the same spots and gives the script a
// reference to each. None is hidden here, so the script has to choose which one shows.
void Buttons(WEAPON_UI_Script& script, engine::Transform* root, engine::GameObject* panel) {
    // Under the turning model, right of the details: the purchase row and the equip and trial row.
    engine::GameObject* row =
        hud::MakeRect("Weapon_Button_Set", root, {{1, 1}, {1, 1}, {-20, -446}, {660, 100}});
    engine::Transform* at = &row->transform();
    // Shared by the gold, coin, upgrade and package buttons and the maximum level mark. Showing
    // two at once would draw one over the other.
    const Place buy{{1, 0.5f}, {1, 0.5f}, {0, 0}, {240, 96}};
    script.Buy_Gold_Button_OJ =
        Price_Button("Buy_Gold_Button", at, buy, panel, text::Buy, "icon_gold", script.Buy_Gold_Price_Text);
    script.Buy_Coin_Button_OJ = Price_Button("Buy_Coin_Button", at, buy, panel, text::Unlock, "icon_coin",
                                             script.Buy_Coin_Price_Text);
    script.Upgrade_Button_OJ =
        Price_Button("Upgrade_Button", at, buy, panel, text::Upgrade, "icon_coin", script.Upgrade_Price_Text);
    script.Package_Button_OJ =
        Labelled(MainMenuNames::Package_Button, at, buy, panel, hud::kAccent, text::Get_It_Now);
    engine::Image* max = hud::MakePanel("Max_Level_OJ", at, buy);
    hud::MakeTextLabel("Max_Level_Label", &max->transform(), {kCentre, kCentre, {0, 0}, {220, 80}},
                       text::Max_Level, 30)
        ->color = hud::kAccent;
    script.Max_Level_OJ = &max->gameObject();
    // The equip and trial buttons share this place. The offset of -256 is the 240-unit width of
    // the purchase button plus a gap of 16.
    const Place second{{1, 0.5f}, {1, 0.5f}, {-256, 0}, {200, 96}};
    script.Equip_Button_OJ = Labelled("Equip_Button", at, second, panel, hud::kPanelLight, text::Equip, 30);
    script.Trial_Button_OJ =
        Labelled(MainMenuNames::Trial_Button, at, second, panel, hud::kPanelLight, text::Try_It, 30);

    // The sale badge over the purchase row: the full price struck through and the time left.
    engine::Image* sale = hud::MakePanel("DisCount_Set_OJ", at, {{1, 1}, {1, 0}, {0, 8}, {440, 56}});
    engine::Transform* saleAt = &sale->transform();
    hud::MakeTextLabel("DC_Badge", saleAt, {kLeft, {0, 0.5f}, {10, 0}, {120, 44}}, text::Sale_Off, 22)
        ->color = hud::kAccent;
    script.DC_Price_Text =
        hud::MakeLabel("DC_Price_Text", saleAt, {kLeft, {0, 0.5f}, {130, 0}, {100, 44}}, "", 22);
    // The strike is a child of the price label, so it moves and hides with it. Its length is fixed
    // at 80 units and does not follow the length of the price.
    hud::MakeImage("DC_Price_Strike", &script.DC_Price_Text->transform(), {kCentre, kCentre, {0, 0}, {80, 3}},
                   hud::kTextColour);
    hud::MakeTextLabel("DC_Ends_In", saleAt, {kLeft, {0, 0.5f}, {234, 0}, {90, 44}}, text::Ends_In, 18);
    script.DC_Remain_Time_Text = hud::MakeLabel("DC_Remain_Time_Text", saleAt,
                                                {kLeft, {0, 0.5f}, {324, 0}, {110, 44}}, "00:00:00", 24);
    // The badge's parts are all children of this object, so switching it on or off shows or hides
    // the whole sale notice.
    script.DisCount_Set_OJ = &sale->gameObject();
}

void Weapon_List(WEAPON_UI_Script& script, engine::Transform* root) {
    engine::Image* view =
        hud::MakePanel("Weapon_Scroll_View", root, {kBottom, {0.5f, 0}, {0, 10}, {1240, 158}});
    // The view itself takes touches, so a drag can also begin in the gaps between the cells.
    view->raycastTarget = true;
    // Clips the content, which is far wider than the 1240-unit view, to the view's rectangle.
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // The pivot is on the left edge, so a change of width grows the list to the right and leaves
    // the first cell where it is. At 4000 units it holds 17 cells (24 + 17 * 210 + 16 * 12 =
    // 3786); an eighteenth would need 4008.
    engine::GameObject* content =
        hud::MakeRect("Weapon_Scroll_Content", &view->transform(), {kLeft, {0, 0.5f}, {0, 0}, {4000, 158}});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCellSize;
    grid->spacing = {kCellSpacing, 0};
    // Above and below the cell the padding is 9, and 9 + 140 + 9 gives exactly the 158 units of
    // the view. A change to the cell's height has to be matched here or in the view.
    grid->padding = {12, 12, 9, 9};
    grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    // A fixed count of one row puts every gun on a single horizontal line, matching the scroll
    // direction.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::MiddleLeft;
    scroll->content = &hud::RectOf(*content);
    script.Scroll_Rect = scroll;
    script.Scroll_Content = &hud::RectOf(*content);
    script.Scroll_Grid = grid;
}

// Builds the question of which slot the gun goes into, as a layer stretched over the whole weapon
// panel. It is left active; BuildWeaponPanel hides it afterwards.
void Change_Panel(WEAPON_UI_Script& script, engine::Transform* root, engine::GameObject* panel) {
    engine::GameObject* change = hud::MakeStretch("Weapon_Change_Panel_OJ", root);
    auto* dim = change->AddComponent<engine::Image>();
    dim->color = hud::kDimmer;
    engine::Image* box =
        hud::MakePanel("Weapon_Change_Box", &change->transform(), {kCentre, kCentre, {0, 0}, {1000, 460}});
    engine::Transform* at = &box->transform();
    hud::MakeTextLabel("Weapon_Change_Title", at, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {900, 56}},
                       text::Which_Slot, 36);
    const int titles[] = {text::Slot_1, text::Slot_2, text::Selected};
    const char* names[] = {"Slot_1_Button", "Slot_2_Button", "Selected_Slot_OJ"};
    for (int slot = 0; slot < 3; ++slot) {
        // The cells are centred at -320, 0 and 320. Being 290 wide they leave gaps of 30 and span
        // 930 of the box's 1000 units.
        const Place place{kCentre, kCentre, {(slot - 1) * 320.0f, 10}, {290, 250}};
        // Slots 0 and 1 are buttons, while the third cell is a plain panel that only displays the
        // selected gun. The buttons are given the outer weapon panel, which carries the script,
        // not this layer.
        engine::GameObject* cell = slot < 2 ? hud::MakeButton(names[slot], at, place, panel, hud::kPanelLight,
                                                              SoundIndex::UI_Confirm)
                                            : &hud::MakePanel(names[slot], at, place)->gameObject();
        engine::Transform* cellAt = &cell->transform();
        hud::MakeTextLabel(std::string(names[slot]) + "_Title", cellAt,
                           {{0.5f, 1}, {0.5f, 1}, {0, -10}, {270, 44}}, titles[slot], 28)
            ->color = slot < 2 ? hud::kAccent : hud::kTextColour;
        engine::Image* picture =
            hud::MakeImage("Change_Slot_Img_" + std::to_string(slot), cellAt,
                           {kCentre, kCentre, {0, 0}, {256, 96}}, engine::Color::white());
        // Full size here, unlike the list items, which shrink the same 256 x 96 picture to fit
        // their cells.
        picture->transform().SetLocalScale({1, 1, 1});
        script.Change_Slot_Img[slot] = picture;
        script.Change_Slot_Name_Text[slot] =
            hud::MakeLabel("Change_Slot_Name_Text_" + std::to_string(slot), cellAt,
                           {kBottom, {0.5f, 0}, {0, 12}, {270, 40}}, "", 26);
    }
    // Named differently from the panel's own Back_Button because both are given the same panel,
    // and the name is what tells them apart.
    Labelled("Panel_Back_Button", at, {kBottom, {0.5f, 0}, {0, 14}, {220, 76}}, panel, hud::kPanelLight,
             text::Back, 30);
    script.Weapon_Change_Panel_OJ = change;
}

engine::GameObject* BuildWeaponPanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(MainMenuNames::Weapon_UI_Panel, parent);
    // The script is added before the parts are built, since each helper below writes its
    // references straight into it.
    auto* script = panel->AddComponent<WEAPON_UI_Script>();
    engine::Transform* root = &panel->transform();
    // The main menu's top bar stays over the panel's top 80 units.
    Labelled("Back_Button", root, {kTopLeft, {0, 1}, {20, -90}, {150, 68}}, panel, hud::kPanelLight,
             text::Back, 30);
    hud::MakeTextLabel("Weapon_Title", root, {kTopLeft, {0, 1}, {190, -90}, {300, 68}}, text::Weapons, 40,
                       engine::TextAnchor::MiddleLeft);
    Details(*script, root, panel);
    Buttons(*script, root, panel);
    Weapon_List(*script, root);
    // Built last so that it draws over the details, buttons and list. The next line reaches it
    // through the script's field, so it must come after this call.
    Change_Panel(*script, root, panel);
    script->Weapon_Change_Panel_OJ->SetActive(false);
    return panel;
}

// Builds one cell of the list. Its root has the grid's cell size, and the script on it receives
// each part that differs from gun to gun.
engine::GameObject* BuildListItem(engine::Transform* parent) {
    engine::GameObject* item =
        hud::MakeRect("Weapon_List_Item", parent, {kCentre, kCentre, {0, 0}, kCellSize});
    auto* script = item->AddComponent<WEAPON_LIST_ITEM_Script>();
    engine::Image* back = item->AddComponent<engine::Image>();
    back->color = hud::kPanelLight;
    hud::ApplySkin(*back, "hud_panel_light");
    item->AddComponent<engine::Button>();
    // The button parts are put together by hand because no weapon panel is known here. Only the
    // sound is set; the relay is handed to the item's script so it can be connected later.
    auto* relay = item->AddComponent<Button_Script>();
    relay->Sound_Index = SoundIndex::UI_Click;
    script->Button_Event_Script = relay;
    engine::Transform* at = &item->transform();
    // The first child made, so the highlight covers the cell's background but stays beneath the
    // picture, name and marks.
    engine::Image* select =
        hud::MakeImage("Weapon_Select_Img", at, {kCentre, kCentre, {0, 0}, kCellSize}, hud::kAccentDim);
    hud::ApplySkin(*select, "hud_button_accent_dim");
    script->Weapon_Select_Img = &select->gameObject();
    engine::Image* picture =
        hud::MakeImage("Weapon_Img", at, {kCentre, kCentre, {0, 8}, {256, 96}}, engine::Color::white());
    picture->transform().SetLocalScale({kPictureScale, kPictureScale, 1});
    script->Weapon_Img = picture;
    script->Weapon_Name_Text =
        hud::MakeLabel("Weapon_Name_Text", at, {kBottom, {0.5f, 0}, {0, 6}, {196, 34}}, "", 24);
    script->List_Item_Order_Text =
        hud::MakeLabel("List_Item_Order_Text", at, {kTopLeft, {0, 1}, {8, -4}, {40, 28}}, "", 20,
                       engine::TextAnchor::MiddleLeft);
    // Shares the top right corner with the two slot marks below, so showing the lock together with
    // a slot mark would overlap them.
    engine::Image* lock = hud::MakePanel("Lock_Img", at, {kTopRight, {1, 1}, {-6, -6}, {100, 30}});
    hud::MakeTextLabel("Lock_Label", &lock->transform(), {kCentre, kCentre, {0, 0}, {96, 28}}, text::Locked,
                       18)
        ->color = hud::kAccent;
    script->Lock_Img = &lock->gameObject();
    // Returns the mark's object so the script can switch it on or off together with its digit.
    // Both marks take the same position, and the digit is literal text, not a text index.
    auto slot_mark = [&](const std::string& name, const char* digit) {
        engine::Image* mark = hud::MakeImage(name, at, {kTopRight, {1, 1}, {-6, -6}, {34, 30}}, hud::kAccent);
        Dark(hud::MakeLabel(name + "_Label", &mark->transform(), {kCentre, kCentre, {0, 0}, {34, 30}}, digit,
                            20));
        return &mark->gameObject();
    };
    script->Slot_1_Equip_Img = slot_mark("Slot_1_Equip_Img", "1");
    script->Slot_2_Equip_Img = slot_mark("Slot_2_Equip_Img", "2");
    return item;
}

}  // namespace

// Both templates are needed for a working panel: the first gives the empty scroll area, the second
// the cells that go into it.
void RegisterWeaponPanelTemplates() {
    engine::Resources::RegisterTemplate(std::string(kWeaponPanelTemplate), BuildWeaponPanel);
    engine::Resources::RegisterTemplate(std::string(kWeaponListItemTemplate), BuildListItem);
}

}  // namespace content
