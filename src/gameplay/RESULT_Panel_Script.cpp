// The result panel: mode panels and figures, the reward-advertisement refresh, the triple reward
// and the buttons that decide where the game goes next.
#include "gameplay/RESULT_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/HudElements.h"
#include "gameplay/RewardAdService.h"

#include <algorithm>
#include <climits>

using hud::Show;
using hud::Write;

namespace {

using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;

// Shows a finished round's result and turns a button press into the next destination.
// Result_UI_Init prepares the panel for the current GamePlay_Mode; Update then copies the
// controller's figures through Num_UI_Move into the texts and rechecks whether a reward
// advertisement can be offered. Reward presses go through Level_UP_Ad_Start, and the answer
// arrives later in AD_Receive_Delegate, which pays the coins. Leaving sets a path number in
// Link_Script and then moves the controller's state, which also shuts the button routing. Without
// a controller the buttons do nothing.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

std::string Play_Count_String(int count, int max) {
    return std::to_string(count) + "/" + std::to_string(max);
}

}  // namespace

RESULT_Panel_Script::RESULT_Panel_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void RESULT_Panel_Script::Awake() {
    Take_Controller();
}

// Called on waking and again by Result_UI_Init, so a controller that was not found the first time
// gets a second lookup. A reference already set is kept.
void RESULT_Panel_Script::Take_Controller() {
    if (!GamePlay_Script) {
        if (engine::GameObject* owner = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
            GamePlay_Script = owner->GetComponent<GAMEPLAY_Script>();
        }
    }
}

void RESULT_Panel_Script::Update() {
    // The figures are updated before they are written, so the texts show this frame's values. The
    // advertisement check runs on unscaled time and keeps going while game time is slowed or
    // stopped.
    Num_Move_Operation();
    Num_UI_Init();
    Ad_Button_Update_Operation(engine::Time::unscaledDeltaTime());
    // An advertisement on screen, or the offer panel that asks for one, takes the back key first.
    const GAMEPLAY_Script* controller = GamePlay_Script.Get();
    const bool adFirst =
        controller != nullptr &&
        (controller->Ad_On_Screen() ||
         (controller->Reward_Ad_Service && controller->Reward_Ad_Service->Ad_Watch_Panel_Open()));
    // The back key takes the exit button's route, so it meets the same state check and the same
    // Skip_Check rule as a touch.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !adFirst) {
        Button_Up_Event(GameplayNames::TouchToExit_Button);
    }
}

// True only when the controller, its service, the network and a loaded advertisement are all
// there. Level_UP_Ad_Start relies on this before it uses the service without a check of its own.
bool RESULT_Panel_Script::Reward_Ad_Available() const {
    const GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (controller == nullptr || !controller->Reward_Ad_Service ||
        !Link_Script::i().Network_Connect_Check()) {
        return false;
    }
    return controller->Reward_Ad_Service->Reward_Request_IsLoad();
}

void RESULT_Panel_Script::Reward_Overlays_View(bool View_Check) {
    for (const auto& overlay : {AD_Stage_Reward_Disable_OJ, AD_Survival_Reward_Disable_OJ,
                                AD_Bouns_Reward_Disable_OJ, AD_Trial_Reward_Disable_OJ}) {
        Show(overlay, View_Check);
    }
}

void RESULT_Panel_Script::Reward_Buttons_View(bool View_Check) {
    for (const auto& button : {AD_Stage_Reward_Button_OJ, AD_Survival_Reward_Button_OJ,
                               AD_Bouns_Reward_Button_OJ, AD_Trial_Reward_Button_OJ}) {
        Show(button, View_Check);
    }
}

