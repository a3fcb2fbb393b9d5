// The game controller's state machine: start, ready, play, pause, game over, result and leaving.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/ALLDATA.h"
#include "common/GameServices.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "common/SceneNames.h"
#include "common/Tutorial_Panel_Base.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/WEAPON_Script.h"
#include "sound/SoundManager.h"

namespace {

// The in-game tutorial pages (TUTORIAL_INDEX values, which are also their flag numbers).
constexpr int kAimPage = 2;
constexpr int kFirePage = 3;
constexpr int kNotePage = 4;
// The main menu's gear page, the first page after stage 1.
constexpr int kGearPage = 6;

}  // namespace

GAMEPLAY_Script::GAMEPLAY_Script() = default;

void GAMEPLAY_Script::Awake() {
    Device_Kind = "Device";
    // A game scene started directly (tests, --scene) still gets its manager this way.
    Link_Script::i().Link_Script_Start();
    if (engine::GameObject* rig = engine::GameObject::Find(GameplayNames::Camera_SET)) {
        GameCamera_Script = rig->GetComponent<::GAMECAMERA_Script>();
    }
    GamePlay_State = GAMEPLAY_STATE::IDLE;
}

void GAMEPLAY_Script::Update() {
    GamePlay_Operation();
}

float GAMEPLAY_Script::Frame_Time() {
    return engine::Time::deltaTime();
}

void GAMEPLAY_Script::GamePlay_Operation() {
    switch (GamePlay_State) {
        case GAMEPLAY_STATE::IDLE:
            GamePlay_State = GAMEPLAY_STATE::GAME_READY_INIT;
            break;
        case GAMEPLAY_STATE::GAME_READY_INIT:
            GameReady_Init();
            GamePlay_State = GAMEPLAY_STATE::GAME_READY;
            break;
        case GAMEPLAY_STATE::GAME_READY:
            GamePlay_Init();
            if (GamePlay_State == GAMEPLAY_STATE::GAME_READY) {
                GamePlay_State = GAMEPLAY_STATE::GAME_PLAY;
            }
            break;
        case GAMEPLAY_STATE::GAME_PLAY:
            if (Result_Pending_Check) {
                Result_Pending_Check = false;
                Enter_Result(true);
                break;
            }
            // Aiming, targeting, firing and spread recovery come first.
            Weapon_Handling_Operation();
            Make_Enemy_Operation();
            Bonus_Time_Operation();
            Tutorial_Operation();
            break;
        case GAMEPLAY_STATE::GAME_PAUSE_INIT:
            Pause_Init_Operation();
            break;
        case GAMEPLAY_STATE::GAME_OVER_INIT:
            Game_Over_Init_Operation();
            break;
        case GAMEPLAY_STATE::GAME_RESULT_INIT:
            Result_Countdown_Operation();
            break;
        case GAMEPLAY_STATE::MAINMENU_MOVE_INIT:
            GamePlay_State = Interstitial_Show_Check ? GAMEPLAY_STATE::AD_INIT : GAMEPLAY_STATE::AD_VIEW_END;
            break;
        case GAMEPLAY_STATE::AD_INIT:
            AD_Init_Operation();
            break;
        case GAMEPLAY_STATE::AD_VIEW_END:
            AD_View_End_Operation();
            break;
        case GAMEPLAY_STATE::GAME_PAUSE:
        case GAMEPLAY_STATE::GAME_OVER:
        case GAMEPLAY_STATE::GAME_RESULT:
        case GAMEPLAY_STATE::AD_VIEW:
        case GAMEPLAY_STATE::MAINMENU_MOVE:
            break;
    }
}

CONTROL_Panel_Script* GAMEPLAY_Script::Hud() {
    if (!Control_Panel_Script) {
        if (engine::GameObject* panel = engine::GameObject::Find(GameplayNames::Control_Panel)) {
            Control_Panel_Script = panel->GetComponent<::CONTROL_Panel_Script>();
        }
    }
    return Control_Panel_Script.Get();
}

void GAMEPLAY_Script::Stop_Looping_Sound() {
    const GameServices& services = Link_Script::i().Services();
    if (services.stopLoopingAudio) {
        services.stopLoopingAudio();
    }
}

void GAMEPLAY_Script::Effect_Sound(int Sound_Index) {
    SoundManager& sounds = SoundManager::i();
    sounds.Sound_One_Play(sounds.Audio_Source_Effect.Get(), Sound_Index);
}

void GAMEPLAY_Script::Save_Missions() {
    Link_Script& link = Link_Script::i();
    link.Mission_Daily_Data_Save();
    link.Mission_Repeat_Data_Save();
    link.Mission_Achievement_Data_Save();
}

// ---- Pause ----

