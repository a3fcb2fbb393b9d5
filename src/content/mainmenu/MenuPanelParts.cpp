// Pieces the reward panels of the main menu share: the window, tabs, card lists and labelled buttons.
#include "content/mainmenu/MenuPanelParts.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "sound/SoundIndex.h"

namespace content::menu_parts {
namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};
constexpr float kCardGap = 12;

}  // namespace

engine::GameObject* Window(engine::GameObject* panel, engine::Vector2 size, int titleText) {
    auto* dim = panel->AddComponent<engine::Image>();
    dim->color = hud::kDimmer;
    dim->raycastTarget = true;
    engine::Image* window = hud::MakePanel("Window", &panel->transform(), {kCentre, kCentre, {0, 0}, size});
    hud::MakeTextLabel("Title_Text", &window->transform(), {{0.5f, 1}, {0.5f, 1}, {0, -16}, {600, 60}},
                       titleText, 40);
    return &window->gameObject();
}

engine::GameObject* LabelledButton(const std::string& name, engine::Transform* parent, const Place& place,
                                   engine::GameObject* target, bool accent, int textIndex, int fontSize,
                                   int soundIndex) {
    engine::GameObject* button =
        hud::MakeButton(name, parent, place, target, accent ? hud::kAccent : hud::kPanelLight, soundIndex);
    engine::Text* label = hud::MakeTextLabel(name + "_Label", &button->transform(),
                                             {kCentre, kCentre, {0, 0}, place.size - engine::Vector2{12, 8}},
                                             textIndex, fontSize);
    if (accent) {
        hud::MakeDark(*label);
    }
    return button;
}

Tab MakeTab(const std::string& name, const std::string& mark, engine::Transform* parent, const Place& place,
            engine::GameObject* target, int textIndex) {
    Tab tab;
    tab.button = LabelledButton(name, parent, place, target, false, textIndex, 28, SoundIndex::UI_Tab);
    tab.mark = &hud::MakeImage(mark, &tab.button->transform(),
                               {{0.5f, 0}, {0.5f, 0}, {0, 0}, {place.size.x, 8}}, hud::kAccent)
                    ->gameObject();
    tab.mark->SetActive(false);
    return tab;
}

CardList MakeCardList(const std::string& name, engine::Transform* parent, const Place& place,
                      engine::Vector2 cardSize, int maxCards) {
    CardList made;
    engine::Image* view = hud::MakeImage(name, parent, place, {0, 0, 0, 0.001f}, true);
    made.list = &view->gameObject();
    made.list->AddComponent<engine::RectMask2D>();
    engine::GameObject* content = hud::MakeRect(
        name + "_Content", &view->transform(),
        {{0.5f, 1}, {0.5f, 1}, {0, 0}, {cardSize.x, (cardSize.y + kCardGap) * static_cast<float>(maxCards)}});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cardSize;
    grid->spacing = {0, kCardGap};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->padding.top = kCardGap / 2;
    made.content = &hud::RectOf(*content);
    auto* scroll = made.list->AddComponent<engine::ScrollRect>();
    scroll->content = made.content;
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    return made;
}

void Frame(engine::GameObject* object) {
    constexpr float line = 6;
    engine::Transform* at = &object->transform();
    const std::string& name = object->name();
    struct Edge {
        const char* suffix;
        engine::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    const Edge edges[] = {{"_Top", {0, 1}, {1, 1}, {0, -line}, {0, 0}},
                          {"_Bottom", {0, 0}, {1, 0}, {0, 0}, {0, line}},
                          {"_Left", {0, 0}, {0, 1}, {0, line}, {line, -line}},
                          {"_Right", {1, 0}, {1, 1}, {-line, line}, {0, -line}}};
    for (const Edge& edge : edges) {
        engine::GameObject* bar = hud::MakeStretch(name + edge.suffix, at);
        engine::RectTransform& rect = hud::RectOf(*bar);
        rect.SetAnchors(edge.anchorMin, edge.anchorMax);
        rect.SetOffsetMin(edge.offsetMin);
        rect.SetOffsetMax(edge.offsetMax);
        auto* image = bar->AddComponent<engine::Image>();
        image->color = hud::kAccent;
        image->raycastTarget = false;
    }
}

engine::Image* MakeGauge(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::Image* track = hud::MakeImage(name + "_Back", parent, place, hud::kPanel);
    engine::GameObject* fill = hud::MakeStretch(name, &track->transform());
    auto* image = fill->AddComponent<engine::Image>();
    image->color = hud::kAccent;
    image->raycastTarget = false;
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    return image;
}

RewardCardRow MakeRewardCardRow(engine::Transform* card, const std::string& noteName, float rowOffset,
                                const char* iconSprite, float iconSize, float rewardWidth) {
    constexpr engine::Vector2 kLeft{0, 0.5f};
    constexpr float kIconX = 700;
    constexpr float kRewardGap = 8;
    RewardCardRow row;
    row.note = hud::MakeLabel(noteName, card, {kLeft, kLeft, {24, rowOffset}, {560, 44}}, "", 30,
                              engine::TextAnchor::MiddleLeft);
    row.gauge = MakeGauge("Progress_Gauge_Now_Img", card, {kLeft, kLeft, {24, -rowOffset - 6}, {420, 22}});
    row.count = hud::MakeLabel("Progress_Count_Text", card, {kLeft, kLeft, {456, -rowOffset - 6}, {160, 32}},
                               "", 26, engine::TextAnchor::MiddleLeft);
    row.icon = hud::MakeIcon("Reward_Type_Img", card, {kLeft, kCentre, {kIconX, 0}, {iconSize, iconSize}},
                             iconSprite);
    row.reward = hud::MakeLabel("Reward_Note_Text", card,
                                {kLeft, kLeft, {kIconX + iconSize / 2 + kRewardGap, 0}, {rewardWidth, 44}},
                                "", 32, engine::TextAnchor::MiddleLeft);
    return row;
}

}  // namespace content::menu_parts
