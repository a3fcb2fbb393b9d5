// The weapon panel: the list of guns and the details of the selected one, with its purchase,
// upgrade, ammunition, equip and trial buttons, the slot change panel and the sale countdown.
#include "mainmenu/WEAPON_UI_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "common/QUEST_INDEX.h"
#include "common/TemplateFolders.h"
#include "common/Tutorial_Panel_Base.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/AnalyticsLog.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/WEAPON_LIST_ITEM_Script.h"
#include "mainmenu/WeaponRules.h"
#include "mainmenu/WeaponSaleCycle.h"
#include "mainmenu/WeaponTrial.h"

#include <algorithm>
#include <charconv>
#include <string>

using hud::Show;
using hud::Write;

namespace {

// The values of a card's Lock_State. A locked gun is sold for gold, an unlockable one for coins,
// and only an owned one can be upgraded, equipped or given ammunition. The numbers must match
// those the cards hold.
constexpr int kLocked = 0, kUnlockable = 1, kOwned = 2;
constexpr QUEST_INDEX kUpgradeQuest = QUEST_INDEX::D_100000;
// One purchase counts 1 towards each of these four, whichever currency paid for it.
constexpr QUEST_INDEX kBuyAchievements[] = {QUEST_INDEX::A_120013, QUEST_INDEX::A_120014,
                                            QUEST_INDEX::A_120015, QUEST_INDEX::A_120016};
// Counted once per gun, when an upgrade brings it to the maximum level.
constexpr QUEST_INDEX kMaxLevelAchievements[] = {QUEST_INDEX::A_120017, QUEST_INDEX::A_120018,
                                                 QUEST_INDEX::A_120019, QUEST_INDEX::A_120020};

std::string Comma(int value) {
    return Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, value);
}

std::string Weapon_Sprite(int Weapon_Index) {
    return "weapons_" + std::to_string(Weapon_Index);
}

// The reserve shown as magazine / rest: a full magazine first, the rest behind it.
std::string Bullet_Text(int Totoal_Bullet, int Magazine_MAX) {
    // With a magazine of 30, a reserve of 100 reads "30/70", exactly 30 reads "30/0" and 12 reads
    // "12/0".
    if (Totoal_Bullet > Magazine_MAX) {
        return std::to_string(Magazine_MAX) + "/" + std::to_string(Totoal_Bullet - Magazine_MAX);
    }
    return std::to_string(Totoal_Bullet) + "/0";
}

void Set_Picture(const engine::Ref<engine::Image>& image, int Weapon_Index) {
    if (engine::Image* picture = image.Get()) {
        picture->SetSprite(Weapon_Sprite(Weapon_Index));
        // The native size is that of the sprite just set, so this has to come second.
        picture->SetNativeSize();
    }
}

// Closes a share of the gap that grows with the frame time. At 0.02 s a frame the share is 0.1, so
// a bar going from 0 to 1 reads 0.1, then 0.19. The clamp keeps a frame longer than 0.2 s from
// overshooting the target.
float Ease(float now, float target) {
    return now + (target - now) * std::clamp(engine::Time::deltaTime() * 5, 0.0f, 1.0f);
}

}  // namespace

// The panel is driven from three sides: button names from the relay, a message that opens it at a
// given weapon, and the button of the pop-up shown when the player cannot pay.
WEAPON_UI_Script::WEAPON_UI_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    OnMessage(MainMenuNames::Weapon_UI_Init, [this](const engine::MessageArg& arg) {
        // A message whose argument is not an int is ignored.
        if (const int* index = std::get_if<int>(&arg)) {
            Weapon_UI_Init(*index);
        }
    });
    OnMessage(CommonNames::Note_Popup_Button_Event,
              [this](const engine::MessageArg&) { Note_Popup_Button_Event(); });
}

void WEAPON_UI_Script::Awake() {
    MainMenu_Script = MAINMENU_Script::Find();
}

// Searches again while the reference is empty, so it also works before Awake has found the menu.
// The result can still be null and callers have to check it.
MAINMENU_Script* WEAPON_UI_Script::Controller() {
    if (!MainMenu_Script) {
        MainMenu_Script = MAINMENU_Script::Find();
    }
    return MainMenu_Script.Get();
}

bool WEAPON_UI_Script::In_Weapon_State() {
    const MAINMENU_Script* controller = Controller();
    return controller != nullptr && controller->MainMenu_State == MAINMENU_STATE::WEAPON;
}

