// The weapon panel, list item and shop templates hold what their scripts look up, and every button
// they carry reports to its panel under a name the panel acts on.
#include "MenuFixture.h"

#include "common/Button_Script.h"
#include "content/hud/HudContent.h"
#include "content/mainmenu/ShopTemplates.h"
#include "content/mainmenu/WeaponPanelTemplates.h"
#include "engine/core/Resources.h"
#include "mainmenu/SHOP_LIST_ITEM_Script.h"
#include "mainmenu/Top_UI_Panel_Script.h"
#include "mainmenu/WEAPON_LIST_ITEM_Script.h"

#include <functional>
#include <set>

namespace {

// Builds the weapon panel, a list item and the shop panel straight from their templates under a
// HUD canvas of their own, without opening them through the menu. Each test takes the script off
// the new object, checks that its references are set, and for the two panels compares the button
// names gathered by Reported, which searches the object tree with Walk, against a literal set. The
// comparison is exact, so it fails for a button that is missing as well as for one that was added.
class PanelTemplateTest : public MenuFixture {
protected:
    // Goes depth first, parent before children, and never asks whether an object is active.
    // Buttons inside a part that starts closed, such as the slot choice, are therefore visited
    // too.
    static void Walk(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
        visit(object);
        for (engine::Transform* child : object.transform().GetChildren()) {
            Walk(child->gameObject(), visit);
        }
    }

