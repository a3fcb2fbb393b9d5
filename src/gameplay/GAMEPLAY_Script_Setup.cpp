// The game controller's set-up: the ready step, the game's start values, gear and the panels.
#include "gameplay/GAMEPLAY_Script.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "common/INVENTORY_Script.h"
#include "common/ItemSlot.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "common/TemplateFolders.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEOVER_Panel_Script.h"
#include "gameplay/GAME_OPTION_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/RESULT_Panel_Script.h"
#include "gameplay/WEAPON_Script.h"

#include <algorithm>
#include <string>

namespace {

// Makes the panel template under "Canvas" when it is content of this build; null otherwise.
engine::GameObject* Make_Panel(std::string_view folder, std::string_view name) {
    // The template is looked up first, so Prefab_Load is never asked for a panel this build does
    // not hold.
    if (!engine::Resources::HasTemplate(std::string(folder) + std::string(name))) {
        return nullptr;
    }
    engine::Transform* made = Link_Script::i().Prefab_Load(folder, name);
    return made != nullptr ? &made->gameObject() : nullptr;
}

// A panel being shown also moves to the end of its siblings; hiding it leaves the order as it is.
void Show_In_Front(engine::GameObject& panel, bool View_Check) {
    panel.SetActive(View_Check);
    if (View_Check) {
        panel.transform().SetAsLastSibling();
    }
}

}  // namespace

// The ready step before GamePlay_Init: it finds the camera rig, takes the screen size and decides
// about the interstitial.
void GAMEPLAY_Script::GameReady_Init() {
    Link_Script& link = Link_Script::i();
    // A rig made after the controller in the same scene is found here.
    if (!GameCamera_Script) {
        if (engine::GameObject* rig = engine::GameObject::Find(GameplayNames::Camera_SET)) {
            GameCamera_Script = rig->GetComponent<::GAMECAMERA_Script>();
        }
    }
    Screen_Width = engine::Screen::width();
    Screen_Width_Half = Screen_Width / 2;
    // Only ever turns the flag on; a revive by advertisement turns it off. With Serive_ON set and
    // outside a trial, stage 5 of area 1 must have been cleared, since a stored result of 1 or
    // more means a clear.
    if (!link.Serive_ON || link.GamePlay_Mode == GAMEPLAY_MODE::TRIAL || link.Area_Data_Load(1, 5) >= 1) {
        Interstitial_Show_Check = true;
    }
    // Nothing is asked to load: the advertisement layer keeps an interstitial and a rewarded
    // advertisement loaded by itself.
}

// Returns the gear's bonus as a fraction. Index counts from 0 while the table's keys count from 1,
// hence the + 1. A Gear_Grow of 5 at level 4 gives 5 × 4 × 0.01 = 0.2. An index out of range or a
// missing row gives 0, which leaves the base value unchanged.
float GAMEPLAY_Script::Gear_Effect(int Index) const {
    const Link_Script& link = Link_Script::i();
    if (Index < 0 || Index >= static_cast<int>(link.User_Gear_Level.size())) {
        return 0;
    }
    auto gear = ALLDATA::GEAR_DATA.find(Index + 1);
    if (gear == ALLDATA::GEAR_DATA.end()) {
        return 0;
    }
    return static_cast<float>(gear->second.Gear_Grow * link.User_Gear_Level[Index] * 0.01);
}

