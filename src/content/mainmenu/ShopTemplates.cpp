// The shop panel's template: the gold and coin tabs and pages, the free-gold button, the notices.
#include "content/mainmenu/ShopTemplates.h"

#include "common/CommonNames.h"
#include "content/hud/HudLook.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/SHOP_LIST_ITEM_Script.h"
#include "mainmenu/SHOP_UI_Script.h"
#include "mainmenu/Top_UI_Panel_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

// Builds the whole shop panel as one template: a back button, two tabs, a top bar with the
// balances, a page for gold, a page for coins and two notices. The panel's builder adds the script
// first and passes it to the helpers, which store in it the objects they make. Both pages take the
// same area, and neither is hidden here, while the notices start hidden. Clicks go to the panel
// root, except for the plus buttons, which report to the top bar.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0};

namespace text {
constexpr int OK = 2000, Back = 2005, Shop = 2205, Free_Gold_Received = 2235;
constexpr int Gold_Tab = 2700, Coin_Tab = 2701, Free_Gold_Note = 2702, Coin_Note = 2703, Bonus = 2704;
constexpr int Purchase_Complete = 2705;
}  // namespace text

// A negative textIndex gives a button without a label, which the plus buttons use because their
// sign is not a numbered text. Otherwise the label keeps a margin of 6 on each side, and a
// background of exactly hud::kAccent turns its print dark.
engine::GameObject* Labelled(const std::string& name, engine::Transform* parent, const Place& place,
                             engine::GameObject* panel, engine::Color colour, int textIndex,
                             int fontSize = 30) {
    engine::GameObject* button = hud::MakeButton(name, parent, place, panel, colour, SoundIndex::UI_Click);
    if (textIndex < 0) {
        return button;
    }
    engine::Text* label =
        hud::MakeTextLabel(name + "_Label", &button->transform(),
                           {kCentre, kCentre, {0, 0}, place.size - Vector2{12, 12}}, textIndex, fontSize);
    if (colour == hud::kAccent) {
        hud::MakeDark(*label);
    }
    return button;
}

// A tab: the button and, over it, the accent bar that marks the page shown.
engine::GameObject* Tab(const std::string& name, const std::string& mark, engine::Transform* parent, float x,
                        engine::GameObject* panel, int textIndex) {
    // Both tabs use the same height and differ in x alone. With a width of 220, the starts at 20
    // and 252 leave a gap of 12.
    engine::GameObject* tab =
        Labelled(name, parent, {kTopLeft, {0, 1}, {x, -100}, {220, 72}}, panel, hud::kPanelLight, textIndex);
    // The bar is a child of the tab, as wide as the tab and 8 high. The bar is what the function
    // returns, since the script needs it to mark the page; it is not hidden here.
    engine::Image* marked =
        hud::MakeImage(mark, &tab->transform(), {kBottom, {0.5f, 0}, {0, 0}, {220, 8}}, hud::kAccent);
    return &marked->gameObject();
}

// A notice over the shop that one button closes.
engine::GameObject* Notice(const std::string& name, engine::Transform* parent, engine::GameObject* panel,
                           int titleIndex, const std::string& okName, engine::Ref<engine::Text>* body) {
    // The dim layer and the box share one root, so switching that root on or off shows or hides
    // the whole notice.
    engine::GameObject* notice = hud::MakeStretch(name, parent);
    auto* dim = notice->AddComponent<engine::Image>();
    dim->color = hud::kDimmer;
    engine::Image* box =
        hud::MakePanel(name + "_Box", &notice->transform(), {kCentre, kCentre, {0, 0}, {620, 320}});
    hud::MakeTextLabel(name + "_Title", &box->transform(), {kTop, {0.5f, 1}, {0, -24}, {580, 56}}, titleIndex,
                       36)
        ->color = hud::kAccent;
    // A caller that needs a line of changing text passes the address of its script's field, and
    // the label is created empty and stored there. With null the notice has its fixed title alone.
    if (body != nullptr) {
        *body =
            hud::MakeLabel(name + "_Text", &box->transform(), {kCentre, kCentre, {0, 10}, {580, 90}}, "", 30);
    }
    // Both notices aim their button at the same panel, so each caller gives its button a name of
    // its own.
    Labelled(okName, &box->transform(), {kBottom, {0.5f, 0}, {0, 28}, {240, 80}}, panel, hud::kAccent,
             text::OK);
    notice->SetActive(false);
    return notice;
}

