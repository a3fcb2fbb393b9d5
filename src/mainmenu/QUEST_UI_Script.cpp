// The quest panel: pages by kind, cards, claims one by one and all at once, the daily ad bonus.
#include "mainmenu/QUEST_UI_Script.h"

#include "common/ALLDATA.h"
#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "mainmenu/MainMenu_Return.h"
#include "mainmenu/QUEST_REWARD_TYPE.h"
#include "services/AD_FAIL_Panel_Script.h"
#include "services/AD_Script.h"

namespace {

// Turns the quest records held by Link_Script, matched by index with the quest table, into cards
// and payments. Quest_UI_Init picks a page, then Card_Scroll_Init makes its missing cards and
// redraws them. Single claims and Receive_All both go through Claim, which marks and saves the
// record before Get_Reward_Init credits the player. The daily ad bonus runs through the ad
// callback instead. For daily quests Get_Check is the shared state: 0 unclaimed, 1 claimed with
// the bonus open, 2 bonus taken. Card presses are resolved against Quest_Now_Type, so a page must
// be initialised first.
const ALLDATA::MAKE_QUEST_DATA_CLASS* Quest_Data(int Index) {
    auto found = ALLDATA::MAKE_QUEST_DATA.find(Index);
    if (found == ALLDATA::MAKE_QUEST_DATA.end()) {
        engine::Log::Error("quest " + std::to_string(Index) + " is not in the quest table");
        return nullptr;
    }
    return &found->second;
}

void Save_Records(QUEST_TYPE Quest_Type) {
    Link_Script& link = Link_Script::i();
    switch (Quest_Type) {
        case QUEST_TYPE::DAILY:
            link.Mission_Daily_Data_Save();
            break;
        case QUEST_TYPE::REPEAT:
            link.Mission_Repeat_Data_Save();
            break;
        case QUEST_TYPE::ACHIEVEMENT:
            link.Mission_Achievement_Data_Save();
            break;
        case QUEST_TYPE::NONE:
            break;
    }
}

// The reward picture of a type; types without a picture (0 pays nothing) show none.
void Reward_Picture(engine::Image* image, int Reward_Type, bool Native_Size) {
    if (image == nullptr) {
        return;
    }
    // The picture types run from 1 to 6. A value outside that range, such as 0 or 7, clears the
    // sprite and disables the image, so a reused card does not keep an old picture.
    const bool known = Reward_Type >= static_cast<int>(QUEST_REWARD_TYPE::COIN) &&
                       Reward_Type <= static_cast<int>(QUEST_REWARD_TYPE::EXP_UP);
    image->SetSprite(known ? "reward_" + std::to_string(Reward_Type) : std::string());
    image->SetEnabled(known);
    if (known && Native_Size) {
        image->SetNativeSize();
    }
}

// An empty reference is skipped, so callers can pass optional template objects without checking
// them first.
void Set_Active(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

// NONE must stay out of this list: Records returns null for it, and the loops over these kinds
// dereference the result without a check.
constexpr QUEST_TYPE kAllTypes[] = {QUEST_TYPE::DAILY, QUEST_TYPE::REPEAT, QUEST_TYPE::ACHIEVEMENT};

}  // namespace

void QUEST_UI_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void QUEST_UI_Script::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    // An open result panel is the innermost layer, so the back key closes that one and leaves the
    // quest panel itself open.
    if (engine::GameObject* result = Receiveall_Panel_OJ.Get(); result != nullptr && result->activeSelf()) {
        Button_Up_Event("Receiveall_Exit_Button");
        return;
    }
    // The shop opened from the top bar over this panel takes the back key for itself.
    if (engine::GameObject* shop = engine::GameObject::Find(CommonNames::Shop_UI_Panel); shop != nullptr) {
        return;
    }
    Button_Up_Event("Back_Button");
}

// Only 1 shows the panel; 0 and all other numbers hide it.
void QUEST_UI_Script::Panel_View(int View_Check) {
    gameObject().SetActive(View_Check == 1);
}