// Opens the panel at one weapon. The list is built before the selection, because the selection
// marks a list entry and building the list clears all marks.
void WEAPON_UI_Script::Weapon_UI_Init(int _Select_Index) {
    Now_Select_Index = _Select_Index;
    Weapon_Scroll_Init();
    if (engine::RectTransform* content = Scroll_Content.Get()) {
        content->SetAnchoredPosition({0, 0});
    }
    if (engine::ScrollRect* scroll = Scroll_Rect.Get()) {
        // Leftover speed from an earlier scroll would look to Auto_Scroll like the player
        // scrolling and would cancel the move to the selected gun.
        scroll->StopMovement();
    }
    ScrillList_Move_Check = true;
    Select_Weapon_UI_Init(_Select_Index, true);
    // State 0 makes the next Star_Animation hide the stars and show them again one by one.
    Star_Icon_Ani_State = 0;
    Show(Weapon_Change_Panel_OJ, false);
}

// Brings every list entry up to date with its card and the equipped slots. Entries are created on
// the first call and only refilled later, so it can be called again after a slot change.
void WEAPON_UI_Script::Weapon_Scroll_Init() {
    const Link_Script& link = Link_Script::i();
    const int count = static_cast<int>(INVENTORY_Script::W.size());
    // Goes through the list positions rather than the map, so that new entries are created in
    // display order. A position no card has is skipped, and a card whose List_Order is not between
    // 0 and count - 1 gets no entry.
    for (int order = 0; order < count; ++order) {
        const auto found =
            std::find_if(INVENTORY_Script::W.begin(), INVENTORY_Script::W.end(),
                         [order](const auto& entry) { return entry.second.List_Order == order; });
        if (found == INVENTORY_Script::W.end()) {
            continue;
        }
        const INVENTORY_Script::WEAPON_CARD_CLASS& card = found->second;
        if (!Weapon_List_Item[card.Index]) {
            Scroll_List_Item_Make(card.Index);
        }
        WEAPON_LIST_ITEM_Script* item = Weapon_List_Item[card.Index].Get();
        if (item == nullptr) {
            continue;
        }
        Set_Picture(item->Weapon_Img, card.Index);
        if (const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(card.Index)) {
            Write(item->Weapon_Name_Text, data->Weapon_Name);
        }
        Show(item->Lock_Img, card.Lock_State == kLocked);
        // Slot 1 takes precedence, so an entry shows at most one slot mark even if both slots name
        // the same gun.
        const bool slot1 = link.User_Weapon_Slot_1_Index == card.Index;
        Show(item->Slot_1_Equip_Img, slot1);
        Show(item->Slot_2_Equip_Img, !slot1 && link.User_Weapon_Slot_2_Index == card.Index);
        // List_Order counts from 0, the number shown to the player from 1.
        Write(item->List_Item_Order_Text, std::to_string(card.List_Order + 1));
        // All marks go off here; the caller has to mark the selected gun again.
        Show(item->Weapon_Select_Img, false);
    }
    // The content is as wide as its cells, so the scroll view stops at the last one.
    if (engine::RectTransform* content = Scroll_Content.Get(); content != nullptr && Scroll_Grid) {
        content->SetSizeDelta({Scroll_Grid->PreferredSize().x, content->sizeDelta().y});
    }
}

// Creates the entry of one weapon and registers it under its index. On failure the map keeps an
// empty reference, which the users of the map check for.
void WEAPON_UI_Script::Scroll_List_Item_Make(int Index) {
    engine::Transform* content = Scroll_Content.Get();
    engine::GameObject* made = engine::Resources::Instantiate(List_Item_Template, content);
    WEAPON_LIST_ITEM_Script* item = made != nullptr ? made->GetComponent<WEAPON_LIST_ITEM_Script>() : nullptr;
    if (item == nullptr) {
        engine::Log::Error("weapon panel: " + std::string(List_Item_Template) + " gives no list item");
        // An object without the list item script is removed again, so that no dead cell stays in
        // the list.
        if (made != nullptr) {
            engine::Destroy(made);
        }
        return;
    }
    made->SetName(std::to_string(Index));
    Weapon_List_Item[Index] = item;
    // The button reports to this panel and its name is the weapon index, which Button_Up_Event
    // turns back into a number to select the gun.
    if (Button_Script* button = item->Button_Event_Script.Get()) {
        button->Target_Panel = &gameObject();
        button->Change_OJ_Name(std::to_string(Index));
    }
    item->Index = Index;
}