// The page has one large button. Its text starts empty and is kept in the script, which has to
// write it before the button says anything.
void Gold_Page(SHOP_UI_Script& script, engine::Transform* root, engine::GameObject* panel) {
    engine::GameObject* page =
        hud::MakeRect("Gold_List_Set_OJ", root, {kCentre, kCentre, {0, -60}, {1200, 480}});
    engine::Transform* at = &page->transform();
    hud::MakeTextLabel("Gold_Note_Text", at, {kTop, {0.5f, 1}, {0, -10}, {1100, 50}}, text::Free_Gold_Note,
                       28);
    engine::GameObject* free =
        hud::MakeButton("Gold_Free_Button", at, {kCentre, kCentre, {0, -20}, {420, 260}}, panel, hud::kAccent,
                        SoundIndex::UI_Confirm);
    hud::MakeIcon("Gold_Free_Icon", &free->transform(), {kCentre, kCentre, {0, 40}, {110, 110}}, "icon_gold");
    script.Gold_Free_Text = hud::MakeLabel("Gold_Free_Text", &free->transform(),
                                           {kBottom, {0.5f, 0}, {0, 24}, {400, 56}}, "", 34);
    // Done by hand because this button comes from MakeButton directly, without the label step that
    // darkens the print on accent buttons.
    hud::MakeDark(*script.Gold_Free_Text);
    // The cover greys the button out once today's rewards are taken or the network is gone.
    engine::Image* cover =
        hud::MakeImage("Gold_Free_Disable_OJ", &free->transform(), {kCentre, kCentre, {0, 0}, {420, 260}},
                       {0.05f, 0.05f, 0.06f, 0.70f}, true);
    // The cover matches the button's 420 by 260 and is its last child, so it lies over the icon
    // and the text as well. It starts active, and the script has to hide it before the button
    // looks usable.
    script.Gold_Free_Disable_OJ = &cover->gameObject();
    script.Gold_List_Set_OJ = page;
}

// Lays out a fixed set of offer cards whose texts are all empty. The numbers come later through
// the item scripts collected here.
void Coin_Page(SHOP_UI_Script& script, engine::Transform* root, engine::GameObject* panel) {
    engine::GameObject* page =
        hud::MakeRect("Coin_List_Set_OJ", root, {kCentre, kCentre, {0, -60}, {1200, 480}});
    engine::Transform* at = &page->transform();
    hud::MakeTextLabel("Coin_Note_Text", at, {kTop, {0.5f, 1}, {0, -10}, {1100, 50}}, text::Coin_Note, 28);
    for (int slot = 0; slot < kShopCoinOffers; ++slot) {
        // Column and row follow from the slot: slot 0 gives x = -380, slot 1 gives 0 and slot 2
        // gives 380; slot 4 lands at 0 in the lower row. Cards of 350 by 190 leave gaps of 30
        // across and 20 down. There are just two rows, so a seventh offer would fall exactly on
        // slot 3.
        const float x = (slot % 3 - 1) * 380.0f;
        const float y = slot < 3 ? 80.0f : -130.0f;
        const std::string number = std::to_string(slot);
        engine::Image* card =
            hud::MakePanel("Coin_List_Item_" + number, at, {kCentre, kCentre, {x, y}, {350, 190}});
        // Each card carries its own item script, which holds the count, bonus and price texts
        // created below.
        auto* item = card->gameObject().AddComponent<SHOP_LIST_ITEM_Script>();
        engine::Transform* cardAt = &card->transform();
        hud::MakeIcon("Coin_Icon_" + number, cardAt, {{0, 1}, {0, 1}, {16, -16}, {56, 56}}, "icon_coin");
        item->Count_Text =
            hud::MakeLabel("Count_Text_" + number, cardAt, {kTop, {0.5f, 1}, {30, -16}, {240, 56}}, "", 36);
        item->Bonus_Count_Text = hud::MakeLabel("Bonus_Count_Text_" + number, cardAt,
                                                {kTop, {0.5f, 1}, {30, -68}, {240, 30}}, "", 22);
        item->Bonus_Count_Text->color = hud::kAccent;
        // The buy button reports to the shop panel, not to the card, and the slot number at the
        // end of its name tells the offers apart: slot 3 has "Coin_Buy_Button_3".
        engine::GameObject* buy =
            hud::MakeButton("Coin_Buy_Button_" + number, cardAt, {kBottom, {0.5f, 0}, {0, 12}, {300, 68}},
                            panel, hud::kAccent, SoundIndex::UI_Confirm);
        hud::MakeIcon("Coin_Buy_Gold_Icon_" + number, &buy->transform(),
                      {kCentre, kCentre, {-50, 0}, {36, 36}}, "icon_gold");
        item->Price_Text = hud::MakeLabel("Price_Text_" + number, &buy->transform(),
                                          {kCentre, kCentre, {20, 0}, {140, 50}}, "", 30);
        hud::MakeDark(*item->Price_Text);
        // Added in slot order, so the index in this list equals the slot number in the names,
        // provided the list was empty before.
        script.Coin_List_Item.emplace_back(item);
    }
    script.Coin_List_Set_OJ = page;
}

