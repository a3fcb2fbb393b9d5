// The shop: the gold page with the free-gold advertisement and the coin page where gold buys coins,
// in the main menu and in a game scene.
#include "mainmenu/SHOP_UI_Script.h"

#include "common/ALLDATA.h"
#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/GameEnums.h"
#include "common/Link_Script.h"
#include "common/Loading_Rotation_Panel_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "common/TemplateFolders.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/HudElements.h"
#include "mainmenu/FreeGold_Reward.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/SHOP_LIST_ITEM_Script.h"
#include "mainmenu/Top_UI_Panel_Script.h"
#include "services/AD_Reward_Ad_Service.h"

#include <array>
#include <charconv>
#include <string>

using hud::Show;
using hud::Write;

namespace {

// Runs the shop panel: messages and relayed button names enter through the constructor's handlers,
// and Shop_UI_Init redraws the chosen page from ALLDATA::SHOP_DATA. Gold comes in through a
// rewarded advertisement whose answers return to AD_Receive_Delegate, with rewardPending holding
// it to one payment. Gold goes out through Coin_Buy, which changes both balances, saves and then
// shows the notice. Awake has to pick the advertisement service before an advertisement can start.
constexpr int kShopNoticeFirst = 13, kShopNoticeLast = 71, kFreeGoldText = 15, kBonusText = 2704;

std::string Comma(int value) {
    return Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, value);
}

// Offers lie under consecutive keys, so slot 0 reads record 51000 and slot 3 reads 51003. Null
// means the table has no such record, and both callers test for it.
const ALLDATA::SHOP_DATA_CLASS* Coin_Offer(int Slot) {
    const auto found = ALLDATA::SHOP_DATA.find(SHOP_UI_Script::First_Coin_Offer + Slot);
    return found == ALLDATA::SHOP_DATA.end() ? nullptr : &found->second;
}

}  // namespace

SHOP_UI_Script::SHOP_UI_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    OnMessage(CommonNames::Shop_UI_Init, [this](const engine::MessageArg& arg) {
        // A message without an int leaves the shop as it is. Any number other than that of COIN
        // ends on the gold page, since Shop_UI_Init tests for COIN alone.
        if (const int* page = std::get_if<int>(&arg)) {
            Shop_UI_Init(static_cast<SHOP_TYPE>(*page));
        }
    });
    OnMessage(CommonNames::Note_Popup_Button_Event,
              [this](const engine::MessageArg&) { Note_Popup_Button_Event(); });
}

void SHOP_UI_Script::Awake() {
    const engine::Scene* scene = gameObject().scene();
    MainMenu_Scene_Check = scene != nullptr && scene->name() == MAINMENU_Script::Scene_Name;
    if (MainMenu_Scene_Check) {
        MainMenu_Script = MAINMENU_Script::Find();
        Reward_Ad_Service = std::make_shared<AD_Reward_Ad_Service>();
    } else if (engine::GameObject* owner = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
        GamePlay_Script = owner->GetComponent<GAMEPLAY_Script>();
        if (GamePlay_Script) {
            // Inside a game the shop shares the gameplay object's service instead of making a
            // second one.
            Reward_Ad_Service = GamePlay_Script->Reward_Ad_Service;
        }
    }
    // Covers a game scene that lacks the gameplay object, its component or its service, because
    // Shop_FreeGold_Ad_Start calls through this pointer without a null test.
    if (!Reward_Ad_Service) {
        Reward_Ad_Service = std::make_shared<AD_Reward_Ad_Service>();
    }
}

void SHOP_UI_Script::Shop_UI_Init(SHOP_TYPE _Shop_Type) {
    // Paired with the call in the Back_Button branch, which passes true again when the shop
    // closes.
    Plus_Button_View(false);
    Shop_Type = _Shop_Type;
    const bool coin = Shop_Type == SHOP_TYPE::COIN;
    Show(Coin_Slot_Select, coin);
    Show(Gold_Slot_Select, !coin);
    Show(Coin_List_Set_OJ, coin);
    Show(Gold_List_Set_OJ, !coin);
    if (coin) {
        for (std::size_t slot = 0; slot < Coin_List_Item.size(); ++slot) {
            SHOP_LIST_ITEM_Script* item = Coin_List_Item[slot].Get();
            const ALLDATA::SHOP_DATA_CLASS* offer = Coin_Offer(static_cast<int>(slot));
            // A slot without a card or a record is passed over and keeps its old texts; the
            // remaining slots are still filled.
            if (item == nullptr || offer == nullptr) {
                continue;
            }
            // The card shows the sum that Coin_Buy credits: 1000 main and 200 bonus coins are
            // shown as 1200, with the 200 named again in the bonus line.
            Write(item->Count_Text, "x" + Comma(offer->Value_Main + offer->Value_Bonus));
            Write(item->Bonus_Count_Text, offer->Value_Bonus > 0 ? Link_Script::i().Text_Data(kBonusText) +
                                                                       " +" + Comma(offer->Value_Bonus)
                                                                 : "");
            Write(item->Price_Text, " " + Comma(offer->Price_Value));
        }
    }
    FreeGold_Disable_Check();
    Show(Reward_Panel_OJ, false);
}

