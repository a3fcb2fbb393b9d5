// The main menu's top bar: level and experience on refresh, the currencies counting up every frame.
#include "mainmenu/MAINMENU_Top_UI_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"

#include <cstdlib>

namespace {

// A shown number within this of its value jumps to it rather than creeping for the last steps.
constexpr int Snap_Distance = 9;

// Moves the shown number by a share of its gap to the value; the cast then cuts the result toward
// zero. From 100 to 200 with a factor of 0.16 it gives 116. A gap of 6 going up gives 0.96 and so
// no movement at all, which is why Update snaps small gaps before stepping.
int Step_Toward(int shown, int value, float factor) {
    return static_cast<int>(static_cast<float>(shown) + static_cast<float>(value - shown) * factor);
}

}  // namespace

MAINMENU_Top_UI_Script::MAINMENU_Top_UI_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

// Seeds the counters from the profile, so a Top_UI_Update that comes before the first Update
// counts from the real amounts and not from 0.
void MAINMENU_Top_UI_Script::Awake() {
    MainMenu_Script = MAINMENU_Script::Find();
    const Link_Script& link = Link_Script::i();
    Coin_UI_Num = link.User_Coin;
    Gold_UI_Num = link.User_Gold;
}

void MAINMENU_Top_UI_Script::Panel_View(int View_Check) {
    gameObject().SetActive(View_Check == 1);
}

// Writes level and experience at once but leaves the currencies to Update, for which it only arms
// the timer. Call it in the same frame as the change of coins or gold: with the timer at 0, the
// next Update jumps straight to the new amounts.
void MAINMENU_Top_UI_Script::Top_UI_Update() {
    const Link_Script& link = Link_Script::i();
    hud::Write(Level_Text, std::to_string(link.User_Level));
    // Level 1 needs 1000 experience and level 3 needs 2000, so 500 experience at level 3 shows as
    // 25 percent. The float type also keeps the division below from being an integer one.
    const float needed = static_cast<float>(link.User_Level * 500 + 500);
    hud::Write(EXP_Text,
               Link_Script::String_Format(STRING_FORMAT::FLOAT_1, link.User_EXP / needed * 100.0f) + "%");
    Num_Ani_Time = Num_Ani_Duration;
}

void MAINMENU_Top_UI_Script::Update() {
    const Link_Script& link = Link_Script::i();
    if (Num_Ani_Time > 0) {
        if (std::abs(link.User_Coin - Coin_UI_Num) <= Snap_Distance) {
            Coin_UI_Num = link.User_Coin;
        }
        if (std::abs(link.User_Gold - Gold_UI_Num) <= Snap_Distance) {
            Gold_UI_Num = link.User_Gold;
        }
        if (Coin_UI_Num == link.User_Coin && Gold_UI_Num == link.User_Gold) {
            Num_Ani_Time = 0;
        } else {
            Num_Ani_Time = std::max(0.0f, Num_Ani_Time - engine::Time::deltaTime());
            // The clamp keeps a frame longer than 0.1 s from overshooting: the factor stops at 1,
            // which lands on the value.
            const float factor = engine::Mathf::Clamp01(engine::Time::deltaTime() * 10);
            Coin_UI_Num = Step_Toward(Coin_UI_Num, link.User_Coin, factor);
            Gold_UI_Num = Step_Toward(Gold_UI_Num, link.User_Gold, factor);
        }
    }
    // Once the count-up is over the bar shows the profile exactly, whatever changed since.
    if (Num_Ani_Time <= 0) {
        Coin_UI_Num = link.User_Coin;
        Gold_UI_Num = link.User_Gold;
    }
    hud::Write(Coin_Text, Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, Coin_UI_Num));
    hud::Write(Gold_Text, Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, Gold_UI_Num));
}

void MAINMENU_Top_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    MAINMENU_Script* menu = MainMenu_Script.Get();
    if (menu == nullptr) {
        return;
    }
    if (Button_OJ_Name == "Coin_Button") {
        menu->Shop_UI_Button_Event(SHOP_TYPE::COIN);
    } else if (Button_OJ_Name == "Gold_Button") {
        menu->Shop_UI_Button_Event(SHOP_TYPE::GOLD);
    }
}