// The shared top bar: coins and gold with their plus buttons, which open the shop's own pages.
void Top_Bar(SHOP_UI_Script& script, engine::Transform* root, engine::GameObject* panel) {
    engine::GameObject* bar = hud::MakeRect("Top_UI_Panel", root, {{1, 1}, {1, 1}, {-20, -14}, {600, 72}});
    // The bar has its own script, separate from the shop's, and that script owns the references to
    // the amounts and the plus buttons.
    auto* top = bar->AddComponent<Top_UI_Panel_Script>();
    engine::Transform* at = &bar->transform();
    for (int which = 0; which < 2; ++which) {
        const bool coins = which == 0;
        // The boxes are placed from the bar's right edge. At 290 wide, gold covers -290 to 0 and
        // coins -590 to -300, which leaves a gap of 10 inside the 600 wide bar.
        const float x = coins ? -300.0f : 0.0f;
        engine::Image* box =
            hud::MakePanel(coins ? "Coin_Box" : "Gold_Box", at, {{1, 0.5f}, {1, 0.5f}, {x, 0}, {290, 64}});
        hud::MakeIcon(coins ? "Coin_Icon" : "Gold_Icon", &box->transform(),
                      {{0, 0.5f}, {0, 0.5f}, {10, 0}, {40, 40}}, coins ? "icon_coin" : "icon_gold");
        engine::Text* amount = hud::MakeLabel(coins ? "Coin_Text" : "Gold_Text", &box->transform(),
                                              {{0, 0.5f}, {0, 0.5f}, {56, 0}, {160, 48}}, "0", 30,
                                              engine::TextAnchor::MiddleLeft);
        // The target is the bar, so the click reaches the bar's script rather than the shop's. The
        // -1 skips the numbered label, and a plain "+" is added instead.
        engine::GameObject* plus =
            Labelled(coins ? "Coin_Plus_Button" : "Gold_Plus_Button", &box->transform(),
                     {{1, 0.5f}, {1, 0.5f}, {-6, 0}, {56, 52}}, bar, hud::kAccent, -1);
        hud::MakeDark(
            *hud::MakeLabel("Plus_Label", &plus->transform(), {kCentre, kCentre, {0, 0}, {50, 48}}, "+", 36));
        (coins ? top->Coin_Text : top->Gold_Text) = amount;
        (coins ? top->Coin_Plus_Button_OJ : top->Gold_Plus_Button_OJ) = plus;
    }
    // Stored so that the shop's script can reach the bar's script directly.
    script.Top_UI_Panel = top;
}

// The script must exist before the tabs, bar and pages are built, because each of them writes into
// its fields.
engine::GameObject* BuildShopPanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(CommonNames::Shop_UI_Panel, parent);
    auto* back = panel->AddComponent<engine::Image>();
    // An alpha of 0.94 lets a little of what lies behind the shop show through.
    back->color = {0.03f, 0.035f, 0.045f, 0.94f};
    auto* script = panel->AddComponent<SHOP_UI_Script>();
    engine::Transform* root = &panel->transform();
    Labelled("Back_Button", root, {kTopLeft, {0, 1}, {20, -14}, {150, 72}}, panel, hud::kPanelLight,
             text::Back);
    hud::MakeTextLabel("Shop_Title", root, {kTopLeft, {0, 1}, {190, -14}, {300, 72}}, text::Shop, 40,
                       engine::TextAnchor::MiddleLeft);
    script->Gold_Slot_Select = Tab("Gold_Slot_Button", "Gold_Slot_Select", root, 20, panel, text::Gold_Tab);
    script->Coin_Slot_Select = Tab("Coin_Slot_Button", "Coin_Slot_Select", root, 252, panel, text::Coin_Tab);
    Top_Bar(*script, root, panel);
    Gold_Page(*script, root, panel);
    Coin_Page(*script, root, panel);
    // The notices are built last so that they follow the pages among the root's children and lie
    // over them. This one needs no body text, hence the null.
    script->Reward_Panel_OJ = Notice("Reward_Panel_OJ", root, panel, text::Free_Gold_Received,
                                     MainMenuNames::Reward_Panel_OK_Button, nullptr);
    // Here the body is wanted, so the address of the script's text field goes in and Notice fills
    // it.
    script->Buy_Note_Panel_OJ = Notice("Buy_Note_Panel_OJ", root, panel, text::Purchase_Complete,
                                       "Buy_Note_OK_Button", &script->Buy_Note_Panel_Text);
    return panel;
}

}  // namespace

// Has to run before the shop is asked for by its path, as that is what ties the path to the
// builder.
void RegisterShopTemplates() {
    engine::Resources::RegisterTemplate(std::string(kShopPanelTemplate), BuildShopPanel);
}

}  // namespace content
