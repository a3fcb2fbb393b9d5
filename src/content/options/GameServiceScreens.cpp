// The sign-in dialog, leaderboard screen and achievements screen of our game-services provider,
// and the presenters that put them over the scene's canvas.
#include "content/options/OptionsContent.h"

#include "common/CommonNames.h"
#include "common/GAME_SERVICE_IDS.h"
#include "common/Link_Script.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "content/mainmenu/MenuPanelParts.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/GAME_SERVICE_Panel_Script.h"
#include "services/LEADERBOARD_Screen_Script.h"
#include "sound/SoundIndex.h"

#include <cmath>
#include <string>

namespace content {
namespace {

using engine::Vector2;
using hud::Place;

// Builds three full-screen layers, registers them as templates and supplies the callbacks that
// show them. A request goes through a presenter to Present, which instantiates the template over
// the canvas and returns the script on its layer. The sign-in dialog then receives its answer
// callback, while the two list screens have their values written in by Fill. Fill finds the value
// labels by name, so the names made by the builders and those it looks up must stay in step.
// Registration must come before the first presenter call.
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

namespace text {
constexpr int Cancel = 2003, Close = 2004, Achievements = 2402, Leaderboards = 2818;
constexpr int Services_Title = 3820, Sign_In_Note = 3821, Sign_In = 3822;
// Both are bases to which a row index is added. Boards 0 to 2 take 3830 to 3832; a fourth would
// take 3833, which is already Own_Rank.
constexpr int First_Leaderboard = 3830, First_Achievement = 3840;
constexpr int Own_Rank = 3833, Not_Ranked = 3834, Offline_Note = 3835;
}  // namespace text

// Gives names such as "Leaderboard_Value (2)". Builders and Fill both depend on this exact format,
// including the space before the bracket, so a change here affects lookup as well as naming.
std::string Numbered(const std::string& name, int k) {
    return name + " (" + std::to_string(k) + ")";
}

// The accent flag picks the background, the label's shade and the sound: confirm when set, back
// when not. The label is sized from the button, so a 240 by 84 button gets a 228 by 76 label.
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
    // Callers need two objects, so the layer comes back through the reference and the box as the
    // return value. Content is parented to the box, while buttons are given the layer, where the
    // script sits.
    panel = hud::MakeStretch(name, parent);
    panel->AddComponent<engine::Image>()->color = hud::kDimmer;
    // Present fetches this component from the root of the instance, so it must stay on the layer
    // and not move to the box.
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
    // The centres are at 140 and -140 with a width of 240, so the buttons span 20 to 260 on either
    // side and leave 40 between them.
    Button("Sign_In_Button", box, {kBottom, {0.5f, 0}, {140, 28}, {240, 84}}, panel, true, text::Sign_In);
    Button("Sign_In_Cancel_Button", box, {kBottom, {0.5f, 0}, {-140, 28}, {240, 84}}, panel, false,
           text::Cancel);
    return panel;
}

// One row per entry from top downwards: its name on the left and its value on the right.
void Rows(engine::Transform* parent, int rows, int firstName, const std::string& rowName, float rowHeight,
          float top) {
    for (int k = 0; k < rows; ++k) {
        // Row k starts k row heights below top. With top -86 and height 44, row 2 is at -174. The
        // labels are 6 shorter than the step, which leaves a gap between rows.
        const float y = top - rowHeight * static_cast<float>(k);
        hud::MakeTextLabel(Numbered(rowName + "_Name", k), parent,
                           {kTop, {0.5f, 1}, {-130, y}, {500, rowHeight - 6}}, firstName + k, 24,
                           engine::TextAnchor::MiddleLeft);
        // The dashes stay visible for an entry that has no reported value, because Fill skips it.
        // The name label ends at x 120 and this one starts at 160, so long names do not run into
        // the value.
        hud::MakeLabel(Numbered(rowName + "_Value", k), parent,
                       {kTop, {0.5f, 1}, {270, y}, {220, rowHeight - 6}}, "---", 26,
                       engine::TextAnchor::MiddleRight);
    }
}

engine::GameObject* BuildList(engine::Transform* parent, const std::string& name, int title, int rows,
                              int firstName, const std::string& rowName, float rowHeight) {
    const engine::ConstructionScope building;
    engine::GameObject* panel = nullptr;
    // The fixed 190 is the 86 above the first row plus the 104 taken by the close button, 24 of
    // margin and 80 of height. Ten rows of 44 would give 630. Changing the top offset or the
    // button means changing this number too.
    const float height = 190 + rowHeight * static_cast<float>(rows);
    engine::Transform* box = Screen(name, parent, {820, height}, title, panel);
    Rows(box, rows, firstName, rowName, rowHeight, -86);
    Button("Close_Button", box, {kBottom, {0.5f, 0}, {0, 24}, {260, 80}}, panel, true, text::Close);
    return panel;
}

// Rank, player and score across a row of the shared board; the own row puts its label first.
void ScoreColumns(engine::Transform* row, const std::string& prefix, const std::string& suffix, float left,
                  float nameWidth) {
    // The prefix and suffix surround the column name, giving "Leaderboard_Row_Rank (3)" for a list
    // row and "Leaderboard_Own_Rank" for the player's own. Rank and name shift with left, but the
    // score is fixed to the right edge, so nameWidth must shrink as left grows: the own row's name
    // runs from 280 to 550 and its score starts at 564.
    hud::MakeLabel(prefix + "_Rank" + suffix, row, {{0, 0.5f}, {0, 0.5f}, {left, 0}, {90, 36}}, "", 24,
                   engine::TextAnchor::MiddleRight);
    hud::MakeLabel(prefix + "_Name" + suffix, row, {{0, 0.5f}, {0, 0.5f}, {left + 110, 0}, {nameWidth, 36}},
                   "", 24, engine::TextAnchor::MiddleLeft);
    hud::MakeLabel(prefix + "_Score" + suffix, row, {{1, 0.5f}, {1, 0.5f}, {-16, 0}, {200, 36}}, "", 24,
                   engine::TextAnchor::MiddleRight);
}

// The local view (this device's best on each board, and why the shared boards are not shown) and
// the shared view (a tab per board, the top rows in a scroll list, the player's own rank), one of
// them shown by the screen's script.
engine::GameObject* BuildLeaderboardScreen(engine::Transform* parent) {
    const engine::ConstructionScope building;
    const int boards = static_cast<int>(GAME_SERVICE_IDS::Leaderboards.size());
    engine::GameObject* panel = nullptr;
    engine::Transform* box = Screen("Leaderboard_Screen", parent, {860, 720}, text::Leaderboards, panel);
    // Added beside the panel script that Screen put on the same object, so the layer carries both.
    panel->AddComponent<LEADERBOARD_Screen_Script>();

    // Both views are named from the script's constants, which keeps the names in one place for
    // builder and script.
    engine::GameObject* local = hud::MakeStretch(std::string(LEADERBOARD_Screen_Script::Local_View), box);
    hud::MakeTextLabel("Leaderboard_Local_Note", &local->transform(), {kTop, {0.5f, 1}, {0, -90}, {780, 80}},
                       text::Offline_Note, 24);
    // The prefix "Leaderboard" yields the "Leaderboard_Value" labels that Fill looks for. The
    // shared list uses "Leaderboard_Row" and "Leaderboard_Own", so its names do not clash with
    // them.
    Rows(&local->transform(), boards, text::First_Leaderboard, "Leaderboard", 64, -200);

    engine::GameObject* shared = hud::MakeStretch(std::string(LEADERBOARD_Screen_Script::Shared_View), box);
    for (int k = 0; k < boards; ++k) {
        // Tabs are centred at -270, 0 and 270 and are 260 wide, so three reach from -400 to 400
        // inside the 860 wide box. A fourth would be centred at 540, outside it.
        const Place tab{kTop, {0.5f, 1}, {-270.0f + 270.0f * static_cast<float>(k), -84}, {260, 64}};
        engine::GameObject* button =
            menu_parts::LabelledButton(Numbered("Leaderboard_Tab", k), &shared->transform(), tab, panel,
                                       false, text::First_Leaderboard + k, 20, SoundIndex::UI_Tab);
        // An 8 high bar along the tab's lower edge. Every tab starts with its bar hidden, so no
        // board is marked until something activates one.
        hud::MakeImage(Numbered("Leaderboard_Tab_Mark", k), &button->transform(),
                       {{0.5f, 0}, {0.5f, 0}, {0, 0}, {260, 8}}, hud::kAccent)
            ->gameObject()
            .SetActive(false);
    }
    const menu_parts::CardList list = menu_parts::MakeCardList(
        "Leaderboard_List", &shared->transform(), {kTop, {0.5f, 1}, {0, -160}, {780, 380}}, {760, 40},
        LEADERBOARD_Screen_Script::Shown_Rows);
    // All rows are created up front and hidden, so showing scores means filling and activating
    // existing rows. Even and odd rows alternate in colour to make long lines easier to follow.
    for (int row = 0; row < LEADERBOARD_Screen_Script::Shown_Rows; ++row) {
        engine::GameObject* line = &hud::MakeImage(Numbered("Leaderboard_Row", row), list.content,
                                                   {kTop, {0.5f, 1}, {0, 0}, {760, 40}},
                                                   row % 2 == 0 ? hud::kPanelLight : hud::kPanel)
                                        ->gameObject();
        ScoreColumns(&line->transform(), "Leaderboard_Row", " (" + std::to_string(row) + ")", 0, 400);
        line->SetActive(false);
    }
    // Placed between the list, which ends at -160 - 380 = -540, and the close button, whose top
    // edge is at -720 + 104 = -616. This bar runs from -548 to -596.
    engine::Image* own = hud::MakeImage("Leaderboard_Own", &shared->transform(),
                                        {kTop, {0.5f, 1}, {0, -548}, {780, 48}}, hud::kAccentDim);
    hud::MakeTextLabel("Leaderboard_Own_Label", &own->transform(), {{0, 0.5f}, {0, 0.5f}, {12, 0}, {150, 40}},
                       text::Own_Rank, 22, engine::TextAnchor::MiddleLeft);
    ScoreColumns(&own->transform(), "Leaderboard_Own", "", 170, 270);
    // Shares the bar with the rank, name and score columns and would overlap them, so it starts
    // hidden. The offset of 80 keeps it clear of the label at the left.
    hud::MakeTextLabel("Leaderboard_Own_None", &own->transform(), {kCentre, kCentre, {80, 0}, {440, 40}},
                       text::Not_Ranked, 22)
        ->gameObject()
        .SetActive(false);
    // The local view is left active, so a new screen opens on it until the views are switched.
    shared->SetActive(false);

    Button("Close_Button", box, {kBottom, {0.5f, 0}, {0, 24}, {260, 80}}, panel, true, text::Close);
    return panel;
}

engine::GameObject* BuildAchievementScreen(engine::Transform* parent) {
    // The row count comes from the id list, so adding an achievement there adds a row and makes
    // the box 44 taller. Its name must then exist at 3840 plus its index.
    return BuildList(parent, "Achievement_Screen", text::Achievements,
                     static_cast<int>(GAME_SERVICE_IDS::Achievements.size()), text::First_Achievement,
                     "Achievement", 44);
}

// Returns null when there is no canvas, when nothing could be instantiated or when the root lacks
// the script, so callers check one result for all three. A new screen is placed last among the
// canvas's children to appear above the others.
GAME_SERVICE_Panel_Script* Present(std::string_view path) {
    engine::GameObject* canvas = engine::GameObject::Find(CommonNames::Canvas);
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

// Writes entry k into value label k, so the entries must be in the same order as the rows. An
// entry with no matching label is skipped, as is one not reported.
void Fill(engine::GameObject& screen, const std::string& rowName,
          const std::vector<platform::LocalGameServices::Entry>& entries, bool percent) {
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        engine::Transform* row = screen.transform().FindDescendant(Numbered(rowName + "_Value", k));
        engine::Text* value = row != nullptr ? row->gameObject().GetComponent<engine::Text>() : nullptr;
        if (value == nullptr || !entries[k].reported) {
            continue;
        }
        // Rounds to the nearest whole number, with halves away from zero: 37.5 percent is shown as
        // "38%". Scores take the other branch and go through the integer format with separators.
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

// The lambdas capture nothing, so the returned presenters can be stored and called after this
// function has ended.
platform::LocalGameServices::Presenters GameServiceScreens() {
    platform::LocalGameServices::Presenters presenters;
    presenters.signIn = [](std::function<void(bool)> answered) {
        GAME_SERVICE_Panel_Script* dialog = Present(GAME_SERVICE_Panel_Script::Sign_In_Template);
        // False tells the caller that no dialog appeared and that the callback was not taken over,
        // so no answer will come from it.
        if (dialog == nullptr) {
            return false;
        }
        dialog->Answered = std::move(answered);
        return true;
    };
    presenters.leaderboards = [](const std::vector<platform::LocalGameServices::Entry>& entries) {
        // Without a screen there is nothing to fill, and the request ends silently. Filling
        // follows instantiation because the labels exist only on the new instance.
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
