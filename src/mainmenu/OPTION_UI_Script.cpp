// The option panel: opening, the per-frame volumes, backup results and back key, and its buttons.
#include "mainmenu/OPTION_UI_Script.h"

#include "common/Button_Script.h"
#include "common/CloudSaveClient.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "common/Link_Script_Backup.h"
#include "common/TimeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/MainMenu_Return.h"
#include "platform/clock/Clock.h"
#include "services/Consent_Manager.h"
#include "services/Reward.h"
#include "sound/SoundManager.h"
#include "ui/entry/CodeEntry.h"

#include <charconv>
#include <climits>

namespace {

constexpr int Korean_Language_Index = 1;
constexpr float Vibration_On_Time = 0.2f;

namespace text {
// These are indexes handed to Link_Script's Text_Data, so the messages come from its texts and not
// from this code.
constexpr int Gold = 14;
constexpr int Support = 500002, No_Compensation = 500003, Compensation_Paid = 500004;
constexpr int Linked = 2878, Code_Refused = 2879, Service_Failed = 2880, No_Connection = 3401;
}  // namespace text

// The opening bracket is part of the prefix, so that only the number and the closing bracket
// remain after it.
constexpr std::string_view kLanguageItemPrefix = "Language_List_Item (";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

// A popup left active inside a hidden parent counts as not shown. Back_Key relies on this to pass
// over such popups.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* target = object.Get();
    return target != nullptr && target->activeInHierarchy();
}

// Looks an object up by name, for panels to which this one holds no handle.
bool Shown(std::string_view name) {
    const engine::GameObject* target = engine::GameObject::Find(name);
    return target != nullptr && target->activeInHierarchy();
}

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.Get()) {
        target->text = std::move(text);
    }
}

// The k of "Language_List_Item (k)", or -1.
int Language_Item_Index(std::string_view name) {
    if (!name.starts_with(kLanguageItemPrefix) || !name.ends_with(")")) {
        return -1;
    }
    // For "Language_List_Item (12)" the name has 23 characters and the prefix 20, so 23 - 20 - 1
    // leaves the two digits. The length cannot go below zero, because the prefix ends in "(" and
    // the name must also end in ")".
    const std::string_view digits =
        name.substr(kLanguageItemPrefix.size(), name.size() - kLanguageItemPrefix.size() - 1);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the whole bracket: "(3a)" stops early and "()" fails to parse, and both
    // give -1. A negative number such as "(-5)" does come back as -5, which the caller's test for
    // k >= 0 turns away.
    return error == std::errc() && end == digits.data() + digits.size() ? index : -1;
}

// The message of a failed transfer request: the code refused, no connection, or the service.
int Transfer_Failure_Text(const CloudSaveClient::Outcome& outcome) {
    switch (outcome.problem) {
        case CloudSaveClient::Problem::Refused:
            return text::Code_Refused;
        case CloudSaveClient::Problem::Unreachable:
            return text::No_Connection;
        default:
            return text::Service_Failed;
    }
}

}  // namespace

// Connects the panel to its inputs: button releases, the opening message, a confirmed transfer
// code and the message that shows or hides it.
void OPTION_UI_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
    OnMessage(MainMenuNames::Option_UI_Init, [this](const engine::MessageArg&) { Option_UI_Init(); });
    if (CodeEntry* entry = Transfer_Code_Entry.Get()) {
        entry->onConfirm.AddListener([this](const std::string& code) { Transfer_Link(code); });
    }
    OnMessage("Panel_View", [this](const engine::MessageArg& arg) {
        // get_if gives null when the message carries something other than an int, and such a
        // message is ignored.
        if (const int* view = std::get_if<int>(&arg)) {
            Panel_View(*view);
        }
    });
}