void GAMEPLAY_Script::Exit_Button_Event() {
    if (GamePlay_State == GAMEPLAY_STATE::GAME_PLAY) {
        GamePlay_State = GAMEPLAY_STATE::GAME_PAUSE_INIT;
    }
}

void GAMEPLAY_Script::OnApplicationPause(bool paused) {
    if (!paused) {
        return;
    }
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Button_Down_Event("Exit_Button");
    } else {
        Exit_Button_Event();
    }
}

void GAMEPLAY_Script::Pause_Init_Operation() {
    Stop_Looping_Sound();
    Zombie_Stop_All(true);
    if (WEAPON_Script* weapon = Player_Weapon()) {
        weapon->Animation_Pause();
    }
    Game_Option_UI_View(true);
    GamePlay_State = GAMEPLAY_STATE::GAME_PAUSE;
}

void GAMEPLAY_Script::PlayBack_Button_Event() {
    if (GamePlay_State != GAMEPLAY_STATE::GAME_PAUSE) {
        return;
    }
    Zombie_Stop_All(false);
    if (WEAPON_Script* weapon = Player_Weapon()) {
        weapon->Animation_Resume();
    }
    GamePlay_State = GAMEPLAY_STATE::GAME_PLAY;
}

void GAMEPLAY_Script::MainMenu_Move_Button_Event() {
    if (GamePlay_State != GAMEPLAY_STATE::GAME_PAUSE) {
        return;
    }
    Weapon_Bullet_Save();
    GamePlay_State = GAMEPLAY_STATE::MAINMENU_MOVE_INIT;
}

// ---- Game over and result ----

void GAMEPLAY_Script::Game_Over_Init_Operation() {
    Stop_Looping_Sound();
    Zombie_Stop_All(true);
    Weapon_Bullet_Save();
    if (Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL) {
        Result_Wave = Wave_NOW;
        Result_Score = static_cast<int>(Game_Score);
    }
    Save_Missions();
    GameOver_UI_View(true);
    GamePlay_State = GAMEPLAY_STATE::GAME_OVER;
}

void GAMEPLAY_Script::Enter_Result(bool Slow_Motion) {
    // Only a game in play is settled: a kill that lands during the countdown or after the result
    // (a rocket still in flight) must not start a second settlement. A clear while play is held
    // waits for play to resume: the waves have already counted past their last, so nothing else
    // would ever end the stage.
    if (GamePlay_State != GAMEPLAY_STATE::GAME_PLAY) {
        switch (GamePlay_State) {
            case GAMEPLAY_STATE::GAME_PAUSE_INIT:
            case GAMEPLAY_STATE::GAME_PAUSE:
            case GAMEPLAY_STATE::GAME_OVER_INIT:
            case GAMEPLAY_STATE::GAME_OVER:
                Result_Pending_Check = true;
                break;
            default:
                break;
        }
        return;
    }
    if (Slow_Motion) {
        Result_View_Time = Result_Countdown_Time;
        engine::Time::SetTimeScale(Result_Slow_Motion_Scale);
    }
    GamePlay_State = GAMEPLAY_STATE::GAME_RESULT_INIT;
}

void GAMEPLAY_Script::Result_Countdown_Operation() {
    Link_Script& link = Link_Script::i();
    Stop_Looping_Sound();
    Result_View_Time -= Frame_Time();
    if (Result_View_Time <= Result_Slow_Motion_End) {
        engine::Time::SetTimeScale(1);
        if (CONTROL_Panel_Script* hud = Hud()) {
            hud->Aim_OJ_Active(false);
            const engine::Ref<engine::GameObject>& banner =
                link.GamePlay_Mode == GAMEPLAY_MODE::BONUS ? hud->Timeup_UI_OJ : hud->Clear_UI_OJ;
            if (banner) {
                banner->SetActive(true);
            }
        }
    }
    if (Result_View_Time > 0) {
        return;
    }
    Result_View_Time = 0;
    Result_Settlement();
    Zombie_Stop_All(true);
    Weapon_Bullet_Save();
    link.Player_Data_Save();
    if (Result_Max_Head_Shot_Count > 19) {
        link.Quest_Count_Check(QUEST_INDEX::A_120000, 1, true);
        if (Result_Max_Head_Shot_Count > 49) {
            link.Quest_Count_Check(QUEST_INDEX::A_120001, 1, true);
        }
    }
    Save_Missions();
    Result_UI_View(true);
    GamePlay_State = GAMEPLAY_STATE::GAME_RESULT;
}

// ---- Leaving the scene ----

void GAMEPLAY_Script::AD_Init_Operation() {
    if (!Reward_Ad_Service || !Reward_Ad_Service->Interstitial_Request_IsLoad()) {
        GamePlay_State = GAMEPLAY_STATE::AD_VIEW_END;
        return;
    }
    // AD_VIEW first: a layer may answer from inside the show call.
    GamePlay_State = GAMEPLAY_STATE::AD_VIEW;
    engine::Ref<GAMEPLAY_Script> self(this);
    Reward_Ad_Service->Interstitial_Show([self](AD_CALL_BACK_STATE CallBack_State) {
        if (GAMEPLAY_Script* controller = self.Get()) {
            controller->AD_Receive_Delegate(static_cast<int>(CallBack_State));
        }
    });
}

