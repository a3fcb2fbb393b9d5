// The stage select: one area's 20 stage cards, paging through the opened areas, and the review request.
#include "mainmenu/STAGE_SELECT_UI_Script.h"

#include "common/ALLDATA.h"
#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/GameEnums.h"
#include "common/Link_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "common/SAVE_Script.h"
#include "common/Tutorial_Panel_Base.h"
#include "engine/core/Log.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "mainmenu/MAINMENU_STATE.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MAINMENU_Top_UI_Script.h"
#include "mainmenu/MainMenuNames.h"

#include <variant>

namespace {

// A non-zero value under this key means that at least two areas are opened.
constexpr std::string_view kSecondAreaKey = "Area_2";
// The review is asked for once stage 11 of area 1 is open, that is once stage 10 was cleared.
constexpr int kReviewArea = 1;
constexpr int kReviewStage = 11;
// In Area_Data, -1 is a locked stage, 0 an open one without a rank, and 1 upwards a rank counted
// from the first entry of Rank_Img_Name.
constexpr int kLocked = -1;

std::string Stage_Sprite(int Global_Stage) {
    const auto record = ALLDATA::RESPAWN_DATA.find(GAMEPLAY_Script::Stage_Data_Key(Global_Stage));
    // A stage without a respawn record takes the picture of map 1, so a card does not keep the one
    // from the area shown before.
    const int map = record != ALLDATA::RESPAWN_DATA.end() ? record->second.Map_Index : 1;
    return "stage_" + std::to_string(map);
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) {
        image->gameObject().SetActive(shown);
    }
}

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace

STAGE_SELECT_UI_Script::STAGE_SELECT_UI_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    OnMessage(CommonNames::Note_Popup_Button_Event,
              [this](const engine::MessageArg&) { Note_Popup_Button_Event(); });
    // The main menu shows the panel in STAGE_SELECT_INIT and then asks for the area to show.
    OnMessage(MainMenuNames::Stage_Select_UI_Init, [this](const engine::MessageArg& arg) {
        const int* area = std::get_if<int>(&arg);
        // Without an area number in the message, the highest area the link reports is shown.
        Stage_Select_UI_Init(area != nullptr ? *area : Link_Script::i().Area_Data_MAX_Check());
    });
}

// Button_Up_Event compares pressed names with this text, so it must match the layout's object
// names exactly, space and brackets included. k counts from 0, as in Area_Data and
// State_List_Item.
std::string STAGE_SELECT_UI_Script::Card_Name(int k) {
    return "Stage_Card_Img (" + std::to_string(k) + ")";
}

// Each stage is worth 20 more than the one before, across areas too: area 1 runs from 500 at k 0
// to 880 at k 19, and area 2 starts at 900.
int STAGE_SELECT_UI_Script::Coin_Reward(int Area, int k) {
    return 400 * Area + 20 * k + 100;
}

std::string STAGE_SELECT_UI_Script::Area_Sprite(int Area) {
    // Areas reuse the pictures in turn: with 5 pictures, area 5 shows picture 5 and area 6 picture
    // 1. Adding the count before the second remainder keeps low numbers in range, since a C++
    // remainder can be negative: area 0 gives -1, then 4, then picture 5.
    const int picture = ((Area - 1) % Area_Picture_Count + Area_Picture_Count) % Area_Picture_Count + 1;
    return "area_" + std::to_string(picture);
}

void STAGE_SELECT_UI_Script::Panel_View(bool View_Check) {
    gameObject().SetActive(View_Check);
}

// Redraws the whole panel for one area, both for the menu's message and for Area_Move.
// Now_Area_Index and Area_Data have to be set before the card loop, because Card_View reads them.
void STAGE_SELECT_UI_Script::Stage_Select_UI_Init(int Select_Index) {
    Link_Script& link = Link_Script::i();
    Now_Area_Index = Select_Index;
    // Read anew on each draw, so Area_Move wraps at the current highest area.
    Max_Area_Index = link.Area_Data_MAX_Check();
    if (Area_Name_Img) {
        Area_Name_Img->SetSprite(Area_Sprite(Select_Index));
    }
    Write(Area_Name_Text, "AREA " + std::to_string(Select_Index));
    const bool paging = SAVE_Script::i().Load_INT_Data(kSecondAreaKey) != 0;
    for (const auto& button : {Area_Up_Button_OJ, Area_Down_Button_OJ}) {
        if (button) {
            button->SetActive(paging);
        }
    }
    // An area without a record has no open stage: every card shows locked.
    Area_Data = link.Area_ALL_Data_Load(Select_Index).value_or([] {
        std::array<int, Stage_Count> locked{};
        locked.fill(kLocked);
        return locked;
    }());
    for (int k = 0; k < Stage_Count; ++k) {
        Card_View(k);
    }
    Review_Popup_Panel_View(&transform());
}

