// The quest panel's templates: the panel with its tabs, lists and result rows, and the quest card.
#include "content/mainmenu/QuestTemplates.h"

#include "common/Button_Script.h"
#include "content/mainmenu/MenuPanelParts.h"
#include "engine/core/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "mainmenu/QUEST_LIST_ITEM_Script.h"
#include "mainmenu/QUEST_UI_Script.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;
using menu_parts::LabelledButton;

// Builds the quest panel and the quest card as two separate templates, so the panel can be made
// once and the card as often as there are quests. The panel's builder makes the window, three
// tabs, three scroll lists that share one place, and a hidden result panel, and stores each part
// in the panel's script. The lists start without cards. A card's inner buttons report to the card
// itself, while the card's own button is left without a target for its maker to fill in.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kRight{1, 0.5f};
constexpr Vector2 kCardSize{1080, 110};
constexpr Vector2 kWindowSize{1160, 680};

namespace text {
constexpr int Ok = 2000, Back = 2005, Quests = 2204;
constexpr int Daily = 2400, Repeat = 2401, Achievements = 2402, Claim_All = 2403, Claim = 2404;
constexpr int Claimed = 2405, Ad_Bonus = 2406, Daily_Note = 2407, Received = 2408;
}  // namespace text

// Builds one card with all its states at once: the selection glow and three things in the same
// spot on the right, namely the claim button, the claimed mark and the ad button. The glow is the
// one part hidden here; the other three are left active for the script to sort out.
engine::GameObject* BuildQuestCard(engine::Transform* parent) {
    // The card's own button reports to the panel that makes it; the panel sets the target.
    engine::GameObject* card =
        hud::MakeButton("Quest_List_Item", parent, {kCentre, kCentre, {0, 0}, kCardSize}, nullptr,
                        hud::kPanelLight, SoundIndex::UI_Click);
    auto* script = card->AddComponent<QUEST_LIST_ITEM_Script>();
    // Relies on MakeButton having put a Button_Script on the card. The target above is null, so
    // this field is how the card's maker reaches the button to set it.
    script->Button_Event_Script = card->GetComponent<Button_Script>();
    engine::Transform* at = &card->transform();

    // Made before the other children, so it comes first among them. It must not take touches, or a
    // selected card would stop hearing its own button.
    engine::GameObject* select = hud::MakeStretch("Card_Select_Img", at);
    auto* glow = select->AddComponent<engine::Image>();
    glow->color = hud::kAccentDim;
    glow->raycastTarget = false;
    select->SetActive(false);
    script->Card_Select_Img = select;

    // The note sits 20 units above the card's middle and the gauge 20 below. The returned pointers
    // are copied into the script, which can then change the texts, the fill and the icon.
    const menu_parts::RewardCardRow row =
        menu_parts::MakeRewardCardRow(at, "Quest_Note_Text", 20, "reward_1", 96, 120);
    script->Quest_Note_Text = row.note;
    script->Progress_Gauge_Now_Img = row.gauge;
    script->Progress_Count_Text = row.count;
    script->Reward_Type_Img = row.icon;
    script->Reward_Note_Text = row.reward;

    // One place for three objects. It hangs from the card's right edge, 20 units in, so on a card
    // 1080 wide it covers x from 880 to 1060.
    const Place button{kRight, {1, 0.5f}, {-20, 0}, {180, 76}};
    // The target is the card, not the panel, so this click arrives at the card's own script. The
    // name comes from that script's constant, which keeps the two in step.
    engine::GameObject* claim = LabelledButton(std::string(QUEST_LIST_ITEM_Script::Reward_Button_Name), at,
                                               button, card, true, text::Claim, 30, SoundIndex::UI_Reward);
    script->Reward_Button_Img = claim->GetComponent<engine::Image>();

    // An image rather than a button, so a claimed reward has nothing here to press.
    engine::Image* claimed = hud::MakeImage("Reward_Get_Img", at, button, hud::kPanel);
    hud::MakeTextLabel("Reward_Get_Label", &claimed->transform(), {kCentre, kCentre, {0, 0}, {170, 60}},
                       text::Claimed, 28)
        ->color = hud::kAccent;
    script->Reward_Get_Img_OJ = &claimed->gameObject();

    engine::GameObject* ad = hud::MakeButton(std::string(QUEST_LIST_ITEM_Script::Ad_Reward_Button_Name), at,
                                             button, card, hud::kAccentDim, SoundIndex::UI_Click);
    // The button is 76 high and the two lines fill it closely: the label covers heights 40 to 72,
    // the icon and amount 4 to 40. The icon ends 4 units left of the middle and the amount starts
    // at the middle, so the pair reads as one.
    engine::Transform* ad_at = &ad->transform();
    hud::MakeTextLabel("Ad_Reward_Label", ad_at, {{0.5f, 1}, {0.5f, 1}, {0, -4}, {170, 32}}, text::Ad_Bonus,
                       24);
    script->Ad_Reward_Type_Img =
        hud::MakeIcon("Ad_Reward_Type_Img", ad_at, {{0.5f, 0}, {1, 0}, {-4, 4}, {36, 36}}, "reward_1");
    script->Ad_Reward_Note_Text =
        hud::MakeLabel("Ad_Reward_Note_Text", ad_at, {{0.5f, 0}, {0, 0}, {0, 4}, {80, 36}}, "", 24,
                       engine::TextAnchor::MiddleLeft);
    script->Ad_Reward_Button_OJ = ad;
    return card;
}

