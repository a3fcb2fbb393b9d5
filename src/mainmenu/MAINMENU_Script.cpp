// The main-menu controller: creation, the per-frame order and the state machine's steps.
#include "mainmenu/MAINMENU_Script.h"

#include "common/ALLDATA.h"
#include "common/GameServices.h"
#include "common/Link_Script.h"
#include "common/QUEST_INDEX.h"
#include "common/SAVE_Script.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "mainmenu/APPLICATION_QUIT_Script.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/MAINMENU_UI_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/STAGE_SELECT_UI_Script.h"
#include "mainmenu/TITLE_UI_Script.h"
#include "mainmenu/TUTORIAL_INDEX.h"
#include "mainmenu/TUTORIAL_UI_Script.h"
#include "services/AD_Script.h"
#include "services/Consent_Manager.h"
#include "services/MoreGame_Manager.h"
#include "sound/SoundIndex.h"
#include "sound/SoundManager.h"

#include <charconv>
#include <utility>

namespace {

// Drives the main-menu scene as a state machine. Awake chooses the entry: the first start of a run
// loads tables and records and begins at IDLE, while a return from a game goes to the main menu or
// the page the game asked for. Update then settles the more-games start-up and runs one step for
// the current state. Steps named INIT usually open a panel and move on to a state that waits for a
// button, a key or a callback. The link object carries the mode, the chosen stage and the return
// path between scenes.
constexpr QUEST_INDEX Survival_Daily_Quest = QUEST_INDEX::D_100003;
constexpr QUEST_INDEX Trial_Daily_Quest = QUEST_INDEX::D_100004;

// "More" reads -1 until the main menu has been entered once.
int More_Preference() {
    const SAVE_Script& save = SAVE_Script::i();
    return save.Has_Key(MAINMENU_Script::More_Pref_Key) ? save.Load_INT_Data(MAINMENU_Script::More_Pref_Key)
                                                        : -1;
}

void Set_More_Preference() {
    SAVE_Script& save = SAVE_Script::i();
    // Written only when it isn't 1 yet, so later entries to the menu cause no further save.
    if (More_Preference() != 1) {
        save.Save_Set_Data(MAINMENU_Script::More_Pref_Key, 1);
        save.Save_Data();
    }
}

bool Seen(TUTORIAL_INDEX page) {
    return Link_Script::i().Tutorial_Check[static_cast<int>(page)] != 0;
}

}  // namespace

// Searches by object name on each call and gives null when the object is absent or lacks this
// component, so callers have to test the result.
MAINMENU_Script* MAINMENU_Script::Find() {
    engine::GameObject* holder = engine::GameObject::Find(Object_Name);
    return holder != nullptr ? holder->GetComponent<MAINMENU_Script>() : nullptr;
}

void MAINMENU_Script::Awake() {
    Link_Script& link = Link_Script::i();
    // Creation_First_Start clears this flag, so later loads of the scene in the same run take the
    // other branch.
    if (link.OnApplicationStart_Check) {
        Creation_First_Start();
    } else {
        Creation_Return();
    }
    // The index map has to be filled before Weapon_3D_OJ_Init walks it below; the -1 passed there
    // stands for no weapon and hides the mapped models.
    Weapon_3D_OJ_Class_Make();
    SoundManager& sound = SoundManager::i();
    sound.Sound_Loop_Play(sound.Audio_Source_Loop.Get(), SoundIndex::Main_Menu_BGM);
    Weapon_3D_OJ_Init(-1);
    Gear_Item_List_Index = 0;
    link.EventSystem_DPI_Init();
}

// The first main menu of a launch loads the tables and then every record, in this order.
void MAINMENU_Script::Creation_First_Start() {
    Link_Script& link = Link_Script::i();
    link.OnApplicationStart_Check = false;
    if (!link.Serive_ON) {
        link.Test_Version_Check();
    }
    // The vibration plugin needs no start on the desktop; the sound manager starts on first use.
    SoundManager::i();
    // The tables are process-wide: a run that loaded them before its first scene keeps them.
    if (ALLDATA::WEAPON_DATA.empty()) {
        ALLDATA::Load_All();
    }
    link.Start_Up_Data_Load();
    MainMenu_State = MAINMENU_STATE::IDLE;
}

