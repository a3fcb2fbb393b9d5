// What every way of running the game shares: the store, the device, the engine with the content
// loaded, the clock, the scene the run starts in, and its fixed-step frame, recorded when asked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "RunOptions.h"
#include "automation/ReplayFile.h"
#include "automation/ReplayHeader.h"
#include "automation/RunRecorder.h"
#include "automation/StateHasher.h"
#include "automation/game/RunSummary.h"
#include "engine/core/Context.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/clock/FixedClock.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PreferenceStore.h"

class GameRun {
public:
    // The store a run plays on: the player's (or --prefs) file, or one made for the run and
    // dropped after it, so a demo never touches a profile.
    enum class Store { Player, Throwaway };
    struct Started {
        std::unique_ptr<GameRun> run;
        int code = 0;  // without a run, its exit code; the one error line has been printed
    };
    // Reads the replay, opens the store, starts the engine, the content and the game manager, and
    // loads the run's first scene. windowed: the run shows the game, and its ads, in a window.
    static Started Start(const RunOptions& asked, const std::string& assetRoot, bool windowed,
                         Store storeKind);
    // Prints the one error line of a run that cannot go on and gives its exit code.
    static int Fail(const std::string& line);

    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::Context& context() { return engineContext; }
    platform::Device& device() { return desktopDevice; }
    platform::PreferenceStore& store() { return *prefs; }
    // What the run plays: by now a player's start has become a stage of stage mode.
    const RunOptions& options() const { return playing; }
    const std::string& scene() const { return firstScene; }
    // Null unless the run replays a recording.
    const automation::ReplayFile* replay() const { return replayFile ? &*replayFile : nullptr; }
    // A recording run is headless and plays at the fixed step.
    bool recording() const { return !asked.recordPath.empty(); }
    const automation::StateHasher& hasher() const { return stateHasher; }
    // One frame of the run's fixed step, recorded when the run records.
    const std::function<void()>& frame() const { return fixedFrame; }
    // The engine's frames take the run's fixed step from here on, as in every mode but a plain
    // windowed run, which plays on the window's clock.
    void UseFixedStep();

    // What the summary line says beyond the game's own figures; a mode adds its own here.
    automation::RunSummary& summary() { return runSummary; }

    // Saves the recording and the store, prints the run's summary line and lets the game manager
    // go. Gives the exit code: the mode's, or a failed save's when the mode's was 0.
    int Finish(int code);

private:
    GameRun(const RunOptions& asked, std::optional<automation::ReplayFile> replay,
            std::unique_ptr<platform::PreferenceStore> store);

    // Begin and ChooseScene return 0, or the exit code of a run that cannot start.
    int Begin(const std::string& assetRoot, bool windowed);
    void LoadContent(const std::string& assetRoot);
    int ChooseScene();
    void SetUpClock();
    void StartGame();
    void MakeFrame();
    void InstallAds(bool windowed);
    void InstallConsent();
    void InstallGameServices();

    // They go in the reverse order: the engine, with the ad stand-in it holds, before the device
    // and the store its game refers to.
    const RunOptions asked;
    std::optional<automation::ReplayFile> replayFile;
    std::unique_ptr<platform::PreferenceStore> prefs;
    platform::DesktopDevice desktopDevice;
    engine::Context engineContext;
    // After the engine, so its workers stop before the queue they post to goes.
    platform::HttpClient httpClient{engineContext.callbacks};
    std::string analyticsPath;
    std::unique_ptr<platform::AnalyticsFile> analytics;
    uint64_t seed = 0;
    bool playerStart = false;
    std::string firstScene;
    // Recorded and replayed runs read a clock that starts where the recording started and moves
    // by the fixed step a frame, so date rules see the same times in both.
    bool fixedRun = false;
    platform::SystemClock systemClock;
    platform::FixedClock runClock;
    automation::ReplayHeader header;
    RunOptions playing;
    float step = 0;
    std::function<void()> stepFrame;
    automation::StateHasher stateHasher;
    std::unique_ptr<automation::RunRecorder> recorder;
    std::function<void()> fixedFrame;
    automation::RunSummary runSummary;
};
