// The level-up package screen: pages by package, step cards, claims once the package is owned.
#include "mainmenu/LEVELUP_PACKAGE_Script.h"

#include "common/ALLDATA.h"
#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/Loading_Rotation_Panel_Script.h"
#include "common/NOTE_POPUP_Panel_Script.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "mainmenu/MainMenu_Return.h"

namespace {

// Shows one package at a time as a list of step cards and pays a step's gold once its level is
// reached. Choosing a package switches the visible list, makes the cards it lacks and refreshes
// them all from three sources: the step table, the saved claim records and the player's level. A
// claim travels from the card to the screen by card name, passes the ownership check, marks the
// record, pays, saves and redraws the card. The card's name, its map key and its step index are
// the same number, which ties these lookups together.
constexpr LEVELUP_PACKAGE_TYPE kAllPackages[] = {
    LEVELUP_PACKAGE_TYPE::PACKAGE_1, LEVELUP_PACKAGE_TYPE::PACKAGE_2, LEVELUP_PACKAGE_TYPE::PACKAGE_3};

// Gives null for NONE or a number outside the enum, so callers either test the result or have
// checked the type through Cards first.
const ALLDATA::Table<ALLDATA::LEVELUP_PACKAGE_DATA_CLASS>* Steps(LEVELUP_PACKAGE_TYPE type) {
    switch (type) {
        case LEVELUP_PACKAGE_TYPE::PACKAGE_1:
            return &ALLDATA::LEVELUP_PACKAGE_DATA_1;
        case LEVELUP_PACKAGE_TYPE::PACKAGE_2:
            return &ALLDATA::LEVELUP_PACKAGE_DATA_2;
        case LEVELUP_PACKAGE_TYPE::PACKAGE_3:
            return &ALLDATA::LEVELUP_PACKAGE_DATA_3;
        case LEVELUP_PACKAGE_TYPE::NONE:
            break;
    }
    return nullptr;
}

// An unknown package gives null silently, while a step index absent from its table is also logged,
// since that means the records and the table disagree.
const ALLDATA::LEVELUP_PACKAGE_DATA_CLASS* Step(LEVELUP_PACKAGE_TYPE type, int Index) {
    const auto* table = Steps(type);
    if (table == nullptr) {
        return nullptr;
    }
    auto found = table->find(Index);
    if (found == table->end()) {
        engine::Log::Error("level-up package step " + std::to_string(Index) + " is not in its table");
        return nullptr;
    }
    return &found->second;
}

// The enum's number picks the record set. Callers use the result directly, so pass only one of the
// three real packages.
OrderedMap<int, Link_Script::LEVELUP_PACKAGE_SAVE_DATA_CLASS>* Records(LEVELUP_PACKAGE_TYPE type) {
    return Link_Script::i().LevelUp_Package_Class(static_cast<int>(type));
}

void Set_Active(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void LEVELUP_PACKAGE_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void LEVELUP_PACKAGE_Script::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    Link_Script& link = Link_Script::i();
    // A wait, the starter-package panel or the reconnect question over this screen keep the key.
    const engine::GameObject* reconnect =
        link.Network_ReConnect_Popup_Script ? &link.Network_ReConnect_Popup_Script->gameObject() : nullptr;
    if (link.Loading_Rotation_Panel_Script ||
        engine::GameObject::Find(CommonNames::Package_UI_Panel) != nullptr ||
        (reconnect != nullptr && reconnect->activeInHierarchy())) {
        return;
    }
    // Escape goes through the back button's own path, so both ways of closing also bring the main
    // menu back up.
    Button_Up_Event("Back_Button");
}

void LEVELUP_PACKAGE_Script::Panel_View(int View_Check) {
    gameObject().SetActive(View_Check == 1);
}

bool LEVELUP_PACKAGE_Script::Owned(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type) {
    const Link_Script& link = Link_Script::i();
    switch (LevelUp_Package_Type) {
        case LEVELUP_PACKAGE_TYPE::PACKAGE_1:
            return link.LevelUp_Package_1_Buy_Check != 0;
        case LEVELUP_PACKAGE_TYPE::PACKAGE_2:
            return link.LevelUp_Package_2_Buy_Check != 0;
        case LEVELUP_PACKAGE_TYPE::PACKAGE_3:
            return link.LevelUp_Package_3_Buy_Check != 0;
        case LEVELUP_PACKAGE_TYPE::NONE:
            break;
    }
    return false;
}

bool LEVELUP_PACKAGE_Script::Reward_Waiting() {
    const int level = Link_Script::i().User_Level;
    for (LEVELUP_PACKAGE_TYPE type : kAllPackages) {
        for (const auto& [index, record] : *Records(type)) {
            const ALLDATA::LEVELUP_PACKAGE_DATA_CLASS* step = Step(type, index);
            // A step counts as reached at equality: one with a Package_Count of 10 is waiting from
            // level 10 on. Records with no table row are passed over.
            if (step != nullptr && step->Package_Count <= level && record.Get_Check == 0) {
                return true;
            }
        }
    }
    return false;
}

LEVELUP_PACKAGE_Script::Card_Map* LEVELUP_PACKAGE_Script::Cards(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type) {
    switch (LevelUp_Package_Type) {
        case LEVELUP_PACKAGE_TYPE::PACKAGE_1:
            return &Package_1_List_Item;
        case LEVELUP_PACKAGE_TYPE::PACKAGE_2:
            return &Package_2_List_Item;
        case LEVELUP_PACKAGE_TYPE::PACKAGE_3:
            return &Package_3_List_Item;
        case LEVELUP_PACKAGE_TYPE::NONE:
            break;
    }
    return nullptr;
}

void LEVELUP_PACKAGE_Script::Package_UI_Init(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type) {
    // Turns away NONE and numbers outside 1 to 3, which the int overload can pass in; the array
    // index taken from the type below depends on this.
    if (Cards(LevelUp_Package_Type) == nullptr) {
        return;
    }
    LevelUp_Package_Now_Type = LevelUp_Package_Type;
    // The selection belongs to the page being left, and the refresh below switches off the
    // highlight of the cards it redraws.
    Now_Select_OJ_Name.clear();
    // Marks and lists are all switched off before one of each is switched on, so the result
    // doesn't depend on which page was open before.
    for (const auto* mark : {&Package_1_Slot_Select, &Package_2_Slot_Select, &Package_3_Slot_Select}) {
        Set_Active(*mark, false);
    }
    for (const auto* list : {&Package_1_List, &Package_2_List, &Package_3_List}) {
        Set_Active(*list, false);
    }
    // PACKAGE_1 is 1 and becomes slot 0, PACKAGE_3 becomes slot 2. The three arrays below must
    // keep the packages in that order.
    const int slot = static_cast<int>(LevelUp_Package_Type) - 1;
    const engine::Ref<engine::GameObject>* marks[] = {&Package_1_Slot_Select, &Package_2_Slot_Select,
                                                      &Package_3_Slot_Select};
    const engine::Ref<engine::GameObject>* lists[] = {&Package_1_List, &Package_2_List, &Package_3_List};
    const engine::Ref<engine::RectTransform>* contents[] = {&Package_1_List_Content, &Package_2_List_Content,
                                                            &Package_3_List_Content};
    Set_Active(*lists[slot], true);
    Set_Active(*marks[slot], true);
    if (engine::RectTransform* content = contents[slot]->Get()) {
        content->SetAnchoredPosition({0, 0});
    }
    Card_Scroll_Init(LevelUp_Package_Type);
    UpdateGoldText();
}

void LEVELUP_PACKAGE_Script::Card_Scroll_Init(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type) {
    Card_Map* cards = Cards(LevelUp_Package_Type);
    if (cards == nullptr) {
        return;
    }
    for (int index : ALLDATA::Row_Order(*Steps(LevelUp_Package_Type))) {
        const std::string name = std::to_string(index);
        // A card is made only when its name isn't in the map, but the refresh runs on each build
        // so that level, claims and ownership are current. A failed creation adds no entry, so the
        // next build tries again.
        if (cards->find(name) == nullptr) {
            Scroll_List_Item_Make(LevelUp_Package_Type, name);
        }
        Scroll_List_Item_Init(LevelUp_Package_Type, name, index);
    }
}

void LEVELUP_PACKAGE_Script::Scroll_List_Item_Make(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type,
                                                   const std::string& OJ_Name) {
    const engine::Ref<engine::RectTransform>* contents[] = {&Package_1_List_Content, &Package_2_List_Content,
                                                            &Package_3_List_Content};
    engine::RectTransform* content = contents[static_cast<int>(LevelUp_Package_Type) - 1]->Get();
    engine::GameObject* made = engine::Resources::Instantiate(List_Item_Template, content);
    auto* card = made != nullptr ? made->GetComponent<LEVELUP_PACKAGE_LIST_ITEM_Script>() : nullptr;
    if (card == nullptr) {
        engine::Log::Error(std::string("no level-up package card template ") +
                           std::string(List_Item_Template));
        return;
    }
    // The object name must match the map key exactly: the card sends it back on a claim, and the
    // lookup there uses it unchanged.
    made->SetName(OJ_Name);
    Cards(LevelUp_Package_Type)->emplace(OJ_Name, card);
    card->LevelUp_Package_UI_Script = this;
    if (Button_Script* relay = card->Button_Event_Script.Get()) {
        // Presses on the card itself are reported to the screen under the step's name, where they
        // reach the last branch of Button_Up_Event and select the card.
        relay->Target_Panel = &gameObject();
        relay->Change_OJ_Name(OJ_Name);
    }
}

void LEVELUP_PACKAGE_Script::Scroll_List_Item_Init(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type,
                                                   const std::string& OJ_Name, int Index) {
    const engine::Ref<LEVELUP_PACKAGE_LIST_ITEM_Script>* held = Cards(LevelUp_Package_Type)->find(OJ_Name);
    LEVELUP_PACKAGE_LIST_ITEM_Script* card = held != nullptr ? held->Get() : nullptr;
    const ALLDATA::LEVELUP_PACKAGE_DATA_CLASS* step = Step(LevelUp_Package_Type, Index);
    const Link_Script::LEVELUP_PACKAGE_SAVE_DATA_CLASS* record = Records(LevelUp_Package_Type)->find(Index);
    // A card needs its table row and its saved record as well as itself; if one is absent, its
    // contents are left as they were.
    if (card == nullptr || step == nullptr || record == nullptr) {
        return;
    }
    Link_Script& link = Link_Script::i();
    if (engine::Text* note = card->Levelup_Package_Note_Text.Get()) {
        note->text = link.Text_Data(Index);
    }
    if (engine::Image* gauge = card->Progress_Gauge_Now_Img.Get()) {
        // The cast comes before the division so that level 5 of 10 gives 0.5 and not 0. A step
        // count of zero or less shows a full gauge instead of being divided by.
        gauge->SetFillAmount(
            step->Package_Count > 0 ? static_cast<float>(link.User_Level) / step->Package_Count : 1.0f);
    }
    if (engine::Text* progress = card->Progress_Count_Text.Get()) {
        progress->text = std::to_string(link.User_Level) + "/" + std::to_string(step->Package_Count);
    }
    // Everything is switched off first because cards are reused, then at most one outcome is
    // switched on. For a step at level 10, a player at 9 sees none of the three, and one at 12
    // sees the claim button or, after claiming, the received mark.
    card->Reward_Button_View(false);
    Set_Active(card->Reward_Get_Img_OJ, false);
    Set_Active(card->Lock_Icon_OJ, false);
    if (link.User_Level >= step->Package_Count) {
        if (record->Get_Check != 0) {
            Set_Active(card->Reward_Get_Img_OJ, true);
        } else {
            card->Reward_Button_View(true);
            // An unowned package still shows the button for a reached step, with the lock over it;
            // the press is then dropped in List_Item_In_Button_Event.
            Set_Active(card->Lock_Icon_OJ, !Owned(LevelUp_Package_Type));
        }
    }
    if (engine::Text* reward = card->Reward_Note_Text.Get()) {
        reward->text = Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, step->Package_Value);
    }
    // A claim reads this index back to find the step and its record.
    card->List_Index = Index;
    Set_Active(card->Card_Select_Img, false);
}