void RESULT_Panel_Script::Result_UI_Init() {
    Take_Controller();
    const Link_Script& link = Link_Script::i();
    const GAMEPLAY_Script* controller = GamePlay_Script.Get();
    Touch_Ok_Time = 0;
    Skip_Check = false;
    Num_UI_Move.fill(0);
    // Every mode's button and overlay is switched on here; the switch below then corrects only the
    // current mode's overlay. The other pairs stay on, which keeps Ad_Button_Update_Operation
    // running until its first successful check.
    Reward_Buttons_View(true);
    Reward_Overlays_View(true);
    const bool adAvailable = Reward_Ad_Available();

    const GAMEPLAY_MODE mode = link.GamePlay_Mode;
    Show(Stage_Mode, mode == GAMEPLAY_MODE::STAGE);
    Show(Survival_Mode, mode == GAMEPLAY_MODE::SURVIVAL);
    Show(Bonus_Mode, mode == GAMEPLAY_MODE::BONUS);
    Show(Trial_Mode, mode == GAMEPLAY_MODE::TRIAL);
    for (const auto& button : {Stage_Mode_MainMenu_Button_OJ, Stage_Mode_Select_Stage_Button_OJ,
                               Stage_Mode_Next_Stage_Button_OJ}) {
        Show(button, mode == GAMEPLAY_MODE::STAGE);
    }
    Write(Now_Clear_Stage_Text, "");

    switch (mode) {
        case GAMEPLAY_MODE::STAGE: {
            // The rank is used as an index into Rank_String, so it is held to 0 through 4: a rank
            // of 7 would read entry 4, and a missing controller reads entry 0.
            const int rank = controller != nullptr ? std::clamp(controller->Result_Rank, 0, 4) : 0;
            Write(Stage_Count_Text[6], std::string(Rank_String[rank]));
            Show(AD_Stage_Reward_Disable_OJ, !adAvailable);
            Write(Bonus_Clear_Count_Text,
                  Play_Count_String(link.Bonus_Mode_Play_Count, Link_Script::Bonus_Mode_Play_MAX));
            Write(Survival_Clear_Count_Text,
                  Play_Count_String(link.Survival_Mode_Play_Count, Link_Script::Survival_Mode_Play_MAX));
            Show(Bonus_Mode_Ok_Icon, link.Bonus_Mode_Play_Count >= Link_Script::Bonus_Mode_Play_MAX);
            Show(Survival_Mode_Ok_Icon, link.Survival_Mode_Play_Count >= Link_Script::Survival_Mode_Play_MAX);
            Write(Now_Clear_Stage_Text, "STAGE " + std::to_string(link.Select_Stage_Index));
            break;
        }
        case GAMEPLAY_MODE::SURVIVAL:
            // Only a wave above the earlier one counts as a record: with 12 before, 12 keeps the
            // mark hidden and 13 shows it.
            Show(Survival_NewRecord_OJ,
                 controller != nullptr && controller->Result_Wave > controller->Result_Before_Wave);
            Show(AD_Survival_Reward_Disable_OJ, !adAvailable);
            break;
        case GAMEPLAY_MODE::BONUS:
            Show(AD_Bouns_Reward_Disable_OJ, !adAvailable);
            break;
        case GAMEPLAY_MODE::TRIAL:
            Show(AD_Trial_Reward_Disable_OJ, !adAvailable);
            break;
    }
    Ad_Button_Update_Time = 0;
}

// ---- Figures ----

std::vector<float> RESULT_Panel_Script::Num_UI_Target() const {
    // The order of each list must match Mode_Count_Texts, because values and texts are paired by
    // position alone. In stage mode the coins are entry 5, in bonus mode entry 1.
    const GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (controller == nullptr) {
        // An empty list makes Num_Move_Skip copy nothing, so the figures stay as they were.
        return {};
    }
    const auto f = [](int value) { return static_cast<float>(value); };
    const float kills = f(controller->Result_Kill_Count);
    const float heads = f(controller->Result_Head_Shot_Count);
    const float streak = f(controller->Result_Max_Head_Shot_Count);
    const float coins = f(controller->Result_Reward_Coin);
    switch (Link_Script::i().GamePlay_Mode) {
        case GAMEPLAY_MODE::STAGE:
            return {kills, heads, streak, f(controller->Result_Score), f(controller->Result_Exp), coins};
        case GAMEPLAY_MODE::SURVIVAL:
            return {kills, heads, streak, f(controller->Result_Wave), f(controller->Result_Score), coins};
        case GAMEPLAY_MODE::BONUS:
            return {kills, coins};
        case GAMEPLAY_MODE::TRIAL:
            return {kills, heads, streak, coins};
    }
    return {};
}

