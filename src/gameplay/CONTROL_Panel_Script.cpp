// The control panel's start, initialisation by mode and per-frame refresh of eased numbers.
#include "gameplay/CONTROL_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/HudElements.h"
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"

#include <algorithm>
#include <cmath>
#include <utility>

using hud::Show;
using hud::Write;

namespace {

// Which groups each mode shows, in the order of GAMEPLAY_MODE: stage, survival, bonus, trial.
struct ModeRow {
    // A pointer to member rather than a reference to an object, so the table can be constexpr and
    // Panel_Init can apply it to its own panel with this->*.
    engine::Ref<engine::GameObject> CONTROL_Panel_Script::*element;
    std::array<bool, 4> shown;
};

// The column is the numeric value of GAMEPLAY_MODE, so the order of the four flags must follow
// that enum. A row that is false throughout, such as Boss_HP_Img_OJ, is hidden by every set-up and
// has to be shown from elsewhere when it is needed.
constexpr ModeRow Mode_Table[] = {
    {&CONTROL_Panel_Script::Rank_Score_Set_OJ, {true, true, false, false}},
    {&CONTROL_Panel_Script::Rank_Set, {true, false, false, false}},
    {&CONTROL_Panel_Script::Wave_Set, {false, true, false, false}},
    {&CONTROL_Panel_Script::Bonus_Coin_Set_OJ, {false, false, true, false}},
    {&CONTROL_Panel_Script::Bonus_Time_Set_OJ, {false, false, true, false}},
    {&CONTROL_Panel_Script::Weapon_Change_Button_OJ, {true, true, false, false}},
    {&CONTROL_Panel_Script::Grenade_Button_OJ, {true, true, false, false}},
    {&CONTROL_Panel_Script::Wave_Zombie_Set_OJ, {true, true, false, true}},
    {&CONTROL_Panel_Script::Reload_Button_OJ, {true, true, false, true}},
    {&CONTROL_Panel_Script::Quick_Reload_UI_OJ, {true, true, false, false}},
    {&CONTROL_Panel_Script::Shield_UI_OJ, {true, true, false, false}},
    {&CONTROL_Panel_Script::Boss_HP_Img_OJ, {false, false, false, false}},
    {&CONTROL_Panel_Script::ZoomIn_Button_OJ, {false, false, false, false}},
};

// The share of the remaining distance covered in this frame. A 0.02 s frame gives 0.1, so a number
// going from 0 to 1000 shows about 100, then 190, then 271. From 0.2 s upwards the clamp holds it
// at 1, so a long frame lands on the target instead of overshooting it.
float Ease_Factor(float frameTime) {
    return engine::Mathf::Clamp(5 * frameTime, 0.0f, 1.0f);
}

}  // namespace

// The button messages are subscribed to at construction, so the listeners are in place before
// Start or Panel_Init has run.
CONTROL_Panel_Script::CONTROL_Panel_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Down_Event,
                          [this](const std::string& name) { Button_Down_Event(name); });
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void CONTROL_Panel_Script::Start() {
    // Comes before the check below, so that only references which neither the layout nor the
    // lookups could supply are logged.
    Take_References();
    if (Link_Script::i().Accessibility.Left_Handed) {
        Left_Handed_Layout();
    }
    for (const std::string& missing : Missing_References()) {
        engine::Log::Error("Control_Panel: the layout has no " + missing);
    }
}

