// The shop: the gold page with the free-gold advertisement and the coin page where gold buys coins,
// in the main menu and in a game scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/AD_CALL_BACK_STATE.h"

#include <memory>
#include <string_view>
#include <vector>

class GAMEPLAY_Script;
class MAINMENU_Script;
class NOTE_POPUP_Panel_Script;
class RewardAdService;
class SHOP_LIST_ITEM_Script;
class Top_UI_Panel_Script;

enum class SHOP_TYPE;

// From "0_MainMenu_Prefab/Shop_UI_Panel". It finds out at creation whether it lives in the main
// menu or in a game scene, and opens a page with the message "Shop_UI_Init" (a SHOP_TYPE number).
class SHOP_UI_Script : public engine::Behaviour {
public:
    static constexpr int First_Coin_Offer = 51000;

    SHOP_UI_Script();

    bool MainMenu_Scene_Check = false;
    engine::Ref<::MAINMENU_Script> MainMenu_Script;
    engine::Ref<::GAMEPLAY_Script> GamePlay_Script;
    // The rewarded advertisements: the game scene's own in a game, the ad wrapper's in the menu.
    std::shared_ptr<RewardAdService> Reward_Ad_Service;

    SHOP_TYPE Shop_Type{};
    // Set by the template.
    engine::Ref<engine::GameObject> Gold_Slot_Select, Coin_Slot_Select, Gold_List_Set_OJ, Coin_List_Set_OJ;
    std::vector<engine::Ref<SHOP_LIST_ITEM_Script>> Coin_List_Item;
    engine::Ref<engine::GameObject> Gold_Free_Disable_OJ;
    engine::Ref<engine::Text> Gold_Free_Text;
    engine::Ref<engine::GameObject> Reward_Panel_OJ, Buy_Note_Panel_OJ;
    engine::Ref<engine::Text> Buy_Note_Panel_Text;
    engine::Ref<NOTE_POPUP_Panel_Script> Note_Popup_Panel;
    // The scene's shared top bar, when it has one.
    engine::Ref<Top_UI_Panel_Script> Top_UI_Panel;

    void Shop_UI_Init(SHOP_TYPE _Shop_Type);
    void Button_Up_Event(std::string_view Button_OJ_Name);
    bool FreeGold_Disable_Check();
    int FreeGold_Daily_Used_Count();
    void FreeGold_Daily_Used_Increase();
    void Shop_FreeGold_Ad_Start();
    void AD_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State);
    void No_Gold_Coin_Popup_View(engine::Transform* _SendMessage_Transform);
    void Note_Popup_Button_Event();
    void Panel_View(bool View_Check);
    void Panel_View_SetAsLastSibling();

protected:
    void Awake() override;
    void Update() override;

private:
    void Coin_Buy(int Slot);
    void Plus_Button_View(bool view);
    void Back_Key();
    bool Shown(std::string_view name) const;
    // The free-gold reward itself, once per advertisement.
    bool rewardPending = false;
};