// Redraws the counter text and the disabling cover, and returns whether an advertisement may
// start. Callers that need only the redraw ignore the result.
bool SHOP_UI_Script::FreeGold_Disable_Check() {
    Link_Script& link = Link_Script::i();
    const int count = FreeGold_Daily_Used_Count();
    if (Gold_Free_Text) {
        const std::string pattern = link.Text_Data(kFreeGoldText);
        // The marker is replaced by hand: "Free {0}/5" with a count of 2 becomes "Free 2/5", the 3
        // being the marker's length. A text without the marker is shown unchanged.
        const std::size_t at = pattern.find("{0}");
        Write(Gold_Free_Text, at == std::string::npos
                                  ? pattern
                                  : pattern.substr(0, at) + std::to_string(count) + pattern.substr(at + 3));
    }
    // The limit itself is already refused: with a Daily_MAX of 5, counts 0 to 4 pass and 5 does
    // not. The network is asked only when the count allows another advertisement.
    const bool available = count <= FreeGold_Reward::Daily_MAX - 1 && link.Network_Connect_Check();
    Show(Gold_Free_Disable_OJ, !available);
    return available;
}

int SHOP_UI_Script::FreeGold_Daily_Used_Count() {
    return FreeGold_Reward::FreeGold_Daily_Used_Count();
}

void SHOP_UI_Script::FreeGold_Daily_Used_Increase() {
    FreeGold_Reward::FreeGold_Daily_Used_Increase();
}

void SHOP_UI_Script::Shop_FreeGold_Ad_Start() {
    Link_Script::i().Loading_Rotation_Panel_View();
    // Raised before Reward_Show, so that an answer given during that very call already finds the
    // reward open.
    rewardPending = true;
    engine::Ref<SHOP_UI_Script> self(this);
    Reward_Ad_Service->Reward_Show([self](AD_CALL_BACK_STATE CallBack_State) {
        // The answer may come after the scene that showed the shop is gone.
        if (SHOP_UI_Script* shop = self.Get()) {
            shop->AD_Receive_Delegate(CallBack_State);
        }
    });
}

// Handles each state the service reports. A reward is paid only while rewardPending is up, so it
// has to arrive before AD_END or AD_FAIL lowers the flag. REWORD_OK leaves the spinner alone;
// AD_END or the reward panel's OK button removes it.
void SHOP_UI_Script::AD_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State) {
    Link_Script& link = Link_Script::i();
    switch (CallBack_State) {
        case AD_CALL_BACK_STATE::AD_FAIL:
            rewardPending = false;
            // The spinner goes with the failed show: left up it would keep the back key from
            // ever closing the shop.
            link.Loading_Rotation_Panel_Off();
            Reward_Ad_Service->AD_FAIL_Panel_View();
            break;
        case AD_CALL_BACK_STATE::REWORD_OK: {
            // One reward per advertisement, however often the layer reports it.
            if (!rewardPending) {
                break;
            }
            rewardPending = false;
            const bool unlock_due = FreeGold_Reward::Pay();
            Show(Reward_Panel_OJ, true);
            if (MainMenu_Scene_Check) {
                MAINMENU_Script* controller = MainMenu_Script.Get();
                // The result of Pay matters only in the main menu, where true sends the menu back
                // through MAIN_MENU_INIT. In a game scene the reward is paid and the panel shown,
                // with no menu to refresh.
                if (controller != nullptr && unlock_due) {
                    controller->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
                }
                if (controller != nullptr && controller->MainMenu_Top_UI_Script) {
                    controller->MainMenu_Top_UI_Script->Top_UI_Update();
                }
            }
            break;
        }
        case AD_CALL_BACK_STATE::AD_END:
            // The advertisement has closed, so nothing is waited for any more; the spinner would
            // otherwise cover the reward notice and its OK button.
            rewardPending = false;
            link.Loading_Rotation_Panel_Off();
            break;
    }
    // Reached from each state, so the counter and the cover follow a payment as well as a failed
    // or closed advertisement.
    FreeGold_Disable_Check();
}