    // The names of the buttons under root that report to panel.
    static std::set<std::string> Reported(engine::GameObject& root, engine::GameObject& panel) {
        // A set keeps one entry per name, so the comparison is about which names report and not
        // about how many buttons carry them.
        std::set<std::string> names;
        Walk(root, [&](engine::GameObject& object) {
            if (auto* relay = object.GetComponent<Button_Script>()) {
                // A relay aimed at another panel, or at nothing, is skipped. A button wired to the
                // wrong target thus shows up as a name missing from the result.
                if (relay->Target_Panel.Get() == &panel) {
                    names.insert(object.name());
                }
            }
        });
        return names;
    }
};

TEST_F(PanelTemplateTest, TheWeaponPanelHasEveryReferenceAndOnlyButtonsItHandles) {
    engine::GameObject* canvas = content::BuildHudCanvas();
    engine::GameObject* made =
        engine::Resources::Instantiate(content::kWeaponPanelTemplate, &canvas->transform());
    // ASSERT leaves the test on failure, which is needed because the next line dereferences the
    // pointer.
    ASSERT_NE(made, nullptr);
    WEAPON_UI_Script& panel = *made->GetComponent<WEAPON_UI_Script>();
    // A braced list in a range-for must have one element type, so the text references and the
    // object references go through separate loops. A reference added to the panel has to be added
    // here by hand.
    for (const auto* ref : {&panel.Weapon_Name_Text, &panel.Weapon_Unlock_Text, &panel.Weapon_Info_Text,
                            &panel.Weapon_Bullet_Text, &panel.Weapon_Bullet_Price_Text,
                            &panel.Buy_Gold_Price_Text, &panel.Buy_Coin_Price_Text, &panel.Upgrade_Price_Text,
                            &panel.DC_Remain_Time_Text, &panel.DC_Price_Text}) {
        EXPECT_TRUE(*ref);
    }
    for (const auto* ref : {&panel.Weapon_Level_Icon_Set_OJ, &panel.Weapon_Bullet_Buy_Button_OJ,
                            &panel.Buy_Gold_Button_OJ, &panel.Buy_Coin_Button_OJ, &panel.Upgrade_Button_OJ,
                            &panel.Package_Button_OJ, &panel.Max_Level_OJ, &panel.DisCount_Set_OJ,
                            &panel.Equip_Button_OJ, &panel.Trial_Button_OJ, &panel.Weapon_Change_Panel_OJ}) {
        EXPECT_TRUE(*ref);
    }
    for (const auto& star : panel.Weapon_Level_Icon) {
        EXPECT_TRUE(star);
    }
    // The streamed index tells which bar failed, as the expression alone reads the same for each
    // of them.
    for (std::size_t bar = 0; bar < 4; ++bar) {
        EXPECT_TRUE(panel.Gauge_Now_Img[bar]) << bar;
    }
    for (std::size_t slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(panel.Change_Slot_Img[slot] && panel.Change_Slot_Name_Text[slot]) << slot;
    }
    // Only bars 0 and 1 are asked for an upgrade overlay and a point text; they are the attack and
    // critical bars whose upgraded values the panel's animation test reads.
    EXPECT_TRUE(panel.Gauge_Upgrade_Img[0] && panel.Gauge_Upgrade_Img[1]);
    EXPECT_TRUE(panel.Gauge_Point_Text[0] && panel.Gauge_Point_Text[1]);
    EXPECT_TRUE(panel.Scroll_Rect && panel.Scroll_Content && panel.Scroll_Grid);
    // The slot choice must start closed, because Equip_Button opens it and the back key treats an
    // open one as the first thing to close.
    EXPECT_FALSE(panel.Weapon_Change_Panel_OJ->activeSelf());
    // The same object serves as root and as panel: the script sits on the instantiated object
    // itself, and the relays must point back at it. No gun number is in the set, so the template
    // has to come with an empty list.
    EXPECT_EQ(Reported(*made, *made),
              (std::set<std::string>{"Back_Button", "Package_Button", "Buy_Gold_Button", "Buy_Coin_Button",
                                     "Upgrade_Button", "Weapon_Bullet_Buy_Button", "Equip_Button",
                                     "Slot_1_Button", "Slot_2_Button", "Panel_Back_Button", "Trial_Button"}));

    engine::GameObject* item =
        engine::Resources::Instantiate(content::kWeaponListItemTemplate, &canvas->transform());
    ASSERT_NE(item, nullptr);
    const WEAPON_LIST_ITEM_Script& entry = *item->GetComponent<WEAPON_LIST_ITEM_Script>();
    EXPECT_TRUE(entry.Button_Event_Script && entry.Weapon_Select_Img && entry.Weapon_Img &&
                entry.Weapon_Name_Text && entry.List_Item_Order_Text && entry.Lock_Img &&
                entry.Slot_1_Equip_Img && entry.Slot_2_Equip_Img);
}

TEST_F(PanelTemplateTest, TheShopHasAnOfferCardForEveryCoinOfferOfTheTable) {
    engine::GameObject* canvas = content::BuildHudCanvas();
    engine::GameObject* made =
        engine::Resources::Instantiate(content::kShopPanelTemplate, &canvas->transform());
    ASSERT_NE(made, nullptr);
    const SHOP_UI_Script& shop = *made->GetComponent<SHOP_UI_Script>();
    // The size is asserted first because the loop below indexes the cards up to kShopCoinOffers.
    ASSERT_EQ(static_cast<int>(shop.Coin_List_Item.size()), content::kShopCoinOffers);
    for (int slot = 0; slot < content::kShopCoinOffers; ++slot) {
        // Card and table are tied by position: the card in slot n sells the offer with key
        // First_Coin_Offer + n, so the keys must follow one another without a gap.
        EXPECT_TRUE(ALLDATA::SHOP_DATA.contains(SHOP_UI_Script::First_Coin_Offer + slot)) << slot;
        const SHOP_LIST_ITEM_Script* item = shop.Coin_List_Item[slot].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Count_Text && item->Bonus_Count_Text && item->Price_Text);
    }
    // The key just past the last card must be absent. With four cards, for instance,
    // First_Coin_Offer + 0 to + 3 would have to exist and + 4 would not.
    EXPECT_FALSE(ALLDATA::SHOP_DATA.contains(SHOP_UI_Script::First_Coin_Offer + content::kShopCoinOffers))
        << "an offer of the table without a card would never be sold";
    EXPECT_TRUE(shop.Gold_Slot_Select && shop.Coin_Slot_Select && shop.Gold_List_Set_OJ &&
                shop.Coin_List_Set_OJ && shop.Gold_Free_Disable_OJ && shop.Gold_Free_Text &&
                shop.Reward_Panel_OJ && shop.Buy_Note_Panel_OJ && shop.Buy_Note_Panel_Text &&
                shop.Top_UI_Panel);
    std::set<std::string> expected = {"Back_Button",      "Gold_Slot_Button",       "Coin_Slot_Button",
                                      "Gold_Free_Button", "Reward_Panel_OK_Button", "Buy_Note_OK_Button"};
    // The buy buttons end in the slot number counted from 0, so Coin_Buy_Button_1 belongs to the
    // second card.
    for (int slot = 0; slot < content::kShopCoinOffers; ++slot) {
        expected.insert("Coin_Buy_Button_" + std::to_string(slot));
    }
    EXPECT_EQ(Reported(*made, *made), expected);
}

}  // namespace