void STAGE_SELECT_UI_Script::Card_View(int k) {
    // The layout may supply fewer cards than Stage_Count, or leave entries unset; those are
    // skipped.
    if (k >= static_cast<int>(State_List_Item.size()) || !State_List_Item[k]) {
        return;
    }
    STAGE_LIST_ITEM_Script& card = *State_List_Item[k];
    // Areas count from 1 and k from 0, so area 2 with k 4 is stage 20 + 4 + 1 = 25.
    const int global = (Now_Area_Index - 1) * Stage_Count + k + 1;
    if (card.Area_BG_Img) {
        card.Area_BG_Img->SetSprite(Stage_Sprite(global));
    }
    Write(card.Title_Text, "STAGE " + std::to_string(global));
    const int result = Area_Data[k];
    // The upper bound keeps a result beyond the known ranks from indexing past Rank_Img_Name; such
    // a card shows no rank picture.
    const bool ranked = result >= 1 && result <= static_cast<int>(Rank_Img_Name.size());
    Show(card.Result_Class_Img, ranked);
    if (ranked && card.Result_Class_Img) {
        card.Result_Class_Img->SetSprite(std::string("stagerank_") + Rank_Img_Name[result - 1]);
    }
    Show(card.Coin_Img, result == 0);
    // Cards are reused for every area, so the number is cleared when the stage is locked or
    // ranked.
    Write(card.Coin_Num_Text, result == 0 ? "X " + std::to_string(Coin_Reward(Now_Area_Index, k)) : "");
    Show(card.Lock_Img, result == kLocked);
}

void STAGE_SELECT_UI_Script::Button_Up_Event(const std::string& Button_OJ_Name) {
    if (Button_OJ_Name == "Back_Button") {
        Panel_View(false);
        if (MAINMENU_Script* menu = MAINMENU_Script::Find()) {
            if (MAINMENU_Top_UI_Script* top = menu->MainMenu_Top_UI_Script.Get()) {
                top->Panel_View(1);
            }
            // Leaving STAGE_SELECT also makes Back_Key_Owned refuse further back keys for this
            // panel.
            menu->MainMenu_State = MAINMENU_STATE::MAIN_MENU_INIT;
        }
    } else if (Button_OJ_Name == "Up_Move_Img") {
        Area_Move(-1);
    } else if (Button_OJ_Name == "Down_Move_Img") {
        Area_Move(1);
    } else {
        // Any other name is tried against the card names; one that matches none is ignored.
        for (int k = 0; k < Stage_Count; ++k) {
            if (Button_OJ_Name == Card_Name(k)) {
                Stage_Start(k);
                return;
            }
        }
    }
}

// Paging wraps at both ends: with 3 areas, a step on from 3 shows area 1 and a step back from 1
// shows area 3.
void STAGE_SELECT_UI_Script::Area_Move(int Step) {
    int area = Now_Area_Index + Step;
    if (area < 1) {
        area = Max_Area_Index;
    } else if (area > Max_Area_Index) {
        area = 1;
    }
    Stage_Select_UI_Init(area);
}

void STAGE_SELECT_UI_Script::Stage_Start(int k) {
    if (Area_Data[k] == kLocked) {
        return;
    }
    Link_Script& link = Link_Script::i();
    Panel_View(false);
    // Both selections are written before the menu enters PLAY_GAME_INIT. The stage number runs on
    // across areas, so the first card of area 3 is stage 41.
    link.Select_Area_Index = Now_Area_Index;
    link.Select_Stage_Index = (Now_Area_Index - 1) * Stage_Count + k + 1;
    if (MAINMENU_Script* menu = MAINMENU_Script::Find()) {
        menu->MainMenu_State = MAINMENU_STATE::PLAY_GAME_INIT;
    }
}

void STAGE_SELECT_UI_Script::Review_Popup_Panel_View(engine::Transform* _SendMessage_Transform) {
    Link_Script& link = Link_Script::i();
    if (link.Review_Popup_Check == 1 || link.Area_Data_Load(kReviewArea, kReviewStage) == kLocked) {
        return;
    }
    // The request is marked as made only after the popup has loaded, so a failed load leaves it to
    // be tried at the next draw.
    engine::Transform* popup = link.Prefab_Load(Review_Popup_Path, Review_Popup_Name);
    if (popup == nullptr) {
        return;
    }
    popup->gameObject().SetActive(true);
    popup->SetAsLastSibling();
    if (auto* note = popup->gameObject().GetComponent<NOTE_POPUP_Panel_Script>()) {
        note->SendMessage_Transform = _SendMessage_Transform;
    }
    Review_Popup_Panel = &popup->gameObject();
    // Option_Data_Save follows at once, so that the mark is stored with the options and the
    // question is not repeated on later draws.
    link.Review_Popup_Check = 1;
    link.Option_Data_Save();
}

void STAGE_SELECT_UI_Script::Note_Popup_Button_Event() {
    Link_Script& link = Link_Script::i();
    engine::Log::Info("review request: opening the store page " + link.Store_Review_URL);
    link.Open_URL(link.Store_Review_URL);
}

bool STAGE_SELECT_UI_Script::Back_Key_Owned() const {
    // In the menu, only while the stage select is the menu's state.
    const MAINMENU_Script* menu = MAINMENU_Script::Find();
    // The review popup or another menu state takes the key away from this panel; having no menu
    // object at all does not.
    if (Review_Popup_Panel || (menu != nullptr && menu->MainMenu_State != MAINMENU_STATE::STAGE_SELECT)) {
        return false;
    }
    const Tutorial_Panel_Base* tutorial = Link_Script::i().Tutorial_UI_Script.Get();
    // A page number below zero is taken as no tutorial page being open, which leaves the key to
    // this panel.
    return tutorial == nullptr || tutorial->Shown_Page() < 0;
}

void STAGE_SELECT_UI_Script::Update() {
    if (MAINMENU_Script::ESC_Key_Check() && Back_Key_Owned()) {
        Button_Up_Event("Back_Button");
    }
}