// Builds the pop-up that lists what was received, with one cell for each reward type. The script
// gets the cells and their texts in parallel arrays, so it can fill or hide each type by itself.
void BuildResultPanel(engine::GameObject* panel, QUEST_UI_Script& script) {
    engine::GameObject* result = hud::MakeStretch("Receiveall_Panel", &panel->transform());
    engine::GameObject* box = menu_parts::Window(result, {700, 460}, text::Received);
    engine::GameObject* rows =
        hud::MakeRect("Receiveall_Rows", &box->transform(), {kCentre, kCentre, {0, 10}, {600, 260}});
    // Three columns take 3 x 190 + 2 x 5 = 580 of the 600 width, and two rows take 2 x 120 + 10 =
    // 250 of the 260 height. Up to six reward types therefore fit; more would need a larger box or
    // smaller cells.
    auto* grid = rows->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {190, 120};
    grid->spacing = {5, 10};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    // Types count from 1 because the names and sprites do, while the arrays count from 0: type 1
    // uses "reward_1" and goes into element 0.
    for (int type = 1; type <= QUEST_UI_Script::Reward_Type_Count; ++type) {
        const std::string number = std::to_string(type);
        // An empty place is enough, since the grid sets the position and size of its children.
        engine::GameObject* row = hud::MakeRect("Receiveall_List_" + number, &rows->transform(), {});
        hud::MakeIcon("Receiveall_Icon_" + number, &row->transform(),
                      {{0.5f, 1}, {0.5f, 1}, {0, 0}, {72, 72}}, ("reward_" + number).c_str());
        script.Receiveall_Panel_Text[type - 1] =
            hud::MakeLabel("Receiveall_Text_" + number, &row->transform(),
                           {{0.5f, 0}, {0.5f, 0}, {0, 0}, {180, 44}}, "", 32);
        script.Receiveall_List_OJ[type - 1] = row;
    }
    // The button sits inside the result box but reports to the quest panel, so the panel's script
    // has to close the pop-up.
    LabelledButton("Receiveall_Exit_Button", &box->transform(), {{0.5f, 0}, {0.5f, 0}, {0, 24}, {240, 76}},
                   panel, true, text::Ok, 32, SoundIndex::UI_Confirm);
    result->SetActive(false);
    script.Receiveall_Panel_OJ = result;
}