// Brings the panel into line with the stored options. The sound sliders matter most here: Update
// copies them back into Link_Script on each frame, so a slider left at an old position would
// overwrite the stored volume.
void OPTION_UI_Script::Option_UI_Init() {
    Link_Script& link = Link_Script::i();
    Show(Language_Popup_OJ, false);
    if (ACCESSIBILITY_UI_Script* page = Accessibility_Page.Get()) {
        page->gameObject().SetActive(false);
    }
    Show_Help_Page(0);
    if (engine::Slider* slider = Sound_Slider.Get()) {
        slider->SetValue(link.Option_Sound);
    }
    if (engine::Slider* slider = Sound_BGM_Slider.Get()) {
        slider->SetValue(link.Option_Sound_BGM);
    }
    if (engine::Slider* slider = Control_Slider.Get()) {
        slider->SetValue(link.Option_Control);
    }
    if (engine::Slider* slider = Zoom_Control_Slider.Get()) {
        slider->SetValue(link.Option_Zoom_Control);
    }
    Now_Language_Index = link.Option_Language;
    Show(Vibration_OJ, true);
    Vibration_UI_Init();
    Push_UI_Init();
    Show(Gamedata_UI_OJ, true);
    Last_Backup_Text_Init();
    Write(UserID_Text, "USER ID : " + link.User_ID);
    Write(Version_Text, link.Game_Version);
    GDPR_GRAC_Button_Init();
}

void OPTION_UI_Script::Vibration_UI_Init() {
    // The stored value is inverted: 0 means that vibration is on and 1 that it is off. Option_Push
    // follows the same rule.
    const bool on = Link_Script::i().Option_Vibration == 0;
    Show(Vibration_ON_Select_Img, on);
    Show(Vibration_OFF_Select_Img, !on);
}

void OPTION_UI_Script::Push_UI_Init() {
    const bool off = Link_Script::i().Option_Push != 0;
    Show(Push_Off_OJ, off);
    Show(Push_On_OJ, !off);
}

void OPTION_UI_Script::GDPR_GRAC_Button_Init() {
    // The two buttons are never shown together. The EU answer goes first, so a player in the EU
    // who uses Korean gets the GDPR button alone.
    const bool isEU = Consent_Manager::Instance().isEU();
    Show(GDPR_Button_OJ, isEU);
    Show(GRAC_Button_OJ, !isEU && Link_Script::i().Option_Language == Korean_Language_Index);
}

void OPTION_UI_Script::Language_Scroll_Init() {
    Show(Language_Popup_OJ, true);
    Language_Check(Now_Language_Index);
}

void OPTION_UI_Script::Language_Check(int index) {
    for (const engine::Ref<LANGUAGE_LIST_ITEM_Script>& item : Language_List_Item) {
        // Items are matched by their own Index and not by their place in the list, so the list's
        // order does not affect the tick.
        if (LANGUAGE_LIST_ITEM_Script* entry = item.Get()) {
            Show(entry->Check_Box_Img, entry->Index == index);
        }
    }
}

void OPTION_UI_Script::Help_Image_View_Init() {
    Show(Help_Popup_OJ, true);
    Show_Help_Page(0);
}

void OPTION_UI_Script::Show_Help_Page(int page) {
    const int pages = static_cast<int>(Help_Image_OJ.size());
    // Without pages the remainder below would divide by zero.
    if (pages == 0) {
        return;
    }
    // Wraps at both ends, so callers may pass one step too far. With 5 pages, -1 gives -1 % 5 =
    // -1, then 4, the last page; 5 gives 0, the first. The second remainder is needed because in
    // C++ the remainder of a negative number is not positive.
    Help_Image_Index = ((page % pages) + pages) % pages;
    for (int index = 0; index < pages; ++index) {
        Show(Help_Image_OJ[index], index == Help_Image_Index);
    }
}

// A stored 0 stands for no backup so far and gives dashes, as does a time that cannot be
// converted. The offset decides the calendar day shown, because a late hour in UTC can already be
// the next day for the player.
std::string OPTION_UI_Script::Backup_Date_Text(std::int64_t Last_Backup_Date, int utcOffsetMinutes) {
    if (Last_Backup_Date == 0) {
        return "---";
    }
    const std::optional<platform::LocalDateTime> date =
        TimeStamp::ToLocal(Last_Backup_Date, utcOffsetMinutes);
    if (!date) {
        return "---";
    }
    // Month and day are not padded, so month 3 and day 7 end in ".3.7".
    return std::to_string(date->year) + "." + std::to_string(date->month) + "." + std::to_string(date->day);
}

