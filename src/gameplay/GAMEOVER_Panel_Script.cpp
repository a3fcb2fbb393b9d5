// The game-over panel: titles and price by mode, the daily advertisement revive, and its buttons.
#include "gameplay/GAMEOVER_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "common/SAVE_Script.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/AnalyticsLog.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/HudElements.h"
#include "gameplay/RewardAdService.h"
#include "platform/clock/Clock.h"

using hud::Show;
using hud::Write;

namespace {

platform::LocalDateTime Today() {
    return Link_Script::i().Services().clock->LocalNow();
}

}  // namespace

GAMEOVER_Panel_Script::GAMEOVER_Panel_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void GAMEOVER_Panel_Script::Awake() {
    Take_Controller();
}

void GAMEOVER_Panel_Script::Take_Controller() {
    if (!GamePlay_Script) {
        if (engine::GameObject* owner = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
            GamePlay_Script = owner->GetComponent<GAMEPLAY_Script>();
        }
    }
}

void GAMEOVER_Panel_Script::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    const GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (controller != nullptr && (controller->Shop_UI_Panel_View_Check() || controller->Ad_On_Screen())) {
        return;
    }
    Button_Up_Event("Exit_Button");
}

void GAMEOVER_Panel_Script::GameOver_UI_Init() {
    Take_Controller();
    const GAMEPLAY_Script* controller = GamePlay_Script.Get();
    const Link_Script& link = Link_Script::i();
    const GAMEPLAY_MODE mode = link.GamePlay_Mode;
    Show(Continue_Button_OJ, true);
    Show(No_Gold_Note_OJ, false);
    Ad_Revive_Button_Init();
    const int continues = controller != nullptr ? controller->Continue_Count : 0;
    const bool survival = mode == GAMEPLAY_MODE::SURVIVAL;
    Show(GameOver_Text_OJ, !survival);
    Show(Survival_GameOver_Text_OJ, survival);
    // A trial game is a free try of a weapon: it has nothing to continue and no score.
    Show(Figures_OJ, mode != GAMEPLAY_MODE::TRIAL);
    if (mode == GAMEPLAY_MODE::TRIAL) {
        Show(Continue_Button_OJ, false);
        Show(Ad_Revive_Button_OJ, false);
        return;
    }
    if (controller != nullptr) {
        // A survival run is over at its wave; a stage shows how far into its waves it got.
        Write(Survival_Wave_Text,
              survival ? std::to_string(controller->Result_Wave)
                       : std::to_string(controller->Wave_NOW) + "/" + std::to_string(controller->Wave_MAX));
        const int score = survival ? controller->Result_Score : static_cast<int>(controller->Game_Score);
        Write(Survival_Score_Text, Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, score));
    }
    const int price = GAMEPLAY_Script::GameOver_Continue_Price(mode, continues);
    Write(Continue_Price_Text, Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, price));
    // A price the gold does not cover is shown in red before the player tries.
    if (engine::Text* priceText = Continue_Price_Text.Get()) {
        priceText->color = link.User_Gold >= price ? Price_Colour : Short_Price_Colour;
    }
    Offers_Layout();
}

void GAMEOVER_Panel_Script::Offers_Layout() {
    const bool both = Continue_Button_OJ && Continue_Button_OJ->activeSelf() && Ad_Revive_Button_OJ &&
                      Ad_Revive_Button_OJ->activeSelf();
    const std::pair<const engine::Ref<engine::GameObject>*, float> offers[] = {
        {&Continue_Button_OJ, -Offer_Offset_X}, {&Ad_Revive_Button_OJ, Offer_Offset_X}};
    for (const auto& [offer, x] : offers) {
        if (engine::GameObject* button = offer->Get()) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform())) {
                rect->SetAnchoredPosition({both ? x : 0, rect->anchoredPosition().y});
            }
        }
    }
}

void GAMEOVER_Panel_Script::No_Gold_Note_View(bool View_Check) {
    Show(No_Gold_Note_OJ, View_Check);
}

void GAMEOVER_Panel_Script::Ad_Revive_Button_Init() {
    if (!Ad_Revive_Button_OJ) {
        return;
    }
    const SAVE_Script& save = SAVE_Script::i();
    const platform::LocalDateTime today = Today();
    _adReviveUsed = save.Load_INT_Data(AdRevive_Used_Day_Key) == today.day &&
                    save.Load_INT_Data(AdRevive_Used_Month_Key) == today.month &&
                    save.Load_INT_Data(AdRevive_Used_Year_Key) == today.year;
    Ad_Revive_Button_OJ->SetActive(!_adReviveUsed);
}

void GAMEOVER_Panel_Script::Ad_Revive_Start() {
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (_adReviveUsed || controller == nullptr || !Link_Script::i().Network_Connect_Check()) {
        return;
    }
    const std::shared_ptr<RewardAdService> ads = controller->Reward_Ad_Service;
    if (!ads || !ads->Reward_Request_IsLoad()) {
        return;
    }
    // The slot may answer after this panel is gone (the scene left); the handle then reads null.
    engine::Ref<GAMEOVER_Panel_Script> self(this);
    ads->Reward_Show([self](AD_CALL_BACK_STATE CallBack_State) {
        if (GAMEOVER_Panel_Script* panel = self.Get()) {
            panel->Ad_Revive_CallBack(CallBack_State);
        }
    });
}

void GAMEOVER_Panel_Script::Ad_Revive_CallBack(AD_CALL_BACK_STATE CallBack_State) {
    // A second reward report for the same advertisement must not revive twice.
    if (CallBack_State != AD_CALL_BACK_STATE::REWORD_OK || _adReviveUsed) {
        return;
    }
    _adReviveUsed = true;
    SAVE_Script& save = SAVE_Script::i();
    const platform::LocalDateTime today = Today();
    save.Save_Set_Data(AdRevive_Used_Day_Key, today.day);
    save.Save_Set_Data(AdRevive_Used_Month_Key, today.month);
    save.Save_Set_Data(AdRevive_Used_Year_Key, today.year);
    save.Save_Data();
    Show(Ad_Revive_Button_OJ, false);
    Offers_Layout();
    AnalyticsLog::LogEvent("rewarded_ad", "ad_revive", "continue", "1");
    if (GAMEPLAY_Script* controller = GamePlay_Script.Get()) {
        controller->GameOver_Ad_Revive();
    }
}

void GAMEOVER_Panel_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    // Only a game that is over is continued or left from here: a press in the frame after a
    // revive must not pay, revive or leave again.
    if (controller == nullptr || controller->GamePlay_State != GAMEPLAY_Script::GAMEPLAY_STATE::GAME_OVER) {
        return;
    }
    if (Button_OJ_Name == GameplayNames::Continue_Button) {
        controller->GameOver_Continue_Operation();
    } else if (Button_OJ_Name == GameplayNames::Ad_Revive_Button) {
        Ad_Revive_Start();
    } else if (Button_OJ_Name == "Exit_Button") {
        // A survival run that is given up is settled like any other run; a stage is simply lost.
        controller->GamePlay_State = Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL
                                         ? GAMEPLAY_Script::GAMEPLAY_STATE::GAME_RESULT_INIT
                                         : GAMEPLAY_Script::GAMEPLAY_STATE::MAINMENU_MOVE_INIT;
    }
}

void GAMEOVER_Panel_Script::Panel_View(bool View_Check) {
    gameObject().SetActive(View_Check);
    // The layout has no show animation of its own; one added to the template would start here.
}

void GAMEOVER_Panel_Script::Panel_View_SetAsLastSibling() {
    transform().SetAsLastSibling();
}
