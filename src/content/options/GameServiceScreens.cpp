// The sign-in dialog, leaderboard screen and achievements screen of our game-services provider,
// and the presenters that put them over the scene's canvas.
#include "content/options/OptionsContent.h"

#include "common/GAME_SERVICE_IDS.h"
#include "common/Link_Script.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/GAME_SERVICE_Panel_Script.h"
#include "sound/SoundIndex.h"

#include <cmath>
#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

namespace text {
constexpr int Cancel = 2003, Close = 2004, Achievements = 2402, Leaderboards = 2818;
constexpr int Services_Title = 3820, Sign_In_Note = 3821, Sign_In = 3822;
constexpr int First_Leaderboard = 3830, First_Achievement = 3840;
}  // namespace text

std::string Numbered(const std::string& name, int k) {
    return name + " (" + std::to_string(k) + ")";
}

engine::GameObject* Button(const std::string& name, engine::Transform* parent, const Place& place,
                           engine::GameObject* panel, bool accent, int caption) {
    engine::GameObject* button =
        hud::MakeButton(name, parent, place, panel, accent ? hud::kAccent : hud::kPanelLight,
                        accent ? SoundIndex::UI_Confirm : SoundIndex::UI_Back);
    engine::Text* label =
        hud::MakeTextLabel(name + "_Label", &button->transform(),
                           {kCentre, kCentre, {0, 0}, place.size - Vector2{12, 8}}, caption, 28);
    if (accent) {
        hud::MakeDark(*label);
    }
    return button;
}

// A layer over everything that takes every touch, with a titled box; the script on the layer.
engine::Transform* Screen(const std::string& name, engine::Transform* parent, Vector2 size, int title,
                          engine::GameObject*& panel) {
    panel = hud::MakeStretch(name, parent);
    panel->AddComponent<engine::Image>()->color = hud::kDimmer;
    panel->AddComponent<GAME_SERVICE_Panel_Script>();
    engine::Image* box = hud::MakeImage(name + "_Box", &panel->transform(), {kCentre, kCentre, {0, 0}, size},
                                        hud::kPanel, true);
    hud::ApplySkin(*box, hud::sprite::PanelSolid);
    hud::MakeTextLabel(name + "_Title", &box->transform(), {kTop, {0.5f, 1}, {0, -18}, {size.x - 60, 56}},
                       title, 34)
        ->color = hud::kAccent;
    return &box->transform();
}

engine::GameObject* BuildSignInDialog(engine::Transform* parent) {
    const engine::ConstructionScope building;
    engine::GameObject* panel = nullptr;
    engine::Transform* box = Screen("Sign_In_Dialog", parent, {680, 340}, text::Services_Title, panel);
    hud::MakeTextLabel("Sign_In_Note", box, {kCentre, kCentre, {0, 30}, {620, 110}}, text::Sign_In_Note, 26);
    Button("Sign_In_Button", box, {kBottom, {0.5f, 0}, {140, 28}, {240, 84}}, panel, true, text::Sign_In);
    Button("Sign_In_Cancel_Button", box, {kBottom, {0.5f, 0}, {-140, 28}, {240, 84}}, panel, false,
           text::Cancel);
    return panel;
}

// One row per entry: its name on the left and its value on the right.
engine::GameObject* BuildList(engine::Transform* parent, const std::string& name, int title, int rows,
                              int firstName, const std::string& rowName, float rowHeight) {
    const engine::ConstructionScope building;
    engine::GameObject* panel = nullptr;
    const float height = 190 + rowHeight * static_cast<float>(rows);
    engine::Transform* box = Screen(name, parent, {820, height}, title, panel);
    for (int k = 0; k < rows; ++k) {
        const float y = -86 - rowHeight * static_cast<float>(k);
        hud::MakeTextLabel(Numbered(rowName + "_Name", k), box,
                           {kTop, {0.5f, 1}, {-130, y}, {500, rowHeight - 6}}, firstName + k, 24,
                           engine::TextAnchor::MiddleLeft);
        hud::MakeLabel(Numbered(rowName + "_Value", k), box,
                       {kTop, {0.5f, 1}, {270, y}, {220, rowHeight - 6}}, "---", 26,
                       engine::TextAnchor::MiddleRight);
    }
    Button("Close_Button", box, {kBottom, {0.5f, 0}, {0, 24}, {260, 80}}, panel, true, text::Close);
    return panel;
}

engine::GameObject* BuildLeaderboardScreen(engine::Transform* parent) {
    return BuildList(parent, "Leaderboard_Screen", text::Leaderboards,
                     static_cast<int>(GAME_SERVICE_IDS::Leaderboards.size()), text::First_Leaderboard,
                     "Leaderboard", 64);
}

engine::GameObject* BuildAchievementScreen(engine::Transform* parent) {
    return BuildList(parent, "Achievement_Screen", text::Achievements,
                     static_cast<int>(GAME_SERVICE_IDS::Achievements.size()), text::First_Achievement,
                     "Achievement", 44);
}

GAME_SERVICE_Panel_Script* Present(std::string_view path) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (canvas == nullptr) {
        return nullptr;
    }
    engine::GameObject* made = engine::Resources::Instantiate(path, &canvas->transform());
    if (made == nullptr) {
        return nullptr;
    }
    made->transform().SetAsLastSibling();
    return made->GetComponent<GAME_SERVICE_Panel_Script>();
}

void Fill(engine::GameObject& screen, const std::string& rowName,
          const std::vector<platform::LocalGameServices::Entry>& entries, bool percent) {
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        engine::Transform* row = screen.transform().FindDescendant(Numbered(rowName + "_Value", k));
        engine::Text* value = row != nullptr ? row->gameObject().GetComponent<engine::Text>() : nullptr;
        if (value == nullptr || !entries[k].reported) {
            continue;
        }
        const long long shown = std::llround(entries[k].value);
        value->text = percent ? std::to_string(shown) + "%"
                              : Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA,
                                                           static_cast<std::int64_t>(shown));
    }
}

}  // namespace

void RegisterGameServiceScreens() {
    engine::Resources::RegisterTemplate(std::string(GAME_SERVICE_Panel_Script::Sign_In_Template),
                                        BuildSignInDialog);
    engine::Resources::RegisterTemplate(std::string(GAME_SERVICE_Panel_Script::Leaderboard_Template),
                                        BuildLeaderboardScreen);
    engine::Resources::RegisterTemplate(std::string(GAME_SERVICE_Panel_Script::Achievement_Template),
                                        BuildAchievementScreen);
}

platform::LocalGameServices::Presenters GameServiceScreens() {
    platform::LocalGameServices::Presenters presenters;
    presenters.signIn = [](std::function<void(bool)> answered) {
        GAME_SERVICE_Panel_Script* dialog = Present(GAME_SERVICE_Panel_Script::Sign_In_Template);
        if (dialog == nullptr) {
            return false;
        }
        dialog->Answered = std::move(answered);
        return true;
    };
    presenters.leaderboards = [](const std::vector<platform::LocalGameServices::Entry>& entries) {
        if (GAME_SERVICE_Panel_Script* screen = Present(GAME_SERVICE_Panel_Script::Leaderboard_Template)) {
            Fill(screen->gameObject(), "Leaderboard", entries, false);
        }
    };
    presenters.achievements = [](const std::vector<platform::LocalGameServices::Entry>& entries) {
        if (GAME_SERVICE_Panel_Script* screen = Present(GAME_SERVICE_Panel_Script::Achievement_Template)) {
            Fill(screen->gameObject(), "Achievement", entries, true);
        }
    };
    return presenters;
}

}  // namespace content
