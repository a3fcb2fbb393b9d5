// The main panel's layout: sections, mode buttons, weapon slots, offers and its small panels.
#include "content/mainmenu/MainMenuScene.h"

#include "content/mainmenu/MainMenuLook.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/MainMenuNames.h"

namespace content::menu {
namespace {

namespace text {
// Builds the main panel in code, from the backdrop and the menu buttons to the pop-ups.
// BuildMainMenuPanel makes the root with its MAINMENU_UI_Script and runs the section builders,
// which store the widgets that change later in the script's fields. Each button gets the root as
// its target, and its name says which one was pressed, so names are part of the behaviour and not
// just labels. Later siblings draw over earlier ones, which is why the backdrop comes first and
// the pop-ups last. Texts built empty are filled through the script's fields.
constexpr int OK = 2000, Back = 2005, TouchToContinue = 2007, Level = 2008, Gold = 2011;
constexpr int Title = 2100;
constexpr int Stage = 2200, Survival = 2201, Bonus = 2202, Weapons = 2203, Quests = 2204, Shop = 2205,
              Options = 2206, StarterPack = 2207, SpecialGun = 2208, LevelUpPacks = 2209, Sale = 2210,
              Slot1 = 2213, Slot2 = 2214, Change = 2215, Gear = 2216, BestRecord = 2220, Ranking = 2221,
              ModesNote = 2222, LevelUp = 2230, Reward = 2231, FreeGoldReceived = 2235, GearWarning = 2240,
              NewGun = 2245, NewGunNote = 2246, LevelUpAd = 2232, AllUnlocked = 2211, FreeTrial = 2212;
constexpr int MoreGames = 2113;
}  // namespace text

void BuildSections(engine::Transform* area, engine::GameObject* root, MAINMENU_UI_Script& ui) {
    // Made first so that everything else lies over it. At 4000 units square and centred, it
    // reaches past the edges of any canvas smaller than that.
    engine::Image* background = hud::MakeImage("BG_Image", area, {kCentre, kCentre, {0, 0}, {4000, 4000}},
                                               {0.05f, 0.06f, 0.08f, 0.92f});
    ui.BG_Image_OJ = &background->gameObject();

    // The title stands large and faint behind the sections, so the gear list can take the left.
    engine::GameObject* hero = hud::MakeRect("Back_Hero_UI", area, {kCentre, kCentre, {0, 40}, {1200, 260}});
    ui.Back_Hero_UI_OJ = hero;
    engine::Text* title = hud::MakeTextLabel("Hero_Title_Text", &hero->transform(),
                                             {kCentre, kCentre, {0, 30}, {1200, 200}}, text::Title, 150);
    // The accent colour with an alpha of 0.16: the colour's parts are copied one by one because
    // only the alpha differs.
    title->color = {hud::kAccent.r, hud::kAccent.g, hud::kAccent.b, 0.16f};
    hud::MakeImage("Hero_Line", &hero->transform(), {kBottom, kBottom, {0, 40}, {500, 6}},
                   {hud::kAccent.r, hud::kAccent.g, hud::kAccent.b, 0.25f});

    engine::GameObject* sub =
        hud::MakeRect("SubMenu_UI", area, {kBottomLeft, kBottomLeft, {40, 24}, {760, 84}});
    ui.SubMenu_UI_OJ = sub;
    // Order here is order on screen, left to right. A new button needs an entry in this table and
    // more width in the section.
    const std::pair<const char*, int> subButtons[] = {
        {MainMenuNames::Weapon_Button, text::Weapons},     {MainMenuNames::Quest_Button, text::Quests},
        {MainMenuNames::Shop_Button, text::Shop},          {MainMenuNames::Option_Button, text::Options},
        {MainMenuNames::MoreGame_Button, text::MoreGames},
    };
    // Left edge of the next button: 144 wide plus a gap of 8 makes a step of 152. The five buttons
    // start at 0, 152, 304, 456 and 608, and the last ends at 752 in the 760 wide section.
    float x = 0;
    for (const auto& [name, label] : subButtons) {
        engine::GameObject* button = LabelledButton(
            name, &sub->transform(), {kLeft, kLeft, {x, 0}, {144, 76}}, root, hud::kPanelLight, label, 19);
        // The string_view makes this a comparison of characters; two plain char pointers would
        // compare addresses.
        if (std::string_view(name) == MainMenuNames::Quest_Button) {
            ui.Quest_New_Icon =
                &hud::MakeImage("Quest_New_Icon", &button->transform(),
                                {kTopRight, kTopRight, {-6, -6}, {16, 16}}, {0.9f, 0.2f, 0.15f, 1})
                     ->gameObject();
        }
        x += 152;
    }
}

// Makes a mode button with a count at its right and a marker on its corner, and returns both
// through the reference parameters, which are the script's own fields. y is the top edge measured
// from the column's top, so it is negative further down.
engine::GameObject* ModeButton(const char* name, engine::Transform* parent, float y, engine::GameObject* root,
                               int label, engine::Ref<engine::Text>& count,
                               engine::Ref<engine::GameObject>& icon) {
    engine::GameObject* button = LabelledButton(name, parent, {kTopRight, kTopRight, {0, y}, {380, 88}}, root,
                                                hud::kPanelLight, label, 36);
    // Starts empty and is written later through the field it is stored in.
    count = hud::MakeLabel(std::string(name) + "_Count_Text", &button->transform(),
                           {kRight, kRight, {-16, 0}, {110, 60}}, "", 26, engine::TextAnchor::MiddleRight);
    icon = &hud::MakeImage(std::string(name) + "_New_Icon", &button->transform(),
                           {kTopRight, kTopRight, {-6, -6}, {18, 18}}, hud::kAccent)
                ->gameObject();
    return button;
}

void BuildModes(engine::Transform* area, engine::GameObject* root, MAINMENU_UI_Script& ui) {
    engine::GameObject* modes = hud::MakeRect("Game_Mode_UI", area, {kRight, kRight, {-40, 10}, {380, 420}});
    ui.Game_Mode_UI_OJ = modes;
    engine::Transform* column = &modes->transform();
    // The column is stacked by hand: this button fills 0 to 130, survival 146 to 234, bonus 246 to
    // 334 and the note 344 to 404 of the 420 units. Changing one height means moving whatever
    // stands below it.
    LabelledButton(MainMenuNames::Stage_Button, column, {kTopRight, kTopRight, {0, 0}, {380, 130}}, root,
                   hud::kAccent, text::Stage, 56, SoundIndex::UI_Confirm);
    ModeButton(MainMenuNames::Survival_Button, column, -146, root, text::Survival, ui.Survival_Count_Text,
               ui.Survival_New_Icon);
    ModeButton(MainMenuNames::Bonus_Button, column, -246, root, text::Bonus, ui.Bonus_Count_Text,
               ui.Bonus_New_Icon);
    hud::MakeTextLabel("Game_Mode_Note_Text", column, {kTopRight, kTopRight, {0, -344}, {380, 60}},
                       text::ModesNote, 18);
}

// Builds the cards of the two carried weapons. Both come from the same loop, with the slot number
// as index into the script's arrays and as suffix of the widget names.
void BuildWeaponSlots(engine::Transform* area, engine::GameObject* root, MAINMENU_UI_Script& ui) {
    engine::GameObject* slots =
        hud::MakeRect("Weapon_Change_UI", area, {kBottomLeft, kBottomLeft, {40, 124}, {620, 150}});
    ui.Weapon_Change_UI_OJ = slots;
    for (int slot = 0; slot < 2; ++slot) {
        const std::string suffix = std::to_string(slot);
        // Card 0 starts at 0 and card 1 at 312, which is 300 wide plus a gap of 12, so they end at
        // 612 in the 620 wide section.
        engine::GameObject* button = hud::MakeButton("Change_Button_" + suffix, &slots->transform(),
                                                     {kLeft, kLeft, {slot * 312.0f, 0}, {300, 150}}, root,
                                                     hud::kPanelLight, SoundIndex::UI_Click);
        engine::Transform* card = &button->transform();
        hud::MakeTextLabel("Slot_Title_Text_" + suffix, card, {kTopLeft, kTopLeft, {12, -8}, {140, 30}},
                           slot == 0 ? text::Slot1 : text::Slot2, 20, engine::TextAnchor::MiddleLeft);
        hud::MakeTextLabel("Slot_Change_Text_" + suffix, card, {kTopRight, kTopRight, {-12, -8}, {120, 30}},
                           text::Change, 18, engine::TextAnchor::MiddleRight)
            ->color = hud::kAccent;
        // Made without a sprite, which comes later through Slot_Weapon_Img; the white tint lets
        // the picture keep its own colours.
        engine::Image* picture = hud::MakeImage(
            "Slot_Weapon_Img_" + suffix, card, {kCentre, kCentre, {0, 4}, {200, 64}}, engine::Color::white());
        ui.Slot_Weapon_Img[slot] = picture;
        ui.Slot_Weapon_Name_Text[slot] = hud::MakeLabel("Slot_Weapon_Name_Text_" + suffix, card,
                                                        {kBottomLeft, kBottomLeft, {12, 8}, {170, 30}}, "",
                                                        20, engine::TextAnchor::MiddleLeft);
        ui.Slot_Weapon_Bullet_Text[slot] = hud::MakeLabel("Slot_Weapon_Bullet_Text_" + suffix, card,
                                                          {kBottomRight, kBottomRight, {-12, 8}, {120, 30}},
                                                          "", 20, engine::TextAnchor::MiddleRight);
        // The dots are numbered from 1, unlike the other names in this loop: slot 0 has
        // Weapon_Slot1_RedDot.
        engine::GameObject* dot =
            &hud::MakeImage("Weapon_Slot" + std::to_string(slot + 1) + "_RedDot", card,
                            {kTopRight, kTopRight, {-4, -4}, {16, 16}}, {0.9f, 0.2f, 0.15f, 1})
                 ->gameObject();
        dot->SetActive(false);
        (slot == 0 ? ui.Weapon_Slot1_RedDot_OJ : ui.Weapon_Slot2_RedDot_OJ) = dot;
    }
}

// The gear and item list at the left: nine entries in a scroll view, the selected entry's title and
// note, and the upgrade-or-buy button. Entry 0 and the button sit where the tutorial's gear pages
// point (40 and 420 units from the left edge, 120 above the middle).
void BuildGearList(engine::Transform* area, engine::GameObject* root, MAINMENU_UI_Script& ui) {
    // The offset of 47 is what puts entry 0 at the height the tutorial points to: the list's top
    // is 47 + 127 = 174 above the middle, and the grid's padding of 4 and half a cell, 50, bring
    // the centre of the entry to 120.
    engine::GameObject* gear =
        hud::MakeRect(MainMenuNames::Gear_Item_UI, area, {kLeft, kLeft, {40, 47}, {620, 254}});
    ui.Gear_Item_UI_OJ = gear;
    engine::Transform* at = &gear->transform();
    engine::Image* view = hud::MakePanel("Gear_Item_Scroll_View", at, {kLeft, kLeft, {0, 0}, {368, 254}});
    // The view itself takes touches, so a drag that begins in the gap between two entries still
    // reaches the scroll view.
    view->raycastTarget = true;
    // Clips the entries to the view; the content is 944 units high and the view shows 254 of them.
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // The height is fixed and nothing here adapts it to the entries. Nine cells of 100, eight gaps
    // of 4 and the padding of 4 at top and bottom need 940. Another entry needs 104 more, or the
    // end of the list can't be scrolled fully into view.
    engine::GameObject* content =
        hud::MakeRect("Gear_Item_Content", &view->transform(), {kTop, kTop, {0, 0}, {368, 944}});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // A cell of 360 plus the side padding of 4 + 4 fills the 368 wide view exactly.
    grid->cellSize = {360, 100};
    grid->spacing = {0, 4};
    grid->padding = {4, 4, 4, 4};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    scroll->content = &hud::RectOf(*content);
    // Indexed by entry, so the order must match the gear and items in the loop below: five gear
    // icons, then four item icons.
    const char* icons[] = {"hud_icon_skull",  "hud_icon_grenade",      "hud_icon_health",
                           "hud_aim_mark",    "hud_icon_bullet",       "hud_icon_grenade",
                           "hud_icon_shield", "hud_icon_quick_reload", "hud_icon_clock"};
    // One index runs over both kinds while the names start again at the items: entries 0 to 4
    // become 0_Gear to 4_Gear, entries 5 to 8 become 0_Item to 3_Item. The script's arrays use the
    // running index.
    for (int entry = 0; entry < 9; ++entry) {
        const std::string name =
            entry < 5 ? std::to_string(entry) + "_Gear" : std::to_string(entry - 5) + "_Item";
        // The grid sets where each entry stands, so the position given here doesn't matter.
        engine::GameObject* button =
            hud::MakeButton(name, &content->transform(), {kCentre, kCentre, {0, 0}, {360, 100}}, root,
                            hud::kPanelLight, SoundIndex::UI_Click);
        engine::Transform* cell = &button->transform();
        // The selection highlight fills the whole entry and is added before the icon and the
        // texts, so they stay readable on top of it.
        engine::Image* check =
            hud::MakeImage(name + "_Check", cell, {kCentre, kCentre, {0, 0}, {360, 100}}, hud::kAccentDim);
        hud::ApplySkin(*check, hud::SkinFor(hud::kAccentDim));
        ui.Gear_Item_Check_OJ[entry] = &check->gameObject();
        hud::MakeIcon(name + "_Icon", cell, {kLeft, kLeft, {14, 0}, {56, 56}}, icons[entry]);
        // Titles lie ten ids apart in the text table: entry 0 reads 1000, entry 5, the first item,
        // reads 1050 and entry 8 reads 1080.
        hud::MakeTextLabel(name + "_Title_Text", cell, {kLeft, kLeft, {84, 0}, {190, 60}}, 1000 + entry * 10,
                           22, engine::TextAnchor::MiddleLeft);
        ui.Gear_Item_Count_Text[entry] =
            hud::MakeLabel(name + "_Count_Text", cell, {kRight, kRight, {-14, 0}, {80, 50}}, "", 28,
                           engine::TextAnchor::MiddleRight);
        ui.Gear_Item_Count_Text[entry]->color = hud::kAccent;
    }
    // Anchored to the section's top with its own bottom edge, so it stands 4 units above the list
    // and takes none of its room.
    hud::MakeTextLabel("Gear_Heading_Text", at, {kTopLeft, kBottomLeft, {0, 4}, {200, 30}}, text::Gear, 20,
                       engine::TextAnchor::MiddleLeft);
    // Placed for the tutorial's pointer: 40 + 380 = 420 units from the left edge and 47 + 73 = 120
    // above the middle. Moving the section moves this target as well.
    engine::GameObject* buy =
        hud::MakeButton(MainMenuNames::Upgradebuy_Button, at, {kLeft, kLeft, {380, 73}, {180, 90}}, root,
                        hud::kAccent, SoundIndex::UI_Confirm);
    ui.Upgradebuy_Button_OJ = buy;
    ui.Upgradebuy_Note_Text =
        hud::MakeLabel("Upgradebuy_Note_Text", &buy->transform(), {kTop, kTop, {0, -6}, {170, 34}}, "", 24);
    // LabelledButton darkens its label on an accent button by itself. This button is made by
    // MakeButton with texts of its own, so both have to be darkened here.
    hud::MakeDark(*ui.Upgradebuy_Note_Text);
    // Icon and price are both centred 24 units above the button's bottom edge, which keeps them
    // level although their heights differ.
    ui.Upgradebuy_Icon_Img = hud::MakeIcon("Upgradebuy_Icon_Img", &buy->transform(),
                                           {kBottom, kCentre, {-56, 24}, {30, 30}}, "icon_coin");
    ui.Upgradebuy_Price_Text = hud::MakeLabel("Upgradebuy_Price_Text", &buy->transform(),
                                              {kBottom, kCentre, {14, 24}, {120, 34}}, "", 24);
    hud::MakeDark(*ui.Upgradebuy_Price_Text);
    // Title and note stand right of the list, from 380 to 620, the section's right edge. The note
    // is aligned to its upper left so that longer wording grows downwards from under the title.
    ui.Gear_Item_Title_Text = hud::MakeLabel("Gear_Item_Title_Text", at, {kLeft, kLeft, {380, 4}, {240, 36}},
                                             "", 24, engine::TextAnchor::MiddleLeft);
    ui.Gear_Item_Title_Text->color = hud::kAccent;
    ui.Gear_Item_Note_Text = hud::MakeLabel("Gear_Item_Note_Text", at, {kLeft, kLeft, {380, -70}, {240, 100}},
                                            "", 18, engine::TextAnchor::UpperLeft);
}

void BuildGearAndOffers(engine::Transform* area, engine::GameObject* root, MAINMENU_UI_Script& ui) {
    BuildGearList(area, root, ui);

    // The loop below gives the buttons their common look, then picks out by name those that need
    // extra widgets or a field in the script. The starter pack button matches no branch and stays
    // plain.
    engine::GameObject* offers = hud::MakeRect("Offer_UI", area, {kTopLeft, kTopLeft, {40, -100}, {900, 64}});
    const std::pair<const char*, int> offerButtons[] = {
        {"Event_Button", text::StarterPack},
        {MainMenuNames::Special_Button, text::SpecialGun},
        {MainMenuNames::Package_Button, text::LevelUpPacks},
        {"Sale_Button", text::Sale},
        // The free-gold button's wording is today's count, written by the panel.
        {MainMenuNames::FreeGold_Button, -1},
        {"GunTrial_Button", text::FreeTrial},
    };
    // Each button is 168 wide with a gap of 8, so the left edges run 0, 176, 352 and on in the
    // order of the table.
    float x = 0;
    for (const auto& [name, label] : offerButtons) {
        engine::GameObject* button = LabelledButton(
            name, &offers->transform(), {kLeft, kLeft, {x, 0}, {168, 56}}, root, hud::kPanel, label, 17);
        // Held as a string_view so that the comparisons below go by text.
        const std::string_view which = name;
        if (which == MainMenuNames::Special_Button) {
            ui.Special_Button_OJ = button;
        } else if (which == MainMenuNames::Package_Button) {
            ui.LevelUp_Package_NewIcon_OJ =
                &hud::MakeImage("LevelUp_Package_NewIcon", &button->transform(),
                                {kTopRight, kTopRight, {-4, -4}, {14, 14}}, hud::kAccent)
                     ->gameObject();
        } else if (which == MainMenuNames::FreeGold_Button) {
            // Found by the name LabelledButton gave it. Its table index is -1, so it is empty
            // until the count is written.
            ui.FreeGold_Text = ButtonText(*button);
            // Over the button while no free gold can be taken: it takes the touch, so a press does nothing.
            ui.FreeGold_disable_OJ =
                &hud::MakeImage("FreeGold_disable", &button->transform(),
                                {kCentre, kCentre, {0, 0}, {168, 56}}, hud::kDimmer, true)
                     ->gameObject();
        } else if (which == "Sale_Button") {
            ui.Sale_Button_OJ = button;
            ui.GunTrial_New_Icon = &hud::MakeImage("GunTrial_New_Icon", &button->transform(),
                                                   {kTopRight, kTopRight, {-4, -4}, {14, 14}}, hud::kAccent)
                                        ->gameObject();
            // The gun on sale and the time left hang under the button.
            ui.Sale_Weapon_Name_Text = hud::MakeLabel("Sale_Weapon_Name_Text", &button->transform(),
                                                      {kBottom, kTop, {0, -2}, {168, 26}}, "", 20);
            // Hangs right below the gun's name: that line starts 2 units under the button and is
            // 26 high, so this one starts at 28.
            ui.Sale_Time_Text = hud::MakeLabel("Sale_Time_Text", &button->transform(),
                                               {kBottom, kTop, {0, -28}, {168, 26}}, "", 20);
            ui.Sale_Time_Text->color = hud::kAccent;
            // Shown instead of the sale and trial buttons once every gun is unlocked.
            engine::GameObject* all =
                LabelledButton("Weapon_Allunlock_Button", &offers->transform(),
                               {kLeft, kLeft, {x, 0}, {344, 56}}, root, hud::kPanel, text::AllUnlocked, 17);
            ui.Weapon_Allunlock_Button_OJ = all;
        } else if (which == "GunTrial_Button") {
            ui.GunTrial_Button_OJ = button;
            ui.Trial_Time_Text = hud::MakeLabel("Trial_Time_Text", &button->transform(),
                                                {kBottom, kTop, {0, -2}, {168, 26}}, "", 20);
            // Hidden on its own, so the trial button can stand without a time under it.
            ui.Trial_Time_Text->gameObject().SetActive(false);
        }
        x += 176;
    }
}

// The survival and bonus start panels: a note, the OK button's text, and for survival the record.
void BuildStartPanel(engine::Transform* area, engine::GameObject* root, MAINMENU_UI_Script& ui,
                     bool survival) {
    // Filled by Popup; the widgets below go into this box, not onto the full-screen panel, so they
    // keep their place relative to it.
    engine::Transform* box = nullptr;
    const std::string name = survival ? "Survival_Start_Panel" : "Bonus_Start_Panel";
    engine::GameObject* panel = Popup(name, area, {720, 400}, &box);
    hud::MakeTextLabel(name + "_Title_Text", box, {kTop, kTop, {0, -24}, {680, 60}},
                       survival ? text::Survival : text::Bonus, 44)
        ->color = hud::kAccent;
    // Empty here and written through the script, as is the OK button's label, which is made with
    // index -1.
    engine::Text* note = hud::MakeLabel(name + "_Text", box, {kCentre, kCentre, {0, 62}, {660, 110}}, "", 26);
    // The two buttons are spaced differently in each panel, with 20 units between them in both. In
    // survival OK spans -220 to -20 and Back 0 to 200; in bonus they span -210 to -10 and 10 to
    // 210.
    engine::GameObject* ok =
        LabelledButton(survival ? "Survival_Panel_OK_Button" : "Bonus_Panel_OK_Button", box,
                       {kBottom, kBottom, {survival ? -120.0f : -110.0f, 28}, {200, 80}}, root, hud::kAccent,
                       -1, 30, SoundIndex::UI_Confirm);
    // The name is what a press is reported under, so code that listens has to use exactly this
    // spelling, as with the leaderboard button below.
    LabelledButton(survival ? "Surviavl_Panel_Back_Button" : "Bonus_Panel_Back_Button", box,
                   {kBottom, kBottom, {survival ? 100.0f : 110.0f, 28}, {200, 80}}, root, hud::kPanelLight,
                   text::Back, 28, SoundIndex::UI_Back);
    // Each panel has its own set of fields. The record lines and the ranking button exist for
    // survival alone.
    if (survival) {
        ui.Survival_Start_Panel_OJ = panel;
        ui.Survival_Start_Panel_Text = note;
        ui.Survival_OK_Button_Text = ButtonText(*ok);
        hud::MakeTextLabel("Survival_Record_Title_Text", box, {kCentre, kCentre, {0, -20}, {660, 30}},
                           text::BestRecord, 20);
        ui.Survival_Start_Panel_Record_Text = hud::MakeLabel("Survival_Start_Panel_Record_Text", box,
                                                             {kCentre, kCentre, {0, -52}, {660, 36}}, "", 24);
        LabelledButton("Surviavl_Leaderboard_Button", box, {kTopRight, kTopRight, {-20, -20}, {150, 56}},
                       root, hud::kPanelLight, text::Ranking, 20);
    } else {
        ui.Bonus_Start_Panel_OJ = panel;
        ui.Bonus_Start_Panel_Text = note;
        ui.Bonus_OK_Button_Text = ButtonText(*ok);
    }
}

// Builds four pop-ups in turn: level-up, weapon unlock, gear warning and reward. They share the
// one box variable, which each Popup call overwrites, so a notice's widgets must be added before
// the next call.
void BuildNotices(engine::Transform* area, engine::GameObject* root, MAINMENU_UI_Script& ui) {
    engine::Transform* box = nullptr;
    engine::GameObject* levelUp = Popup("Player_LevelUp_Panel", area, {560, 420}, &box);
    ui.Player_LevelUp_Panel_OJ = levelUp;
    // A touch anywhere closes the notice, its box included.
    box->gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    // The whole screen closes the notice; its box shows over that button.
    engine::GameObject* exit = hud::MakeButton("LevelUp_TouchToExit_Button", &levelUp->transform(),
                                               {kCentre, kCentre, {0, 0}, {4000, 4000}}, root,
                                               {0, 0, 0, 0.01f}, SoundIndex::UI_Click);
    // The button was created after the box and would cover it and its offer button. Moved to the
    // front of the order it draws behind the box, while touches on the box fall through to it
    // because the box takes none.
    exit->transform().SetAsFirstSibling();
    hud::MakeTextLabel("LevelUp_Title_Text", box, {kTop, kTop, {0, -24}, {520, 64}}, text::LevelUp, 52)
        ->color = hud::kAccent;
    // Each row: its word ending just left of the middle, its number starting just right of it.
    hud::MakeTextLabel("LevelUp_Level_Label_Text", box, {kCentre, kCentre, {-80, 70}, {150, 40}}, text::Level,
                       30, engine::TextAnchor::MiddleRight);
    // With a width of 150, the label centred at -80 ends at -5 and this number centred at 90
    // begins at 15. Alignment towards the middle keeps the pair together however many digits the
    // number has.
    ui.Player_LevelUp_Panel_Level_Text =
        hud::MakeLabel("Player_LevelUp_Panel_Level_Text", box, {kCentre, kCentre, {90, 70}, {150, 60}}, "",
                       48, engine::TextAnchor::MiddleLeft);
    hud::MakeTextLabel("LevelUp_Reward_Label_Text", box, {kCentre, kCentre, {-80, 10}, {150, 40}}, text::Gold,
                       26, engine::TextAnchor::MiddleRight);
    ui.Player_LevelUp_Panel_Gold_Text =
        hud::MakeLabel("Player_LevelUp_Panel_Gold_Text", box, {kCentre, kCentre, {90, 10}, {150, 50}}, "", 36,
                       engine::TextAnchor::MiddleLeft);
    hud::MakeTextLabel("LevelUp_Touch_Text", box, {kBottom, kBottom, {0, 24}, {520, 40}},
                       text::TouchToContinue, 20);
    // Sits inside the box but takes touches of its own, so pressing it doesn't close the notice.
    // It starts at 76 from the bottom, above the touch hint, which ends at 64.
    engine::GameObject* ad =
        LabelledButton("LevelUP_AD_Reward_Button", box, {kBottom, kBottom, {0, 76}, {380, 64}}, root,
                       hud::kAccent, text::LevelUpAd, 24, SoundIndex::UI_Reward);
    ui.AD_Reward_Button_OJ = ad;
    // Over the offer while no advertisement can be shown: it takes the touch, so a press does nothing.
    ui.AD_Reward_Disable_OJ = &hud::MakeImage("AD_Reward_Disable", &ad->transform(),
                                              {kCentre, kCentre, {0, 0}, {380, 64}}, hud::kDimmer, true)
                                   ->gameObject();

    // The pop-up has a name of its own because Weapon_Unlock_Panel names the full-screen button
    // inside it, the one whose press is reported.
    engine::GameObject* unlock = Popup("Weapon_Unlock_Panel_Popup", area, {620, 300}, &box);
    ui.Weapon_Unlock_Panel_OJ = unlock;
    box->gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    // The gun's turning model shows above the notice.
    static_cast<engine::RectTransform&>(*box).SetAnchoredPosition({0, -190});
    // Replaces the dimmer colour Popup has set with a lighter one, so that the model behind the
    // notice stays visible.
    unlock->GetComponent<engine::Image>()->color = {0, 0, 0, 0.25f};
    engine::GameObject* unlockButton = hud::MakeButton(
        MainMenuNames::Weapon_Unlock_Panel, &unlock->transform(), {kCentre, kCentre, {0, 0}, {4000, 4000}},
        root, {0, 0, 0, 0.01f}, SoundIndex::UI_Click);
    // Behind the box for the same reason as in the level-up notice: a touch anywhere counts, and
    // the texts stay on top.
    unlockButton->transform().SetAsFirstSibling();
    hud::MakeTextLabel("Weapon_Unlock_Title_Text", box, {kTop, kTop, {0, -30}, {580, 60}}, text::NewGun, 44)
        ->color = hud::kAccent;
    ui.Weapon_Unlock_Name_Text =
        hud::MakeLabel("Weapon_Unlock_Name_Text", box, {kCentre, kCentre, {0, 30}, {580, 60}}, "", 40);
    hud::MakeTextLabel("Weapon_Unlock_Note_Text", box, {kCentre, kCentre, {0, -50}, {580, 70}},
                       text::NewGunNote, 24);

    // This notice has no full-screen button, and its box goes on taking touches, so it is answered
    // through its OK button.
    engine::GameObject* warning = Popup("Gear_Warring_Panel", area, {620, 300}, &box);
    ui.Gear_Warring_Panel = warning;
    hud::MakeTextLabel("Gear_Warring_Text", box, {kCentre, kCentre, {0, 40}, {580, 120}}, text::GearWarning,
                       26);
    LabelledButton("Gear_Warring_OK_Button", box, {kBottom, kBottom, {0, 28}, {220, 80}}, root, hud::kAccent,
                   text::OK, 30, SoundIndex::UI_Confirm);

    // Built like the gear warning, with the OK button as its one control. The message is fixed
    // text from the table, so the script needs the panel alone and no text field.
    engine::GameObject* reward = Popup("Reward_Panel", area, {560, 260}, &box);
    ui.Reward_Panel_OJ = reward;
    hud::MakeTextLabel("Reward_Panel_Text", box, {kCentre, kCentre, {0, 40}, {520, 80}},
                       text::FreeGoldReceived, 30);
    LabelledButton(MainMenuNames::Reward_Panel_OK_Button, box, {kBottom, kBottom, {0, 24}, {220, 76}}, root,
                   hud::kAccent, text::Reward, 28, SoundIndex::UI_Confirm);
}

}  // namespace

engine::GameObject* BuildMainMenuPanel(engine::Transform* canvas) {
    engine::GameObject* root = hud::MakeStretch("MainMenu_UI_Panel", canvas);
    // Added before the sections, since every builder below writes into its fields.
    auto* ui = root->AddComponent<MAINMENU_UI_Script>();
    engine::Transform* area = &root->transform();
    BuildSections(area, root, *ui);
    BuildModes(area, root, *ui);
    BuildWeaponSlots(area, root, *ui);
    BuildGearAndOffers(area, root, *ui);
    // True builds the survival panel and false the bonus panel. They follow the sections so that
    // they draw above them when opened.
    BuildStartPanel(area, root, *ui, true);
    BuildStartPanel(area, root, *ui, false);
    BuildNotices(area, root, *ui);
    // Hidden last, with everything in place. The pop-ups are inactive on their own account, so
    // showing the root later doesn't open them.
    root->SetActive(false);
    return root;
}

}  // namespace content::menu