// Sets every start value, then builds the mode's first wave, boss or timer. The order matters:
// weapons are registered before one is picked and shown, and the mode comes last because the
// tutorial leaves before it. This runs a second time after the tutorial, so per-game values are
// reset here and not assumed to be fresh.
void GAMEPLAY_Script::GamePlay_Init() {
    Link_Script& link = Link_Script::i();

    Touch_State = false;
    // -1 stands for no finger tracked.
    Touch_fingerId = -1;
    GameCamera_Rotation_First_Check = false;
    GameCamera_Before_Point_X = GameCamera_Before_Point_Y = 0;
    GameCamera_Now_Rotation_X = GameCamera_Now_Rotation_Y = 0;
    GameCamera_Angle_MAX_X = GameCamera_Angle_MAX_Y = 0;
    // A finger already resting on the aim side when play starts is taken over, so the player need
    // not lift it first. The first match wins; further fingers are ignored.
    for (const engine::Touch& touch : engine::Input::touches()) {
        // A cancelled touch is over as much as an ended one.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            continue;
        }
        if (Aim_Touch_Side(touch.position.x)) {
            Touch_State = true;
            Touch_fingerId = touch.fingerId;
            break;
        }
    }

    Control_Panel_View(true);

    Register_Weapons();

    // The game starts with no more than Item_Use_MAX of each item, however many the player owns.
    // The owned stock is not reduced here.
    Item_Grenade_Count = std::min(link.User_Item_Count[ItemSlot::Grenade], Item_Use_MAX);
    Item_Shield_Count = std::min(link.User_Item_Count[ItemSlot::Shield], Item_Use_MAX);
    Item_EXP_UP_Check = false;
    // The experience item is spent at the start, in stage mode only. The flag it leaves is what
    // doubles the experience in Stage_Result_Settlement.
    if (link.GamePlay_Mode == GAMEPLAY_MODE::STAGE && link.User_Item_Count[ItemSlot::EXP_Up] > 0) {
        link.User_Item_Count[ItemSlot::EXP_Up] -= 1;
        Item_EXP_UP_Check = true;
        link.Quest_Count_Check(QUEST_INDEX::R_110014, 1, true);
    }

    // Saved right after the item is taken off, so leaving the game midway does not give it back.
    link.Player_Data_Save();
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Item_Count_View(Item_Grenade_Count);
        if (hud->Grenade_Ad_TouchToStart_OJ) {
            hud->Grenade_Ad_TouchToStart_OJ->SetActive(false);
        }
        hud->Quick_Reload_Count_View(link.User_Item_Count[ItemSlot::Quick_Reload]);
        hud->Shield_Count_View(Item_Shield_Count);
    }

    // Player_Weapon_Init reads Player_Gun_Index to decide which weapon to show, so the choice has
    // to be made first.
    Select_Weapon_In_Hand();
    Player_Weapon_Init();
    Place_Barrels();

    // Health starts from 100: a gear effect of 0.2 makes it 120. Both fields get the same value,
    // so the player begins at full health.
    Player_HP = Player_HP_MAX = 100 + 100 * Gear_Effect(2);
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Player_HP_Init(Player_HP, Player_HP_MAX);
    }
    // Only the bonus is cut to a whole number: an effect of 0.25 gives 37.5, cut to 37, so the
    // power is 187.
    Grenade_Power = static_cast<int>(150 * Gear_Effect(1)) + 150;

    Grenade_Ani_Check = false;
    _grenadeAdRewarded = false;
    _grenadeAdCount = 0;
    Zombie_ID_Count = 0;
    Head_Shot_Combo_Count = 0;
    // Without a ground object Ground_YPos keeps the value it had.
    if (engine::GameObject* ground = engine::GameObject::Find(GameplayNames::Ground_Pos_OJ)) {
        Ground_YPos = ground->transform().position().y;
    }
    Make_Enemy_Start_Check = false;
    // GameOver_Continue_Price reads this count, so every game starts again at the first price.
    Continue_Count = 0;
    Berserk_Mode_Already_Count = 0;
    Result_Kill_Count = Result_Head_Shot_Count = Result_Max_Head_Shot_Count = 0;
    Result_Score = Result_Exp = Result_Reward_Coin = Result_Rank = 0;
    Bonus_Time = 0;
    Bonus_Coin = 0;
    Sky_Respawn_Time = 0;
    Boss_Mode_Check = false;

    // While tutorial 2 is not done, set-up stops here: no wave, boss or bonus timer is prepared
    // until set-up runs again.
    if (link.Tutorial_Check[2] == 0) {
        Tutorial_Time = 0;
        link.Tutorial_Checking(2);
        return;
    }

    switch (link.GamePlay_Mode) {
        case GAMEPLAY_MODE::STAGE:
            Game_Score = 0;
            Game_Rank = 0;
            Game_Rank_Point = 0;
            Game_Rank_Section = 100;
            // Every stage that is a multiple of Stages_Per_Area is a boss stage, the same stage
            // whose clear opens the next area at settlement. It has no Wave_Setup and stays at
            // wave 1.
            if (link.Select_Stage_Index % Stages_Per_Area == 0) {
                Boss_Mode_Check = true;
                if (CONTROL_Panel_Script* hud = Hud()) {
                    hud->Boss_Panel_Init();
                }
                Wave_NOW = 1;
                if (!Make_Boss()) {
                    // Only the boss's death ends a boss stage, so without it the stage could never
                    // end. Like a wave zombie that cannot be made, the boss is counted out: the
                    // stage settles as cleared on its first frame of play.
                    engine::Log::Error("the boss could not be made; the stage ends as cleared");
                    Result_Pending_Check = true;
                }
            } else {
                Wave_Setup();
            }
            break;
        case GAMEPLAY_MODE::SURVIVAL:
            Wave_NOW = 1;
            Survival_Wave_Zombie_Init(1);
            // Three zombies of the first wave are made at once, so they are taken off the number
            // still to be made.
            Wave_Zombie_Remain_Make -= 3;
            for (int i = 0; i < 3; ++i) {
                Make_Wave_Zombie();
            }
            break;
        case GAMEPLAY_MODE::BONUS:
            Bonus_Time = Bonus_Mode_Time;
            Bonus_Coin = 0;
            break;
        case GAMEPLAY_MODE::TRIAL:
            // A trial is played on stage 1 whatever stage was selected before; the selection
            // itself is overwritten. Stage 1 gives 2 waves and a zombie figure of 10.
            link.Select_Stage_Index = 1;
            Wave_Setup();
            break;
    }
}