// Back from a game scene: where the game asked to land, once the stage-select page has been seen.
void MAINMENU_Script::Creation_Return() {
    Link_Script& link = Link_Script::i();
    if (TITLE_UI_Script* title = Title_UI_Script.Get()) {
        title->gameObject().SetActive(false);
    }
    // The main menu is the default landing, set first so that the early return below and unknown
    // paths both end there.
    MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
    // The path is spent by this landing: the menu reloaded later (when the more-games view closes)
    // must not land where an earlier game asked.
    const int path = std::exchange(link.Stage_Mode_End_Path, 0);
    // The path has already been cleared at this point, so a request made before the page was seen
    // is dropped, not kept for a later landing.
    if (!Seen(TUTORIAL_INDEX::INDEX_7) || path == 0) {
        return;
    }
    if (path == 1) {
        link.GamePlay_Mode = GAMEPLAY_MODE::STAGE;
        MainMenu_State = MAINMENU_STATE::STAGE_SELECT_INIT;
    } else if (path == 4) {
        // This landing skips MAIN_MENU_INIT, which would otherwise set up the top bar and the main
        // panel, so both are set up here. WEAPON_INIT then hides the main panel and opens the list
        // at the trial weapon.
        if (MAINMENU_Top_UI_Script* top = MainMenu_Top_UI_Script.Get()) {
            top->Panel_View(1);
            top->Top_UI_Update();
        }
        if (MAINMENU_UI_Script* main = MainMenu_UI_Script.Get()) {
            main->Panel_View(1);
            main->MainMenu_UI_Init();
            main->Background_View(false);
        }
        Weapon_List_Start_Index = link.Weapon_Shop_Trial_Index;
        MainMenu_State = MAINMENU_STATE::WEAPON_INIT;
    }
}

void MAINMENU_Script::Weapon_3D_OJ_Class_Make() {
    for (const engine::Ref<engine::GameObject>& model : Weapon_3D_OJ) {
        engine::GameObject* object = model.Get();
        if (object == nullptr) {
            continue;
        }
        const std::string& name = object->name();
        int index = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
        // The whole name has to be a number. "14000" is accepted, while "14000_a" parses as 14000
        // but stops short of the end and is skipped with a warning.
        if (error != std::errc() || end != name.data() + name.size()) {
            engine::Log::Warning("main menu: weapon model \"" + name + "\" is not named by a weapon index");
            continue;
        }
        // The first model of a given index wins.
        Weapon_3D_OJ_Class.try_emplace(index, WEAPON_3D_OJ_CLASS{index, model});
    }
}

void MAINMENU_Script::Update() {
    MoreGame_Manager& more = MoreGame_Manager::i();
    // The flag means a start-up is under way. It is cleared when the view is ready, and until then
    // it keeps the other places that test it from calling Initialize again.
    if (isMoreManagerInitializing && more.IsViewReady()) {
        isMoreManagerInitializing = false;
    }
    MoreGame_PreInit();
    State_Step();
}

void MAINMENU_Script::MoreGame_PreInit() {
    // The states are compared as numbers, so this range relies on AGREEMENT_INIT (2) to GDPR (5)
    // staying adjacent in the enum. IDLE (1) is outside it and goes on to the checks below.
    const auto state = static_cast<int>(MainMenu_State);
    if (MainMenu_State == MAINMENU_STATE::GRAC ||
        (state >= static_cast<int>(MAINMENU_STATE::AGREEMENT_INIT) &&
         state <= static_cast<int>(MAINMENU_STATE::GDPR))) {
        return;
    }
    Link_Script& link = Link_Script::i();
    MoreGame_Manager& more = MoreGame_Manager::i();
    // Start-up needs a non-zero GDPR_Check, and it is skipped once ads are initialized, the view
    // is ready or a start is already under way.
    if (link.GDPR_Check == 0 || link.isInitAds || more.IsViewReady() || isMoreManagerInitializing) {
        return;
    }
    isMoreManagerInitializing = true;
    more.Initialize(std::string(Application_Id));
}

