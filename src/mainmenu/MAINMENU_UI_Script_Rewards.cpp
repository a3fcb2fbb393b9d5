// The main panel's level-up notice with its advertisement-tripled gold, the free-gold button, the
// retry timer of both advertisement buttons, and the quest and level-up package notices.
#include "mainmenu/MAINMENU_UI_Script.h"

#include "common/Link_Script.h"
#include "engine/core/Time.h"
#include "gameplay/HudElements.h"
#include "mainmenu/FreeGold_Reward.h"
#include "mainmenu/LEVELUP_PACKAGE_Script.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/MainMenu_Return.h"
#include "mainmenu/QUEST_UI_Script.h"
#include "services/AD_FAIL_Panel_Script.h"
#include "services/AD_Script.h"

using hud::Show;
using hud::Write;

namespace {

// An empty handle counts as not shown, and so does an object that is active itself but sits under
// an inactive parent, because activeInHierarchy takes the parents into account.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The ad wrapper's one slot gets a handler that holds the panel by handle: the panel (and its
// scene) may be gone by the time the ad reports.
void Show_Rewarded_Ad(MAINMENU_UI_Script& panel, void (MAINMENU_UI_Script::*handler)(AD_CALL_BACK_STATE)) {
    AD_Script& ads = AD_Script::i();
    // The assignment replaces whatever handler the slot held before. It comes ahead of Reward_Show
    // so that a result reported during that call already finds its receiver.
    ads.AD_Receive_Delegate = [held = engine::Ref<MAINMENU_UI_Script>(&panel),
                               handler](AD_CALL_BACK_STATE state) {
        if (MAINMENU_UI_Script* self = held.Get()) {
            (self->*handler)(state);
        }
    };
    ads.Reward_Show();
}

}  // namespace

// The gold is kept in Ad_Reward_Gold for the advertisement's handler to multiply later; nothing is
// added to the profile here. The button is shown again on each call, so a caller that wants it
// gone must hide it afterwards.
void MAINMENU_UI_Script::Player_LevelUp_Panel_View(int _Level, int _Gold) {
    Write(Player_LevelUp_Panel_Level_Text, std::to_string(_Level));
    Write(Player_LevelUp_Panel_Gold_Text, std::to_string(_Gold));
    Ad_Reward_Gold = _Gold;
    Show(Player_LevelUp_Panel_OJ, true);
    Show(AD_Reward_Button_OJ, true);
    LevelUp_Gold_Disable_Check();
}

bool MAINMENU_UI_Script::LevelUp_Gold_Disable_Check() {
    // The advertisement wrapper is asked only once the connection check has passed. The cover
    // shows the opposite of the returned value.
    const bool offered = Link_Script::i().Network_Connect_Check() && AD_Script::i().Reward_Request_IsLoad();
    Show(AD_Reward_Disable_OJ, !offered);
    return offered;
}

void MAINMENU_UI_Script::LevelUp_Ad_Start() {
    // The connection or the loaded advertisement may have gone since the cover was last drawn, so
    // the press checks again; a refusal leaves the cover showing.
    if (!LevelUp_Gold_Disable_Check()) {
        return;
    }
    Link_Script::i().Loading_Rotation_Panel_View();
    Show_Rewarded_Ad(*this, &MAINMENU_UI_Script::LevelUp_AD_Receive_Delegate);
}

void MAINMENU_UI_Script::LevelUp_AD_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State) {
    switch (CallBack_State) {
        case AD_CALL_BACK_STATE::REWORD_OK: {
            // One advertisement per notice: once it has paid, its button is gone.
            if (!Shown(AD_Reward_Button_OJ)) {
                return;
            }
            Link_Script& link = Link_Script::i();
            // With Ad_Reward_Gold at 100, the profile gains 200 here and the notice then shows
            // 300, the notice's own amount plus the bonus. Both products are taken before
            // Player_LevelUp_Panel_View overwrites the field with the total.
            const int total = Ad_Reward_Gold * 3;
            link.User_Gold_Plus(Ad_Reward_Gold * 2);
            link.Player_Data_Save();
            Player_LevelUp_Panel_View(link.User_Level, total);
            MainMenu_Return::Top_UI_Update();
            // This must follow Player_LevelUp_Panel_View, which has just shown the button again.
            // The hidden button is also what makes a second REWORD_OK return early and keeps
            // Ad_Button_Update from asking for more advertisements on its behalf.
            Show(AD_Reward_Button_OJ, false);
            Show(AD_Reward_Disable_OJ, false);
            break;
        }
        case AD_CALL_BACK_STATE::AD_FAIL:
            AD_FAIL_Panel_Script::AD_FAIL_Panel_Panel_View();
            break;
        case AD_CALL_BACK_STATE::AD_END:
            break;
    }
}