// Reads the selected stage, so a trial has to set it before the call. The two maximums are filled
// in before the first wave is set up.
void GAMEPLAY_Script::Wave_Setup() {
    const int stage = Link_Script::i().Select_Stage_Index;
    Wave_MAX = Stage_Wave_MAX(stage);
    Wave_Zombie_MAX = Stage_Wave_Zombie_MAX(stage);
    Wave_Zombie_Init(1);
}

// Two waves, plus one for each 50 stages, with the fraction cut off: stage 49 gives 2.98, so 2,
// and stage 60 gives 3.2, so 3.
int GAMEPLAY_Script::Stage_Wave_MAX(int Stage_Index) {
    return static_cast<int>(static_cast<float>(Stage_Index) * 0.02f + 2.0f);
}

// Ten, plus one for each five stages: stage 7 gives 11.4, cut to 11.
int GAMEPLAY_Script::Stage_Wave_Zombie_MAX(int Stage_Index) {
    return static_cast<int>(static_cast<float>(Stage_Index) * 0.2f + 10.0f);
}

int GAMEPLAY_Script::Trial_Fallback_Weapon() {
    // The weapon panel's first gun the player does not own yet (a trial is a try before buying),
    // else its first gun; never the grenade or a bonus-mode weapon.
    std::vector<int> guns;
    for (int key : ALLDATA::Row_Order(ALLDATA::WEAPON_DATA)) {
        if (key != Link_Script::Grenade_Index && key != Link_Script::RPG_Index &&
            key != Link_Script::Bonus_Weapon_Index) {
            guns.push_back(key);
        }
    }
    // A stable sort keeps guns with the same List_Order in the table's row order, so the pick is
    // the same each time.
    std::stable_sort(guns.begin(), guns.end(), [](int a, int b) {
        return ALLDATA::WEAPON_DATA.at(a).List_Order < ALLDATA::WEAPON_DATA.at(b).List_Order;
    });
    // The first gun is the answer when the player owns them all; 0 means the table holds no gun at
    // all.
    int chosen = guns.empty() ? 0 : guns.front();
    for (int key : guns) {
        const INVENTORY_Script::WEAPON_CARD_CLASS* card = INVENTORY_Script::W.find(key);
        // A gun without a card counts as not owned. The UPGRADE state marks an owned one, and the
        // search passes over it.
        if (card == nullptr || card->Lock_State != static_cast<int>(LOCK_STATE::UPGRADE)) {
            chosen = key;
            break;
        }
    }
    const Link_Script& link = Link_Script::i();
    const auto record = ALLDATA::WEAPON_DATA.find(chosen);
    engine::Log::Info(
        "trial: no trial weapon is chosen (trial index " + std::to_string(link.Weapon_Trial_Index) +
        "); trying " + std::to_string(chosen) +
        (record != ALLDATA::WEAPON_DATA.end() ? " " + record->second.Weapon_Name : std::string()));
    return chosen;
}