void MAINMENU_Script::State_Step() {
    // One step runs per frame; a state set inside a step gets its own step on the next frame
    // unless something changes it before then.
    switch (MainMenu_State) {
        case MAINMENU_STATE::IDLE:
            IDLE_Step();
            break;
        case MAINMENU_STATE::TITLE_INIT:
            if (TITLE_UI_Script* title = Title_UI_Script.Get()) {
                title->gameObject().SetActive(true);
                title->Note_Text_Set("LOADING");
            }
            Title_Time = 0;
            MainMenu_State = MAINMENU_STATE::TITLE;
            break;
        case MAINMENU_STATE::TITLE:
            TITLE_Step();
            break;
        case MAINMENU_STATE::QUENLAR_INIT:
            QUENLAR_INIT_Step();
            break;
        case MAINMENU_STATE::QUENLAR:
            if (Link_Script::i().MoreGame_Close_Check || ESC_Key_Check()) {
                // The close flag is cleared as it is used, so it can't end a later wait as well.
                Link_Script::i().MoreGame_Close_Check = false;
                Title_Panel_Button_Event();
            }
            break;
        case MAINMENU_STATE::MAIN_MENU_INIT:
            MAIN_MENU_INIT_Step();
            break;
        case MAINMENU_STATE::MAIN_MENU:
            Back_Key_Routing();
            break;
        case MAINMENU_STATE::WEAPON_INIT:
            WEAPON_INIT_Step();
            break;
        case MAINMENU_STATE::WEAPON:
            WEAPON_Step();
            break;
        case MAINMENU_STATE::QUEST_INIT:
            Panel_Open_Step(&MAINMENU_Script::Quest_UI_View, MAINMENU_STATE::QUEST);
            break;
        case MAINMENU_STATE::OPTION_INIT:
            Panel_Open_Step(&MAINMENU_Script::Option_UI_View, MAINMENU_STATE::OPTION);
            break;
        case MAINMENU_STATE::SHOP_INIT:
            // The panel was already opened by Shop_UI_Button_Event, so this state only passes on
            // to the waiting one.
            MainMenu_State = MAINMENU_STATE::SHOP;
            break;
        case MAINMENU_STATE::QUENLAR_MORE_GAME_INIT:
            QUENLAR_MORE_GAME_INIT_Step();
            break;
        case MAINMENU_STATE::QUENLAR_MORE_GAME:
            More_Game_Wait_Step();
            break;
        case MAINMENU_STATE::STAGE_SELECT_INIT:
            STAGE_SELECT_INIT_Step();
            break;
        case MAINMENU_STATE::PLAY_GAME_INIT:
            PLAY_GAME_INIT_Step();
            break;
        // Open panels such as QUEST, OPTION and STAGE_SELECT, and a scene change in progress, have
        // no step of their own; they stay until something else sets the state.
        default:
            break;
    }
}

// Asks the consent manager once per scene; its answer moves the menu on to the title.
void MAINMENU_Script::Panel_Open_Step(void (MAINMENU_Script::*Panel_View)(int), MAINMENU_STATE Next_State) {
    // Shared by the quest and option panels: the main panel is hidden, the view method passed in
    // is called with 1, and the waiting state is set so that the opening runs once.
    if (MAINMENU_UI_Script* main = MainMenu_UI_Script.Get()) {
        main->Panel_View(0);
    }
    (this->*Panel_View)(1);
    MainMenu_State = Next_State;
}

void MAINMENU_Script::IDLE_Step() {
    if (!GdprCheck) {
        return;
    }
    // Spent before the request, so the frames spent in IDLE waiting for the answer don't ask
    // again.
    GdprCheck = false;
    // The answer may arrive after this scene is gone, so the callback holds a reference it can
    // test and does nothing when the menu no longer exists.
    engine::Ref<MAINMENU_Script> self(this);
    Consent_Manager::Instance().ShowPrivacyOptions([self](bool consentShown) {
        MAINMENU_Script* menu = self.Get();
        if (menu == nullptr) {
            return;
        }
        if (consentShown) {
            menu->GetTcfStringCheck();
        }
        MoreGame_Manager& more = MoreGame_Manager::i();
        if (!more.IsViewReady() && !menu->isMoreManagerInitializing) {
            menu->isMoreManagerInitializing = true;
            more.Initialize(std::string(Application_Id));
        }
        // The title follows whether or not the consent form was shown; this is what ends IDLE.
        menu->MainMenu_State = MAINMENU_STATE::TITLE_INIT;
    });
}

void MAINMENU_Script::GetTcfStringCheck() {
    // The consent manager makes the decision: consent true outside a consent region, inside it
    // the stored answer for purpose 1 (storing and reading on the device); at most once a run.
    Consent_Manager::Instance().Start_Ads_From_Result(true);
}

