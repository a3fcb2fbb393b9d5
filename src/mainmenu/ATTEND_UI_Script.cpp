// The seven-day attendance calendar: today's slot zooms in and out, earlier days show as received.
#include "mainmenu/ATTEND_UI_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "mainmenu/MainMenu_Return.h"

#include <string>

// Fills the calendar by comparing each day slot with the attendance count kept in Link_Script, and
// closes it on the OK button. Filling and showing are separate steps, so Attend_UI_Init has to run
// again whenever the count has changed. Closing clears the shared attendance flag, hides the panel
// and then hands control back to the main menu.
void ATTEND_UI_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void ATTEND_UI_Script::Panel_View(int View_Check) {
    // Only 1 shows the panel; every other value hides it.
    gameObject().SetActive(View_Check == 1);
}

void ATTEND_UI_Script::Attend_UI_Init() {
    // With a count of 2, slots 0 and 1 show as received, slot 2 is today's and slots 3 to 6 show
    // neither. At 7 or more, all slots are received and none is today's.
    const int taken = Link_Script::i().Attend_Date_Count;
    for (int day = 0; day < Day_Count; ++day) {
        Scale_Pulse_Animation* animation = List_Day_Ani[day].Get();
        engine::GameObject* today = List_Day_Check_Img[day].Get();
        engine::GameObject* received = List_Day_Received_Img[day].Get();
        if (animation != nullptr) {
            // The panel is reused on a later day: yesterday's slot must stop swelling.
            if (day == taken) {
                animation->Play(Today_Animation);
            } else {
                animation->Stop();
            }
        }
        if (today != nullptr) {
            today->SetActive(day == taken);
        }
        if (received != nullptr) {
            received->SetActive(day != taken && day < taken);
        }
    }
}

void ATTEND_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name != "OK_Button") {
        return;
    }
    Link_Script::i().Attend_Data_Check = false;
    Panel_View(0);
    MainMenu_Return::Main_Menu_Init();
}