void CONTROL_Panel_Script::Left_Handed_Layout() {
    // Mirroring undoes itself: a second pass would put every element back on its right-handed
    // side.
    if (Mirrored) {
        return;
    }
    Mirrored = true;
    // Each element mirrored inside the panel's rectangle: its anchors, pivot and offset reflected
    // about the vertical centre line. Its own content keeps its order, so labels still read
    // left to right, and an element inside the panel stays inside it.
    for (engine::Transform* child : transform().GetChildren()) {
        // Only direct children are reflected; whatever lies deeper moves along with its parent.
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        // Layers across the whole width (the damage flashes, the overlays) are their own mirror
        // image; their offsets are the safe-area adapter's, reaching out to each screen edge.
        if (rect == nullptr || (rect->anchorMin().x == 0 && rect->anchorMax().x == 1)) {
            continue;
        }
        // All four values are copied before the first setter runs, so each new value is worked out
        // from the old layout and not from a half-changed one.
        const engine::Vector2 anchorMin = rect->anchorMin();
        const engine::Vector2 anchorMax = rect->anchorMax();
        const engine::Vector2 pivot = rect->pivot();
        const engine::Vector2 position = rect->anchoredPosition();
        // The anchors swap roles as they are reflected, which keeps the minimum below the maximum:
        // a span of 0.7 to 0.9 becomes 0.1 to 0.3.
        rect->SetAnchors({1 - anchorMax.x, anchorMin.y}, {1 - anchorMin.x, anchorMax.y});
        rect->SetPivot({1 - pivot.x, pivot.y});
        // The offset changes sign together with the anchors and pivot. An element with anchors and
        // pivot at x = 1 and offset -20 ends with all of them at 0 and offset 20, as far from the
        // left edge as it was from the right.
        rect->SetAnchoredPosition({-position.x, position.y});
    }
}

void CONTROL_Panel_Script::Take_References() {
    // Pairs of pointers to the fields themselves, so the loop can fill the image fields in place.
    const std::pair<engine::Ref<engine::GameObject>*, engine::Ref<engine::Image>*> aims[] = {
        {&Aim_Spot, &Aim_Spot_Color}, {&Aim_UP, &Aim_UP_Color},       {&Aim_DOWN, &Aim_DOWN_Color},
        {&Aim_LEFT, &Aim_LEFT_Color}, {&Aim_RIGHT, &Aim_RIGHT_Color},
    };
    for (auto [mark, image] : aims) {
        // An image that is already set is kept, so calling this again only fills gaps.
        if (!*image && *mark) {
            *image = (*mark)->GetComponent<engine::Image>();
        }
    }
    // If no canvas is found the field stays empty, to be tried again on the next call and named by
    // Missing_References.
    if (!Canvas_Transform) {
        if (engine::GameObject* canvas = engine::GameObject::Find(CommonNames::Canvas)) {
            Canvas_Transform = &canvas->transform();
        }
    }
    Take_Controller();
}

GAMEPLAY_MODE CONTROL_Panel_Script::Mode() const {
    return Link_Script::i().GamePlay_Mode;
}

// Any non-zero value in entry 2 counts as done. Panel_Init uses this to decide whether the first
// controls are held back.
bool CONTROL_Panel_Script::Tutorial_Done() const {
    return Link_Script::i().Tutorial_Check[2] != 0;
}

void CONTROL_Panel_Script::Restart(const engine::Ref<engine::GameObject>& element) {
    Show(element, false);
    Show(element, true);
}