// Hands out the live map inside Link_Script, not a copy, so a count or mark changed through the
// pointer changes the player's own record. NONE gives null.
OrderedMap<int, Link_Script::QUEST_SAVE_DATA_CLASS>* QUEST_UI_Script::Records(QUEST_TYPE Quest_Type) {
    Link_Script& link = Link_Script::i();
    switch (Quest_Type) {
        case QUEST_TYPE::DAILY:
            return &link.Quest_Daily_Class;
        case QUEST_TYPE::REPEAT:
            return &link.Quest_Repeat_Class;
        case QUEST_TYPE::ACHIEVEMENT:
            return &link.Quest_Achievement_Class;
        case QUEST_TYPE::NONE:
            break;
    }
    return nullptr;
}

// Mirrors Records for the cards. The keys are the quest indices written as text, so record 12
// belongs to card "12".
QUEST_UI_Script::Card_Map* QUEST_UI_Script::Cards(QUEST_TYPE Quest_Type) {
    switch (Quest_Type) {
        case QUEST_TYPE::DAILY:
            return &Daily_List_Item;
        case QUEST_TYPE::REPEAT:
            return &Repeat_List_Item;
        case QUEST_TYPE::ACHIEVEMENT:
            return &Achievement_List_Item;
        case QUEST_TYPE::NONE:
            break;
    }
    return nullptr;
}

bool QUEST_UI_Script::Complete(const Link_Script::QUEST_SAVE_DATA_CLASS& record) {
    const ALLDATA::MAKE_QUEST_DATA_CLASS* quest = Quest_Data(record.Index);
    // A record whose quest is not in the table is never complete and so can never be claimed. With
    // a goal of 10, counts of 10 and 12 pass and 9 does not.
    return quest != nullptr && record.Count >= quest->Count;
}

bool QUEST_UI_Script::Reward_Waiting() {
    for (QUEST_TYPE type : kAllTypes) {
        // Daily quests also wait while their ad bonus is open.
        const int open_below = type == QUEST_TYPE::DAILY ? 2 : 1;
        for (const auto& [index, record] : *Records(type)) {
            // For a completed daily quest, Get_Check 0 and 1 are both below the limit of 2 and
            // count as waiting. For the other kinds the limit is 1, so just an unclaimed quest
            // counts.
            if (record.Get_Check < open_below && Complete(record)) {
                return true;
            }
        }
    }
    return false;
}

void QUEST_UI_Script::Quest_UI_Init(QUEST_TYPE Quest_Type) {
    Quest_Now_Type = Quest_Type;
    // Selection does not survive a page change. Card_Select relies on this, since it looks for the
    // previously selected card only among the cards of the new card's kind.
    Now_Select_OJ_Name.clear();
    Set_Active(Receiveall_Panel_OJ, false);
    // All marks and lists go off before the chosen pair goes on, so no two pages show together and
    // NONE ends with no page visible.
    for (const auto* mark : {&Daily_Slot_Select, &Repeat_Slot_Select, &Achievement_Slot_Select}) {
        Set_Active(*mark, false);
    }
    for (const auto* list : {&Daily_List, &Repeat_List, &Achievement_List}) {
        Set_Active(*list, false);
    }
    // Done before the kind is looked at, because claim-all covers the quests of all three kinds
    // whichever page is open.
    Receiveall_Button_View_Init();
    const engine::Ref<engine::GameObject>* mark = nullptr;
    const engine::Ref<engine::GameObject>* list = nullptr;
    const engine::Ref<engine::RectTransform>* content = nullptr;
    switch (Quest_Type) {
        case QUEST_TYPE::DAILY:
            mark = &Daily_Slot_Select, list = &Daily_List, content = &Daily_List_Content;
            break;
        case QUEST_TYPE::REPEAT:
            mark = &Repeat_Slot_Select, list = &Repeat_List, content = &Repeat_List_Content;
            break;
        case QUEST_TYPE::ACHIEVEMENT:
            mark = &Achievement_Slot_Select, list = &Achievement_List, content = &Achievement_List_Content;
            break;
        case QUEST_TYPE::NONE:
            return;
    }
    Set_Active(*list, true);
    Set_Active(*mark, true);
    // Puts the list back to its start position, so a page does not open where it was last scrolled
    // to.
    if (engine::RectTransform* at = content->Get()) {
        at->SetAnchoredPosition({0, 0});
    }
    Card_Scroll_Init(Quest_Type);
}

