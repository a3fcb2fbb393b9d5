// The level-up package screen's templates: the screen with its three package pages, and the step card.
#include "content/mainmenu/LevelUpPackageTemplates.h"

#include "common/Button_Script.h"
#include "content/mainmenu/MenuPanelParts.h"
#include "engine/core/Resources.h"
#include "mainmenu/LEVELUP_PACKAGE_LIST_ITEM_Script.h"
#include "mainmenu/LEVELUP_PACKAGE_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;
using menu_parts::LabelledButton;

// Builds the level-up package screen and the card that fills its lists, and registers both under
// their resource paths. Each builder adds its script to the object it makes and stores in the
// script's fields the widgets that change with the player's progress. The screen has three tabs
// and three lists lying in one place, a list for each package. Cards are not created here: the
// lists are only laid out for cards of kCardSize, the size BuildPackageCard also uses, so both
// follow that constant.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kRight{1, 0.5f};
constexpr Vector2 kCardSize{1080, 100};

namespace text {
constexpr int Back = 2005, Locked = 2013, Claim = 2404, Claimed = 2405;
// Package_1 begins a run of three, 2521 to 2523, read by the tab loop as Package_1 + package - 1.
constexpr int Title = 2520, Package_1 = 2521, My_Gold = 2524, Note = 2525;
}  // namespace text

// Children are added from back to front: selection frame, progress row, claim button, lock, then
// the claimed plate. Later children draw over earlier ones, so moving a block changes what covers
// what.
engine::GameObject* BuildPackageCard(engine::Transform* parent) {
    // The card's own button reports to the screen that makes it; the screen sets the target.
    engine::GameObject* card =
        hud::MakeButton("LevelUp_Package_List_Item", parent, {kCentre, kCentre, {0, 0}, kCardSize}, nullptr,
                        hud::kPanelLight, SoundIndex::UI_Click);
    auto* script = card->AddComponent<LEVELUP_PACKAGE_LIST_ITEM_Script>();
    // The card was made with a null target, so the script keeps its Button_Script for the target
    // to be set through it later.
    script->Button_Event_Script = card->GetComponent<Button_Script>();
    engine::Transform* at = &card->transform();

    engine::GameObject* select = hud::MakeStretch("Card_Select_Img", at);
    menu_parts::Frame(select);
    // The selection frame is the one part hidden here. The lock and the claimed plate are left as
    // created, so whatever fills a card has to set both, whichever state the card is in.
    select->SetActive(false);
    script->Card_Select_Img = select;

    // The helper makes the note, gauge, count and reward texts in one go and returns them, and the
    // lines below hand each to its field.
    const menu_parts::RewardCardRow row =
        menu_parts::MakeRewardCardRow(at, "Levelup_Package_Note_Text", 18, "reward_2", 80, 140);
    script->Levelup_Package_Note_Text = row.note;
    script->Progress_Gauge_Now_Img = row.gauge;
    script->Progress_Count_Text = row.count;
    script->Reward_Note_Text = row.reward;

    // Shared by the claim button and the claimed plate: 180 by 72, 20 units in from the card's
    // right edge. The lock repeats the same numbers, so a change here must be made there too or
    // the lock no longer covers the button.
    const Place button{kRight, {1, 0.5f}, {-20, 0}, {180, 72}};
    engine::GameObject* claim =
        LabelledButton(std::string(LEVELUP_PACKAGE_LIST_ITEM_Script::Reward_Button_Name), at, button, card,
                       true, text::Claim, 30, SoundIndex::UI_Reward);
    // The field takes the button's Image, not the button object, so it reaches the look of the
    // button only.
    script->Reward_Button_Img = claim->GetComponent<engine::Image>();
    // Over the claim button of a package not owned; it takes no touch, the button stays pressable.
    engine::Image* lock =
        hud::MakeImage("Lock_Icon", at, {kRight, {1, 0.5f}, {-20, 0}, {180, 72}}, hud::kDimmer);
    hud::MakeTextLabel("Lock_Icon_Text", &lock->transform(), {kCentre, kCentre, {0, 0}, {170, 60}},
                       text::Locked, 28);
    script->Lock_Icon_OJ = &lock->gameObject();

    // Same place as the claim button and added after it, so while shown it hides the button and
    // the lock beneath it.
    engine::Image* claimed = hud::MakeImage("Reward_Get_Img", at, button, hud::kPanel);
    hud::MakeTextLabel("Reward_Get_Label", &claimed->transform(), {kCentre, kCentre, {0, 0}, {170, 60}},
                       text::Claimed, 28)
        ->color = hud::kAccent;
    script->Reward_Get_Img_OJ = &claimed->gameObject();
    return card;
}