void OPTION_UI_Script::Last_Backup_Text_Init() {
    Link_Script& link = Link_Script::i();
    const platform::Clock* clock = link.Services().clock;
    // Without a clock the date is shown in UTC.
    const int offset = clock != nullptr ? clock->LocalNow().utcOffsetMinutes : 0;
    Write(Last_Backup_Text, Backup_Date_Text(link.Last_Backup_Date, offset));
}

// The two volumes are applied on each frame, so that the player hears a slider while moving it.
// The control and zoom sliders are read only by Copy_Sliders, when the panel is left, and the
// stored options are written to disk by the button handlers, not here.
void OPTION_UI_Script::Update() {
    Link_Script& link = Link_Script::i();
    SoundManager& sound = SoundManager::i();
    if (const engine::Slider* slider = Sound_Slider.Get()) {
        link.Option_Sound = slider->value();
        sound.Sound_Volume = link.Option_Sound;
        // The volume field alone would not reach a source that is already set up, so the current
        // one is passed along for the new value.
        sound.Sound_Volume_Init(sound.Audio_Source_Effect.Get());
    }
    if (const engine::Slider* slider = Sound_BGM_Slider.Get()) {
        link.Option_Sound_BGM = slider->value();
        sound.Sound_BGM_Volume = link.Option_Sound_BGM;
        sound.Sound_BGM_Volume_Init(sound.Audio_Source_Loop.Get());
    }
    DataSave_Operation();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Back_Key();
    }
}

// Turns the outcome that a backup or restore left in Data_Save_State into a popup. It is polled
// from Update, and setting the state back to IDLE is what makes each outcome show once instead of
// on each frame.
void OPTION_UI_Script::DataSave_Operation() {
    Link_Script& link = Link_Script::i();
    switch (link.Data_Save_State) {
        case DATA_SAVE_STATE::IDLE:
            // Leaving here, and not through the common end, keeps an idle panel from closing a
            // loading spinner that something else, such as a transfer request, has opened.
            return;
        case DATA_SAVE_STATE::SAVE_START:
            break;
        case DATA_SAVE_STATE::SAVE_SUCCEED:
            link.Last_Backup_Date = TimeStamp::FromUtcTicks(link.Services().clock->UtcTicksNow());
            // The new date is saved with the profile, so the label still shows it after a restart.
            link.Player_Data_Save();
            Last_Backup_Text_Init();
            Show(Backup_Complete_Popup_OJ, true);
            break;
        case DATA_SAVE_STATE::SAVE_FAIL:
            if (CloudSaveClient::Last_Outcome().problem == CloudSaveClient::Problem::Stale) {
                // Newer progress is on the service: offer it rather than a connection problem.
                Show(Backup_Stale_Popup_OJ, true);
                // Backup_Total_Popup_OJ stays open in this case, because the popup with the offer
                // sits inside it. Stale_Cancel_Button closes both, and Stale_Restore_Button goes
                // on to Restore_Start.
                break;
            }
            // A save that failed for any other reason ends like a failed load: the backup popups
            // close and the player is asked to reconnect.
            [[fallthrough]];
        case DATA_SAVE_STATE::LOAD_FAIL:
            Show(Backup_Total_Popup_OJ, false);
            link.Network_ReConnect_Popup();
            break;
        case DATA_SAVE_STATE::LOAD_START:
            // The load reports later; its spinner stays until then.
            link.Data_Save_State = DATA_SAVE_STATE::IDLE;
            return;
        case DATA_SAVE_STATE::LOAD_SUCCEED:
            Last_Backup_Text_Init();
            // The restored progress is taken up when this popup is confirmed: its button sends the
            // controller back to TITLE_INIT.
            Show(Restore_Complete_Popup_OJ, true);
            break;
        case DATA_SAVE_STATE::NO_DATA:
            Show(Backup_Nodata_Popup_OJ, true);
            break;
        case DATA_SAVE_STATE::ETC:
            break;
        default:
            // A state not listed above is dropped without a popup and without touching the
            // spinner.
            link.Data_Save_State = DATA_SAVE_STATE::IDLE;
            return;
    }
    // The common end of the finished outcomes: the spinner goes and the state is cleared for the
    // next request.
    link.Loading_Rotation_Panel_Off();
    link.Data_Save_State = DATA_SAVE_STATE::IDLE;
}

