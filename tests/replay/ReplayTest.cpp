// A scripted stage game recorded and replayed in a fresh game, whole and with one event moved.
#include "GameSession.h"

#include "automation/Driver.h"
#include "automation/ReplayFile.h"
#include "automation/ReplayPlayer.h"
#include "automation/RunRecorder.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "gameplay/GameplayNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

automation::ReplayHeader StageHeader(int hashEvery) {
    automation::ReplayHeader header;
    header.seed = 11;
    header.fixedDt = 1.0f / 60;
    header.scene = "1_1";
    header.hashEvery = hashEvery;
    header.clockUtcTicks = 639'100'000'000'000'000;
    header.clockUtcOffsetMinutes = 540;
    return header;
}

// About 21 s of what a player does on a stage: an aiming finger on the left half swept about,
// the fire button held in bursts, a reload at the end.
void PlayStage(automation::Driver& driver) {
    constexpr int aim = 3;
    driver.WaitFrames(60);
    driver.Touch({320, 360}, aim);
    for (int burst = 0; burst < 14; ++burst) {
        const float phase = static_cast<float>(burst) * 0.9f;
        driver.Drag({320 + 90 * std::sin(phase), 360 + 50 * std::cos(phase)}, 30, aim);
        driver.Press(GameplayNames::Shot_Button);
        driver.WaitFrames(45);
        driver.Release(GameplayNames::Shot_Button);
    }
    driver.ReleaseTouch(aim);
    driver.Tap(GameplayNames::Reload_Button);
    driver.WaitFrames(120);
}

automation::ReplayFile Record(const automation::ReplayHeader& header) {
    GameSession game(header, GAMEPLAY_MODE::STAGE);
    automation::RunRecorder recorder(header, game.hasher);
    automation::Driver driver([&] { recorder.RunFrame([&] { game.Frame(); }); }, &game.store);
    PlayStage(driver);
    return recorder.Finish();
}

std::optional<automation::ReplayDivergence> Replay(const automation::ReplayFile& file) {
    GameSession game(file.header, GAMEPLAY_MODE::STAGE);
    automation::ReplayPlayer player(file, game.hasher);
    auto divergence = player.RunToEnd([&] { game.Frame(); });
    EXPECT_TRUE(divergence || player.framesRun() == file.frames);
    return divergence;
}

// The run the file's events make, hashed every frame and not checked against anything.
automation::ReplayFile Rerecord(const automation::ReplayFile& file) {
    automation::ReplayHeader header = file.header;
    header.hashEvery = 1;
    GameSession game(header, GAMEPLAY_MODE::STAGE);
    automation::RunRecorder recorder(header, game.hasher);
    for (int frame = 1; frame <= file.frames; ++frame) {
        if (auto events = file.events.find(frame); events != file.events.end()) {
            for (const auto& event : events->second) {
                std::visit([](const auto& each) { engine::Input::Inject(each); }, event);
            }
        }
        recorder.RunFrame([&] { game.Frame(); });
    }
    return recorder.Finish();
}

// The frame of the first press on the fire button, the one pointer that goes down on the right
// half of the screen.
int FirstFirePress(const automation::ReplayFile& file) {
    for (const auto& [frame, events] : file.events) {
        for (const auto& event : events) {
            const auto* pointer = std::get_if<engine::PointerEvent>(&event);
            if (pointer != nullptr && pointer->kind == engine::PointerEvent::Kind::Down &&
                pointer->position.x > static_cast<float>(engine::ScreenState::kDefaultWidth) / 2) {
                return frame;
            }
        }
    }
    return 0;
}

// The same recording with the fire press of frame `from` queued a frame later.
automation::ReplayFile WithPressDelayed(automation::ReplayFile file, int from) {
    std::vector<automation::InputEvent>& source = file.events.at(from);
    const automation::InputEvent press = source.front();
    source.erase(source.begin());
    if (source.empty()) {
        file.events.erase(from);
    }
    auto& later = file.events[from + 1];
    later.insert(later.begin(), press);
    return file;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(Replay, ScriptedStagePlayReplaysToTheSameHashesThroughItsText) {
    const automation::ReplayFile recorded = Record(StageHeader(automation::ReplayHeader::kDefaultHashEvery));
    ASSERT_GE(recorded.frames, 1200);
    EXPECT_GT(recorded.events.size(), 400u);
    ASSERT_EQ(recorded.hashes.size(), static_cast<size_t>(recorded.frames / 60 + 1));
    // The play did something: the zombies and the player's figures are not the same all along.
    const auto& first = recorded.hashes.front().digest;
    const auto& last = recorded.hashes.back().digest;
    EXPECT_TRUE(Contains(first.DifferingParts(last), "zombies"));
    EXPECT_TRUE(Contains(first.DifferingParts(last), "player"));

    std::string error;
    const auto reread = automation::ReplayFile::Parse(recorded.Write(), &error);
    ASSERT_TRUE(reread) << error;
    const auto divergence = Replay(*reread);
    EXPECT_FALSE(divergence) << divergence->Line();
}

TEST(Replay, APressMovedOneFrameIsReportedAtTheFirstHashedFrameThatDiffers) {
    const automation::ReplayFile everyFrame = Record(StageHeader(1));
    const int press = FirstFirePress(everyFrame);
    ASSERT_GT(press, 0);
    const automation::ReplayFile delayed = WithPressDelayed(everyFrame, press);
    // Where the two runs really part, from the delayed run's own hashes of every frame: at the
    // press or within the few frames a shot takes to leave the weapon, never before it.
    const automation::ReplayFile delayedRun = Rerecord(delayed);
    ASSERT_EQ(delayedRun.hashes.size(), everyFrame.hashes.size());
    auto firstDiffering = [&](int every) {
        for (size_t i = 0; i < everyFrame.hashes.size(); ++i) {
            const int frame = everyFrame.hashes[i].frame;
            if (frame % every == 0 &&
                everyFrame.hashes[i].digest.total != delayedRun.hashes[i].digest.total) {
                return frame;
            }
        }
        return 0;
    };
    const int parted = firstDiffering(1);
    ASSERT_GE(parted, press);
    ASSERT_LE(parted, press + 10);

    const auto divergence = Replay(delayed);
    ASSERT_TRUE(divergence);
    EXPECT_EQ(divergence->frame, parted);
    EXPECT_TRUE(Contains(divergence->parts, "player")) << divergence->Line();
    EXPECT_EQ(divergence->Line(), "replay diverged at frame " + std::to_string(parted) + ": expected " +
                                      automation::StateHash::Hex(divergence->expected) + ", got " +
                                      automation::StateHash::Hex(divergence->got));
    EXPECT_EQ(divergence->got, delayedRun.hashes[parted - 1].digest.total);

    // Hashed every 60 frames only: the first of those frames that differs. The runs can hash
    // alike again for a while after they parted (both have fired as many shots by then).
    const int coarseParted = firstDiffering(60);
    ASSERT_GE(coarseParted, parted);
    automation::ReplayFile coarse = delayed;
    std::erase_if(coarse.hashes, [&](const auto& hash) { return hash.frame % 60 != 0; });
    const auto coarseDivergence = Replay(coarse);
    ASSERT_TRUE(coarseDivergence);
    EXPECT_EQ(coarseDivergence->frame, coarseParted);
}
