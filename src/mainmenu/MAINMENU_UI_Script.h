// The main panel of the main menu: sections, mode and sub-menu buttons, weapon slots, start panels.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/AD_CALL_BACK_STATE.h"

#include <array>
#include <string>
#include <string_view>

class MAINMENU_Script;
class NOTE_POPUP_Panel_Script;

// Placed in the main-menu scene. Its buttons act only while the menu is in MAIN_MENU, so a press
// during a transition or under an open panel does nothing. The gear list and the free-gold and
// level-up notices have files of their own (MAINMENU_UI_Script_Gear.cpp, _Rewards.cpp).
class MAINMENU_UI_Script : public engine::Behaviour {
public:
    static constexpr int Survival_Closed_Text = 37;
    static constexpr int Survival_Open_Text = 38;
    static constexpr int Bonus_Closed_Text = 39;
    static constexpr int Bonus_Open_Text = 40;
    static constexpr int OK_Text = 27;
    static constexpr int Start_Text = 500023;
    static constexpr int No_Currency_Text = 3403;

    MAINMENU_UI_Script();

    // Found by name when the panel wakes.
    engine::Ref<::MAINMENU_Script> MainMenu_Script;
    // The no-currency popup while it exists.
    engine::Ref<NOTE_POPUP_Panel_Script> Note_Popup_Panel;

    // Set by the layout.
    engine::Ref<engine::GameObject> BG_Image_OJ, Back_Hero_UI_OJ, SubMenu_UI_OJ, Game_Mode_UI_OJ,
        Weapon_Change_UI_OJ, Gear_Item_UI_OJ;
    engine::Ref<engine::GameObject> Quest_New_Icon, GunTrial_New_Icon, Bonus_New_Icon, Survival_New_Icon,
        LevelUp_Package_NewIcon_OJ;
    engine::Ref<engine::Text> Survival_Count_Text, Bonus_Count_Text;
    std::array<engine::Ref<engine::Image>, 2> Slot_Weapon_Img;
    std::array<engine::Ref<engine::Text>, 2> Slot_Weapon_Name_Text;
    std::array<engine::Ref<engine::Text>, 2> Slot_Weapon_Bullet_Text;
    engine::Ref<engine::GameObject> Weapon_Slot1_RedDot_OJ, Weapon_Slot2_RedDot_OJ;
    engine::Ref<engine::GameObject> Survival_Start_Panel_OJ, Bonus_Start_Panel_OJ;
    engine::Ref<engine::Text> Survival_Start_Panel_Text, Bonus_Start_Panel_Text,
        Survival_Start_Panel_Record_Text, Survival_OK_Button_Text, Bonus_OK_Button_Text;
    engine::Ref<engine::GameObject> Special_Button_OJ;
    engine::Ref<engine::GameObject> Gear_Warring_Panel;
    engine::Ref<engine::GameObject> Weapon_Unlock_Panel_OJ;
    engine::Ref<engine::GameObject> Reward_Panel_OJ;
    // The sale offer: its button with the gun's name and time left, the trial shortcut with the
    // wait's time, and the button shown instead once every gun is unlocked.
    engine::Ref<engine::GameObject> Sale_Button_OJ, GunTrial_Button_OJ, Weapon_Allunlock_Button_OJ;
    engine::Ref<engine::Text> Sale_Weapon_Name_Text, Sale_Time_Text, Trial_Time_Text;
    // The unlock notice's gun name, and the gun it shows.
    engine::Ref<engine::Text> Weapon_Unlock_Name_Text;
    int Weapon_Unlock_Index = 0;
    // The gear and item list: per entry (gear slots 0 to 4, items 0 to 3) its check mark and its
    // level or count; the selected entry's title and note; the upgrade-or-buy button's note, icon
    // and price.
    std::array<engine::Ref<engine::GameObject>, 9> Gear_Item_Check_OJ;
    std::array<engine::Ref<engine::Text>, 9> Gear_Item_Count_Text;
    engine::Ref<engine::Text> Gear_Item_Title_Text, Gear_Item_Note_Text, Upgradebuy_Note_Text,
        Upgradebuy_Price_Text;
    engine::Ref<engine::Image> Upgradebuy_Icon_Img;
    engine::Ref<engine::GameObject> Upgradebuy_Button_OJ;
    // The level-up notice.
    engine::Ref<engine::GameObject> Player_LevelUp_Panel_OJ;
    engine::Ref<engine::Text> Player_LevelUp_Panel_Level_Text, Player_LevelUp_Panel_Gold_Text;
    int Ad_Reward_Gold = 0;
    // The notice's advertisement offer and the cover shown while no advertisement can be offered.
    engine::Ref<engine::GameObject> AD_Reward_Button_OJ, AD_Reward_Disable_OJ;
    // The free-gold button's cover and its count of today's rewards.
    engine::Ref<engine::GameObject> FreeGold_disable_OJ;
    engine::Ref<engine::Text> FreeGold_Text;
    // Seconds to the next retest of the two covers; one timer for both.
    float Ad_Button_Update_Time = 0;
    static constexpr float Ad_Button_Retry_Time = 3;
    // "FREE GOLD {0}/2".
    static constexpr int FreeGold_Text_Index = 5;