void QUEST_UI_Script::Card_Scroll_Init(QUEST_TYPE Quest_Type) {
    OrderedMap<int, Link_Script::QUEST_SAVE_DATA_CLASS>* records = Records(Quest_Type);
    Card_Map* cards = Cards(Quest_Type);
    // Records and Cards both return null for NONE and for no other kind, so this one check covers
    // the card map as well.
    if (records == nullptr) {
        return;
    }
    for (const auto& [index, record] : *records) {
        const std::string name = std::to_string(index);
        // Cards are kept between openings and made just once per quest; later visits only redraw
        // them. If making one fails, the init call below finds no card and returns.
        if (cards->find(name) == nullptr) {
            Scroll_List_Item_Make(Quest_Type, name);
        }
        Scroll_List_Item_Init(Quest_Type, name, index);
    }
}

void QUEST_UI_Script::Scroll_List_Item_Make(QUEST_TYPE Quest_Type, const std::string& OJ_Name) {
    engine::RectTransform* content = nullptr;
    switch (Quest_Type) {
        case QUEST_TYPE::DAILY:
            content = Daily_List_Content.Get();
            break;
        case QUEST_TYPE::REPEAT:
            content = Repeat_List_Content.Get();
            break;
        case QUEST_TYPE::ACHIEVEMENT:
            content = Achievement_List_Content.Get();
            break;
        case QUEST_TYPE::NONE:
            return;
    }
    engine::GameObject* made = engine::Resources::Instantiate(List_Item_Template, content);
    auto* card = made != nullptr ? made->GetComponent<QUEST_LIST_ITEM_Script>() : nullptr;
    if (card == nullptr) {
        engine::Log::Error(std::string("no quest card template ") + std::string(List_Item_Template));
        return;
    }
    // The object name, the map key and the relay's name are the same text. That is how a press,
    // which carries only a name, finds its way back to this card.
    made->SetName(OJ_Name);
    Cards(Quest_Type)->emplace(OJ_Name, card);
    card->Quest_UI_Script = this;
    // Points the card's own button at this panel, so its press reaches Button_Up_Event under the
    // quest key and ends in Card_Select.
    if (Button_Script* relay = card->Button_Event_Script.Get()) {
        relay->Target_Panel = &gameObject();
        relay->Change_OJ_Name(OJ_Name);
    }
}

// Redraws one card from its record and its table row. If the card, the record or the row is
// missing, nothing is touched. It must run again after each change to Count or Get_Check, because
// cards do not watch their record.
void QUEST_UI_Script::Scroll_List_Item_Init(QUEST_TYPE Quest_Type, const std::string& OJ_Name, int Index) {
    const engine::Ref<QUEST_LIST_ITEM_Script>* held = Cards(Quest_Type)->find(OJ_Name);
    QUEST_LIST_ITEM_Script* card = held != nullptr ? held->Get() : nullptr;
    const Link_Script::QUEST_SAVE_DATA_CLASS* record = Records(Quest_Type)->find(Index);
    const ALLDATA::MAKE_QUEST_DATA_CLASS* quest = Quest_Data(Index);
    if (card == nullptr || record == nullptr || quest == nullptr) {
        return;
    }
    Link_Script& link = Link_Script::i();
    if (engine::Text* note = card->Quest_Note_Text.Get()) {
        note->text = link.Text_Data(Index);
    }
    if (engine::Image* gauge = card->Progress_Gauge_Now_Img.Get()) {
        // A count of 3 with a goal of 10 fills 0.3 of the bar. A goal of 0 shows a full bar, which
        // avoids dividing by zero.
        gauge->SetFillAmount(quest->Count > 0 ? static_cast<float>(record->Count) / quest->Count : 1.0f);
    }
    if (engine::Text* progress = card->Progress_Count_Text.Get()) {
        progress->text = std::to_string(record->Count) + "/" + std::to_string(quest->Count);
    }
    const std::string amount = Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, quest->Reward_Value);
    Reward_Picture(card->Reward_Type_Img.Get(), quest->Reward_Type, true);
    if (engine::Text* reward = card->Reward_Note_Text.Get()) {
        reward->text = amount;
    }

    // All three reward states are cleared first: an unfinished quest then shows none of them, and
    // a redrawn card drops the state it showed before.
    card->Reward_Button_View(false);
    Set_Active(card->Reward_Get_Img_OJ, false);
    Set_Active(card->Ad_Reward_Button_OJ, false);
    if (record->Count >= quest->Count) {
        // Repeat and achievement quests have no ad bonus, so any non-zero Get_Check means finished
        // here, while a daily quest needs 2 for that.
        if (Quest_Type != QUEST_TYPE::DAILY) {
            Set_Active(card->Reward_Get_Img_OJ, record->Get_Check != 0);
            card->Reward_Button_View(record->Get_Check == 0);
        } else if (record->Get_Check == 0) {
            card->Reward_Button_View(true);
        } else if (record->Get_Check == 1) {
            if (card->Ad_Reward_Button_OJ) {
                Set_Active(card->Ad_Reward_Button_OJ, true);
                // The ad button's picture keeps the button's own size.
                Reward_Picture(card->Ad_Reward_Type_Img.Get(), quest->Reward_Type, false);
                if (engine::Text* ad_reward = card->Ad_Reward_Note_Text.Get()) {
                    ad_reward->text = amount;
                }
            }
        } else {
            // Daily quest with claim and bonus both taken.
            Set_Active(card->Reward_Get_Img_OJ, true);
        }
    }
    card->List_Index = Index;
    // Each redraw also takes the highlight off the card.
    Set_Active(card->Card_Select_Img, false);
}