void MAINMENU_Script::TITLE_Step() {
    TITLE_UI_Script* title = Title_UI_Script.Get();
    Title_Time += engine::Time::deltaTime();
    // The note doubles as the progress counter: it starts as "LOADING", seven characters, and
    // gains a dot each Title_Dot_Time. With an end length of 10, for example, the title would end
    // after three dots.
    if (Title_Time >= Title_Dot_Time) {
        Title_Time = 0;
        if (title != nullptr) {
            title->Note_Text_Set(title->Note_Text_Get() + ".");
        }
    }
    // Without a title panel there is no note to grow, so the step moves on at once instead of
    // waiting forever.
    if (title == nullptr || title->Note_Text_Get().size() >= Title_Note_End_Length) {
        MainMenu_State = MoreGame_Manager::i().IsViewReady() ? MAINMENU_STATE::QUENLAR_INIT
                                                             : MAINMENU_STATE::MAIN_MENU_INIT;
    }
}

void MAINMENU_Script::MoreGame_View(bool& shown) {
    MoreGame_Manager& more = MoreGame_Manager::i();
    // Cleared before the view opens, so that a close seen afterwards belongs to this showing.
    Link_Script::i().MoreGame_Close_Check = false;
    // Closing the view loads the menu scene afresh, and Awake then takes the return branch. The
    // callback captures nothing and so doesn't depend on this object still being there.
    shown = more.ShowView([] {
        Link_Script& link = Link_Script::i();
        link.MoreGame_Close_Check = true;
        engine::SceneManager::LoadScene(std::string(Scene_Name));
    });
}

void MAINMENU_Script::QUENLAR_INIT_Step() {
    MoreGame_Manager& more = MoreGame_Manager::i();
    if (!more.IsViewReady() && !isMoreManagerInitializing) {
        isMoreManagerInitializing = true;
        more.Initialize(std::string(Application_Id));
    }
    bool shown = false;
    // On the first launch the preference reads -1, so the view is skipped and the main menu comes
    // next. Entering the menu stores 1, which lets later launches show the view here.
    if (More_Preference() == 1) {
        MoreGame_View(shown);
    }
    MainMenu_State = shown ? MAINMENU_STATE::QUENLAR : MAINMENU_STATE::MAIN_MENU_INIT;
}

void MAINMENU_Script::Title_Panel_Button_Event() {
    // A press outside the QUENLAR state is ignored, so it can't throw an open panel back to the
    // main menu.
    if (MainMenu_State != MAINMENU_STATE::QUENLAR) {
        return;
    }
    if (TITLE_UI_Script* title = Title_UI_Script.Get()) {
        title->gameObject().SetActive(false);
    }
    // Left by the back key, the view would stay over the main menu it shows on.
    MoreGame_Manager::i().HideView();
    MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
}

void MAINMENU_Script::MAIN_MENU_INIT_Step() {
    Link_Script& link = Link_Script::i();
    Set_More_Preference();
    if (TITLE_UI_Script* title = Title_UI_Script.Get()) {
        title->gameObject().SetActive(false);
    }
    if (MAINMENU_Top_UI_Script* top = MainMenu_Top_UI_Script.Get()) {
        top->Panel_View(1);
        top->Top_UI_Update();
    }
    if (MAINMENU_UI_Script* main = MainMenu_UI_Script.Get()) {
        main->Panel_View(1);
        main->MainMenu_UI_Init();
    }
    AD_Script::i().Reward_Request_Loading();
    // Set before the checks because they may return early; left in MAIN_MENU_INIT, the whole step
    // would run again on the next frame.
    MainMenu_State = MAINMENU_STATE::MAIN_MENU;

    // The checks run in this order and stop at the first that returns true, which also puts off
    // the tutorial pages to a later entry.
    if (Player_Level_Up_Check_Oeration() || Attend_Check_Operation() || Weapon_Unlock_Check_Operation()) {
        return;
    }
    // Only the first unseen page is opened per entry. With INDEX_1 seen and INDEX_7 not, this
    // entry opens INDEX_7 and leaves the other two for later.
    for (TUTORIAL_INDEX page : {TUTORIAL_INDEX::INDEX_1, TUTORIAL_INDEX::INDEX_7, TUTORIAL_INDEX::INDEX_8,
                                TUTORIAL_INDEX::INDEX_9}) {
        if (!Seen(page)) {
            link.Tutorial_Checking(static_cast<int>(page));
            return;
        }
    }
}