// Sets only the index. The weapon itself is shown by Player_Weapon_Init, and a change of index has
// no visible effect until then.
void GAMEPLAY_Script::Select_Weapon_In_Hand() {
    const Link_Script& link = Link_Script::i();
    switch (link.GamePlay_Mode) {
        case GAMEPLAY_MODE::TRIAL:
            Player_Gun_Index =
                link.Weapon_Shop_Trial_Index > 0 ? link.Weapon_Shop_Trial_Index : link.Weapon_Trial_Index;
            // Neither trial index is sure to name a weapon in the table, so an unknown one, 0
            // included, is replaced by the fallback.
            if (!ALLDATA::WEAPON_DATA.contains(Player_Gun_Index)) {
                Player_Gun_Index = Trial_Fallback_Weapon();
            }
            break;
        case GAMEPLAY_MODE::BONUS:
            Player_Gun_Index =
                link.Bonus_Mode_Odd_Count == 0 ? Link_Script::RPG_Index : Link_Script::Bonus_Weapon_Index;
            break;
        case GAMEPLAY_MODE::STAGE:
        case GAMEPLAY_MODE::SURVIVAL:
            // The gun in slot 1 is the one in hand at the start.
            Player_Gun_Index = link.User_Weapon_Slot_1_Index;
            break;
    }
}

void GAMEPLAY_Script::Place_Barrels() {
    // All barrels are hidden first, so at most one shows, even when set-up runs a second time.
    for (const engine::Ref<engine::GameObject>& barrel : Barrel_OJ) {
        if (barrel) {
            barrel->SetActive(false);
        }
    }
    // The upper bound is not drawn, so 20 of the 100 values, 0 to 19, let a barrel appear: one
    // game in five.
    if (engine::Random::Range(0, 100) >= 20 || Barrel_OJ.empty()) {
        return;
    }
    // Only the first four entries can be chosen, or fewer if the list is shorter. The limit also
    // keeps the drawn index inside the list.
    const int choices = std::min(4, static_cast<int>(Barrel_OJ.size()));
    const engine::Ref<engine::GameObject>& chosen = Barrel_OJ[engine::Random::Range(0, choices)];
    if (chosen) {
        chosen->SetActive(true);
    }
}

// Each object of Weapon_OJ takes the first record of the weapon table (in row order) whose key is
// its name and that is not registered yet. Set-up runs again after the in-game tutorial; weapons
// registered the first time keep their bullets and state.
void GAMEPLAY_Script::Stage_Bullet_Floor(WEAPON_Script& weapon) {
    const Link_Script& link = Link_Script::i();
    // Applies only to the two carried guns, only in stage mode, and only when the reserve is below
    // one magazine.
    const bool slot = weapon.Weapon_Index == link.User_Weapon_Slot_1_Index ||
                      weapon.Weapon_Index == link.User_Weapon_Slot_2_Index;
    if (link.GamePlay_Mode != GAMEPLAY_MODE::STAGE || !slot || weapon.Totoal_Bullet >= weapon.Magazine_MAX) {
        return;
    }
    const auto record = ALLDATA::WEAPON_DATA.find(weapon.Weapon_Index);
    // A player who can pay for bullets gets none for free. With a magazine of 30, a reserve of 12
    // and a price of 100, 40 coins raise the reserve to 30, while 100 coins leave it at 12.
    if (record == ALLDATA::WEAPON_DATA.end() || link.User_Coin >= record->second.Bullet_Coin) {
        return;
    }
    // Reserves carry over and are bought with coins; a player who has neither could not play at
    // all, so a carried gun starts such a stage with one magazine.
    engine::Log::Info("stage start: " + weapon.Weapon_Name + " has " + std::to_string(weapon.Totoal_Bullet) +
                      " bullets and the coins buy none; it gets one magazine (" +
                      std::to_string(weapon.Magazine_MAX) + ")");
    weapon.Totoal_Bullet = weapon.Magazine_MAX;
}