void QUEST_UI_Script::Receiveall_Button_View_Init() {
    bool any = false;
    for (QUEST_TYPE type : kAllTypes) {
        for (const auto& [index, record] : *Records(type)) {
            // Only unclaimed quests count. A daily quest at Get_Check 1 keeps Reward_Waiting true
            // but does not bring up this button, since its bonus has to be earned through an ad.
            any = any || (record.Get_Check == 0 && Complete(record));
        }
    }
    Set_Active(Receiveall_Button_OJ, any);
}

// The one gate for normal claims: it returns true only if this call took the claim and passed it
// on for payment. It redraws nothing, so callers refresh the cards and the claim-all button
// themselves.
bool QUEST_UI_Script::Claim(QUEST_TYPE Quest_Type, int Index) {
    Link_Script::QUEST_SAVE_DATA_CLASS* record = Records(Quest_Type)->find(Index);
    // The claim button is shown only for this case; a second press in the same frame, or any other
    // caller, must not pay twice.
    if (record == nullptr || record->Get_Check != 0 || !Complete(*record)) {
        return false;
    }
    // A repeat quest keeps Get_Check at 0 and starts counting again, which is what lets it be
    // claimed once more. The count goes to 0 whatever it was: 12 with a goal of 10 leaves 0, not
    // 2.
    if (Quest_Type == QUEST_TYPE::REPEAT) {
        record->Count = 0;
    } else {
        record->Get_Check = 1;
    }
    // The used-up claim is saved before the reward is credited, so a stop between the two cannot
    // leave a paid quest open for a second claim.
    Save_Records(Quest_Type);
    Get_Reward_Init(Index);
    return true;
}

void QUEST_UI_Script::Reward_Button_Init(QUEST_TYPE _Quest_Now_Type, const std::string& List_Item_Name) {
    const engine::Ref<QUEST_LIST_ITEM_Script>* held = Cards(_Quest_Now_Type)->find(List_Item_Name);
    if (held == nullptr || held->Get() == nullptr) {
        return;
    }
    // The record index comes from the card, where the last redraw stored it, so the name never has
    // to be parsed back into a number.
    const int index = held->Get()->List_Index;
    if (!Claim(_Quest_Now_Type, index)) {
        return;
    }
    // Only the page on view is redrawn here; another page gets its redraw from Quest_UI_Init when
    // it is opened.
    if (_Quest_Now_Type == Quest_Now_Type) {
        Scroll_List_Item_Init(_Quest_Now_Type, List_Item_Name, index);
    }
    Receiveall_Button_View_Init();
}