void MAINMENU_Script::WEAPON_INIT_Step() {
    if (MAINMENU_UI_Script* main = MainMenu_UI_Script.Get()) {
        main->Panel_View(0);
    }
    Weapon_UI_View(1);
    Call(Weapon_UI_Script.Get(), MainMenuNames::Weapon_UI_Init, Weapon_List_Start_Index);
    if (!Seen(TUTORIAL_INDEX::INDEX_10)) {
        Link_Script::i().Tutorial_Checking(static_cast<int>(TUTORIAL_INDEX::INDEX_10));
        // Starts the delay after which WEAPON_Step shows the tutorial's OK button.
        Tutorial_Time = 0;
    }
    MainMenu_State = MAINMENU_STATE::WEAPON;
}

void MAINMENU_Script::WEAPON_Step() {
    // Two ways to be finished: the page has been seen, or the delay has already run out and the
    // button was handled.
    if (Seen(TUTORIAL_INDEX::INDEX_10) || Tutorial_Time >= Weapon_Tutorial_OK_Time) {
        return;
    }
    Tutorial_Time += engine::Time::deltaTime();
    if (Tutorial_Time >= Weapon_Tutorial_OK_Time) {
        // Pinned to the limit so that the test at the top ends the step from the next frame on and
        // the button is switched on only once.
        Tutorial_Time = Weapon_Tutorial_OK_Time;
        // The link object holds the tutorial under another type; the cast gives null when there is
        // no panel or it is of a different class, and the button is then left alone.
        auto* tutorial = dynamic_cast<TUTORIAL_UI_Script*>(Link_Script::i().Tutorial_UI_Script.Get());
        if (engine::GameObject* ok =
                tutorial != nullptr ? tutorial->Panel_OJ_10_OK_Button_OJ.Get() : nullptr) {
            ok->SetActive(true);
        }
    }
}

void MAINMENU_Script::QUENLAR_MORE_GAME_INIT_Step() {
    Link_Script& link = Link_Script::i();
    // Offline, the player gets the reconnect question and the menu is set up again, without
    // touching the more-games view.
    if (!link.Network_Connect_Check()) {
        link.Network_ReConnect_Popup();
        MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
        return;
    }
    link.MoreGame_Close_Check = false;
    bool shown = false;
    if (More_Preference() > 0 && MoreGame_Manager::i().IsViewReady()) {
        MoreGame_View(shown);
    }
    Set_More_Preference();
    MainMenu_State = MAINMENU_STATE::QUENLAR_MORE_GAME;
}

void MAINMENU_Script::More_Game_Wait_Step() {
    Link_Script& link = Link_Script::i();
    if (link.MoreGame_Close_Check || ESC_Key_Check()) {
        link.MoreGame_Close_Check = false;
        // Needed for the Escape way out, where the view hasn't closed itself.
        MoreGame_Manager::i().HideView();
        MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
    }
}

void MAINMENU_Script::STAGE_SELECT_INIT_Step() {
    if (MAINMENU_Top_UI_Script* top = MainMenu_Top_UI_Script.Get()) {
        top->Panel_View(0);
    }
    if (MAINMENU_UI_Script* main = MainMenu_UI_Script.Get()) {
        main->Panel_View(0);
    }
    State_Select_UI_View(1);
    const int area = Link_Script::i().Area_Data_MAX_Check();
    engine::GameObject* panel = Stage_Select_UI_Script.Get();
    // The typed component is called directly when the panel has one; otherwise the same request is
    // passed on by method name.
    if (STAGE_SELECT_UI_Script* stages =
            panel != nullptr ? panel->GetComponent<STAGE_SELECT_UI_Script>() : nullptr) {
        stages->Stage_Select_UI_Init(area);
    } else {
        Call(panel, MainMenuNames::Stage_Select_UI_Init, area);
    }
    if (!Seen(TUTORIAL_INDEX::INDEX_2)) {
        Link_Script::i().Tutorial_Checking(static_cast<int>(TUTORIAL_INDEX::INDEX_2));
    }
    MainMenu_State = MAINMENU_STATE::STAGE_SELECT;
}