// The script is added first, because the later steps store their objects in it. Tabs and lists go
// into the window, while the result panel hangs from the root.
engine::GameObject* BuildQuestPanel(engine::Transform* parent) {
    engine::GameObject* panel = hud::MakeStretch(std::string(QUEST_UI_Script::Template_Name), parent);
    auto* script = panel->AddComponent<QUEST_UI_Script>();
    engine::GameObject* window = menu_parts::Window(panel, kWindowSize, text::Quests);
    engine::Transform* at = &window->transform();

    LabelledButton("Back_Button", at, {kTopLeft, kTopLeft, {16, -16}, {150, 64}}, panel, false, text::Back,
                   28, SoundIndex::UI_Back);
    // What differs between the tabs. The x values step by 260 for a width of 250, leaving gaps of
    // 10: the tabs cover 24 to 274, 284 to 534 and 544 to 794.
    struct TabPlace {
        const char* button;
        const char* mark;
        float x;
        int text;
    };
    const TabPlace tabs[] = {{"Daily_Slot_Button", "Daily_Slot_Select", 24, text::Daily},
                             {"Repeat_Slot_Button", "Repeat_Slot_Select", 284, text::Repeat},
                             {"Achievement_Slot_Button", "Achievement_Slot_Select", 544, text::Achievements}};
    // Filled in the order of the table above. The three assignments after the loop go by index, so
    // reordering the table means reordering them too.
    engine::GameObject* marks[3] = {};
    for (int i = 0; i < 3; ++i) {
        marks[i] = menu_parts::MakeTab(tabs[i].button, tabs[i].mark, at,
                                       {kTopLeft, kTopLeft, {tabs[i].x, -96}, {250, 64}}, panel, tabs[i].text)
                       .mark;
    }
    script->Daily_Slot_Select = marks[0];
    script->Repeat_Slot_Select = marks[1];
    script->Achievement_Slot_Select = marks[2];
    // Hangs from the window's top right corner on the tabs' line. In a window 1160 wide it covers
    // x from 876 to 1136, clear of the last tab, which ends at 794.
    script->Receiveall_Button_OJ =
        LabelledButton("Receive_All_Button", at, {kTopRight, kTopRight, {-24, -96}, {260, 64}}, panel, true,
                       text::Claim_All, 28, SoundIndex::UI_Reward);

    // The same rectangle serves all three lists, so one at a time can be seen properly. It runs
    // from 176 to 612 below the window's top, between the tabs, which end at 160, and the daily
    // note, which starts at 620.
    const Place list{{0.5f, 1}, {0.5f, 1}, {0, -176}, {1110, 436}};
    // The last argument is the most cards a list is made for: 7 daily, 22 repeat and 25
    // achievement. It has to grow along with the number of quests of that kind.
    const menu_parts::CardList daily = menu_parts::MakeCardList("Daily_List", at, list, kCardSize, 7);
    const menu_parts::CardList repeat = menu_parts::MakeCardList("Repeat_List", at, list, kCardSize, 22);
    const menu_parts::CardList achievement =
        menu_parts::MakeCardList("Achievement_List", at, list, kCardSize, 25);
    script->Daily_List = daily.list;
    script->Daily_List_Content = daily.content;
    script->Repeat_List = repeat.list;
    script->Repeat_List_Content = repeat.content;
    script->Achievement_List = achievement.list;
    script->Achievement_List_Content = achievement.content;
    hud::MakeTextLabel("Daily_Note_Text", at, {{0, 0}, {0, 0}, {32, 20}, {800, 40}}, text::Daily_Note, 24,
                       engine::TextAnchor::MiddleLeft);

    // Built after the window and under the same root, so the pop-up follows the window among the
    // panel's children and can cover it.
    BuildResultPanel(panel, *script);
    return panel;
}

}  // namespace

// The panel's path is put together from a folder part and the name its root object also carries.
// The card's constant is already a whole path.
void RegisterQuestTemplates() {
    engine::Resources::RegisterTemplate(
        std::string(QUEST_UI_Script::Template_Path) + std::string(QUEST_UI_Script::Template_Name),
        BuildQuestPanel);
    engine::Resources::RegisterTemplate(std::string(QUEST_UI_Script::List_Item_Template), BuildQuestCard);
}

}  // namespace content