void SHOP_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "Back_Button") {
        Plus_Button_View(true);
        Panel_View(false);
        if (MainMenu_Scene_Check) {
            if (MAINMENU_Script* controller = MainMenu_Script.Get()) {
                controller->Shop_UI_Back_Button_Event();
            }
        }
    } else if (Button_OJ_Name == "Gold_Slot_Button") {
        Shop_UI_Init(SHOP_TYPE::GOLD);
    } else if (Button_OJ_Name == "Coin_Slot_Button") {
        Shop_UI_Init(SHOP_TYPE::COIN);
    } else if (Button_OJ_Name == "Gold_Free_Button") {
        // Tested again on the press, because the daily count or the network may have changed since
        // the page was drawn. A refusal also brings the cover up to date.
        if (FreeGold_Disable_Check()) {
            Shop_FreeGold_Ad_Start();
        }
    } else if (Button_OJ_Name == MainMenuNames::Reward_Panel_OK_Button) {
        Show(Reward_Panel_OJ, false);
        // The OK button can be pressed before AD_END has arrived, when the spinner may still be
        // up.
        Link_Script::i().Loading_Rotation_Panel_Off();
    } else if (Button_OJ_Name == "Buy_Note_OK_Button") {
        Show(Buy_Note_Panel_OJ, false);
    } else if (Button_OJ_Name.starts_with("Coin_Buy_Button_")) {
        const std::string_view number = Button_OJ_Name.substr(std::string_view("Coin_Buy_Button_").size());
        int slot = -1;
        const auto [at, error] = std::from_chars(number.data(), number.data() + number.size(), slot);
        // "Coin_Buy_Button_2" buys slot 2. The parse must use up the whole rest of the name, so
        // "2x" is refused, an empty rest is a parse error, and a negative slot or one past the
        // card list buys nothing.
        if (error == std::errc() && at == number.data() + number.size() && slot >= 0 &&
            slot < static_cast<int>(Coin_List_Item.size())) {
            Coin_Buy(slot);
        }
    }
}

void SHOP_UI_Script::Coin_Buy(int Slot) {
    const ALLDATA::SHOP_DATA_CLASS* offer = Coin_Offer(Slot);
    if (offer == nullptr) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // Gold equal to the price is enough and leaves 0. With less, nothing is charged, and the popup
    // gets this panel's transform as the target for its answer, which Note_Popup_Button_Event
    // takes.
    if (link.User_Gold < offer->Price_Value) {
        No_Gold_Coin_Popup_View(&transform());
        return;
    }
    const int amount = offer->Value_Main + offer->Value_Bonus;
    // Gold and coins are both changed before Player_Data_Save, so that save holds the whole
    // exchange. With 500 gold, a price of 300 and an offer of 1000 plus 100, the player ends with
    // 200 gold and 1100 more coins.
    link.User_Gold -= offer->Price_Value;
    link.User_Coin_Plus(amount);
    link.Player_Data_Save();
    if (MainMenu_Scene_Check) {
        MAINMENU_Script* controller = MainMenu_Script.Get();
        if (controller != nullptr && controller->MainMenu_Top_UI_Script) {
            controller->MainMenu_Top_UI_Script->Top_UI_Update();
        }
    }
    Write(Buy_Note_Panel_Text,
          link.Text_Data(kShopNoticeFirst) + " x" + Comma(amount) + " " + link.Text_Data(kShopNoticeLast));
    Show(Buy_Note_Panel_OJ, true);
}

void SHOP_UI_Script::No_Gold_Coin_Popup_View(engine::Transform* _SendMessage_Transform) {
    if (NOTE_POPUP_Panel_Script* popup = NOTE_POPUP_Panel_Script::Open(
            TemplateFolders::MainMenu, MainMenuNames::No_Gold_Coin_Popup_Panel, _SendMessage_Transform)) {
        // Kept so that Back_Key can tell that the popup is open; if none could be opened, the
        // earlier reference stays.
        Note_Popup_Panel = popup;
    }
}

void SHOP_UI_Script::Note_Popup_Button_Event() {
    // The player was short of gold, so the answer leads to the page where gold can be earned.
    Shop_UI_Init(SHOP_TYPE::GOLD);
}

void SHOP_UI_Script::Panel_View(bool View_Check) {
    gameObject().SetActive(View_Check);
}

void SHOP_UI_Script::Panel_View_SetAsLastSibling() {
    transform().SetAsLastSibling();
}

void SHOP_UI_Script::Plus_Button_View(bool view) {
    if (Top_UI_Panel_Script* top = Top_UI_Panel.Get()) {
        top->Plus_Button_View(view);
    }
}

void SHOP_UI_Script::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Back_Key();
    }
}

bool SHOP_UI_Script::Shown(std::string_view name) const {
    // Searched by name because the shop holds no reference to the object; one that is not found
    // counts as not shown.
    const engine::GameObject* object = engine::GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
}

// One press closes at most one layer. The spinner and the package panel block the key, then an
// open purchase notice is closed, then the other popups block it, and only when none of these is
// up does the shop close. Testing the shop first would close it beneath its own notice.
void SHOP_UI_Script::Back_Key() {
    const Link_Script& link = Link_Script::i();
    if (link.Loading_Rotation_Panel_Script || link.Package_UI_Panel_Script) {
        return;
    }
    if (Buy_Note_Panel_OJ && Buy_Note_Panel_OJ->activeSelf()) {
        Button_Up_Event("Buy_Note_OK_Button");
        return;
    }
    if (Note_Popup_Panel || link.Network_ReConnect_Popup_Script || Shown("AD_Watch_Panel")) {
        return;
    }
    Button_Up_Event("Back_Button");
}