// Fills the whole detail side from the card and the weapon row. It is also the refresh after a
// purchase, an upgrade or the end of a sale, when the index stays the same. Pass false for
// Weapon_3D_OJ_Init_Check when the gun and its model stay as they are.
void WEAPON_UI_Script::Select_Weapon_UI_Init(int _Now_Select_Index, bool Weapon_3D_OJ_Init_Check) {
    INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(_Now_Select_Index);
    const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(_Now_Select_Index);
    // Returns before anything on screen is touched, so the details of the former gun stay
    // complete.
    if (card == nullptr || data == nullptr) {
        engine::Log::Error("weapon panel: no card or weapon row for " + std::to_string(_Now_Select_Index));
        return;
    }
    // The old mark goes off before the new one goes on. On a refresh both are the same entry, and
    // the reverse order would leave it unmarked.
    if (WEAPON_LIST_ITEM_Script* previous = Weapon_List_Item[Now_Select_Index].Get()) {
        Show(previous->Weapon_Select_Img, false);
    }
    WEAPON_LIST_ITEM_Script* item = Weapon_List_Item[_Now_Select_Index].Get();
    if (item != nullptr) {
        Show(item->Weapon_Select_Img, true);
    }
    Now_Select_Index = _Now_Select_Index;
    Link_Script& link = Link_Script::i();

    const bool locked = card->Lock_State == kLocked;
    const bool owned = card->Lock_State == kOwned;
    Show(Weapon_Level_Icon_Set_OJ, !locked);
    Write(Weapon_Unlock_Text,
          locked ? "UNLOCK : " + link.Text_Data(Now_Select_Index) + Unlock_Progress_Info(Now_Select_Index)
                 : "");

    Write(Weapon_Bullet_Text, Bullet_Text(card->Totoal_Bullet, data->Magazine_MAX));
    Show(Weapon_Bullet_Buy_Button_OJ, owned);
    Write(Weapon_Bullet_Price_Text, Comma(data->Bullet_Coin));

    // The text table holds the description 10000 above the unlock text: for weapon 3 the unlock
    // text is 3 and the description 10003.
    Write(Weapon_Info_Text, link.Text_Data(Now_Select_Index + 10000));
    // The name already shown in the list is preferred; the weapon row fills in when the entry or
    // its text is absent.
    Write(Weapon_Name_Text,
          item != nullptr && item->Weapon_Name_Text ? item->Weapon_Name_Text->text : data->Weapon_Name);

    const float attack = data->Atk;
    const float critical = data->Critical;
    // Level 1 adds nothing and each further level adds a tenth of the base value, not of the
    // previous level. A base attack of 40 at level 3 gives 40 + 40 x 2 x 0.1 = 48.
    const float levels = static_cast<float>(card->Level - 1);
    const float attackNow = attack + attack * levels * 0.1f;
    const float criticalNow = critical + critical * levels * 0.1f;
    // Bars take a fill share, so each value is divided by the amount that fills its bar: 200 for
    // attack, 20 for critical, 100 for the two speeds. An attack of 40 fills 0.2 of the base bar
    // and, at level 3, 0.24 of the upgrade bar. The order here has to match the order of the bar
    // images.
    Gauge_Now_UI_Num = {attack / 200, critical / 20, static_cast<float>(data->Fake_Fire_Speed) / 100,
                        static_cast<float>(data->Fake_Reload_Speed) / 100};
    Gauge_Upgrade_UI_Num = {attackNow / 200, criticalNow / 20};
    Gauge_Point_UI_Num = {attackNow, criticalNow};
    // Gives Gauge_Animation one second to ease the bars from where they are now to the new values.
    Gauge_Ani_Time = 1;

    if (Weapon_3D_OJ_Init_Check) {
        if (MAINMENU_Script* controller = Controller()) {
            controller->Weapon_3D_OJ_Init(Now_Select_Index);
        }
    }

    // A DC_Date other than 0 means the gun is on sale. The discount set then shows the regular
    // gold price, while the buy button carries the price really charged.
    Show(DisCount_Set_OJ, card->DC_Date != 0);
    Write(DC_Price_Text, Comma(data->Unlock_Gold_Price));

    // Everything is hidden first and the branches below show what fits, so no button of the
    // previously selected gun remains.
    Show(Buy_Gold_Button_OJ, false);
    Show(Buy_Coin_Button_OJ, false);
    Show(Upgrade_Button_OJ, false);
    Show(Package_Button_OJ, false);
    Show(Max_Level_OJ, false);
    if (locked) {
        Show(Buy_Gold_Button_OJ, true);
        // The price charged: the sale price is rounded before it is shown, so the button never
        // promises a different number than the purchase takes.
        Write(Buy_Gold_Price_Text, Comma(WeaponRules::Gold_Unlock_Price(*data, *card)));
    } else if (card->Lock_State == kUnlockable) {
        Show(Buy_Coin_Button_OJ, true);
        Write(Buy_Coin_Price_Text, Comma(data->Unlock_Coin_Price));
    } else if (card->Level <= WeaponRules::Max_Level - 1) {
        Show(Upgrade_Button_OJ, true);
        Write(Upgrade_Price_Text, Comma(WeaponRules::Upgrade_Price(data->Upgrade_Coin_Price, card->Level)));
    } else {
        Show(Max_Level_OJ, true);
    }
    // Comes after the branches because it overrides them: a reward-only gun cannot be bought here
    // for gold or coins and offers the package button while it is locked. Once owned it is
    // upgraded like any other.
    if (WeaponRules::Reward_Only(Now_Select_Index)) {
        Show(Buy_Gold_Button_OJ, false);
        Show(Buy_Coin_Button_OJ, false);
        Show(Package_Button_OJ, locked);
    }
    // Exactly one of the two shows: an owned gun can be equipped, any other can be tried.
    Show(Equip_Button_OJ, owned);
    Show(Trial_Button_OJ, !owned);
}