// Pays the table's reward without looking at the record, so callers must have marked the claim
// beforehand. Claim and the ad bonus both use it, so a daily quest worth 500 pays 500 on claiming
// and another 500 after the ad.
void QUEST_UI_Script::Get_Reward_Init(int Index) {
    const ALLDATA::MAKE_QUEST_DATA_CLASS* quest = Quest_Data(Index);
    if (quest == nullptr) {
        return;
    }
    Link_Script& link = Link_Script::i();
    const auto type = static_cast<QUEST_REWARD_TYPE>(quest->Reward_Type);
    switch (type) {
        case QUEST_REWARD_TYPE::COIN:
            link.User_Coin_Plus(quest->Reward_Value);
            break;
        case QUEST_REWARD_TYPE::GOLD:
            link.User_Gold_Plus(quest->Reward_Value);
            break;
        case QUEST_REWARD_TYPE::GRENADE:
        case QUEST_REWARD_TYPE::SHIELD:
        case QUEST_REWARD_TYPE::CRITICAL_POWER:
        case QUEST_REWARD_TYPE::EXP_UP:
            // The item counters start at GRENADE: type 3 goes to slot 0 and type 6 to slot 3. The
            // case labels keep the slot within 0 to 3.
            link.User_Item_Count[quest->Reward_Type - static_cast<int>(QUEST_REWARD_TYPE::GRENADE)] +=
                quest->Reward_Value;
            break;
        default:
            break;
    }
    link.Player_Data_Save();
    MainMenu_Return::Top_UI_Update();
}

void QUEST_UI_Script::List_Item_In_Button_Event(const std::string& List_Item_Name) {
    // A card reports only its name, so the page on view supplies the kind.
    Reward_Button_Init(Quest_Now_Type, List_Item_Name);
}

void QUEST_UI_Script::List_Item_In_Ad_Button_Event(const std::string& List_Item_Name) {
    // A press is ignored while an ad is already running, without a network, or when no rewarded ad
    // is loaded. The first test also protects _Ad_Reward_Item_Name, which must stay unchanged
    // until the running ad reports.
    if (_isAdWatching || !Link_Script::i().Network_Connect_Check() ||
        !AD_Script::i().Reward_Request_IsLoad()) {
        return;
    }
    // The ad callback brings only a state, so the card it belongs to is remembered here. Both
    // fields are set before Reward_Show, so that even an immediate report finds the name and can
    // clear the flag.
    _Ad_Reward_Item_Name = List_Item_Name;
    _isAdWatching = true;
    AD_Script& ads = AD_Script::i();
    // The panel may be gone (a scene change) when the ad reports.
    ads.AD_Receive_Delegate = [panel = engine::Ref<QUEST_UI_Script>(this)](AD_CALL_BACK_STATE state) {
        if (QUEST_UI_Script* self = panel.Get()) {
            self->Quest_Ad_Receive_Delegate(state);
        }
    };
    ads.Reward_Show();
}

void QUEST_UI_Script::Quest_Ad_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State) {
    // Cleared for every outcome, so the bonus can be tried again after a failed or unrewarded ad.
    _isAdWatching = false;
    switch (CallBack_State) {
        case AD_CALL_BACK_STATE::AD_FAIL:
            AD_FAIL_Panel_Script::AD_FAIL_Panel_Panel_View();
            break;
        case AD_CALL_BACK_STATE::REWORD_OK: {
            // Looked up among the daily cards whatever page is now open, because the player may
            // have changed pages since the ad was requested.
            const engine::Ref<QUEST_LIST_ITEM_Script>* held = Daily_List_Item.find(_Ad_Reward_Item_Name);
            if (held == nullptr || held->Get() == nullptr) {
                break;
            }
            Link_Script::QUEST_SAVE_DATA_CLASS* record =
                Link_Script::i().Quest_Daily_Class.find(held->Get()->List_Index);
            // The bonus belongs to a claimed daily quest whose bonus is still open, and pays once.
            if (record == nullptr || record->Get_Check != 1) {
                break;
            }
            // Same order as in Claim: mark, save, then pay. A second reward report for this quest
            // finds 2 and stops at the check above.
            record->Get_Check = 2;
            Link_Script::i().Mission_Daily_Data_Save();
            Get_Reward_Init(record->Index);
            Ad_Reward_Button_Init(_Ad_Reward_Item_Name);
            break;
        }
        // The end of the ad pays nothing by itself; the bonus depends on REWORD_OK alone.
        case AD_CALL_BACK_STATE::AD_END:
            break;
    }
}

