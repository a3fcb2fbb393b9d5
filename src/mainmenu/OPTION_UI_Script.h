// The option panel: volumes and sensitivities, vibration, notifications, language, help, backup
// and restore, moving the account to another device, consent and rating, game-service screens,
// support and compensation.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainmenu/ACCESSIBILITY_UI_Script.h"
#include "mainmenu/LANGUAGE_LIST_ITEM_Script.h"
#include "mainmenu/MAINMENU_STATE.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CodeEntry;

namespace engine {
class Slider;
class Text;
}  // namespace engine

// "0_MainMenu_Prefab/Option_UI_Panel", made once per main-menu scene and initialised on every
// opening (the menu sends "Option_UI_Init"). Volumes are heard while their sliders move and saved,
// with the sensitivities, when the panel is left; the language is saved at once.
class OPTION_UI_Script : public engine::Behaviour {
public:
    static constexpr std::string_view Template_Path =
        TemplateFolders::Path<TemplateFolders::MainMenu, "Option_UI_Panel">;
    // The help page opened by "Inquiry_URL_Button": the help host's page of this game.
    static constexpr std::string_view Help_Page_Path = "/lang/game/?game_idx=131";

    // Set by the template.
    engine::Ref<engine::Slider> Sound_Slider;
    engine::Ref<engine::Slider> Sound_BGM_Slider;
    engine::Ref<engine::Slider> Control_Slider;
    engine::Ref<engine::Slider> Zoom_Control_Slider;
    engine::Ref<engine::GameObject> Push_On_OJ;
    engine::Ref<engine::GameObject> Push_Off_OJ;
    engine::Ref<engine::GameObject> Vibration_OJ;
    engine::Ref<engine::GameObject> Vibration_ON_Select_Img;
    engine::Ref<engine::GameObject> Vibration_OFF_Select_Img;
    engine::Ref<engine::Text> UserID_Text;
    engine::Ref<engine::Text> Version_Text;
    engine::Ref<engine::Text> Last_Backup_Text;
    engine::Ref<engine::GameObject> Language_Popup_OJ;
    std::vector<engine::Ref<LANGUAGE_LIST_ITEM_Script>> Language_List_Item;
    engine::Ref<engine::GameObject> Zendesk_Popup_OJ;
    engine::Ref<engine::Text> Zendesk_Popup_Text;
    engine::Ref<engine::GameObject> Zendesk_Result_Popup_OJ;
    engine::Ref<engine::GameObject> Zendesk_Result_Popup_OK_OJ;
    engine::Ref<engine::Text> Zendesk_Result_Popup_Text;
    engine::Ref<engine::GameObject> Help_Popup_OJ;
    std::vector<engine::Ref<engine::GameObject>> Help_Image_OJ;
    engine::Ref<engine::GameObject> GDPR_Button_OJ;
    engine::Ref<engine::GameObject> GRAC_Button_OJ;
    engine::Ref<engine::GameObject> GRAC_Info_OJ;
    engine::Ref<engine::GameObject> Gamedata_UI_OJ;
    engine::Ref<engine::GameObject> Backup_Total_Popup_OJ;
    engine::Ref<engine::GameObject> Backup_YesNo_Popup_OJ;
    engine::Ref<engine::GameObject> Backup_Complete_Popup_OJ;
    engine::Ref<engine::GameObject> Restore_YesNo_Popup_OJ;
    engine::Ref<engine::GameObject> Restore_Complete_Popup_OJ;
    engine::Ref<engine::GameObject> Backup_Nodata_Popup_OJ;
    // The backup was refused because the service holds a newer one: restore first, or leave it.
    engine::Ref<engine::GameObject> Backup_Stale_Popup_OJ;
    // Moving the account: the choice between making a code (old device) and entering one (new
    // device), the code made, the keypad, and how the request ended.
    engine::Ref<engine::GameObject> Transfer_Popup_OJ;
    engine::Ref<engine::GameObject> Transfer_Code_Popup_OJ;
    engine::Ref<engine::Text> Transfer_Code_Text;
    engine::Ref<engine::GameObject> Transfer_Entry_Popup_OJ;
    engine::Ref<CodeEntry> Transfer_Code_Entry;
    engine::Ref<engine::GameObject> Transfer_Result_Popup_OJ;
    engine::Ref<engine::Text> Transfer_Result_Text;
    engine::Ref<engine::GameObject> Transfer_Restore_Button_OJ;
    // The second page: accessibility and controls.
    engine::Ref<ACCESSIBILITY_UI_Script> Accessibility_Page;

    int Now_Language_Index = 0;
    int Help_Image_Index = 0;
    // The support address shown in the support popup and the help site's host (config/support.json).
    std::string Zendesk_Text_URL;
    std::string Help_Page_Host;
    // The game's id in the gift service (config/service.json).
    std::string Gift_Game_Id;

    void Option_UI_Init();
    void Vibration_UI_Init();
    void Push_UI_Init();
    void GDPR_GRAC_Button_Init();
    void Language_Scroll_Init();
    void Help_Image_View_Init();
    void DataSave_Operation();
    void Button_Up_Event(std::string_view Button_OJ_Name);
    void Quenlar_Door_Connect();
    void Panel_View(int View_Check);
    // The account's one-time code from the save service, shown with its validity.
    void Transfer_Code_Request();
    // Takes the account of a typed code over on this device.
    void Transfer_Link(const std::string& code);

    // The gift service's answer: the gold it grants, 0 for anything that is not a positive whole number.
    static int Compensation_Amount(std::string_view answer);
    // "---" for no backup, else year.month.day of the stamp in local time, without leading zeros.
    static std::string Backup_Date_Text(std::int64_t Last_Backup_Date, int utcOffsetMinutes);

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Coroutine Door_Connect(OPTION_UI_Script* self);
    void Compensation_Answer(const std::string& answer);
    // The restore of "RYN_Restore_Button", also offered by the stale-backup popup and after a link.
    void Restore_Start();
    void Transfer_Result(int message, bool linked);
    void Back_Key();
    void Copy_Sliders();
    void Last_Backup_Text_Init();
    void Show_Help_Page(int page);
    void Language_Check(int index);
    // The main-menu state after the panel hands control back.
    void Main_Menu_State(MAINMENU_STATE state);
    void Top_Bar_Refresh();
};
