// The game controller's grenades: the hand grenade and its throw, and the grenade earned by
// watching a rewarded advertisement.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/ItemSlot.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "engine/core/Coroutine.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "sound/SoundIndex.h"

namespace {

constexpr QUEST_INDEX kGrenadeQuest = QUEST_INDEX::R_110011;

}  // namespace

// ---- Hand grenade ----

void GAMEPLAY_Script::Grenade_Button_Event() {
    Link_Script& link = Link_Script::i();
    if (GamePlay_State != GAMEPLAY_STATE::GAME_PLAY || Grenade_Ani_Check || Item_Grenade_Count <= 0 ||
        link.GamePlay_Mode == GAMEPLAY_MODE::TRIAL) {
        return;
    }
    link.User_Item_Count[ItemSlot::Grenade] -= 1;
    Item_Grenade_Count -= 1;
    link.Player_Data_Save();
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Item_Count_View(Item_Grenade_Count);
    }
    // Set before the sequence's first resume, so a second press in this frame cannot throw twice.
    Grenade_Ani_Check = true;
    StartCoroutine(Grenade_Shot_IEnumerator());
}

engine::Coroutine GAMEPLAY_Script::Grenade_Shot_IEnumerator() {
    Grenade_Ani_Check = true;
    Shooting_State = SHOOTING_STATE::IDLE;
    if (WEAPON_Script* weapon = Player_Weapon()) {
        weapon->Zoom_State = WEAPON_Script::ZOOM_STATE::ZOOM_OUT;
        // The unfinished reload is dropped whole; one that was asked for and not yet started
        // must not start behind the throw either.
        weapon->Reload_Cancel();
        weapon->Reload_State = WEAPON_Script::RELOAD_STATE::IDLE;
        weapon->Weapon_View(false);
    }
    float throwTime = 0;
    auto grenade = Weapon_Script.find(Link_Script::Grenade_Index);
    if (grenade != Weapon_Script.end() && grenade->second) {
        grenade->second->Weapon_View(true);
        grenade->second->Animation_Play(WEAPON_Script::Ani_Grenade_Shot);
        throwTime = grenade->second->Animation_Length(WEAPON_Script::Ani_Grenade_Shot);
    }
    co_await engine::Wait(throwTime);

    if (WEAPON_Script* weapon = Player_Weapon()) {
        weapon->Weapon_View(true);
    }
    grenade = Weapon_Script.find(Link_Script::Grenade_Index);
    if (grenade != Weapon_Script.end() && grenade->second) {
        grenade->second->Weapon_View(false);
    }
    Grenade_Ani_Check = false;
    ::GAMECAMERA_Script* rig = GameCamera_Script.Get();
    if (rig != nullptr && rig->Grenade_Explosion_Pos) {
        Grenade_Explosion_Make(rig->Grenade_Explosion_Pos->transform().position());
    }
    Zombie_ALL_Damage(static_cast<float>(Grenade_Power));
    if (rig != nullptr) {
        rig->Camera_Shake_Time(1, 1);
    }
    Link_Script::i().Quest_Count_Check(kGrenadeQuest, 1, true);
}

// ---- Grenade for an advertisement ----

void GAMEPLAY_Script::Grenade_Ad_Button_Event() {
    // Without an advertisement layer there is no offer panel to answer, so the game does not
    // freeze for one; past the limit the offer is gone even if the button is still pressed.
    if (GamePlay_State != GAMEPLAY_STATE::GAME_PLAY || Grenade_Ani_Check ||
        Link_Script::i().GamePlay_Mode == GAMEPLAY_MODE::TRIAL || !CanShowGrenadeAd() || !Reward_Ad_Service) {
        return;
    }
    Stop_Looping_Sound();
    Zombie_Stop_All(true);
    if (WEAPON_Script* weapon = Player_Weapon()) {
        weapon->Animation_Pause();
    }
    GamePlay_State = GAMEPLAY_STATE::GAME_PAUSE;
    Reward_Ad_Service->Ad_Watch_Panel_View(AD_WATCH_TYPE::GRENADE);
}

void GAMEPLAY_Script::Grenade_Ad_Start() {
    // The advertisement layer reports nothing at all when it cannot show (no connection, nothing
    // loaded), which would leave the game frozen; such an offer ends like a declined one.
    if (!Reward_Ad_Service || !Link_Script::i().Network_Connect_Check() ||
        !Reward_Ad_Service->Reward_Request_IsLoad()) {
        Grenade_Ad_Resume();
        return;
    }
    engine::Ref<GAMEPLAY_Script> self(this);
    Reward_Ad_Service->Reward_Show([self](AD_CALL_BACK_STATE CallBack_State) {
        if (GAMEPLAY_Script* controller = self.Get()) {
            controller->Grenade_Ad_Receive_Delegate(CallBack_State);
        }
    });
}

void GAMEPLAY_Script::Grenade_Ad_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State) {
    Link_Script& link = Link_Script::i();
    switch (CallBack_State) {
        case AD_CALL_BACK_STATE::REWORD_OK:
            _grenadeAdRewarded = true;
            Interstitial_Show_Check = false;
            _grenadeAdCount += 1;
            Item_Grenade_Count += 1;
            link.User_Item_Count[ItemSlot::Grenade] += 1;
            link.Player_Data_Save();
            Effect_Sound(SoundIndex::Item_Pickup);
            if (CONTROL_Panel_Script* hud = Hud()) {
                hud->Item_Count_View(Item_Grenade_Count);
                if (hud->Grenade_Ad_TouchToStart_OJ) {
                    hud->Grenade_Ad_TouchToStart_OJ->SetActive(true);
                }
            }
            break;
        case AD_CALL_BACK_STATE::AD_FAIL:
            if (Reward_Ad_Service) {
                Reward_Ad_Service->AD_FAIL_Panel_View();
            }
            Grenade_Ad_Resume();
            break;
        case AD_CALL_BACK_STATE::AD_END:
            // After a reward the game waits for the touch-to-start marker.
            if (_grenadeAdRewarded) {
                _grenadeAdRewarded = false;
            } else {
                Grenade_Ad_Resume();
            }
            break;
    }
}

void GAMEPLAY_Script::Grenade_Ad_TouchToStart_Event() {
    if (CONTROL_Panel_Script* hud = Hud()) {
        if (hud->Grenade_Ad_TouchToStart_OJ) {
            hud->Grenade_Ad_TouchToStart_OJ->SetActive(false);
        }
    }
    Grenade_Ad_Resume();
}

void GAMEPLAY_Script::Grenade_Ad_Resume() {
    // Only the offer's pause is ended here: a late report must not restart a game that has moved
    // on (over, or leaving).
    if (GamePlay_State != GAMEPLAY_STATE::GAME_PAUSE) {
        return;
    }
    Zombie_Stop_All(false);
    if (WEAPON_Script* weapon = Player_Weapon()) {
        weapon->Animation_Resume();
    }
    GamePlay_State = GAMEPLAY_STATE::GAME_PLAY;
}