void GAMEPLAY_Script::AD_Receive_Delegate(int CallBack_State) {
    if (GamePlay_State == GAMEPLAY_STATE::AD_VIEW) {
        GamePlay_State = GAMEPLAY_STATE::AD_VIEW_END;
    }
}

void GAMEPLAY_Script::AD_View_End_Operation() {
    Link_Script& link = Link_Script::i();
    link.Loading_Panel_View(1);
    // Until the tutorial has shown its gear page, a game hands back to the plain main menu, where
    // the tutorial goes on, whatever the result screen asked for: the next stage and a replay of
    // this one wait until the tutorial is past.
    const bool nextOrAgain = link.Stage_Mode_End_Path == 2 || link.Stage_Mode_End_Path == 3;
    if (nextOrAgain && link.Tutorial_Check[kGearPage] == 0) {
        link.Stage_Mode_End_Path = 0;
    }
    switch (link.Stage_Mode_End_Path) {
        case 2:
            link.Stage_Mode_End_Path = 0;
            link.Select_Stage_Index += 1;
            link.Select_Area_Index = (link.Select_Stage_Index - 1) / Stages_Per_Area + 1;
            link.Scene_Move(Stage_Scene_Name(link.Select_Stage_Index));
            break;
        case 3:
            link.Stage_Mode_End_Path = 0;
            link.Scene_Move(Stage_Scene_Name(link.Select_Stage_Index));
            break;
        default:
            // The path stays for the main menu, which opens where it says.
            link.Scene_Move(std::string(SceneNames::MainMenu));
            break;
    }
    GamePlay_State = GAMEPLAY_STATE::MAINMENU_MOVE;
}

int GAMEPLAY_Script::Stage_Data_Key(int Stage_Index) {
    const int loop = Link_Script::Data_Loop_Area;
    return ((Stage_Index - 1) % loop + loop) % loop + 1;
}

std::string GAMEPLAY_Script::Stage_Scene_Name(int Stage_Index) {
    auto record = ALLDATA::RESPAWN_DATA.find(Stage_Data_Key(Stage_Index));
    if (record == ALLDATA::RESPAWN_DATA.end()) {
        // A stage without data has no map to load; the main menu is the one safe place to go.
        engine::Log::Error("stage " + std::to_string(Stage_Index) + " has no respawn record");
        return std::string(SceneNames::MainMenu);
    }
    return SceneNames::Stage_Prefix + std::to_string(record->second.Map_Index);
}

// ---- In-game tutorial ----

void GAMEPLAY_Script::Tutorial_Operation() {
    Tutorial_Panel_Base* panel = Link_Script::i().Tutorial_UI_Script.Get();
    if (panel == nullptr) {
        return;
    }
    // Each in-game page stays up for this long: the aim and fire pages then give way to the next,
    // the note keeps its OK button hidden until then so that it is read before the waves start.
    constexpr float kPageTime = 3;
    const int page = panel->Shown_Page();
    if (page == kAimPage) {
        Tutorial_Time += Frame_Time();
        if (Tutorial_Time >= kPageTime) {
            Tutorial_Time = 0;
            Link_Script::i().Tutorial_Checking(kFirePage);
        }
    } else if (page == kFirePage) {
        Tutorial_Time += Frame_Time();
        if (Tutorial_Time >= kPageTime) {
            Tutorial_Time = 0;
            Shot_Button_Down_Check = false;
            Link_Script::i().Tutorial_Checking(kNotePage);
        }
    } else if (page == kNotePage) {
        Tutorial_Time += Frame_Time();
        if (Tutorial_Time >= kPageTime) {
            Tutorial_Time = kPageTime;
            panel->Panel_OJ_5_OK_Button_View();
        }
    }
}

void GAMEPLAY_Script::Tutorial_InGame_End_Init() {
    Link_Script& link = Link_Script::i();
    const auto record = ALLDATA::WEAPON_DATA.find(Player_Gun_Index);
    WEAPON_Script* weapon = Player_Weapon();
    if (weapon != nullptr && record != ALLDATA::WEAPON_DATA.end()) {
        weapon->Totoal_Bullet = record->second.Totoal_Bullet - weapon->Magazine_MAX;
        weapon->Magazine_NOW = weapon->Magazine_MAX;
    }
    for (int step = 0; step <= 4; ++step) {
        link.Tutorial_Check[step] = 1;
    }
    link.Player_Data_Save();
    GamePlay_State = GAMEPLAY_STATE::GAME_READY;
}
