// The main panel: its refresh on every main-menu entry, its buttons and the survival and bonus start.
#include "mainmenu/MAINMENU_UI_Script.h"

#include "common/ALLDATA.h"
#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "engine/core/Log.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"

using hud::Show;
using hud::Write;

namespace {

constexpr int Weapon_Owned = 2;

// Fills only the first "{0}" of the text; a text without the placeholder comes back unchanged.
std::string With_Number(std::string text, const std::string& number) {
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, number);
    }
    return text;
}

std::string Count_Of(int count, int max) {
    return std::to_string(count) + "/" + std::to_string(max);
}

}  // namespace

MAINMENU_UI_Script::MAINMENU_UI_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    OnMessage(CommonNames::Note_Popup_Button_Event,
              [this](const engine::MessageArg&) { Note_Popup_Button_Event(); });
}

void MAINMENU_UI_Script::Awake() {
    MainMenu_Script = MAINMENU_Script::Find();
}

// These three parts depend on time passing, so they run each frame, whereas the rest of the panel
// is repainted by MainMenu_UI_Init or after a button press.
void MAINMENU_UI_Script::Update() {
    Ad_Button_Update();
    Weapon_Trial_Time_Operation();
    Weapon_Unlock_Model_Turn();
}

void MAINMENU_UI_Script::Panel_View(int View_Check) {
    gameObject().SetActive(View_Check == 1);
}

void MAINMENU_UI_Script::Background_View(bool shown) {
    Show(BG_Image_OJ, shown);
}

// Brings the panel to a known state whatever was shown before: sections on, notice icons and
// pop-up panels off, then each part filled from the profile. The hiding has to come before the
// checks, since those turn single icons on again.
void MAINMENU_UI_Script::MainMenu_UI_Init() {
    Link_Script& link = Link_Script::i();
    for (auto* section : {&BG_Image_OJ, &Back_Hero_UI_OJ, &SubMenu_UI_OJ, &Game_Mode_UI_OJ,
                          &Weapon_Change_UI_OJ, &Gear_Item_UI_OJ}) {
        Show(*section, true);
    }
    for (auto* icon : {&Quest_New_Icon, &GunTrial_New_Icon, &Bonus_New_Icon, &Survival_New_Icon}) {
        Show(*icon, false);
    }
    Show(Reward_Panel_OJ, false);

    Write(Survival_Count_Text, Count_Of(link.Survival_Mode_Play_Count, Link_Script::Survival_Mode_Play_MAX));
    Write(Bonus_Count_Text, Count_Of(link.Bonus_Mode_Play_Count, Link_Script::Bonus_Mode_Play_MAX));
    // The play counts charge a mode rather than use it up: the icon appears once the count has
    // reached its maximum, the same condition under which Bonus_Start and Survival_Start let a run
    // begin.
    Show(Bonus_New_Icon, link.Bonus_Mode_Play_Count >= Link_Script::Bonus_Mode_Play_MAX);
    Show(Survival_New_Icon, link.Survival_Mode_Play_Count >= Link_Script::Survival_Mode_Play_MAX);

    const INVENTORY_Script::WEAPON_CARD_CLASS* special =
        INVENTORY_Script::W.find(Link_Script::AK5_Weapon_Index);
    // The button stays up until the gun is owned; a gun without a card counts as not owned.
    Show(Special_Button_OJ, special == nullptr || special->Lock_State != Weapon_Owned);
    LevelUp_Package_Icon_Check();
    Weapon_Upgrade_RedDot_Check();
    Weapon_Sale_Buttons_Init();

    Show(Player_LevelUp_Panel_OJ, false);
    Show(Weapon_Unlock_Panel_OJ, false);
    Show(Gear_Warring_Panel, false);
    Get_Reward_Checking();

    Weapon_Slot_Init(0, link.User_Weapon_Slot_1_Index);
    Weapon_Slot_Init(1, link.User_Weapon_Slot_2_Index);
    Gear_Item_List_Init();
    FreeGold_Button_Init();
}

// Fills one of the two slots; Slot is 0 or 1 and indexes the arrays directly. The picture is set
// before the table lookup, so a weapon the table lacks still changes the picture while the name
// and bullet texts keep their former content.
void MAINMENU_UI_Script::Weapon_Slot_Init(int Slot, int Weapon_Index) {
    if (engine::Image* picture = Slot_Weapon_Img[Slot].Get()) {
        picture->SetSprite("weapons_" + std::to_string(Weapon_Index));
        picture->SetNativeSize();
    }
    const auto data = ALLDATA::WEAPON_DATA.find(Weapon_Index);
    if (data == ALLDATA::WEAPON_DATA.end()) {
        engine::Log::Error("main panel: slot " + std::to_string(Slot + 1) + " holds weapon " +
                           std::to_string(Weapon_Index) + ", which the weapon table does not have");
        return;
    }
    Write(Slot_Weapon_Name_Text[Slot], data->second.Weapon_Name);
    const int magazine = data->second.Magazine_MAX;
    const INVENTORY_Script::WEAPON_CARD_CLASS* card = INVENTORY_Script::W.find(Weapon_Index);
    const int total = card != nullptr ? card->Totoal_Bullet : 0;
    // Shows the loaded magazine and the reserve. With a magazine of 30, a total of 120 reads
    // "30/90" and a total of 20 reads "20/0". A total of exactly 30 takes the second form, "30/0",
    // and a weapon without a card reads "0/0".
    Write(Slot_Weapon_Bullet_Text[Slot],
          total > magazine ? Count_Of(magazine, total - magazine) : std::to_string(total) + "/0");
}

