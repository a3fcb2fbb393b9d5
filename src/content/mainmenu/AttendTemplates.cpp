// The attendance calendar's template: seven day slots with their rewards, today and received marks.
#include "content/mainmenu/AttendTemplates.h"

#include "content/mainmenu/MenuPanelParts.h"
#include "engine/core/Resources.h"
#include "mainmenu/ATTEND_UI_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

// Builds the attendance calendar, a window with a row of day slots and an OK button, and registers
// that builder under the panel's resource path. BuildAttendPanel adds the ATTEND_UI_Script first,
// because BuildSlot writes each slot's pulse animation, today mark and received mark into the
// script's lists. Days count from 0 here, and the same index picks the reward, the text and the
// list entry. Both marks start hidden, so a new panel shows plain slots until they are switched
// on.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kSlotSize{148, 300};
constexpr float kSlotGap = 10;

namespace text {
// Day_1 starts a run with one entry per day: day index 0 reads 2502 and index 6 reads 2508, so the
// ids up to New_Gun are taken.
constexpr int Ok = 2000, Title = 2500, Note = 2501, Day_1 = 2502, New_Gun = 2509, Today = 2510,
              Received = 2511;
}  // namespace text

// What each day pays, as the main menu's attendance check pays it: the picture and the amount
// line ("x" and the count, written by code), or for day 2 the gun that becomes unlockable.
struct DayReward {
    const char* sprite;
    // Null marks the gun day and makes BuildSlot use the New_Gun text and a wider picture.
    const char* amount;
};
// Indexed by day from 0, so the gun of day 2 is entry 1. If Day_Count grew without new rows here,
// the extra entries would hold null for both pointers.
constexpr DayReward kRewards[ATTEND_UI_Script::Day_Count] = {
    {"reward_3", "x3"}, {"weapons_15000", nullptr}, {"reward_4", "x3"},  {"reward_1", "x1,000"},
    {"reward_5", "x3"}, {"reward_1", "x3,000"},     {"reward_2", "x50"},
};

void BuildSlot(engine::Transform* row, int day, ATTEND_UI_Script& script) {
    // The 3 is the middle index of seven slots, which centres the row. A step is 148 + 10 = 158,
    // so day 0 stands at -474, day 3 at 0 and day 6 at 474; the outer edges at 548 each side fit
    // the 1120 wide row.
    const float x = (static_cast<float>(day) - 3) * (kSlotSize.x + kSlotGap);
    const std::string number = std::to_string(day);
    engine::Image* slot = hud::MakePanel("Attend_Day_" + number, row, {kCentre, kCentre, {x, 0}, kSlotSize});
    auto* animation = slot->gameObject().AddComponent<Scale_Pulse_Animation>();
    animation->Clip_Name = std::string(ATTEND_UI_Script::Today_Animation);
    script.List_Day_Ani[day] = animation;
    engine::Transform* at = &slot->transform();

    hud::MakeTextLabel("Attend_Day_Text_" + number, at, {{0.5f, 1}, {0.5f, 1}, {0, -12}, {140, 40}},
                       text::Day_1 + day, 28);
    const DayReward& reward = kRewards[day];
    // An amount gets a square picture and a literal line; the gun gets a 140 by 52 picture, as it
    // is wider than tall, and a line from the text table.
    if (reward.amount != nullptr) {
        hud::MakeIcon("Attend_Day_Reward_" + number, at, {kCentre, kCentre, {0, 10}, {96, 96}},
                      reward.sprite);
        hud::MakeLabel("Attend_Day_Amount_" + number, at, {{0.5f, 0}, {0.5f, 0}, {0, 24}, {140, 44}},
                       reward.amount, 30);
    } else {
        hud::MakeIcon("Attend_Day_Reward_" + number, at, {kCentre, kCentre, {0, 10}, {140, 52}},
                      reward.sprite);
        hud::MakeTextLabel("Attend_Day_Amount_" + number, at, {{0.5f, 0}, {0.5f, 0}, {0, 24}, {140, 44}},
                           text::New_Gun, 26);
    }

    // Today: an accent frame with its word above the slot's reward.
    engine::GameObject* today = hud::MakeStretch("Attend_Day_Check_" + number, at);
    menu_parts::Frame(today);
    hud::MakeTextLabel("Attend_Day_Check_Text_" + number, &today->transform(),
                       {{0.5f, 1}, {0.5f, 1}, {0, -56}, {140, 36}}, text::Today, 26)
        ->color = hud::kAccent;
    // Hidden only after its frame and word are in place; the list keeps the object, so the mark
    // can be switched as a whole.
    today->SetActive(false);
    script.List_Day_Check_Img[day] = today;

    // Received: the slot dimmed with its word across it.
    engine::Image* received = hud::MakeImage("Attend_Day_Received_" + number, at,
                                             {kCentre, kCentre, {0, 0}, kSlotSize}, hud::kDimmer);
    hud::MakeTextLabel("Attend_Day_Received_Text_" + number, &received->transform(),
                       {kCentre, kCentre, {0, 0}, {140, 44}}, text::Received, 26)
        ->color = hud::kAccent;
    // Created after the reward and the today frame, the dimmer draws over both when it is shown.
    received->gameObject().SetActive(false);
    script.List_Day_Received_Img[day] = &received->gameObject();
}

engine::GameObject* BuildAttendPanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(std::string(ATTEND_UI_Script::Template_Name), parent);
    // Must exist before the loop below, which hands it to each slot to be filled.
    auto* script = panel->AddComponent<ATTEND_UI_Script>();
    engine::GameObject* window = menu_parts::Window(panel, {1160, 560}, text::Title);
    engine::Transform* at = &window->transform();
    hud::MakeTextLabel("Attend_Note_Text", at, {{0.5f, 1}, {0.5f, 1}, {0, -76}, {1000, 40}}, text::Note, 26);
    engine::GameObject* row =
        hud::MakeRect("Attend_Days", at, {kCentre, kCentre, {0, -10}, {1120, kSlotSize.y}});
    for (int day = 0; day < ATTEND_UI_Script::Day_Count; ++day) {
        BuildSlot(&row->transform(), day, *script);
    }
    menu_parts::LabelledButton("OK_Button", at, {{0.5f, 0}, {0.5f, 0}, {0, 20}, {260, 76}}, panel, true,
                               text::Ok, 32, SoundIndex::UI_Reward);
    return panel;
}

}  // namespace

// The path is the folder part joined with Template_Name, the same name the built panel carries, so
// changing the constant changes both together.
void RegisterAttendTemplates() {
    engine::Resources::RegisterTemplate(
        std::string(ATTEND_UI_Script::Template_Path) + std::string(ATTEND_UI_Script::Template_Name),
        BuildAttendPanel);
}

}  // namespace content