// Puts the panel in its starting state and may run more than once. The order matters: fixed values
// first, then the groups from Mode_Table, then the tutorial's exceptions, because the table would
// otherwise show those buttons again.
void CONTROL_Panel_Script::Panel_Init() {
    Take_References();
    Show(Head_Shot_Text_OJ, false);
    Show(Kill_UI_OJ, false);
    Write(Head_Shot_Count_Text, "0");
    if (Player_HP_Img) {
        Player_HP_Img->SetFillAmount(1);
    }
    Write(Rank_Class_Text, "D");
    Write(Rank_Exp_Text, "0%");
    Write(Score_Num_Text, "0");
    // Target and shown value are reset together. With only the target at zero, the old score would
    // be seen easing down at the start of the new game.
    Game_UI_Score_0 = Game_UI_Score_1 = 0;
    Rank_Exp_Text_0 = Rank_Exp_Text_1 = 0;
    Bonus_Coin_0 = Bonus_Coin_1 = 0;
    Bonus_Time = 0;
    // Index 0 of Rank_String, matching the "D" written above.
    Rank_Before = 0;
    if (engine::Text* letter = Rank_Class_Text.Get()) {
        // Taken once: a second set-up (after the in-game tutorial) may find the letter mid-shrink.
        if (Rank_Original_FontSize <= 0) {
            Rank_Original_FontSize = letter->fontSize;
        }
        // Also ends a shrink that was still under way, as the size is then already at its goal.
        letter->fontSize = Rank_Original_FontSize;
    }
    // An earlier set-up may have disabled these two labels for the tutorial, so they are enabled
    // again before that case is decided anew below.
    for (const auto& label : {Player_Weapon_Name_Text, Player_Magazine_Info_Text}) {
        if (label) {
            label->SetEnabled(true);
        }
    }
    Write(Player_Magazine_Info_Text, "0/0");
    for (const auto& element : {Alret_UI_OJ, Damage_Img_OJ, Shield_Damage_Img_OJ, Bullet_Buy_Button_OJ,
                                No_Money_Img_OJ, Timeup_UI_OJ, Clear_UI_OJ}) {
        Show(element, false);
    }
    // Stays hidden until Fps_Operation has a full second to report.
    if (FPS_View_Text) {
        FPS_View_Text->gameObject().SetActive(false);
    }
    Fps_Count = 0;
    Fps_Count_Time = 0;

    const GAMEPLAY_MODE mode = Mode();
    // The cast to an unsigned type lets the single test below cover every value outside the table:
    // such a mode hides all the groups rather than reading past the row.
    const auto column = static_cast<size_t>(mode);
    for (const ModeRow& row : Mode_Table) {
        Show(this->*row.element, column < row.shown.size() && row.shown[column]);
    }
    // Until the in-game tutorial has shown them, the first stage keeps the weapon controls away.
    if (mode == GAMEPLAY_MODE::STAGE && !Tutorial_Done()) {
        // Only the text components are disabled here, while the buttons below are hidden as whole
        // objects.
        for (const auto& label : {Player_Weapon_Name_Text, Player_Magazine_Info_Text}) {
            if (label) {
                label->SetEnabled(false);
            }
        }
        Show(Weapon_Change_Button_OJ, false);
        Show(Grenade_Button_OJ, false);
        Show(Reload_Button_OJ, false);
    }
    // The empty text for the other modes clears a stage number left by an earlier set-up.
    Write(Now_Stage_Text,
          mode == GAMEPLAY_MODE::STAGE ? "STAGE " + std::to_string(Link_Script::i().Select_Stage_Index) : "");
}

void CONTROL_Panel_Script::Panel_View(bool View_Check) {
    gameObject().SetActive(View_Check);
}

void CONTROL_Panel_Script::Update() {
    // Everything below depends on this answer, including the Escape check, which uses
    // GamePlay_Script without testing it.
    if (!Refresh_State()) {
        return;
    }
    const GAMEPLAY_MODE mode = Mode();
    Magazine_Text_Operation();
    // Mode_Table hides the score group in these two modes, so there is nothing to ease.
    if (mode != GAMEPLAY_MODE::BONUS && mode != GAMEPLAY_MODE::TRIAL) {
        Score_Text_Operation(engine::Time::deltaTime());
    }
    if (mode == GAMEPLAY_MODE::BONUS) {
        Bonus_Text_Operation(engine::Time::deltaTime());
    }
    // While Serive_ON is set nothing is counted, and the label stays hidden as Panel_Init left it.
    if (!Link_Script::i().Serive_ON) {
        Fps_Operation(engine::Time::unscaledDeltaTime());
    }
    // Escape goes through the same handler as a press on the exit button, so both behave alike. It
    // is ignored while an advertisement is on screen.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !GamePlay_Script->Ad_On_Screen()) {
        Button_Down_Event("Exit_Button");
    }
}

void CONTROL_Panel_Script::Score_Text_Operation(float frameTime) {
    const float f = Ease_Factor(frameTime);
    Game_UI_Score_1 += f * (Game_UI_Score_0 - Game_UI_Score_1);
    Write(Score_Num_Text, Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, Game_UI_Score_1));
    Rank_Exp_Text_1 += f * (Rank_Exp_Text_0 - Rank_Exp_Text_1);
    Write(Rank_Exp_Text, Link_Script::String_Format(STRING_FORMAT::FLOAT_1, Rank_Exp_Text_1) + "%");
    if (engine::Text* letter = Rank_Class_Text.Get()) {
        // The size is kept as the label's integer size, so the truncation lands on the original.
        const float size = static_cast<float>(letter->fontSize);
        // From 200 towards an original 100 with a factor of 0.1, the sizes run about 190, 181,
        // 172. Rounding to the nearest would stall a few points too large: 104 would give 103.6
        // and go back to 104.
        letter->fontSize = static_cast<int>(size + f * (static_cast<float>(Rank_Original_FontSize) - size));
    }
}