void QUEST_UI_Script::Ad_Reward_Button_Init(const std::string& itemName) {
    // With another page in front the card is left alone, as opening the daily page redraws it from
    // the saved state.
    if (Quest_Now_Type == QUEST_TYPE::DAILY) {
        if (const engine::Ref<QUEST_LIST_ITEM_Script>* held = Daily_List_Item.find(itemName);
            held && held->Get()) {
            Scroll_List_Item_Init(QUEST_TYPE::DAILY, itemName, held->Get()->List_Index);
        }
    }
    Receiveall_Button_View_Init();
}

// Claims each finished quest of all kinds, then shows the totals. Every Claim already saves and
// pays its own quest, so sums is for display only and must not be credited again.
void QUEST_UI_Script::Receive_All() {
    std::array<int, Reward_Type_Count> sums{};
    bool claimed = false;
    for (QUEST_TYPE type : kAllTypes) {
        for (const auto& [index, record] : *Records(type)) {
            const ALLDATA::MAKE_QUEST_DATA_CLASS* quest = Quest_Data(index);
            // Claim changes fields inside the record but adds or removes no entries, so the loop
            // over the same map can go on.
            if (quest == nullptr || !Claim(type, index)) {
                continue;
            }
            claimed = true;
            // Type 1 is added to slot 0, type 2 to slot 1 and so on. A type outside the range is
            // still claimed but has no row in the totals.
            if (quest->Reward_Type >= 1 && quest->Reward_Type <= Reward_Type_Count) {
                sums[quest->Reward_Type - 1] += quest->Reward_Value;
            }
        }
    }
    // With nothing to claim, the result panel stays closed instead of opening empty.
    if (!claimed) {
        return;
    }
    // Redraws the page on view only; the other pages follow when they are opened.
    Card_Scroll_Init(Quest_Now_Type);
    Receiveall_Button_View_Init();
    Set_Active(Receiveall_Panel_OJ, true);
    for (int row = 0; row < Reward_Type_Count; ++row) {
        if (engine::Text* text = Receiveall_Panel_Text[row].Get()) {
            text->text = "X" + std::to_string(sums[row]);
        }
        // Reward types that paid nothing in this round have their row hidden.
        Set_Active(Receiveall_List_OJ[row], sums[row] > 0);
    }
}

// Receives every button name the panel does not know, so a name that matches no card changes
// nothing and keeps the current selection.
void QUEST_UI_Script::Card_Select(const std::string& OJ_Name) {
    for (Card_Map* cards : {&Daily_List_Item, &Repeat_List_Item, &Achievement_List_Item}) {
        const engine::Ref<QUEST_LIST_ITEM_Script>* held = cards->find(OJ_Name);
        if (held == nullptr || held->Get() == nullptr) {
            continue;
        }
        // The old highlight goes off before the new one comes on; in the reverse order, pressing
        // the selected card again would leave it dark.
        if (const engine::Ref<QUEST_LIST_ITEM_Script>* before = cards->find(Now_Select_OJ_Name);
            before && before->Get()) {
            Set_Active(before->Get()->Card_Select_Img, false);
        }
        Set_Active(held->Get()->Card_Select_Img, true);
        Now_Select_OJ_Name = OJ_Name;
        return;
    }
}

void QUEST_UI_Script::Back_Button() {
    // The panel is hidden, not destroyed, so its cards remain for the next opening.
    Panel_View(0);
    MainMenu_Return::Main_Menu_Init();
}

void QUEST_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "Back_Button") {
        Back_Button();
    } else if (Button_OJ_Name == "Daily_Slot_Button") {
        Quest_UI_Init(QUEST_TYPE::DAILY);
    } else if (Button_OJ_Name == "Repeat_Slot_Button") {
        Quest_UI_Init(QUEST_TYPE::REPEAT);
    } else if (Button_OJ_Name == "Achievement_Slot_Button") {
        Quest_UI_Init(QUEST_TYPE::ACHIEVEMENT);
    } else if (Button_OJ_Name == "Receive_All_Button") {
        Receive_All();
    } else if (Button_OJ_Name == "Receiveall_Exit_Button") {
        Set_Active(Receiveall_Panel_OJ, false);
    } else {
        // Card buttons report their quest key, which matches none of the fixed names above and so
        // lands here.
        Card_Select(std::string(Button_OJ_Name));
    }
}