// Answers the back key for the frontmost popup alone, by pressing that popup's own button, so
// closing runs the same code as a tap. The order of the tests is the stacking order, front to
// back; a new popup must be tested ahead of whatever it can cover.
void OPTION_UI_Script::Back_Key() {
    // The consent form and the game-service screens answer for themselves; nothing behind them
    // may react.
    for (std::string_view over :
         {"Consent_Form_Panel", "Sign_In_Dialog", "Leaderboard_Screen", "Achievement_Screen"}) {
        // Being found is enough here; whether the object is shown is not asked.
        if (engine::GameObject::Find(over) != nullptr) {
            return;
        }
    }
    if (ACCESSIBILITY_UI_Script* page = Accessibility_Page.Get();
        page != nullptr && page->gameObject().activeInHierarchy()) {
        // A wait for a key ends on the back key; otherwise the page is left.
        if (page->Capturing()) {
            page->Cancel_Capture();
        } else {
            page->Button_Up_Event("Accessibility_Back_Button");
        }
    } else if (Shown(Language_Popup_OJ)) {
        // The language was already applied and saved when its item was tapped, so leaving the list
        // confirms it; there is nothing to cancel.
        Button_Up_Event("OK_Button");
    } else if (Shown(Zendesk_Popup_OJ)) {
        Button_Up_Event("Back_Zendesk_Button");
    } else if (Shown(Zendesk_Result_Popup_OJ)) {
        // While the result still waits and its OK button is hidden, the key is swallowed: it
        // neither closes the message nor reaches the popups behind it.
        if (Shown(Zendesk_Result_Popup_OK_OJ)) {
            Button_Up_Event("Zendesk_Result_OK_Button");
        }
    } else if (Shown(Help_Popup_OJ)) {
        Button_Up_Event("Help_Panel_Back_Button");
    } else if (Shown(CommonNames::Shop_UI_Panel)) {
        // The shop covers this panel, so the key must not act on what lies beneath. The network
        // error panel below is treated in the same way.
        return;
    } else if (Shown(Transfer_Result_Popup_OJ)) {
        // The result is tested before the code entry because a refused code leaves the entry open
        // underneath: the first press closes the message, the second the keypad.
        Button_Up_Event("Transfer_Result_OK_Button");
    } else if (Shown(Transfer_Code_Popup_OJ)) {
        Button_Up_Event("Transfer_Code_OK_Button");
    } else if (Shown(Transfer_Entry_Popup_OJ)) {
        Button_Up_Event("Transfer_Entry_Cancel_Button");
    } else if (Shown(Transfer_Popup_OJ)) {
        Button_Up_Event("Transfer_Back_Button");
    } else if (Shown(Backup_Stale_Popup_OJ)) {
        Button_Up_Event("Stale_Cancel_Button");
    } else if (Shown(Backup_YesNo_Popup_OJ)) {
        Button_Up_Event("BUYN_Cancel_Button");
    } else if (Shown(Restore_YesNo_Popup_OJ)) {
        Button_Up_Event("RYN_Cancel_Button");
    } else if (Shown(Backup_Complete_Popup_OJ)) {
        Button_Up_Event("BUC_Backup_Button");
    } else if (Shown(Restore_Complete_Popup_OJ)) {
        // This does more than close the popup: it hides the panel and returns to the title, the
        // same as a tap on the button.
        Button_Up_Event("RYC_Backup_Button");
    } else if (Shown(Backup_Nodata_Popup_OJ)) {
        Button_Up_Event("NODATA_Backup_Button");
    } else if (Shown(GRAC_Info_OJ)) {
        Button_Up_Event("GRAC_OK_Button");
    } else if (Shown(CommonNames::Networkerror_Popup_Panel)) {
        return;
    } else {
        // With nothing on top, the key leaves the panel, which also stores the options.
        Button_Up_Event("Back_Button");
    }
}

// Gathers all four sliders just before the options are saved. A slider that is missing leaves its
// stored value alone.
void OPTION_UI_Script::Copy_Sliders() {
    Link_Script& link = Link_Script::i();
    if (const engine::Slider* slider = Sound_Slider.Get()) {
        link.Option_Sound = slider->value();
    }
    if (const engine::Slider* slider = Sound_BGM_Slider.Get()) {
        link.Option_Sound_BGM = slider->value();
    }
    if (const engine::Slider* slider = Control_Slider.Get()) {
        link.Option_Control = slider->value();
    }
    if (const engine::Slider* slider = Zoom_Control_Slider.Get()) {
        link.Option_Zoom_Control = slider->value();
    }
}