void LEVELUP_PACKAGE_Script::List_Item_In_Button_Event(const std::string& List_Item_Name) {
    // Ownership is tested here and not in Reward_Button_Init, so any other caller of that method
    // has to check Owned first.
    if (Owned(LevelUp_Package_Now_Type)) {
        Reward_Button_Init(LevelUp_Package_Now_Type, List_Item_Name);
    }
}

void LEVELUP_PACKAGE_Script::Reward_Button_Init(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type,
                                                const std::string& List_Item_Name) {
    Card_Map* cards = Cards(LevelUp_Package_Type);
    const engine::Ref<LEVELUP_PACKAGE_LIST_ITEM_Script>* held =
        cards != nullptr ? cards->find(List_Item_Name) : nullptr;
    if (held == nullptr || held->Get() == nullptr) {
        return;
    }
    const int index = held->Get()->List_Index;
    const ALLDATA::LEVELUP_PACKAGE_DATA_CLASS* step = Step(LevelUp_Package_Type, index);
    Link_Script::LEVELUP_PACKAGE_SAVE_DATA_CLASS* record = Records(LevelUp_Package_Type)->find(index);
    Link_Script& link = Link_Script::i();
    // Only a reached, unclaimed step pays, and only once, however often the button is pressed.
    if (step == nullptr || record == nullptr || record->Get_Check != 0 ||
        link.User_Level < step->Package_Count) {
        return;
    }
    // The record is marked before the gold is added, and both saves follow the two changes, so a
    // second press stops at the test above.
    record->Get_Check = 1;
    link.User_Gold_Plus(step->Package_Value);
    link.LevelUp_Package_Data_Save();
    link.Player_Data_Save();
    UpdateGoldText();
    MainMenu_Return::Top_UI_Update();
    // Only the open page needs a redraw; another package's cards are refreshed when its page is
    // opened.
    if (LevelUp_Package_Type == LevelUp_Package_Now_Type) {
        Scroll_List_Item_Init(LevelUp_Package_Type, List_Item_Name, index);
    }
}

