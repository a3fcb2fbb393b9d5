// Pieces the reward panels of the main menu share: the window, tabs, card lists and labelled buttons.
#pragma once

#include "content/hud/HudLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace content::menu_parts {

using hud::Place;

// A full-screen panel over the menu: its dim layer takes every touch, and a dark window in the
// middle carries the title (text number titleText) at its top. Returns the window.
engine::GameObject* Window(engine::GameObject* panel, engine::Vector2 size, int titleText);

// A button with a label of text number textIndex; accent buttons carry dark print.
engine::GameObject* LabelledButton(const std::string& name, engine::Transform* parent, const Place& place,
                                   engine::GameObject* target, bool accent, int textIndex, int fontSize,
                                   int soundIndex);

// A tab button with its selection mark (an accent bar along its bottom, hidden) as "<mark>".
struct Tab {
    engine::GameObject* button = nullptr;
    engine::GameObject* mark = nullptr;
};
Tab MakeTab(const std::string& name, const std::string& mark, engine::Transform* parent, const Place& place,
            engine::GameObject* target, int textIndex);

// A vertical scroll list: the viewport clips, the content lays its cards out in one column and
// grows downwards from the top.
struct CardList {
    engine::GameObject* list = nullptr;
    engine::RectTransform* content = nullptr;
};
CardList MakeCardList(const std::string& name, engine::Transform* parent, const Place& place,
                      engine::Vector2 cardSize, int maxCards);

// An accent frame along the inside of the object's rectangle; only drawn, never touched.
void Frame(engine::GameObject* object);

// A progress bar: a dark track and its accent fill (returned), filled from the left.
engine::Image* MakeGauge(const std::string& name, engine::Transform* parent, const Place& place);

// What a reward card (a quest, a package step) shows left of its buttons: a note over a progress
// gauge with its count, then the reward's icon and amount.
struct RewardCardRow {
    engine::Text* note = nullptr;
    engine::Image* gauge = nullptr;
    engine::Text* count = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* reward = nullptr;
};
// rowOffset: how far the note sits above the card's middle and the gauge below it; the amount
// starts just right of the icon.
RewardCardRow MakeRewardCardRow(engine::Transform* card, const std::string& noteName, float rowOffset,
                                const char* iconSprite, float iconSize, float rewardWidth);

}  // namespace content::menu_parts
