// The main panel's weapon parts: the sale button and its countdown, the all-unlocked and trial
// buttons, the red dots on the weapon slots and the unlock notice with its turning model.
#include "mainmenu/MAINMENU_UI_Script.h"

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Time.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/WeaponRules.h"
#include "mainmenu/WeaponSaleCycle.h"

using hud::Show;
using hud::Write;

namespace {

// A card's Lock_State can also lie outside these two values; such a card counts neither as for
// sale nor as owned, so it gets no offer and no red dot.
constexpr int kLocked = 0, kOwned = 2;
constexpr float kUnlockModelTurn = 30;

// Guns that are given only as rewards are left out, so a player who lacks nothing but those counts
// as having unlocked everything on offer.
bool Any_Gun_For_Sale() {
    for (const auto& [index, card] : INVENTORY_Script::W) {
        if (card.Lock_State == kLocked && !WeaponRules::Reward_Only(index)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The trial and all-unlocked buttons exclude each other: one of them is shown whatever the sale
// state. The sale button needs both a gun left to sell and a running sale.
void MAINMENU_UI_Script::Weapon_Sale_Buttons_Init() {
    const Link_Script& link = Link_Script::i();
    const bool any = Any_Gun_For_Sale();
    const bool sale = link.Weapon_Trial_State == static_cast<int>(WEAPON_TRIAL_STATE::SALE_NOW);
    Show(Sale_Button_OJ, any && sale);
    Show(GunTrial_Button_OJ, any);
    Show(Weapon_Allunlock_Button_OJ, !any);
}

// Picks the locked gun with the lowest List_Order by a single pass, since the map is ordered by
// something else: orders 5, 2 and 9 give the gun with 2. With none left it returns the gun in the
// first slot, so the caller still gets an index.
int MAINMENU_UI_Script::First_Locked_Gun() {
    const INVENTORY_Script::WEAPON_CARD_CLASS* first = nullptr;
    for (const auto& [index, card] : INVENTORY_Script::W) {
        if (card.Lock_State == kLocked && !WeaponRules::Reward_Only(index) &&
            (first == nullptr || card.List_Order < first->List_Order)) {
            first = &card;
        }
    }
    return first != nullptr ? first->Index : Link_Script::i().User_Weapon_Slot_1_Index;
}

void MAINMENU_UI_Script::Weapon_Trial_Time_Operation() {
    const WeaponSaleCycle::Frame frame = WeaponSaleCycle::Weapon_Trial_Time_Operation();
    // On the frame of a change the countdown texts are left as they are; the next call without a
    // change writes them.
    if (frame.Changed) {
        // Only the offer buttons follow the sale: a whole refresh would also close a greeting
        // notice that is open at that moment.
        Weapon_Sale_Buttons_Init();
        return;
    }
    // An empty Sale_Name means that the remaining time belongs to the trial text instead of the
    // sale's.
    if (!frame.Sale_Name.empty()) {
        Write(Sale_Weapon_Name_Text, frame.Sale_Name);
        Write(Sale_Time_Text, frame.Remaining);
    } else {
        Write(Trial_Time_Text, frame.Remaining);
    }
}

void MAINMENU_UI_Script::Weapon_Upgrade_RedDot_Check() {
    const Link_Script& link = Link_Script::i();
    // A dot needs an owned card below the top level and enough coins; having exactly the price is
    // enough. The null test comes first, so an index without a card gives no dot instead of a
    // crash.
    auto due = [&link](int Weapon_Index) {
        const INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Weapon_Index);
        return card != nullptr && card->Lock_State == kOwned && card->Level < WeaponRules::Max_Level &&
               link.User_Coin >= WeaponRules::Upgrade_Price(Weapon_Index);
    };
    Show(Weapon_Slot1_RedDot_OJ, due(link.User_Weapon_Slot_1_Index));
    Show(Weapon_Slot2_RedDot_OJ, due(link.User_Weapon_Slot_2_Index));
}

void MAINMENU_UI_Script::Weapon_Unlock_Panel_View(int Weapon_Index) {
    // Weapon_Unlock_Model_Turn looks the model up by this index on later frames.
    Weapon_Unlock_Index = Weapon_Index;
    MAINMENU_Script* menu = MainMenu_Script.Get();
    if (menu != nullptr && menu->MainMenu_Top_UI_Script) {
        menu->MainMenu_Top_UI_Script->Panel_View(0);
    }
    // Weapon_Unlock_Panel_Close shows the same six sections again. A section added to one list
    // must be added to the other, or it stays hidden after the notice or visible behind it.
    for (auto* section : {&BG_Image_OJ, &Back_Hero_UI_OJ, &SubMenu_UI_OJ, &Game_Mode_UI_OJ,
                          &Weapon_Change_UI_OJ, &Gear_Item_UI_OJ}) {
        Show(*section, false);
    }
    if (menu != nullptr) {
        menu->Weapon_3D_OJ_Init(Weapon_Index);
    }
    // A weapon without data leaves the name label with its former text, but the notice still
    // opens.
    if (const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(Weapon_Index)) {
        Write(Weapon_Unlock_Name_Text, data->Weapon_Name);
    }
    Show(Weapon_Unlock_Panel_OJ, true);
}

void MAINMENU_UI_Script::Weapon_Unlock_Panel_Close() {
    MAINMENU_Script* menu = MainMenu_Script.Get();
    if (menu != nullptr && menu->MainMenu_Top_UI_Script) {
        menu->MainMenu_Top_UI_Script->Panel_View(1);
    }
    for (auto* section : {&BG_Image_OJ, &Back_Hero_UI_OJ, &SubMenu_UI_OJ, &Game_Mode_UI_OJ,
                          &Weapon_Change_UI_OJ, &Gear_Item_UI_OJ}) {
        Show(*section, true);
    }
    Show(Weapon_Unlock_Panel_OJ, false);
    if (menu != nullptr) {
        menu->Weapon_3D_OJ_Init(-1);
        // Re-entering the menu state makes the controller set up the main menu again after the
        // notice.
        menu->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
    }
}

void MAINMENU_UI_Script::Weapon_Unlock_Model_Turn() {
    MAINMENU_Script* menu = MainMenu_Script.Get();
    if (menu == nullptr || !Weapon_Unlock_Panel_OJ || !Weapon_Unlock_Panel_OJ->activeSelf()) {
        return;
    }
    // find is used rather than the index operator, which would insert an empty entry for a weapon
    // that has no model.
    const auto found = menu->Weapon_3D_OJ_Class.find(Weapon_Unlock_Index);
    if (found == menu->Weapon_3D_OJ_Class.end()) {
        return;
    }
    if (engine::GameObject* model = found->second.Weapon_OJ.Get()) {
        // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02
        // seconds turns the model by 0.6. World space keeps the turn about the vertical axis even
        // if the model itself is tilted.
        model->transform().Rotate({0, kUnlockModelTurn * engine::Time::deltaTime(), 0}, engine::Space::World);
    }
}