void OPTION_UI_Script::Panel_View(int View_Check) {
    // Only 1 shows the panel; any other number hides it.
    gameObject().SetActive(View_Check == 1);
}

// The one entry for the panel's buttons, for taps as well as for Back_Key. The name is the
// object's name in the scene, so renaming an object there cuts it off from its action; a name that
// matches nothing is ignored.
void OPTION_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    Link_Script& link = Link_Script::i();
    const std::string_view name = Button_OJ_Name;
    if (name == "Back_Button") {
        // The sliders must be copied first, because the control and zoom values reach Link_Script
        // nowhere else and would be missing from the save.
        Copy_Sliders();
        link.Option_Data_Save();
        Panel_View(0);
        Main_Menu_State(MAINMENU_STATE::MAIN_MENU_INIT);
    } else if (name == "Vibration_On_Button") {
        if (Shown(Vibration_OJ)) {
            // The short vibration confirms a change from off to on; a press while it is already on
            // gives none.
            if (link.Option_Vibration != 0) {
                link.Option_Vibration = 0;
                link.Vibration_Start(Vibration_On_Time);
            }
            Vibration_UI_Init();
        }
    } else if (name == "Vibration_Off_Button") {
        if (Shown(Vibration_OJ)) {
            link.Option_Vibration = 1;
            Vibration_UI_Init();
        }
    } else if (name == "On_Button" || name == "Off_Button") {
        const int push = name == "On_Button" ? 0 : 1;
        // A press on the choice already made changes nothing. A change is kept in memory and
        // written with the other options at the next Option_Data_Save.
        if (link.Option_Push != push) {
            link.Option_Push = push;
            Push_UI_Init();
        }
    } else if (name == "Change_Button") {
        Language_Scroll_Init();
    } else if (const int k = Language_Item_Index(name); k >= 0) {
        // A number beyond the list is ignored, so Option_Language cannot be set to a language that
        // has no item.
        if (k < static_cast<int>(Language_List_Item.size())) {
            Language_Check(k);
            Now_Language_Index = k;
            link.Option_Language = k;
            // The GRAC button depends on the language, so it is decided again as soon as the
            // language changes.
            GDPR_GRAC_Button_Init();
            // Saved at once, unlike the vibration and push choices, which wait for a later save.
            link.Option_Data_Save();
        }
    } else if (name == "OK_Button") {
        Show(Language_Popup_OJ, false);
        // Hidden and shown again, every label under the panel reads its text in the new language.
        Panel_View(0);
        Panel_View(1);
    } else if (name == "Help_Button") {
        Help_Image_View_Init();
    } else if (name == "Left_Move_Img") {
        // The step may lead to -1 or past the last page; Show_Help_Page wraps it.
        Show_Help_Page(Help_Image_Index - 1);
    } else if (name == "Right_Move_Img") {
        Show_Help_Page(Help_Image_Index + 1);
    } else if (name == "Help_Panel_Back_Button") {
        Show(Help_Popup_OJ, false);
    } else if (name == "GDPR_Button") {
        // The answer is not needed here, so the callback is empty.
        Consent_Manager::Instance().Show([](bool) {});
    } else if (name == "GRAC_Button") {
        Show(GRAC_Info_OJ, true);
    } else if (name == "GRAC_OK_Button") {
        Show(GRAC_Info_OJ, false);
    } else if (name == "Backup_Button") {
        // The question sits inside this outer popup, so both must be active for it to be seen. The
        // cancel and OK buttons of the group close both for the same reason.
        Show(Backup_Total_Popup_OJ, true);
        Show(Backup_YesNo_Popup_OJ, true);
    } else if (name == "BUYN_Backup_Button") {
        // Checked before anything changes, so that without a connection the question stays open
        // and no spinner is left turning.
        if (!link.Network_Connect_Check()) {
            link.Network_ReConnect_Popup();
            return;
        }
        link.Data_Save_State = DATA_SAVE_STATE::SAVE_START;
        link.Loading_Rotation_Panel_View();
        // The question goes, as the restore question does: left open under the result it would
        // come back with it on the next backup.
        Show(Backup_YesNo_Popup_OJ, false);
        // The outcome is not returned here; DataSave_Operation picks it up from Data_Save_State.
        Link_Script_Backup(link).Service_Game_Data_Save();
    } else if (name == "BUYN_Cancel_Button") {
        Show(Backup_Total_Popup_OJ, false);
        Show(Backup_YesNo_Popup_OJ, false);
    } else if (name == "BUC_Backup_Button") {
        Show(Backup_Total_Popup_OJ, false);
        Show(Backup_Complete_Popup_OJ, false);
    } else if (name == "Restore_Button") {
        Show(Backup_Total_Popup_OJ, true);
        Show(Restore_YesNo_Popup_OJ, true);
    } else if (name == "RYN_Restore_Button" || name == "Stale_Restore_Button") {
        Restore_Start();
    } else if (name == "Stale_Cancel_Button") {
        Show(Backup_Total_Popup_OJ, false);
        Show(Backup_Stale_Popup_OJ, false);
    } else if (name == "Transfer_Button") {
        Show(Transfer_Popup_OJ, true);
    } else if (name == "Transfer_Back_Button") {
        Show(Transfer_Popup_OJ, false);
    } else if (name == "Transfer_Code_Button") {
        Transfer_Code_Request();
    } else if (name == "Transfer_Code_OK_Button") {
        Show(Transfer_Code_Popup_OJ, false);
        // The code is wiped with the popup, so it does not remain in the label after the player
        // has closed it.
        Write(Transfer_Code_Text, "");
    } else if (name == "Transfer_Enter_Button") {
        Show(Transfer_Popup_OJ, false);
        if (CodeEntry* entry = Transfer_Code_Entry.Get()) {
            // Each opening from the transfer popup starts with an empty keypad. After a refusal
            // the keypad is still open and does not come through here, so the typed code survives.
            entry->Clear();
        }
        Show(Transfer_Entry_Popup_OJ, true);
    } else if (name == "Transfer_Entry_Cancel_Button") {
        Show(Transfer_Entry_Popup_OJ, false);
    } else if (name == "Transfer_Result_OK_Button") {
        Show(Transfer_Result_Popup_OJ, false);
    } else if (name == "Transfer_Restore_Button") {
        Show(Transfer_Result_Popup_OJ, false);
        // Goes straight to the restore without the usual question, as the player has just chosen
        // it in the result message.
        Restore_Start();
    } else if (name == "RYN_Cancel_Button") {
        Show(Backup_Total_Popup_OJ, false);
        Show(Restore_YesNo_Popup_OJ, false);
    } else if (name == "RYC_Backup_Button") {
        Show(Backup_Total_Popup_OJ, false);
        Show(Restore_Complete_Popup_OJ, false);
        Panel_View(0);
        // After a restore the game starts over from the title instead of the main menu, so that it
        // is set up again with the loaded profile.
        Main_Menu_State(MAINMENU_STATE::TITLE_INIT);
    } else if (name == "NODATA_Backup_Button") {
        Show(Backup_Total_Popup_OJ, false);
        Show(Backup_Nodata_Popup_OJ, false);
    } else if (name == "achivment") {
        link.Service_Achievement_Record();
    } else if (name == "leaderboard") {
        link.Service_Leaderboard_Record();
    } else if (name == "Inquiry_Button") {
        Show(Zendesk_Popup_OJ, true);
        std::string note = link.Text_Data(text::Support);
        // The help address takes the place of "{0}"; a text without the mark is shown unchanged.
        if (const size_t slot = note.find("{0}"); slot != std::string::npos) {
            note.replace(slot, 3, Zendesk_Text_URL);
        }
        Write(Zendesk_Popup_Text, note);
    } else if (name == "Back_Zendesk_Button") {
        Show(Zendesk_Popup_OJ, false);
    } else if (name == "Inquiry_URL_Button") {
        link.Open_URL(Help_Page_Host + std::string(Help_Page_Path));
    } else if (name == "Handling_Button") {
        Show(Zendesk_Popup_OJ, false);
        Show(Zendesk_Result_Popup_OJ, true);
        // The OK button may still be visible from an earlier inquiry. Door_Connect shows it again,
        // and until then Back_Key does not close the message.
        Show(Zendesk_Result_Popup_OK_OJ, false);
        Write(Zendesk_Result_Popup_Text, "Network Connecting");
        Quenlar_Door_Connect();
    } else if (name == "Accessibility_Button") {
        if (ACCESSIBILITY_UI_Script* page = Accessibility_Page.Get()) {
            page->gameObject().SetActive(true);
            page->Accessibility_UI_Init();
        }
    } else if (name == "Zendesk_Result_OK_Button") {
        Show(Zendesk_Result_Popup_OJ, false);
    }
}

