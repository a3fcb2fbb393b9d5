// Stage 1 through touches only: scripted aim and fire kill zombies on the HUD; a won stage's result and save.
#include "ScenarioFixture.h"

#include "automation/game/Bot.h"
#include "common/ItemSlot.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Screen.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/ZOMBIE_Script.h"

#include <cmath>
#include <optional>

namespace {

using MOVE = ZOMBIE_Script::ZOMBIE_MOVE_STATE;

engine::Transform* FindUnder(engine::Transform& under, std::string_view name) {
    for (engine::Transform* child : under.GetChildren()) {
        if (child->gameObject().name() == name) {
            return child;
        }
        if (engine::Transform* found = FindUnder(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The head of the nearest living zombie in front of the play camera, in screen pixels.
std::optional<engine::Vector2> NearestHead(GAMEPLAY_Script& game) {
    const GAMECAMERA_Script* rig = game.GameCamera_Script.Get();
    if (rig == nullptr || !rig->Play_Camera) {
        return std::nullopt;
    }
    const engine::Transform& eye = rig->Play_Camera->transform();
    std::optional<engine::Vector2> best;
    float bestDistance = 0;
    for (const auto& [id, ref] : game.Zombie_Script) {
        ZOMBIE_Script* zombie = ref.Get();
        if (zombie == nullptr || zombie->Zombie_NOW_HP <= 0 || zombie->Zombie_Move_State == MOVE::DIE) {
            continue;
        }
        engine::Transform* head = FindUnder(zombie->transform(), "Head_Shot_Target");
        if (head == nullptr) {
            continue;
        }
        const auto* box = head->gameObject().GetComponent<engine::Collider>();
        const engine::Vector3 at =
            head->TransformPoint(box != nullptr ? box->center() : engine::Vector3::zero());
        const engine::Vector3 offset = at - eye.position();
        if (engine::Vector3::Dot(offset, eye.forward()) <= 0.5f) {
            continue;
        }
        if (!best || offset.magnitude() < bestDistance) {
            best = game.Play_Camera_Screen_Point(at);
            bestDistance = offset.magnitude();
        }
    }
    return best;
}

std::string HudCount(int remain, int max) {
    return std::to_string(remain) + "/" + std::to_string(max);
}

}  // namespace

// The aim follows the finger's drag on the left half (degrees per pixel as the options set them);
// the fire button is held while the head is under the aim centre and let go while the aim moves.
TEST_F(ScenarioFixture, AScriptedDragAndTheHeldFireButtonKillZombiesCountedOnTheHud) {
    LoadStage(1);
    driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
    GAMEPLAY_Script* game = Controller();
    const int waveMax = game->Wave_Zombie_MAX;
    ASSERT_GT(waveMax, 0);
    EXPECT_EQ(driver->TextOf("Wave_Zombie_Count_Text"), HudCount(waveMax, waveMax));

    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    const GAMECAMERA_Script* rig = game->GameCamera_Script.Get();
    ASSERT_NE(rig, nullptr);
    const float focal =
        screen.y * 0.5f / std::tan(rig->Play_Camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float degreesPerPixel = Game().Option_Control * 0.1f;
    ASSERT_GT(degreesPerPixel, 0);
    const engine::Vector2 anchor{screen.x * 0.25f, screen.y * 0.5f};
    engine::Vector2 finger = anchor;
    driver->Touch(finger, 0);
    bool firing = false;

    constexpr int kWantedKills = 3;
    for (int frame = 0; frame < 60 * 90 && game->Result_Kill_Count < kWantedKills; ++frame) {
        ASSERT_EQ(game->GamePlay_State, STATE::GAME_PLAY) << "after " << game->Result_Kill_Count << " kills";
        const std::optional<engine::Vector2> head = NearestHead(*game);
        if (!head) {
            driver->WaitFrames(1);
            continue;
        }
        const engine::Vector2 error = *head - screen * 0.5f;
        const bool onTarget = error.magnitude() <= 6;
        if (onTarget != firing) {
            onTarget ? driver->Press(GameplayNames::Shot_Button)
                     : driver->Release(GameplayNames::Shot_Button);
            firing = onTarget;
            continue;
        }
        // A third of the turn each frame: the view follows the finger a few frames late.
        const engine::Vector2 drag{
            0.3f * std::atan2(error.x, focal) * engine::Mathf::Rad2Deg / degreesPerPixel,
            0.3f * std::atan2(error.y, focal) * engine::Mathf::Rad2Deg / degreesPerPixel};
        const engine::Vector2 next = finger + drag;
        if (next.x < 40 || next.x > screen.x * 0.5f - 40 || next.y < 40 || next.y > screen.y - 40) {
            // Out of room on the left half: lift and put the finger down again in its middle.
            driver->ReleaseTouch(0);
            finger = anchor;
            driver->Touch(finger, 0);
            continue;
        }
        finger = next;
        driver->Drag(finger, 1, 0);
    }
    ASSERT_GE(game->Result_Kill_Count, kWantedKills)
        << "hp " << game->Player_HP << ", magazine "
        << driver->TextOf(GameplayNames::Player_Magazine_Info_Text);
    // Still the first wave: every kill so far is one fewer of its zombies to go.
    ASSERT_EQ(game->Wave_NOW, 1);
    EXPECT_EQ(game->Wave_Zombie_Remain_Kill, waveMax - game->Result_Kill_Count);
    EXPECT_EQ(driver->TextOf("Wave_Zombie_Count_Text"), HudCount(waveMax - game->Result_Kill_Count, waveMax));
}

// The bot wins stage 1; the result shows its figures, "Nextstage" goes on to stage 2's scene, and
// what a restart would read holds stage 1's result, the coins it paid and stage 2 opened.
TEST_F(ScenarioFixture, AWonStageShowsItsResultGoesOnToStageTwoAndSavesTheProgress) {
    ASSERT_EQ(CommittedInt("Stage_1_1"), 0) << "a new player has stage 1 open and not cleared";
    ASSERT_EQ(CommittedInt("Stage_1_2"), -1) << "a new player has stage 2 closed";
    const int coinsBefore = Game().User_Coin;

    LoadStage(1);
    automation::Bot bot;
    driver->WaitUntil(
        [&] {
            bot.Act();
            return InState(STATE::GAME_RESULT);
        },
        "the result of stage 1", 5 * 3600);
    bot.LiftAll();
    GAMEPLAY_Script* game = Controller();
    EXPECT_GT(game->Player_HP, 0);
    const int zombies = GAMEPLAY_Script::Stage_Wave_MAX(1) * GAMEPLAY_Script::Stage_Wave_Zombie_MAX(1);
    EXPECT_EQ(game->Result_Kill_Count, zombies);

    driver->WaitShown(GameplayNames::Result_Panel, 600);
    // The figures count up to the game's; the kills and the score as the panel writes numbers.
    const std::string kills =
        Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, game->Result_Kill_Count);
    const std::string score = Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, game->Result_Score);
    driver->WaitText("Stage_Count_Text_0", kills, 600);
    driver->WaitText("Stage_Count_Text_3", score, 600);
    EXPECT_GT(game->Result_Score, 0);
    EXPECT_EQ(driver->TextOf("Stage_Count_Text_5"),
              Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, game->Result_Reward_Coin));
    // A first clear of stage 1 pays 500 coins.
    EXPECT_EQ(game->Result_Reward_Coin, 500);
    const int rank = game->Result_Rank;

    driver->WaitShown(GameplayNames::Nextstage, 600);
    driver->Tap(GameplayNames::Nextstage);
    driver->WaitUntil(
        [&] {
            GAMEPLAY_Script* now = Controller();
            return now != nullptr && now != game &&
                   engine::SceneManager::GetActiveScene().name() == GAMEPLAY_Script::Stage_Scene_Name(2);
        },
        "stage 2's scene", 1200);
    EXPECT_EQ(Game().Select_Stage_Index, 2);
    // Stages share maps, so the new game is told by its own waves: stage 2's.
    driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "stage 2 in play", 600);
    EXPECT_EQ(Controller()->Wave_MAX, GAMEPLAY_Script::Stage_Wave_MAX(2));
    EXPECT_EQ(driver->TextOf("Wave_Zombie_Count_Text"),
              HudCount(GAMEPLAY_Script::Stage_Wave_Zombie_MAX(2), GAMEPLAY_Script::Stage_Wave_Zombie_MAX(2)));

    EXPECT_EQ(CommittedInt("Stage_1_1"), rank + 1);
    EXPECT_EQ(CommittedInt("Stage_1_2"), 0);
    EXPECT_EQ(CommittedInt("User_Coin"), coinsBefore + 500);
    EXPECT_EQ(CommittedInt("Last_Open_Stage"), 2);
}

// A grenade thrown just before the pause: its blast kills the last zombies of the stage while the
// game stands paused, and the stage is cleared once the player resumes.
TEST_F(ScenarioFixture, TheLastKillsByAGrenadeDuringThePauseClearTheStageOnResume) {
    Game().User_Item_Count[ItemSlot::Grenade] = 3;
    LoadStage(1);
    driver->WaitUntil([&] { return InState(STATE::GAME_PLAY) && !Controller()->Zombie_Script.empty(); },
                      "stage 1 with its first zombies", 600);
    GAMEPLAY_Script* game = Controller();
    // The last wave with only the zombies already made left, and a blast that kills them all.
    game->Wave_NOW = game->Wave_MAX;
    game->Wave_Zombie_Remain_Make = 0;
    game->Wave_Zombie_Remain_Kill = static_cast<int>(game->Zombie_Script.size());
    game->Grenade_Power = 1000000;

    driver->Tap(GameplayNames::Grenade_Button);
    driver->Tap("Exit_Button");
    ASSERT_TRUE(InState(STATE::GAME_PAUSE));
    driver->WaitUntil([&] { return game->Wave_Zombie_Remain_Kill == 0; }, "the blast", 600);
    driver->WaitFrames(60);
    EXPECT_TRUE(InState(STATE::GAME_PAUSE));
    EXPECT_EQ(driver->TextOf("Wave_Zombie_Count_Text"), HudCount(0, game->Wave_Zombie_MAX));

    driver->Tap("btn_return");
    driver->WaitShown(GameplayNames::Result_Panel, 600);
    EXPECT_TRUE(InState(STATE::GAME_RESULT));
}

// The back key pauses and resumes a stage as often as the player likes.
TEST_F(ScenarioFixture, TheBackKeyPausesAndResumesEveryTime) {
    LoadStage(1);
    driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        driver->Back();
        driver->WaitUntil([&] { return InState(STATE::GAME_PAUSE); }, "the pause", 10);
        driver->Back();
        driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "play again", 10);
    }
}