void CONTROL_Panel_Script::Bonus_Text_Operation(float frameTime) {
    const float f = Ease_Factor(frameTime);
    Bonus_Coin_1 += f * (Bonus_Coin_0 - Bonus_Coin_1);
    Write(Bonus_Coin_Text, Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, Bonus_Coin_1));
    // Unlike the coins, the time is not eased; the text and its colour are both taken from the
    // same value, so they change together.
    if (engine::Text* timer = Bonus_Time_Text.Get()) {
        timer->text = Bonus_Time_String(Bonus_Time);
        timer->color = Bonus_Time_Color(Bonus_Time);
    }
}

std::string CONTROL_Panel_Script::Bonus_Time_String(float _Bonus_Time) {
    // The controller may step the time a little past zero in the last frame; show 00:00 then.
    const float t = std::max(_Bonus_Time, 0.0f);
    // Both parts are cut, not rounded: 119.7 gives 1 minute and 59 seconds, where rounding the
    // seconds would give 60.
    const int minutes = static_cast<int>(std::trunc(t / 60));
    const int seconds = static_cast<int>(std::trunc(std::fmod(t, 60.0f)));
    return Link_Script::String_Format(STRING_FORMAT::INTEGER_ZERO_1, minutes) + ":" +
           Link_Script::String_Format(STRING_FORMAT::INTEGER_ZERO_1, seconds);
}

engine::Color CONTROL_Panel_Script::Bonus_Time_Color(float _Bonus_Time) {
    const float t = std::max(_Bonus_Time, 0.0f);
    const int minutes = static_cast<int>(std::trunc(t / 60));
    const int seconds = static_cast<int>(std::trunc(std::fmod(t, 60.0f)));
    // Judged on the same whole seconds that are displayed: 31.0 is still white and 30.9, shown as
    // 30, is red. The minutes test keeps 90 seconds white, although its seconds part is only 30.
    return minutes > 0 || seconds > 30 ? engine::Color::white() : engine::Color::red();
}

void CONTROL_Panel_Script::Fps_Operation(float unscaledFrameTime) {
    // Counted on unscaled time so the slow motion of the result does not read as a frame drop.
    ++Fps_Count;
    Fps_Count_Time += unscaledFrameTime;
    // Until a second has built up, the label keeps the previous count.
    if (Fps_Count_Time < 1) {
        return;
    }
    if (engine::Text* counter = FPS_View_Text.Get()) {
        counter->text = "fps : " + std::to_string(Fps_Count);
        counter->gameObject().SetActive(true);
    }
    Fps_Count = 0;
    // Takes off one second instead of clearing, so the excess counts towards the next interval:
    // 1.01 leaves 0.01, and the intervals do not drift.
    Fps_Count_Time -= 1;
}