// Fills Weapon_Script, which the rest of set-up and Weapon_Bullet_Save look weapons up in. The
// record is copied first, then level and reserve are laid over it, then the weapon starts itself.
void GAMEPLAY_Script::Register_Weapons() {
    const Link_Script& link = Link_Script::i();
    const std::vector<int> rows = ALLDATA::Row_Order(ALLDATA::WEAPON_DATA);
    for (const engine::Ref<engine::GameObject>& object : Weapon_OJ) {
        if (!object) {
            continue;
        }
        for (int key : rows) {
            // A key already registered is passed over, so a second object with the same name is
            // left out and a second run changes nothing.
            if (std::to_string(key) != object->name() || Weapon_Script.contains(key)) {
                continue;
            }
            WEAPON_Script* weapon = object->GetComponent<WEAPON_Script>();
            // An object without the weapon component is not registered, but the loop goes on with
            // the next object.
            if (weapon == nullptr) {
                break;
            }
            weapon->Weapon_Data_Copy(ALLDATA::WEAPON_DATA.at(key));
            // The magazine starts empty and all bullets sit in the reserve, which matches how
            // Weapon_Bullet_Save adds the two together.
            weapon->Magazine_NOW = 0;
            if (key == Link_Script::RPG_Index || key == Link_Script::Bonus_Weapon_Index) {
                weapon->Totoal_Bullet = 99;
            } else if (key != Link_Script::Grenade_Index) {
                const INVENTORY_Script::WEAPON_CARD_CLASS* card = INVENTORY_Script::W.find(key);
                weapon->Level = card != nullptr ? card->Level : 1;
                // Survival takes the reserve from the table, so the player's own bullets are not
                // used there. Other modes take it from the card; a gun without a card falls back
                // to the table.
                weapon->Totoal_Bullet = link.GamePlay_Mode == GAMEPLAY_MODE::SURVIVAL || card == nullptr
                                            ? ALLDATA::WEAPON_DATA.at(key).Totoal_Bullet
                                            : card->Totoal_Bullet;
            }
            // Needs the reserve and the magazine size set above, and must come before Weapon_Init
            // so that the weapon starts with the final reserve.
            Stage_Bullet_Floor(*weapon);
            Weapon_Script[key] = engine::Ref<WEAPON_Script>(weapon);
            weapon->Weapon_Init();
            break;
        }
    }
}

void GAMEPLAY_Script::Player_Weapon_Init() {
    // The name and the starting spread are the weapon record's, which registration copied as is.
    for (const auto& [key, weapon] : Weapon_Script) {
        // Every registered weapon is told whether it is the one in hand, so the one shown before
        // is hidden in the same pass.
        if (weapon) {
            weapon->Weapon_View(key == Player_Gun_Index);
        }
    }
    // If the chosen gun is not registered, the shot's start point stays as it was.
    if (WEAPON_Script* inHand = Player_Weapon()) {
        Shot_Hit_Start_Transform = inHand->Shot_Start_Transform;
    }
    Shooting_State = SHOOTING_STATE::IDLE;
    Shot_Button_Down_Check = false;
    Shot_Hit_Target_Pos = engine::Vector3::zero();
    auto record = ALLDATA::WEAPON_DATA.find(Player_Gun_Index);
    const ALLDATA::WEAPON_DATA_CLASS* weapon =
        record != ALLDATA::WEAPON_DATA.end() ? &record->second : nullptr;
    // A gun missing from the table gets no spread, an empty name and a disabled buy button instead
    // of a failed lookup.
    Aim_Move_Distance = weapon != nullptr ? weapon->Aim_Distance_Start : 0;
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Weapon_Name_Init(weapon != nullptr ? weapon->Weapon_Name : std::string());
        hud->Aim_OJ_Active(true);
        hud->Bullet_Buy_Button_Init(weapon != nullptr && Link_Script::i().User_Coin >= weapon->Bullet_Coin);
    }
}

// Writes the carried guns' bullets back to their cards. Only stage mode does this, since survival
// fills its reserves from the table and saving them would overwrite the player's own. Nothing is
// saved before tutorial 2 is done.
void GAMEPLAY_Script::Weapon_Bullet_Save() {
    Link_Script& link = Link_Script::i();
    if (link.GamePlay_Mode != GAMEPLAY_MODE::STAGE || link.Tutorial_Check[2] == 0) {
        return;
    }
    // The loaded magazine goes back into the reserve.
    for (int slot : {link.User_Weapon_Slot_1_Index, link.User_Weapon_Slot_2_Index}) {
        const auto weapon = Weapon_Script.find(slot);
        INVENTORY_Script::WEAPON_CARD_CLASS* card = INVENTORY_Script::W.find(slot);
        if (weapon != Weapon_Script.end() && weapon->second && card != nullptr) {
            // 40 in reserve and 12 loaded are stored as 52. The value is set, not added, so the
            // same gun in both slots is still counted once.
            card->Totoal_Bullet = weapon->second->Totoal_Bullet + weapon->second->Magazine_NOW;
        }
    }
    link.Weapon_Data_Save();
}