// Shared by the restore question, the offer of newer progress and the message after a linked
// transfer. Without a connection it returns before changing anything, so the popup that led here
// stays open where its button left it so.
void OPTION_UI_Script::Restore_Start() {
    Link_Script& link = Link_Script::i();
    if (!link.Network_Connect_Check()) {
        link.Network_ReConnect_Popup();
        return;
    }
    // Set before the load begins, so that an outcome written during the call is not overwritten by
    // the start state.
    link.Data_Save_State = DATA_SAVE_STATE::LOAD_START;
    link.Loading_Rotation_Panel_View();
    // The restore's outcome popups sit in the backup popups, whichever button started it.
    Show(Backup_Total_Popup_OJ, true);
    Link_Script_Backup(link).Service_Game_Data_Load();
    // Both possible questions are closed, because this method does not know which one was
    // answered; closing one that is already closed does no harm.
    Show(Restore_YesNo_Popup_OJ, false);
    Show(Backup_Stale_Popup_OJ, false);
}

void OPTION_UI_Script::Transfer_Code_Request() {
    Link_Script& link = Link_Script::i();
    CloudSaveClient cloud(link);
    // Tested before the popup closes, so a player without a connection can try again from the same
    // place.
    if (!cloud.Reachable()) {
        link.Network_ReConnect_Popup();
        return;
    }
    Show(Transfer_Popup_OJ, false);
    link.Loading_Rotation_Panel_View();
    // The answer may come after the panel is gone. The callback therefore holds a handle and asks
    // it again on arrival instead of keeping the raw pointer.
    const engine::Ref<OPTION_UI_Script> panel(this);
    cloud.Transfer_Code([panel](const CloudSaveClient::Outcome& outcome, const std::string& code) {
        // The spinner belongs to the game and not to this panel, so it is taken away before the
        // test whether the panel still exists; otherwise it would stay on the screen.
        Link_Script::i().Loading_Rotation_Panel_Off();
        OPTION_UI_Script* live = panel.Get();
        if (live == nullptr) {
            return;
        }
        if (!outcome.Ok()) {
            live->Transfer_Result(Transfer_Failure_Text(outcome), false);
            return;
        }
        // The code is written before its popup is shown, so the popup does not appear with an
        // empty or former text.
        Write(live->Transfer_Code_Text, code);
        Show(live->Transfer_Code_Popup_OJ, true);
    });
}