void LEVELUP_PACKAGE_Script::UpdateGoldText() {
    if (engine::Text* gold = Current_Gold_Text.Get()) {
        gold->text = Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, Link_Script::i().User_Gold);
    }
}

void LEVELUP_PACKAGE_Script::Card_Select(const std::string& OJ_Name) {
    // The maps are searched in package order and the first live card of that name wins, so step
    // numbers have to differ between packages for the visible card to be found.
    for (Card_Map* cards : {&Package_1_List_Item, &Package_2_List_Item, &Package_3_List_Item}) {
        const engine::Ref<LEVELUP_PACKAGE_LIST_ITEM_Script>* held = cards->find(OJ_Name);
        if (held == nullptr || held->Get() == nullptr) {
            continue;
        }
        // The old highlight goes off before the new one comes on; in the reverse order, pressing
        // the selected card again would leave it unmarked. Looking in the same map is enough
        // because changing page clears the selection.
        if (const auto* before = cards->find(Now_Select_OJ_Name);
            before != nullptr && before->Get() != nullptr) {
            Set_Active(before->Get()->Card_Select_Img, false);
        }
        Set_Active(held->Get()->Card_Select_Img, true);
        Now_Select_OJ_Name = OJ_Name;
        return;
    }
}

void LEVELUP_PACKAGE_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "Back_Button") {
        Panel_View(0);
        MainMenu_Return::Main_Menu_Init();
    } else if (Button_OJ_Name == "Package1_Slot_Button") {
        Package_UI_Init(LEVELUP_PACKAGE_TYPE::PACKAGE_1);
    } else if (Button_OJ_Name == "Package2_Slot_Button") {
        Package_UI_Init(LEVELUP_PACKAGE_TYPE::PACKAGE_2);
    } else if (Button_OJ_Name == "Package3_Slot_Button") {
        Package_UI_Init(LEVELUP_PACKAGE_TYPE::PACKAGE_3);
    } else {
        // A name that is none of the fixed buttons is taken for a card's; if no card has it,
        // nothing changes.
        Card_Select(std::string(Button_OJ_Name));
    }
}