void MAINMENU_Script::PLAY_GAME_INIT_Step() {
    Link_Script& link = Link_Script::i();
    if (MAINMENU_Top_UI_Script* top = MainMenu_Top_UI_Script.Get()) {
        top->Panel_View(0);
    }
    if (MAINMENU_UI_Script* main = MainMenu_UI_Script.Get()) {
        main->Panel_View(0);
    }
    // Cleared before leaving, so a game that asks for no landing returns to the plain main menu.
    link.Stage_Mode_End_Path = 0;
    link.Loading_Panel_View(1);
    std::string scene;
    switch (link.GamePlay_Mode) {
        case GAMEPLAY_MODE::STAGE: {
            // Stages beyond the data reuse it in a loop. If the loop were 50 long, stage 50 would
            // give key 50 and stage 51 key 1; without taking 1 off first, stage 50 would give 0.
            const int key = ((link.Select_Stage_Index - 1) % Link_Script::Data_Loop_Area) + 1;
            const auto found = ALLDATA::RESPAWN_DATA.find(key);
            if (found == ALLDATA::RESPAWN_DATA.end()) {
                engine::Log::Error("main menu: no respawn data " + std::to_string(key) + " for stage " +
                                   std::to_string(link.Select_Stage_Index));
                // The loading panel is already up at this point, so it has to be taken down before
                // going back to the menu.
                link.Loading_Panel_View(0);
                MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
                return;
            }
            scene = SceneNames::Stage_Prefix + std::to_string(found->second.Map_Index);
            break;
        }
        case GAMEPLAY_MODE::SURVIVAL:
            // The daily quest counts the start of a run, before the scene loads, not its result.
            link.Quest_Count_Check(Survival_Daily_Quest, 1, true);
            scene = SceneNames::Survival;
            break;
        case GAMEPLAY_MODE::BONUS:
            scene = link.Bonus_Mode_Odd_Count == 0 ? SceneNames::BONUS : SceneNames::BONUS_2;
            break;
        case GAMEPLAY_MODE::TRIAL:
            link.Quest_Count_Check(Trial_Daily_Quest, 1, true);
            scene = SceneNames::Trial;
            break;
    }
    link.Scene_Move(scene);
    // This state has no step, so the scene move is requested only once while the load runs.
    MainMenu_State = MAINMENU_STATE::PLAY_GAME_MOVE;
}

void MAINMENU_Script::GamePlay_Mode_Select(GAMEPLAY_MODE GamePlay_Mode) {
    Link_Script::i().GamePlay_Mode = GamePlay_Mode;
    // Stage mode goes through the stage page first, since PLAY_GAME_INIT needs a selected stage;
    // the other modes start at once.
    MainMenu_State = GamePlay_Mode == GAMEPLAY_MODE::STAGE ? MAINMENU_STATE::STAGE_SELECT_INIT
                                                           : MAINMENU_STATE::PLAY_GAME_INIT;
}

void MAINMENU_Script::GamePlay_Mode_Select(int GamePlay_Mode) {
    if (GamePlay_Mode >= 0 && GamePlay_Mode <= static_cast<int>(GAMEPLAY_MODE::TRIAL)) {
        GamePlay_Mode_Select(static_cast<GAMEPLAY_MODE>(GamePlay_Mode));
        return;
    }
    // Another value is only stored; no game scene reads it, so the state stays.
    Link_Script::i().GamePlay_Mode = static_cast<GAMEPLAY_MODE>(GamePlay_Mode);
}

void MAINMENU_Script::Shop_UI_Button_Event(SHOP_TYPE _Shop_Type) {
    Shop_UI_View(1, _Shop_Type);
    // Remembered before SHOP_INIT replaces it, so that the shop's back button can return to the
    // page it was opened from.
    MainMenu_Before_State = MainMenu_State;
    MainMenu_State = MAINMENU_STATE::SHOP_INIT;
}

void MAINMENU_Script::Shop_UI_Back_Button_Event() {
    // The waiting state is restored, not its INIT step, so the page under the shop isn't set up
    // again. The main menu is only told to recheck free gold, because the shop draws on the same
    // daily count.
    MainMenu_State = MainMenu_Before_State;
    if (MainMenu_State == MAINMENU_STATE::MAIN_MENU) {
        if (MAINMENU_UI_Script* main = MainMenu_UI_Script.Get()) {
            main->gameObject().SendMessage("FreeGold_Disable_Check");
        }
    }
}

bool MAINMENU_Script::ESC_Key_Check() {
    return engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

void MAINMENU_Script::Weapon_3D_OJ_Init(int OJ_Index) {
    for (auto& [index, model] : Weapon_3D_OJ_Class) {
        engine::GameObject* object = model.Weapon_OJ.Get();
        if (object == nullptr) {
            continue;
        }
        const bool shown = index == OJ_Index;
        object->SetActive(shown);
        if (shown) {
            // The angle is set each time a model is shown, so it starts from the same pose
            // whatever turn it had before.
            object->transform().SetLocalEulerAngles({0, -90, 0});
        }
    }
}

int MAINMENU_Script::Random(int a, int b) {
    return engine::Random::Range(a, b);
}