std::string WEAPON_UI_Script::Unlock_Progress_Info(int _Now_Select_Index) {
    return WeaponRules::Unlock_Progress_Info(_Now_Select_Index);
}

// Handles the fixed buttons by name and treats what is left as a possible list entry. The purchase
// handlers check the card themselves, so a press that does not fit the gun's state changes
// nothing.
void WEAPON_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "Back_Button") {
        gameObject().SetActive(false);
        if (MAINMENU_Script* controller = Controller()) {
            controller->Weapon_3D_OJ_Init(-1);
            controller->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
        }
    } else if (Button_OJ_Name == MainMenuNames::Package_Button) {
        if (!WeaponRules::Reward_Only(Now_Select_Index)) {
            return;
        }
        Link_Script& link = Link_Script::i();
        // This one gun has an offer panel of its own; the other reward-only guns lead to the
        // package panel.
        if (Now_Select_Index == Link_Script::AK5_Weapon_Index) {
            link.Special_Weapon_UI_Panel_View();
        } else {
            link.Package_UI_Panel_View(0);
        }
    } else if (Button_OJ_Name == "Buy_Gold_Button") {
        Buy_Gold();
    } else if (Button_OJ_Name == "Buy_Coin_Button") {
        Buy_Coin();
    } else if (Button_OJ_Name == "Upgrade_Button") {
        Upgrade();
    } else if (Button_OJ_Name == "Weapon_Bullet_Buy_Button") {
        Bullet_Buy();
    } else if (Button_OJ_Name == "Equip_Button") {
        Equip_Panel_View();
    } else if (Button_OJ_Name == "Slot_1_Button") {
        Slot_Change(1);
    } else if (Button_OJ_Name == "Slot_2_Button") {
        Slot_Change(2);
    } else if (Button_OJ_Name == "Panel_Back_Button") {
        Show(Weapon_Change_Panel_OJ, false);
    } else if (Button_OJ_Name == MainMenuNames::Trial_Button) {
        Trial();
    } else {
        int index = 0;
        const char* end = Button_OJ_Name.data() + Button_OJ_Name.size();
        const auto [at, error] = std::from_chars(Button_OJ_Name.data(), end, index);
        // The whole name has to be a number. "12" selects weapon 12, "12a" leaves a rest behind
        // and is ignored, and an unknown button name already fails at its first letter.
        if (error == std::errc() && at == end) {
            List_Item_Select(index);
        }
    }
}

void WEAPON_UI_Script::List_Item_Select(int Weapon_Index) {
    const auto found = Weapon_List_Item.find(Weapon_Index);
    // A tap on the gun already selected is ignored, so it does not restart the stars and bars.
    // Using find instead of the index operator avoids adding an empty entry for an unknown number.
    if (found == Weapon_List_Item.end() || !found->second || Weapon_Index == Now_Select_Index) {
        return;
    }
    Select_Weapon_UI_Init(Weapon_Index, true);
    // The player tapped an entry they can see, so the list must not scroll away under the finger.
    ScrillList_Move_Check = false;
    Star_Icon_Ani_State = 0;
}