// Call it after Take_References; before that, the aim images and the canvas may be listed merely
// because they have not been looked up yet. The result follows the order of the table, and a new
// reference needs its own row to be checked.
std::vector<std::string> CONTROL_Panel_Script::Missing_References() const {
    std::vector<std::string> missing;
    const std::pair<const char*, bool> references[] = {
        {"Aim_Spot", bool(Aim_Spot)},
        {"Aim_UP", bool(Aim_UP)},
        {"Aim_DOWN", bool(Aim_DOWN)},
        {"Aim_LEFT", bool(Aim_LEFT)},
        {"Aim_RIGHT", bool(Aim_RIGHT)},
        {"Aim_Spot_Color", bool(Aim_Spot_Color)},
        {"Aim_UP_Color", bool(Aim_UP_Color)},
        {"Aim_DOWN_Color", bool(Aim_DOWN_Color)},
        {"Aim_LEFT_Color", bool(Aim_LEFT_Color)},
        {"Aim_RIGHT_Color", bool(Aim_RIGHT_Color)},
        {"Aim_Radius", bool(Aim_Radius)},
        {"Player_HP_Img", bool(Player_HP_Img)},
        {"Player_HP_Text", bool(Player_HP_Text)},
        {"Boss_HP_Img_OJ", bool(Boss_HP_Img_OJ)},
        {"Boss_HP_Img", bool(Boss_HP_Img)},
        {"Rank_Score_Set_OJ", bool(Rank_Score_Set_OJ)},
        {"Rank_Set", bool(Rank_Set)},
        {"Rank_Class_Text", bool(Rank_Class_Text)},
        {"Rank_Exp_Text", bool(Rank_Exp_Text)},
        {"Score_Num_Text", bool(Score_Num_Text)},
        {"Wave_Set", bool(Wave_Set)},
        {"Wave_Set_Text", bool(Wave_Set_Text)},
        {"Wave_Text", bool(Wave_Text)},
        {"Alret_UI_OJ", bool(Alret_UI_OJ)},
        {"Wave_Zombie_Set_OJ", bool(Wave_Zombie_Set_OJ)},
        {"Wave_Zombie_Count_Text", bool(Wave_Zombie_Count_Text)},
        {"Quick_Reload_UI_OJ", bool(Quick_Reload_UI_OJ)},
        {"Quick_Reload_UI_Text", bool(Quick_Reload_UI_Text)},
        {"Shield_UI_OJ", bool(Shield_UI_OJ)},
        {"Shield_UI_Text", bool(Shield_UI_Text)},
        {"Item_Grenade_Text", bool(Item_Grenade_Text)},
        {"Bonus_Coin_Set_OJ", bool(Bonus_Coin_Set_OJ)},
        {"Bonus_Coin_Text", bool(Bonus_Coin_Text)},
        {"Bonus_Time_Set_OJ", bool(Bonus_Time_Set_OJ)},
        {"Bonus_Time_Text", bool(Bonus_Time_Text)},
        {"Player_Weapon_Name_Text", bool(Player_Weapon_Name_Text)},
        {"Player_Magazine_Info_Text", bool(Player_Magazine_Info_Text)},
        {"Head_Shot_Text_OJ", bool(Head_Shot_Text_OJ)},
        {"Head_Shot_Count_Text", bool(Head_Shot_Count_Text)},
        {"Kill_UI_OJ", bool(Kill_UI_OJ)},
        {"Bullet_Buy_Button_OJ", bool(Bullet_Buy_Button_OJ)},
        {"No_Money_Img_OJ", bool(No_Money_Img_OJ)},
        {"Damage_Img_OJ", bool(Damage_Img_OJ)},
        {"Shield_Damage_Img_OJ", bool(Shield_Damage_Img_OJ)},
        {"Weapon_Change_Button_OJ", bool(Weapon_Change_Button_OJ)},
        {"Grenade_Button_OJ", bool(Grenade_Button_OJ)},
        {"Grenade_Ad_Button_OJ", bool(Grenade_Ad_Button_OJ)},
        {"Grenade_Ad_TouchToStart_OJ", bool(Grenade_Ad_TouchToStart_OJ)},
        {"Reload_Button_OJ", bool(Reload_Button_OJ)},
        {"ZoomIn_Button_OJ", bool(ZoomIn_Button_OJ)},
        {"Timeup_UI_OJ", bool(Timeup_UI_OJ)},
        {"Clear_UI_OJ", bool(Clear_UI_OJ)},
        {"Survival_Weapon_UI_OJ", bool(Survival_Weapon_UI_OJ)},
        {"Survival_Weapon_UI_Script", !Survival_Weapon_UI_Script.empty()},
        {"Now_Stage_Text", bool(Now_Stage_Text)},
        {"FPS_View_Text", bool(FPS_View_Text)},
        {"Canvas_Transform", bool(Canvas_Transform)},
    };
    for (const auto& [name, present] : references) {
        if (!present) {
            missing.emplace_back(name);
        }
    }
    // The table row only tells whether the list is empty. Unset slots within it are found here and
    // reported once, however many there are.
    for (const auto& entry : Survival_Weapon_UI_Script) {
        if (!entry) {
            missing.emplace_back("a Survival_Weapon_UI_Script entry");
            break;
        }
    }
    return missing;
}