std::vector<engine::Ref<engine::Text>> RESULT_Panel_Script::Mode_Count_Texts() const {
    switch (Link_Script::i().GamePlay_Mode) {
        case GAMEPLAY_MODE::STAGE:
            // The seventh stage text is the rank letter, written once by Result_UI_Init.
            return {Stage_Count_Text.begin(), Stage_Count_Text.begin() + 6};
        case GAMEPLAY_MODE::SURVIVAL:
            return {Survival_Count_Text.begin(), Survival_Count_Text.end()};
        case GAMEPLAY_MODE::BONUS:
            return {Bonus_Count_Text.begin(), Bonus_Count_Text.end()};
        case GAMEPLAY_MODE::TRIAL:
            return {Trial_Count_Text.begin(), Trial_Count_Text.end()};
    }
    return {};
}

void RESULT_Panel_Script::Num_Move_Operation() {
    Touch_Ok_Time += engine::Time::deltaTime();
    if (Touch_Ok_Time >= 0) {
        Skip_Check = true;
        Touch_Ok_Time = 0;
        Num_Move_Skip();
    }
}

void RESULT_Panel_Script::Num_Move_Skip() {
    const std::vector<float> targets = Num_UI_Target();
    // The loop stops at the shorter of the two, so a mode with few figures, such as bonus with
    // two, leaves the remaining slots alone.
    for (std::size_t i = 0; i < targets.size() && i < Num_UI_Move.size(); ++i) {
        Num_UI_Move[i] = targets[i];
    }
}

void RESULT_Panel_Script::Num_UI_Init() {
    const std::vector<engine::Ref<engine::Text>> texts = Mode_Count_Texts();
    for (std::size_t i = 0; i < texts.size() && i < Num_UI_Move.size(); ++i) {
        Write(texts[i], Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA,
                                                   engine::Mathf::RoundToInt(Num_UI_Move[i])));
    }
}

// ---- Reward advertisement ----

void RESULT_Panel_Script::Ad_Button_Update_Operation(float frameTime) {
    const std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>> pairs[] = {
        {AD_Stage_Reward_Button_OJ, AD_Stage_Reward_Disable_OJ},
        {AD_Survival_Reward_Button_OJ, AD_Survival_Reward_Disable_OJ},
        {AD_Bouns_Reward_Button_OJ, AD_Bouns_Reward_Disable_OJ},
        {AD_Trial_Reward_Button_OJ, AD_Trial_Reward_Disable_OJ},
    };
    // One pair with both its button and its overlay showing is enough to keep checking. Once an
    // advertisement is available all overlays come off and the checks stop; hiding the buttons
    // after a paid reward stops them too.
    const bool waiting = std::any_of(std::begin(pairs), std::end(pairs), [](const auto& pair) {
        return Shown(pair.first) && Shown(pair.second);
    });
    if (!waiting) {
        return;
    }
    Ad_Button_Update_Time += frameTime;
    if (Ad_Button_Update_Time < Ad_Button_Update_Interval) {
        return;
    }
    // The count restarts from zero whatever the answer, so a failed check waits a full interval
    // before the next one.
    Ad_Button_Update_Time = 0;
    Reward_Overlays_View(!Reward_Ad_Available());
}

void RESULT_Panel_Script::Level_UP_Ad_Start() {
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    // A reward already paid blocks another request, so one result can be tripled only once.
    if (Reward_Tripled_Check || controller == nullptr || !Reward_Ad_Available()) {
        return;
    }
    // The slot may answer after this panel is gone (the scene left); the handle then reads null.
    engine::Ref<RESULT_Panel_Script> self(this);
    controller->Reward_Ad_Service->Reward_Show([self](AD_CALL_BACK_STATE CallBack_State) {
        if (RESULT_Panel_Script* panel = self.Get()) {
            panel->AD_Receive_Delegate(CallBack_State);
        }
    });
}