// Buys a locked gun with gold. The lock state is checked again here, so a second press after the
// purchase finds the gun owned and takes nothing.
void WEAPON_UI_Script::Buy_Gold() {
    INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(Now_Select_Index);
    if (card == nullptr || data == nullptr || WeaponRules::Reward_Only(Now_Select_Index) ||
        card->Lock_State != kLocked) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // The same rule that wrote the price on the button, so the amount shown and the amount taken
    // agree.
    const int price = WeaponRules::Gold_Unlock_Price(*data, *card);
    if (link.User_Gold < price) {
        // The panel hands over its own transform, and the pop-up's button is then handled in
        // Note_Popup_Button_Event.
        No_Gold_Coin_Popup_View(&transform());
        return;
    }
    link.User_Gold -= price;
    // Has to run before Purchased, which sets DC_Date to 0 and so erases the sign that this was a
    // sale.
    if (card->DC_Date != 0) {
        WeaponSaleCycle::Weapon_Trial_Wait_Init(true);
    }
    Purchased(price, "gold");
    // Purchased refreshes the details but not the list, so the entry's lock is taken off here.
    if (WEAPON_LIST_ITEM_Script* item = Weapon_List_Item[Now_Select_Index].Get()) {
        Show(item->Lock_Img, false);
    }
}

// Buys an unlockable gun with coins. The list needs no change afterwards, because only locked guns
// carry the lock picture.
void WEAPON_UI_Script::Buy_Coin() {
    INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(Now_Select_Index);
    if (card == nullptr || data == nullptr || WeaponRules::Reward_Only(Now_Select_Index) ||
        card->Lock_State != kUnlockable) {
        return;
    }
    Link_Script& link = Link_Script::i();
    if (link.User_Coin < data->Unlock_Coin_Price) {
        No_Gold_Coin_Popup_View(&transform());
        return;
    }
    link.User_Coin -= data->Unlock_Coin_Price;
    Purchased(data->Unlock_Coin_Price, "coin");
}

// The common end of both purchases. The caller has already taken the price and checked that the
// card and the weapon row exist; neither is checked again here.
void WEAPON_UI_Script::Purchased(int Price, const char* Currency) {
    INVENTORY_Script::WEAPON_CARD_CLASS& card = *WeaponRules::Card(Now_Select_Index);
    card.Lock_State = kOwned;
    card.DC_Date = 0;
    // Saves after the balance, the lock state and the sale stamp have all changed, so that the
    // stored data describes one finished purchase.
    Saved_And_Refreshed();
    Select_Weapon_UI_Init(Now_Select_Index, true);
    Link_Script& link = Link_Script::i();
    for (QUEST_INDEX achievement : kBuyAchievements) {
        link.Quest_Count_Check(achievement, 1, true);
    }
    link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_3), 1);
    link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_4), 1);
    AnalyticsLog::LogEvent("spend_virtual_currency",
                           "weapon_buy_" + WeaponRules::Data(Now_Select_Index)->Weapon_Name, Currency,
                           std::to_string(Price));
}

// Spending touches two stores, the weapon cards and the player's balance, so both are saved
// together before the top bar shows the new amounts.
void WEAPON_UI_Script::Saved_And_Refreshed() {
    Link_Script& link = Link_Script::i();
    link.Weapon_Data_Save();
    link.Player_Data_Save();
    if (MAINMENU_Script* controller = Controller()) {
        if (MAINMENU_Top_UI_Script* top = controller->MainMenu_Top_UI_Script.Get()) {
            top->Top_UI_Update();
        }
    }
}

void WEAPON_UI_Script::Upgrade() {
    INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(Now_Select_Index);
    if (card == nullptr || data == nullptr || card->Lock_State != kOwned ||
        card->Level >= WeaponRules::Max_Level) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // Priced by the level before the upgrade, which is also the level the button's price was
    // written for.
    const int price = WeaponRules::Upgrade_Price(data->Upgrade_Coin_Price, card->Level);
    if (link.User_Coin < price) {
        No_Gold_Coin_Popup_View(&transform());
        return;
    }
    link.User_Coin -= price;
    card->Level += 1;
    Saved_And_Refreshed();
    // The gun is the same, so its model is left alone and only the numbers and buttons are
    // refreshed.
    Select_Weapon_UI_Init(Now_Select_Index, false);
    Star_Replay(card->Level);
    link.Quest_Count_Check(kUpgradeQuest, 1, true);
    // True once per gun, as the check at the top refuses any upgrade beyond this level.
    if (card->Level == WeaponRules::Max_Level) {
        for (QUEST_INDEX achievement : kMaxLevelAchievements) {
            link.Quest_Count_Check(achievement, 1, true);
        }
        link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_5), 1);
        link.Achievement_Record(static_cast<int>(ACHIVMENT_INDEX::INDEX_6), 1);
    }
    AnalyticsLog::LogEvent("spend_virtual_currency", "weapon_upgrade_" + data->Weapon_Name, "coin",
                           std::to_string(price));
}