// The script goes on the root panel, which is also the target handed to the back button and the
// tabs, so their presses arrive at the object that holds the script.
engine::GameObject* BuildPackagePanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(std::string(LEVELUP_PACKAGE_Script::Template_Name), parent);
    auto* script = panel->AddComponent<LEVELUP_PACKAGE_Script>();
    engine::GameObject* window = menu_parts::Window(panel, {1160, 680}, text::Title);
    engine::Transform* at = &window->transform();

    LabelledButton("Back_Button", at, {kTopLeft, kTopLeft, {16, -16}, {150, 64}}, panel, false, text::Back,
                   28, SoundIndex::UI_Back);
    engine::GameObject* marks[3] = {};
    // Counts from 1 because the number goes into the widget names, while positions, texts and the
    // array use package - 1. Tabs start at 24, 284 and 544, each 250 wide with 10 between them.
    for (int package = 1; package <= 3; ++package) {
        const std::string number = std::to_string(package);
        marks[package - 1] =
            menu_parts::MakeTab("Package" + number + "_Slot_Button", "Package_" + number + "_Slot_Select", at,
                                {kTopLeft, kTopLeft, {24 + 260.0f * (package - 1), -96}, {250, 64}}, panel,
                                text::Package_1 + package - 1)
                .mark;
    }
    // The script has a separate field for each package instead of an array, so the marks are
    // copied out by hand in package order.
    script->Package_1_Slot_Select = marks[0];
    script->Package_2_Slot_Select = marks[1];
    script->Package_3_Slot_Select = marks[2];

    // Gold label, icon and amount are placed from the right edge inwards: the amount spans 24 to
    // 132 units from it, the icon 132 to 188, and the label ends at 190. Widening the amount means
    // moving the other two.
    hud::MakeTextLabel("Current_Gold_Label", at, {kTopRight, {1, 1}, {-190, -104}, {180, 48}}, text::My_Gold,
                       26, engine::TextAnchor::MiddleRight);
    hud::MakeIcon("Current_Gold_Icon", at, {kTopRight, {1, 1}, {-132, -100}, {56, 56}}, "icon_gold");
    script->Current_Gold_Text =
        hud::MakeLabel("Current_Gold_Text", at, {kTopRight, {1, 1}, {-24, -104}, {108, 48}}, "", 30,
                       engine::TextAnchor::MiddleRight);

    // All three lists take this one place, so no more than one should be visible at a time. It
    // ends 176 + 436 = 612 units down the 680 high window, above the note, whose top is 60 from
    // the bottom. Four cards with their gaps need 4 x 100 + 3 x 10 = 430 units of the 436.
    const Place list{{0.5f, 1}, {0.5f, 1}, {0, -176}, {1110, 436}};
    const menu_parts::CardList lists[3] = {
        menu_parts::MakeCardList("Package_1_List", at, list, kCardSize, 10),
        menu_parts::MakeCardList("Package_2_List", at, list, kCardSize, 10),
        menu_parts::MakeCardList("Package_3_List", at, list, kCardSize, 10)};
    script->Package_1_List = lists[0].list;
    script->Package_1_List_Content = lists[0].content;
    script->Package_2_List = lists[1].list;
    script->Package_2_List_Content = lists[1].content;
    script->Package_3_List = lists[2].list;
    script->Package_3_List_Content = lists[2].content;
    hud::MakeTextLabel("Package_Note_Text", at, {{0, 0}, {0, 0}, {32, 20}, {900, 40}}, text::Note, 24,
                       engine::TextAnchor::MiddleLeft);
    return panel;
}

}  // namespace

// The screen's path is joined from two constants, while List_Item_Template is already the card's
// whole path.
void RegisterLevelUpPackageTemplates() {
    engine::Resources::RegisterTemplate(std::string(LEVELUP_PACKAGE_Script::Template_Path) +
                                            std::string(LEVELUP_PACKAGE_Script::Template_Name),
                                        BuildPackagePanel);
    engine::Resources::RegisterTemplate(std::string(LEVELUP_PACKAGE_Script::List_Item_Template),
                                        BuildPackageCard);
}

}  // namespace content