// Dispatches a released button by its name. The check at the top is also the null check for the
// handlers below: Weapon_Panel_Open, Survival_Start and Bonus_Start use the menu without testing
// it, so they must be reached through here. Branches that set MainMenu_State also shut out further
// presses until the menu is back in MAIN_MENU.
void MAINMENU_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    MAINMENU_Script* menu = MainMenu_Script.Get();
    if (menu == nullptr || menu->MainMenu_State != MAINMENU_STATE::MAIN_MENU) {
        return;
    }
    Link_Script& link = Link_Script::i();
    const std::string_view name = Button_OJ_Name;
    // The names are compared exactly, odd spellings included, so a button renamed in the layout
    // needs the same change here.
    if (name == MainMenuNames::Weapon_Button || name == "Change_Button_0") {
        Weapon_Panel_Open(link.User_Weapon_Slot_1_Index);
    } else if (name == "Change_Button_1") {
        Weapon_Panel_Open(link.User_Weapon_Slot_2_Index);
    } else if (name == "Sale_Button") {
        Weapon_Panel_Open(link.Weapon_Trial_Index);
    } else if (name == MainMenuNames::Quest_Button) {
        menu->MainMenu_State = MAINMENU_STATE::QUEST_INIT;
    } else if (name == MainMenuNames::Option_Button) {
        menu->MainMenu_State = MAINMENU_STATE::OPTION_INIT;
    } else if (name == MainMenuNames::Shop_Button) {
        menu->Shop_UI_Button_Event(SHOP_TYPE::GOLD);
    } else if (name == MainMenuNames::MoreGame_Button) {
        menu->MainMenu_State = MAINMENU_STATE::QUENLAR_MORE_GAME_INIT;
    } else if (name == MainMenuNames::Stage_Button) {
        menu->GamePlay_Mode_Select(GAMEPLAY_MODE::STAGE);
    } else if (name == MainMenuNames::Survival_Button) {
        Survival_Start_Panel_View();
    } else if (name == "Survival_Panel_OK_Button") {
        Survival_Start();
    } else if (name == "Surviavl_Panel_Back_Button") {
        Show(Survival_Start_Panel_OJ, false);
    } else if (name == "Surviavl_Leaderboard_Button") {
        if (link.Services().showLeaderboard) {
            link.Services().showLeaderboard();
        } else {
            engine::Log::Info("main panel: no game services; the leaderboard is not shown");
        }
    } else if (name == MainMenuNames::Bonus_Button) {
        Bonus_Start_Panel_View();
    } else if (name == "Bonus_Panel_OK_Button") {
        Bonus_Start();
    } else if (name == "Bonus_Panel_Back_Button") {
        Show(Bonus_Start_Panel_OJ, false);
    } else if (name == "Event_Button") {
        link.Package_UI_Panel_View(0);
    } else if (name == MainMenuNames::Special_Button) {
        link.Special_Weapon_UI_Panel_View();
    } else if (name == MainMenuNames::Package_Button) {
        link.LevelUp_Package_UI_Panel_View();
    } else if (name == MainMenuNames::Weapon_Unlock_Panel) {
        Weapon_Unlock_Panel_Close();
    } else if (name == "GunTrial_Button") {
        Weapon_Panel_Open(First_Locked_Gun());
    } else if (name == "Gear_Warring_OK_Button") {
        // The two calls in this condition do the work themselves. The reward buttons are tried
        // first, the gear list only if they did not take the name, and the warning is reached when
        // neither did.
        Show(Gear_Warring_Panel, false);
    } else if (!Reward_Button_Event(name) && !Gear_Item_Button_Event(name)) {
        engine::Log::Warning("main panel: no action for \"" + std::string(name) + "\"");
    }
}

void MAINMENU_UI_Script::Weapon_Panel_Open(int Weapon_Index) {
    MAINMENU_Script* menu = MainMenu_Script.Get();
    // The weapon panel's starting gun is stored before the state changes, so it is in place when
    // the menu handles WEAPON_INIT. MainMenu_UI_Init shows the background again on the next entry.
    menu->Weapon_List_Start_Index = Weapon_Index;
    menu->MainMenu_State = MAINMENU_STATE::WEAPON_INIT;
    Background_View(false);
}