void WEAPON_UI_Script::Star_Replay(int Level) {
    // Levels count from 1 and the icons from 0, so level 3 replays icon 2. A level without an icon
    // is ignored.
    if (Level < 1 || Level > static_cast<int>(Weapon_Level_Icon.size())) {
        return;
    }
    // Hidden and shown again, so the star plays its appearance once more.
    Show(Weapon_Level_Icon[Level - 1], false);
    Show(Weapon_Level_Icon[Level - 1], true);
}

// Sells one magazine of ammunition for an owned gun. With 30 rounds a magazine, a reserve of 45
// becomes 75 and then reads "30/45".
void WEAPON_UI_Script::Bullet_Buy() {
    INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(Now_Select_Index);
    if (card == nullptr || data == nullptr || card->Lock_State != kOwned) {
        return;
    }
    Link_Script& link = Link_Script::i();
    if (link.User_Coin < data->Bullet_Coin) {
        No_Gold_Coin_Popup_View(&transform());
        return;
    }
    link.User_Coin -= data->Bullet_Coin;
    card->Totoal_Bullet += data->Magazine_MAX;
    Saved_And_Refreshed();
    Select_Weapon_UI_Init(Now_Select_Index, false);
    AnalyticsLog::LogEvent("spend_virtual_currency", "bullet_buy", "coin", std::to_string(data->Bullet_Coin));
}

void WEAPON_UI_Script::Equip_Panel_View() {
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    if (card == nullptr || card->Lock_State != kOwned) {
        return;
    }
    const Link_Script& link = Link_Script::i();
    // The order of the pictures in the change panel: the gun in slot 1, the gun in slot 2, then
    // the gun about to be equipped. Change_Slot_Img must not have more places than this array.
    const int shown[] = {link.User_Weapon_Slot_1_Index, link.User_Weapon_Slot_2_Index, Now_Select_Index};
    for (std::size_t slot = 0; slot < Change_Slot_Img.size(); ++slot) {
        Set_Picture(Change_Slot_Img[slot], shown[slot]);
        const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(shown[slot]);
        Write(Change_Slot_Name_Text[slot], data != nullptr ? data->Weapon_Name : "");
    }
    Show(Weapon_Change_Panel_OJ, true);
}

void WEAPON_UI_Script::Slot_Change(int Slot) {
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    // Slot buttons count only while the change panel is open and the selected gun is owned.
    if (card == nullptr || card->Lock_State != kOwned || !Weapon_Change_Panel_OJ ||
        !Weapon_Change_Panel_OJ->activeSelf()) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // References, so the assignments below write straight into the player data. With guns 3 and 7
    // in the slots, putting 7 into slot 1 first moves 3 to slot 2 and ends with 7 and 3. Putting a
    // new gun 5 into slot 1 leaves slot 2 alone.
    int& chosen = Slot == 1 ? link.User_Weapon_Slot_1_Index : link.User_Weapon_Slot_2_Index;
    int& other = Slot == 1 ? link.User_Weapon_Slot_2_Index : link.User_Weapon_Slot_1_Index;
    // The gun already in the other slot moves over, so the two slots exchange.
    if (other == Now_Select_Index) {
        other = chosen;
    }
    chosen = Now_Select_Index;
    link.Player_Data_Save();
    Weapon_Scroll_Init();
    // The rebuild clears every selection mark; the selected gun keeps its own.
    if (WEAPON_LIST_ITEM_Script* item = Weapon_List_Item[Now_Select_Index].Get()) {
        Show(item->Weapon_Select_Img, true);
    }
    Show(Weapon_Change_Panel_OJ, false);
}

void WEAPON_UI_Script::Trial() {
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    // Only a gun the player does not own can be tried, the same condition that shows the button.
    if (card != nullptr && card->Lock_State != kOwned) {
        WeaponTrial::Start(Now_Select_Index);
    }
}