// ---- Panels ----

void GAMEPLAY_Script::Control_Panel_View(bool View_Check) {
    // Panel_Init runs on hiding as well as on showing.
    if (CONTROL_Panel_Script* hud = Hud()) {
        hud->Panel_View(View_Check);
        hud->Panel_Init();
    }
}

void GAMEPLAY_Script::Game_Option_UI_View(bool View_Check) {
    // The panel is made on first use and kept; later calls reuse it. If it cannot be made, the
    // call does nothing and the next one tries again.
    if (!Game_Option_Script) {
        if (engine::GameObject* made =
                Make_Panel(TemplateFolders::GamePlay, GameplayNames::GameOption_Panel)) {
            Game_Option_Script = made->GetComponent<::GAME_OPTION_Script>();
        }
    }
    if (::GAME_OPTION_Script* panel = Game_Option_Script.Get()) {
        Show_In_Front(panel->gameObject(), View_Check);
        if (View_Check) {
            panel->Option_UI_Init();
        }
    }
}

// Makes the panel on the first call and finds its script separately, so a panel without the script
// can still be switched on and off. The values are set up anew on each showing, while hiding, as
// GameOver_Revive does, only changes the view.
void GAMEPLAY_Script::GameOver_UI_View(bool View_Check) {
    if (!GameOver_Panel_OJ) {
        GameOver_Panel_OJ = Make_Panel(TemplateFolders::GamePlay, GameplayNames::GameOver_Panel);
    }
    if (GameOver_Panel_OJ && !GameOver_Panel_Script) {
        GameOver_Panel_Script = GameOver_Panel_OJ->GetComponent<::GAMEOVER_Panel_Script>();
    }
    // With a script the panel is shown, brought to the front and then filled in, in that order.
    if (::GAMEOVER_Panel_Script* panel = GameOver_Panel_Script.Get()) {
        panel->Panel_View(View_Check);
        if (View_Check) {
            panel->Panel_View_SetAsLastSibling();
            panel->GameOver_UI_Init();
        }
    } else if (GameOver_Panel_OJ) {
        GameOver_Panel_OJ->SetActive(View_Check);
    }
}

// Follows the same path as the game-over panel: made once, looked up once, filled in again on each
// showing, and switched as a plain object if it has no script.
void GAMEPLAY_Script::Result_UI_View(bool View_Check) {
    if (!Result_Panel_OJ) {
        Result_Panel_OJ = Make_Panel(TemplateFolders::GamePlay, GameplayNames::Result_Panel);
    }
    if (Result_Panel_OJ && !Result_Panel_Script) {
        Result_Panel_Script = Result_Panel_OJ->GetComponent<::RESULT_Panel_Script>();
    }
    if (::RESULT_Panel_Script* panel = Result_Panel_Script.Get()) {
        panel->Panel_View(View_Check);
        if (View_Check) {
            panel->Panel_View_SetAsLastSibling();
            panel->Result_UI_Init();
        }
    } else if (Result_Panel_OJ) {
        Result_Panel_OJ->SetActive(View_Check);
    }
}

// When the shop's template is missing, Shop_UI_Panel_OJ stays empty and nothing opens;
// GameOver_Gold_Shop_Open learns this through Shop_UI_Panel_View_Check.
void GAMEPLAY_Script::Shop_UI_View(bool View_Check, int _Shop_Type) {
    if (!Shop_UI_Panel_OJ) {
        Shop_UI_Panel_OJ = Make_Panel(TemplateFolders::MainMenu, CommonNames::Shop_UI_Panel);
    }
    if (Shop_UI_Panel_OJ) {
        Show_In_Front(*Shop_UI_Panel_OJ, View_Check);
        // The shop lives with the menu's panels, above this layer: it opens its page by message.
        if (View_Check) {
            // Sent after the panel is switched on, and on every opening, so a kept panel turns to
            // the page asked for this time.
            Shop_UI_Panel_OJ->SendMessage(CommonNames::Shop_UI_Init, _Shop_Type);
        }
    }
}