// One panel serves both cases. While the mode is still charging, the text names the plays that are
// missing and the button reads as a plain OK; with a maximum of 5 and a count of 3, the text gets
// 2. Once charged, the same button reads as start. The record line is written either way.
void MAINMENU_UI_Script::Survival_Start_Panel_View() {
    Link_Script& link = Link_Script::i();
    const int count = link.Survival_Mode_Play_Count;
    if (count < Link_Script::Survival_Mode_Play_MAX) {
        Write(Survival_Start_Panel_Text,
              With_Number(link.Text_Data(Survival_Closed_Text),
                          std::to_string(Link_Script::Survival_Mode_Play_MAX - count)));
        Write(Survival_OK_Button_Text, link.Text_Data(OK_Text));
    } else {
        Write(Survival_Start_Panel_Text, link.Text_Data(Survival_Open_Text));
        Write(Survival_OK_Button_Text, link.Text_Data(Start_Text));
    }
    Write(Survival_Start_Panel_Record_Text,
          "SCORE: " + Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, link.Survival_Score_MAX) +
              "   /   WAVE: " + std::to_string(link.Survival_Wave_MAX));
    Show(Survival_Start_Panel_OJ, true);
}

void MAINMENU_UI_Script::Bonus_Start_Panel_View() {
    Link_Script& link = Link_Script::i();
    const int count = link.Bonus_Mode_Play_Count;
    if (count < Link_Script::Bonus_Mode_Play_MAX) {
        Write(Bonus_Start_Panel_Text, With_Number(link.Text_Data(Bonus_Closed_Text),
                                                  std::to_string(Link_Script::Bonus_Mode_Play_MAX - count)));
        Write(Bonus_OK_Button_Text, link.Text_Data(OK_Text));
    } else {
        Write(Bonus_Start_Panel_Text, link.Text_Data(Bonus_Open_Text));
        Write(Bonus_OK_Button_Text, link.Text_Data(Start_Text));
    }
    Show(Bonus_Start_Panel_OJ, true);
}

// Handles the panel's OK button in both of its meanings. The panel closes first in either case,
// and the count is tested again here because the button is also there while the mode is charging,
// when it does no more than close the panel.
void MAINMENU_UI_Script::Survival_Start() {
    Show(Survival_Start_Panel_OJ, false);
    Link_Script& link = Link_Script::i();
    if (link.Survival_Mode_Play_Count < Link_Script::Survival_Mode_Play_MAX) {
        return;
    }
    // The charge is spent and saved before the mode is selected, so the run is already paid for if
    // the game ends during the change of scene.
    link.Survival_Mode_Play_Count = 0;
    link.Player_Data_Save();
    MainMenu_Script.Get()->GamePlay_Mode_Select(GAMEPLAY_MODE::SURVIVAL);
}

// Follows Survival_Start, with one more step: the flag that picks the scene is flipped and saved
// before the mode is selected. A press that only closes the panel returns earlier and leaves the
// flag alone.
void MAINMENU_UI_Script::Bonus_Start() {
    Show(Bonus_Start_Panel_OJ, false);
    Link_Script& link = Link_Script::i();
    if (link.Bonus_Mode_Play_Count < Link_Script::Bonus_Mode_Play_MAX) {
        return;
    }
    link.Bonus_Mode_Play_Count = 0;
    link.Player_Data_Save();
    // Consecutive bonus runs alternate between the two bonus scenes.
    link.Bonus_Mode_Odd_Count = link.Bonus_Mode_Odd_Count == 0 ? 1 : 0;
    link.Bonus_Mode_Data_Save();
    MainMenu_Script.Get()->GamePlay_Mode_Select(GAMEPLAY_MODE::BONUS);
}

// Opens the popup with the given transform as the receiver of its message, or this panel's own
// when null is passed. The panel listens for that message in its constructor and answers it in
// Note_Popup_Button_Event.
void MAINMENU_UI_Script::No_Gold_Coin_Popup_View(engine::Transform* _SendMessage_Transform) {
    Note_Popup_Panel = NOTE_POPUP_Panel_Script::Open(
        MAINMENU_Script::Prefab_Path, MainMenuNames::No_Gold_Coin_Popup_Panel,
        _SendMessage_Transform != nullptr ? _SendMessage_Transform : &transform());
}

// The no-currency popup's yes: coins for a gear slot or the coin-priced item, gold otherwise.
void MAINMENU_UI_Script::Note_Popup_Button_Event() {
    MAINMENU_Script* menu = MainMenu_Script.Get();
    if (menu == nullptr) {
        return;
    }
    // The currency is worked out from the entry selected in the list when the answer arrives,
    // since the popup carries no record of the purchase. Entry 2, a gear slot, leads to the coin
    // shop and entry 5, the first item, to the gold shop.
    const int entry = menu->Gear_Item_List_Index;
    const bool coins = (entry >= 0 && entry <= 4) || entry == 7;
    menu->Shop_UI_Button_Event(coins ? SHOP_TYPE::COIN : SHOP_TYPE::GOLD);
}