    void MainMenu_UI_Init();
    void Button_Up_Event(std::string_view Button_OJ_Name);
    void Panel_View(int View_Check);
    // The full-screen background behind the panel (hidden while the weapon panel is open on it).
    void Background_View(bool shown);
    void No_Gold_Coin_Popup_View(engine::Transform* _SendMessage_Transform);
    void Note_Popup_Button_Event();

    void Player_LevelUp_Panel_View(int _Level, int _Gold);
    // True (the cover hidden) when the level-up advertisement can be offered now.
    bool LevelUp_Gold_Disable_Check();
    void LevelUp_Ad_Start();
    void LevelUp_AD_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State);
    int FreeGold_Daily_Used_Count();
    void FreeGold_Daily_Used_Increase();
    // True (the cover hidden) when free gold can be taken now; also writes today's count.
    bool FreeGold_Disable_Check();
    void FreeGold_Button_Ad_Start();
    void AD_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State);
    // The quest notice icon.
    void Get_Reward_Checking();

    // The weapon parts (MAINMENU_UI_Script_Weapons.cpp) and the gear list (_Gear.cpp).
    void Weapon_Unlock_Panel_View(int Weapon_Index);
    void Weapon_Trial_Time_Operation();
    void Weapon_Upgrade_RedDot_Check();
    void Gear_Item_List_Init(int Index);

protected:
    void Awake() override;
    void Update() override;

private:
    void Weapon_Slot_Init(int Slot, int Weapon_Index);
    void Survival_Start_Panel_View();
    void Bonus_Start_Panel_View();
    void Survival_Start();
    void Bonus_Start();
    void Weapon_Panel_Open(int Weapon_Index);

    // Buttons of the gear and item list; true when the name was one of them.
    bool Gear_Item_Button_Event(std::string_view Button_OJ_Name);
    void Gear_Item_List_Init();
    void Upgradebuy(int Index);
    void Gear_Upgrade(int Slot);
    void Top_Bar_Refresh();
    // The sale, trial and all-unlocked buttons of the refresh.
    void Weapon_Sale_Buttons_Init();
    void Weapon_Unlock_Panel_Close();
    void Weapon_Unlock_Model_Turn();
    // The trial shortcut's gun: the first locked gun of the list that can be tried (slot 1's when none).
    static int First_Locked_Gun();
    // Buttons of the free-gold and level-up notices; true when the name was one of them.
    bool Reward_Button_Event(std::string_view Button_OJ_Name);
    void FreeGold_Button_Init();
    // The level-up package icon.
    void LevelUp_Package_Icon_Check();
    // Every frame while the panel is shown: the advertisement covers are retested every 3 s.
    void Ad_Button_Update();
};