// Leads to the shop for the currency that was short: a locked gun costs gold, while buying an
// unlockable one, upgrading and ammunition cost coins.
void WEAPON_UI_Script::Note_Popup_Button_Event() {
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    if (MAINMENU_Script* controller = Controller()) {
        controller->Shop_UI_Button_Event(card != nullptr && card->Lock_State == kLocked ? SHOP_TYPE::GOLD
                                                                                        : SHOP_TYPE::COIN);
    }
}

void WEAPON_UI_Script::No_Gold_Coin_Popup_View(engine::Transform* _SendMessage_Transform) {
    if (NOTE_POPUP_Panel_Script* popup = NOTE_POPUP_Panel_Script::Open(
            TemplateFolders::MainMenu, MainMenuNames::No_Gold_Coin_Popup_Panel, _SendMessage_Transform)) {
        // Remembered so that Back_Key leaves the panel open while the pop-up is there.
        Note_Popup_Panel = popup;
    }
}

void WEAPON_UI_Script::Update() {
    // Getting past this check also means the controller exists, which Model_Turn relies on.
    if (!In_Weapon_State()) {
        return;
    }
    Back_Key();
    const auto item = Weapon_List_Item.find(Now_Select_Index);
    // Without a list entry for the selected gun the animations and the countdown wait; the back
    // key above still works.
    if (item == Weapon_List_Item.end() || !item->second) {
        return;
    }
    Model_Turn();
    Star_Animation();
    Gauge_Animation();
    Sale_Countdown();
    Auto_Scroll();
}

// One press undoes one step, from the top down. A tutorial page keeps the key from this panel, an
// open change panel is closed next, a pop-up or offer panel blocks the rest, and only then does
// the weapon panel itself close.
void WEAPON_UI_Script::Back_Key() {
    if (!MAINMENU_Script::ESC_Key_Check()) {
        return;
    }
    const Tutorial_Panel_Base* tutorial = Link_Script::i().Tutorial_UI_Script.Get();
    if (tutorial != nullptr && tutorial->gameObject().activeInHierarchy()) {
        return;
    }
    if (Weapon_Change_Panel_OJ && Weapon_Change_Panel_OJ->activeSelf()) {
        Button_Up_Event("Panel_Back_Button");
        return;
    }
    const Link_Script& link = Link_Script::i();
    if (Note_Popup_Panel || link.Package_UI_Panel_Script || link.Special_Weapon_UI_Panel_Script) {
        return;
    }
    Button_Up_Event("Back_Button");
}

void WEAPON_UI_Script::Model_Turn() {
    // Used without a null check: Update has already confirmed that the controller exists. Keep
    // that order if this is called from elsewhere.
    MAINMENU_Script* controller = Controller();
    const auto found = controller->Weapon_3D_OJ_Class.find(Now_Select_Index);
    if (found == controller->Weapon_3D_OJ_Class.end()) {
        return;
    }
    if (engine::GameObject* model = found->second.Weapon_OJ.Get()) {
        // Turns around the world's vertical axis, so a model that is tilted itself still spins
        // upright. The frame time keeps the speed independent of the frame rate.
        model->transform().Rotate({0, Model_Turn_Speed * engine::Time::deltaTime(), 0}, engine::Space::World);
    }
}

// Shows the stars one after another. State 0 hides them all, a positive state is the number of the
// next star, and -1 means finished until something sets 0 again.
void WEAPON_UI_Script::Star_Animation() {
    if (Star_Icon_Ani_State == 0) {
        for (const auto& star : Weapon_Level_Icon) {
            Show(star, false);
        }
        Star_Icon_Ani_Time = 0;
        Star_Icon_Ani_State = 1;
        return;
    }
    if (Star_Icon_Ani_State < 1) {
        return;
    }
    if (Star_Icon_Ani_Time > 0) {
        Star_Icon_Ani_Time = std::max(0.0f, Star_Icon_Ani_Time - engine::Time::deltaTime());
        return;
    }
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    // A gun at level 3 shows stars 1, 2 and 3; the state is then 4, above the level, and the
    // sequence ends. The second test stops it when the icons run out first.
    if (card == nullptr || card->Level < Star_Icon_Ani_State ||
        Star_Icon_Ani_State > static_cast<int>(Weapon_Level_Icon.size())) {
        Star_Icon_Ani_State = -1;
        return;
    }
    Star_Replay(Star_Icon_Ani_State);
    // The wait before the next star, counted down by the branch above.
    Star_Icon_Ani_Time = Star_Interval;
    Star_Icon_Ani_State += 1;
}