// Runs when the keypad confirms a code. On success the device belongs to the other account, but
// its progress is not loaded yet: the result message offers that as a separate step through
// Transfer_Restore_Button.
void OPTION_UI_Script::Transfer_Link(const std::string& code) {
    Link_Script& link = Link_Script::i();
    CloudSaveClient cloud(link);
    if (!cloud.Reachable()) {
        link.Network_ReConnect_Popup();
        return;
    }
    link.Loading_Rotation_Panel_View();
    const engine::Ref<OPTION_UI_Script> panel(this);
    cloud.Link(code, [panel](const CloudSaveClient::Outcome& outcome) {
        Link_Script& game = Link_Script::i();
        // As with the code request, the spinner goes first, whether or not the panel is still
        // there.
        game.Loading_Rotation_Panel_Off();
        OPTION_UI_Script* live = panel.Get();
        if (live == nullptr) {
            return;
        }
        if (!outcome.Ok()) {
            // The keypad stays under the message with the code as typed, so a slip is mended there.
            live->Transfer_Result(Transfer_Failure_Text(outcome), false);
            return;
        }
        // Unlike after a refusal, the keypad has done its work and must not reappear when the
        // result is closed.
        Show(live->Transfer_Entry_Popup_OJ, false);
        // The account's user id is this device's now.
        Write(live->UserID_Text, "USER ID : " + game.User_ID);
        live->Transfer_Result(text::Linked, true);
    });
}