int MAINMENU_UI_Script::FreeGold_Daily_Used_Count() {
    return FreeGold_Reward::FreeGold_Daily_Used_Count();
}

void MAINMENU_UI_Script::FreeGold_Daily_Used_Increase() {
    FreeGold_Reward::FreeGold_Daily_Used_Increase();
}

// Refreshes the used count in the label and the cover together, and returns whether the gold can
// be taken now. The count is for display; Can_Take alone decides.
bool MAINMENU_UI_Script::FreeGold_Disable_Check() {
    const int count = FreeGold_Daily_Used_Count();
    if (engine::Text* text = FreeGold_Text.Get()) {
        std::string line = Link_Script::i().Text_Data(FreeGold_Text_Index);
        // Only the first "{0}" is replaced, and a text without one is shown as it stands.
        if (const auto at = line.find("{0}"); at != std::string::npos) {
            line.replace(at, 3, std::to_string(count));
        }
        text->text = line;
    }
    const bool open = FreeGold_Reward::Can_Take();
    Show(FreeGold_disable_OJ, !open);
    return open;
}

void MAINMENU_UI_Script::FreeGold_Button_Ad_Start() {
    if (AD_Script::i().Reward_Request_IsLoad()) {
        Show_Rewarded_Ad(*this, &MAINMENU_UI_Script::AD_Receive_Delegate);
    }
}

void MAINMENU_UI_Script::AD_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State) {
    switch (CallBack_State) {
        case AD_CALL_BACK_STATE::REWORD_OK: {
            const bool unlock_check = FreeGold_Reward::Pay();
            Show(Reward_Panel_OJ, true);
            MainMenu_Return::Top_UI_Update();
            // Pay's answer decides whether the whole menu re-enters; otherwise the top bar and the
            // button's own state are all that is refreshed.
            if (unlock_check) {
                MainMenu_Return::Main_Menu_Init();
            }
            FreeGold_Disable_Check();
            break;
        }
        case AD_CALL_BACK_STATE::AD_FAIL:
            AD_FAIL_Panel_Script::AD_FAIL_Panel_Panel_View();
            break;
        case AD_CALL_BACK_STATE::AD_END:
            break;
    }
}

void MAINMENU_UI_Script::Ad_Button_Update() {
    // One timer for both covers; each shown cover counts it down in the same frame.
    const auto retry = [this](auto check) {
        // With 1 second left and frames of 0.02 seconds, one shown cover reaches zero after about
        // 50 frames. The timer is then set back, a new advertisement is requested and the cover is
        // drawn again from the current state.
        Ad_Button_Update_Time -= engine::Time::deltaTime();
        if (Ad_Button_Update_Time <= 0) {
            Ad_Button_Update_Time = Ad_Button_Retry_Time;
            AD_Script::i().Reward_Request_Loading();
            (this->*check)();
        }
    };
    if (Shown(FreeGold_disable_OJ)) {
        retry(&MAINMENU_UI_Script::FreeGold_Disable_Check);
    }
    if (Shown(AD_Reward_Button_OJ) && Shown(AD_Reward_Disable_OJ)) {
        retry(&MAINMENU_UI_Script::LevelUp_Gold_Disable_Check);
    }
}

void MAINMENU_UI_Script::Get_Reward_Checking() {
    Show(Quest_New_Icon, QUEST_UI_Script::Reward_Waiting());
}

void MAINMENU_UI_Script::LevelUp_Package_Icon_Check() {
    Show(LevelUp_Package_NewIcon_OJ, LEVELUP_PACKAGE_Script::Reward_Waiting());
}

void MAINMENU_UI_Script::FreeGold_Button_Init() {
    FreeGold_Disable_Check();
}

// Returns true when the name belongs to this group, even if the press had no effect, and false so
// that the caller can look for the button elsewhere.
bool MAINMENU_UI_Script::Reward_Button_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "LevelUp_TouchToExit_Button") {
        Show(Player_LevelUp_Panel_OJ, false);
        MainMenu_Return::Main_Menu_Init();
    } else if (Button_OJ_Name == "LevelUP_AD_Reward_Button") {
        LevelUp_Ad_Start();
    } else if (Button_OJ_Name == MainMenuNames::FreeGold_Button) {
        if (FreeGold_Disable_Check()) {
            FreeGold_Button_Ad_Start();
        }
    } else if (Button_OJ_Name == MainMenuNames::Reward_Panel_OK_Button) {
        Show(Reward_Panel_OJ, false);
    } else {
        return false;
    }
    return true;
}