// Eases for the second that Select_Weapon_UI_Init grants, starting from the current fill, so a
// change of gun slides the bars instead of resetting them.
void WEAPON_UI_Script::Gauge_Animation() {
    if (Gauge_Ani_Time > 0) {
        Gauge_Ani_Time = std::max(0.0f, Gauge_Ani_Time - engine::Time::deltaTime());
        for (std::size_t bar = 0; bar < Gauge_Now_Img.size(); ++bar) {
            if (engine::Image* image = Gauge_Now_Img[bar].Get()) {
                image->SetFillAmount(Ease(image->fillAmount(), Gauge_Now_UI_Num[bar]));
            }
        }
        for (std::size_t bar = 0; bar < Gauge_Upgrade_Img.size(); ++bar) {
            if (engine::Image* image = Gauge_Upgrade_Img[bar].Get()) {
                image->SetFillAmount(Ease(image->fillAmount(), Gauge_Upgrade_UI_Num[bar]));
            }
        }
    } else {
        // Easing only comes closer to its target, so the exact values are set once the time is
        // over.
        for (std::size_t bar = 0; bar < Gauge_Now_Img.size(); ++bar) {
            if (engine::Image* image = Gauge_Now_Img[bar].Get()) {
                image->SetFillAmount(Gauge_Now_UI_Num[bar]);
            }
        }
        for (std::size_t bar = 0; bar < Gauge_Upgrade_Img.size(); ++bar) {
            if (engine::Image* image = Gauge_Upgrade_Img[bar].Get()) {
                image->SetFillAmount(Gauge_Upgrade_UI_Num[bar]);
            }
        }
    }
    Write(Gauge_Point_Text[0],
          "+" + Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, Gauge_Point_UI_Num[0]));
    Write(Gauge_Point_Text[1],
          "+" + Link_Script::String_Format(STRING_FORMAT::FLOAT_1, Gauge_Point_UI_Num[1]));
}

// Keeps the remaining time of a sale current and ends the sale when it runs out. Guns without a
// sale stamp are left alone.
void WEAPON_UI_Script::Sale_Countdown() {
    INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    if (card == nullptr || card->DC_Date == 0) {
        return;
    }
    const std::int64_t remaining = WeaponSaleCycle::Remaining_Ticks(card->DC_Date);
    if (remaining > 0) {
        Write(DC_Remain_Time_Text, WeaponSaleCycle::Remaining_Text(remaining));
        return;
    }
    WeaponSaleCycle::Weapon_Trial_Wait_Init(false);
    // The wait ends the sale of the sale gun; a stale stamp on another card must not bring this
    // back every frame.
    card->DC_Date = 0;
    // Has to follow the clearing of DC_Date, which it reads to hide the discount set and to write
    // the price without the sale.
    Select_Weapon_UI_Init(Now_Select_Index, false);
}

// Slides the list to the gun the panel was opened with. It goes on until the player scrolls or
// taps another entry, either of which clears ScrillList_Move_Check.
void WEAPON_UI_Script::Auto_Scroll() {
    if (!ScrillList_Move_Check) {
        return;
    }
    engine::ScrollRect* scroll = Scroll_Rect.Get();
    engine::RectTransform* content = Scroll_Content.Get();
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(Now_Select_Index);
    if (scroll == nullptr || content == nullptr || card == nullptr) {
        return;
    }
    if (scroll->velocity.sqrMagnitude() >= 1e-10f) {
        // The player scrolls: the list is theirs from now on.
        ScrillList_Move_Check = false;
        return;
    }
    float target = 0;
    // The first three entries need no scrolling. From the fourth on, the content moves left until
    // the gun stands in the third place: with cells 200 wide and a spacing of 10, position 5 gives
    // -210 x 3 = -630. Without a grid the step is 0 and the list stays at its start.
    if (card->List_Order > 2) {
        const engine::GridLayoutGroup* grid = Scroll_Grid.Get();
        const float step = grid != nullptr ? grid->cellSize.x + grid->spacing.x : 0;
        target = -step * static_cast<float>(card->List_Order - 2);
    }
    const engine::Vector2 now = content->anchoredPosition();
    // The same easing share as in Ease, applied to both axes; vertically the content always
    // returns to 0.
    const float t = std::clamp(engine::Time::deltaTime() * 5, 0.0f, 1.0f);
    content->SetAnchoredPosition({now.x + (target - now.x) * t, now.y + (0 - now.y) * t});
}