// The restore button is switched on each call, so a failure message does not inherit it from an
// earlier success.
void OPTION_UI_Script::Transfer_Result(int message, bool linked) {
    Write(Transfer_Result_Text, Link_Script::i().Text_Data(message));
    Show(Transfer_Restore_Button_OJ, linked);
    Show(Transfer_Result_Popup_OJ, true);
}

// Without a controller in the scene nothing happens, so the panel can also be used where there is
// no main menu.
void OPTION_UI_Script::Main_Menu_State(MAINMENU_STATE state) {
    if (MAINMENU_Script* menu = MAINMENU_Script::Find()) {
        menu->MainMenu_State = state;
    }
}

void OPTION_UI_Script::Top_Bar_Refresh() {
    MainMenu_Return::Top_UI_Update();
}

void OPTION_UI_Script::Quenlar_Door_Connect() {
    StartCoroutine(Door_Connect(this));
}

engine::Coroutine OPTION_UI_Script::Door_Connect(OPTION_UI_Script* self) {
    // One frame passes first, so that the "Network Connecting" message can be drawn before the
    // request starts.
    co_await engine::NextFrame();
    Reward* reward = self->GetComponent<Reward>();
    // The component is added on the first inquiry and used again for later ones, so repeated
    // presses do not pile up copies.
    if (reward == nullptr) {
        reward = self->gameObject().AddComponent<Reward>();
    }
    const engine::Ref<OPTION_UI_Script> panel(self);
    // The answer arrives in the callback, which again goes through a handle because the panel may
    // be gone by then.
    reward->connect(Link_Script::i().User_ID, self->Gift_Game_Id, [panel](const std::string& answer) {
        if (OPTION_UI_Script* live = panel.Get()) {
            live->Compensation_Answer(answer);
        }
    });
    // Shown once the request has been handed over, without waiting for the answer, so the player
    // can close the message even if no answer comes. A later answer is still handled while the
    // panel exists.
    Show(self->Zendesk_Result_Popup_OK_OJ, true);
}

// Returns the granted gold, or 0 for no grant. " +250" with a line break behind it is trimmed to
// "+250", loses its sign and gives 250, while "12 gold", "-5" and an empty answer all give 0.
int OPTION_UI_Script::Compensation_Amount(std::string_view answer) {
    // Whole-number text only, blanks around it allowed; anything else (an error text) grants nothing.
    const size_t first = answer.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return 0;
    }
    const size_t last = answer.find_last_not_of(" \t\r\n");
    std::string_view digits = answer.substr(first, last - first + 1);
    // from_chars does not accept a leading plus, so it is taken off first. A lone "+" leaves
    // nothing to read and is refused below.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    int amount = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // A number too large for an int is reported as an error, so it grants nothing rather than a
    // wrapped amount. Comparing the end refuses text after the digits.
    if (error != std::errc() || end != digits.data() + digits.size() || amount <= 0) {
        return 0;
    }
    return amount;
}

void OPTION_UI_Script::Compensation_Answer(const std::string& answer) {
    Link_Script& link = Link_Script::i();
    const int amount = Compensation_Amount(answer);
    // An error text and a plain refusal look the same to the player: both show the message that
    // there is no compensation, and the profile is left untouched.
    if (amount <= 0) {
        Write(Zendesk_Result_Popup_Text, link.Text_Data(text::No_Compensation));
        return;
    }
    // For 250 the message is followed by the word for gold and the amount in brackets, as in
    // "(Gold x250)".
    Write(Zendesk_Result_Popup_Text, link.Text_Data(text::Compensation_Paid) + "(" +
                                         link.Text_Data(text::Gold) + " x" + std::to_string(amount) + ")");
    // The gold is added before the save, so the save contains it, and the top bar is refreshed
    // last, so it shows the new total.
    link.User_Gold_Plus(amount);
    link.Player_Data_Save();
    Top_Bar_Refresh();
}