void RESULT_Panel_Script::AD_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State) {
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    switch (CallBack_State) {
        case AD_CALL_BACK_STATE::REWORD_OK: {
            // The guard is repeated here because the answer comes later than the request: a second
            // success must not pay again.
            if (Reward_Tripled_Check || controller == nullptr) {
                return;
            }
            Reward_Tripled_Check = true;
            Link_Script& link = Link_Script::i();
            // The sums are made in long long and then capped, since three times the coins may not
            // fit an int. With 100 coins the player gains 200 and the figure becomes 300; with
            // 1,000,000,000 the gain is 2,000,000,000 and the figure stops at INT_MAX.
            const long long coins = controller->Result_Reward_Coin;
            link.User_Coin_Plus(static_cast<int>(std::min<long long>(2 * coins, INT_MAX)));
            controller->Result_Reward_Coin = static_cast<int>(std::min<long long>(3 * coins, INT_MAX));
            // Saved after the coins are added, so the stored data includes them.
            link.Player_Data_Save();
            Reward_Buttons_View(false);
            Reward_Overlays_View(false);
            controller->Interstitial_Show_Check = false;
            break;
        }
        case AD_CALL_BACK_STATE::AD_FAIL:
            // A failure leaves Reward_Tripled_Check unset, so the player may try again.
            if (controller != nullptr && controller->Reward_Ad_Service) {
                controller->Reward_Ad_Service->AD_FAIL_Panel_View();
            }
            break;
        // The end of an advertisement pays nothing by itself; only REWORD_OK does.
        case AD_CALL_BACK_STATE::AD_END:
            break;
    }
}

// ---- Buttons ----

void RESULT_Panel_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    // The panel routes only out of the result: a second press after the first has started the
    // move would run the routing again (and step past the next stage twice).
    if (controller == nullptr || controller->GamePlay_State != STATE::GAME_RESULT) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // The path is written before the state, so it is already in place when the controller acts on
    // the move.
    const auto leave = [&](int path) {
        link.Stage_Mode_End_Path = path;
        controller->GamePlay_State = STATE::MAINMENU_MOVE_INIT;
    };
    if (Button_OJ_Name == GameplayNames::TouchToExit_Button) {
        // Until Skip_Check is set, a press only advances Touch_Ok_Time and does not leave the
        // panel.
        if (!Skip_Check) {
            Touch_Ok_Time = Touch_Ok_Skip_Time;
            return;
        }
        // Trial forces path 4; in the other modes this button keeps whatever path Link_Script
        // already holds.
        if (link.GamePlay_Mode == GAMEPLAY_MODE::TRIAL) {
            link.Stage_Mode_End_Path = 4;
        }
        controller->GamePlay_State = STATE::MAINMENU_MOVE_INIT;
    } else if (Button_OJ_Name == GameplayNames::Mainmenu) {
        leave(0);
    } else if (Button_OJ_Name == GameplayNames::Stageselect) {
        leave(1);
    } else if (Button_OJ_Name == GameplayNames::Nextstage) {
        leave(2);
    } else if (Button_OJ_Name == GameplayNames::Again) {
        leave(3);
    } else if (Button_OJ_Name == GameplayNames::AD_Reward_Button) {
        // Putting the overlays back also restarts the periodic check, which takes them off again
        // once an advertisement is available.
        if (link.Network_Connect_Check()) {
            Level_UP_Ad_Start();
        } else {
            // Without a network the buttons say so: the unavailable overlays cover them.
            Reward_Overlays_View(true);
        }
    }
}

// Switches only the object's visibility. The figures, buttons and overlays are reset by
// Result_UI_Init, so showing a new result needs that call as well.
void RESULT_Panel_Script::Panel_View(bool View_Check) {
    gameObject().SetActive(View_Check);
}

void RESULT_Panel_Script::Panel_View_SetAsLastSibling() {
    transform().SetAsLastSibling();
}
