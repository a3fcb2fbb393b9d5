// Starts the engine, the platform services and the content, then runs the frame loop.
#include "GameApp.h"

#include "GameChoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "automation/Driver.h"
#include "automation/ReplayFile.h"
#include "automation/ReplayPlayer.h"
#include "automation/RunRecorder.h"
#include "automation/ScriptRunner.h"
#include "automation/StateHasher.h"
#include "automation/game/Bot.h"
#include "automation/game/GameStateContributors.h"
#include "common/ALLDATA.h"
#include "common/GameServices.h"
#include "common/Link_Script.h"
#include "common/SoundManagerHooks.h"
#include "content/ContentRegistry.h"
#include "content/stage_scenes/StageScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/desktop/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/DesktopAdManager.h"
#include "platform/clock/FixedClock.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "platform/prefs/DefaultPreferencePath.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "services/AD_Script.h"

namespace {

// Without --frames a headless run lasts this long: the demo of a machine with no display.
constexpr int kHeadlessDemoFrames = 600;
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

int Fail(const std::string& line) {
    std::fprintf(stderr, "hollowrush: %s\n", line.c_str());
    return 2;
}

std::string AssetRootFor(const RunOptions& options) {
    if (!options.assetRoot.empty()) {
        return options.assetRoot;
    }
#ifdef HR_DEFAULT_ASSET_DIR
    if (std::filesystem::is_directory(HR_DEFAULT_ASSET_DIR)) {
        return HR_DEFAULT_ASSET_DIR;
    }
#endif
    return "assets";
}

uint64_t SeedFor(const RunOptions& options) {
    if (options.seeded) {
        return options.seed;
    }
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// What the first scene will do at a start until the main menu exists: give the game manager its
// services and run the start-up record loads over the loaded tables, so a game scene started
// directly finds a complete profile.
void StartGameManager(platform::PreferenceStore& store, const platform::Clock& clock,
                      platform::Device& device) {
    GameServices services;
    services.prefs = &store;
    services.clock = &clock;
    services.device = &device;
    InstallSoundManagerHooks(services);
    Link_Script::Install(services);
    Link_Script::i().Start_Up_Data_Load();
}

void PrintSummary(engine::Context& context) {
    std::printf("{\"scene\":\"%s\",\"frames\":%d,\"time\":%.3f,\"objects\":%d}\n",
                engine::SceneManager::GetActiveScene().name().c_str(), context.time.frameCount,
                context.time.time, context.objects.LiveCount());
}

int RunHeadless(platform::Device& device, const RunOptions& options, const std::function<void()>& frame) {
    if (!options.screenshotPath.empty()) {
        std::fprintf(stderr, "hollowrush: no screenshot: a headless run draws no pixels\n");
    }
    const int frames = options.frames > 0 ? options.frames : kHeadlessDemoFrames;
    for (int i = 0; i < frames && !device.QuitRequested(); ++i) {
        frame();
    }
    return 0;
}

// The script's own waits decide how many frames run. Its first step sees the first scene already
// active, as a player sees it on screen. With a window, every frame is drawn and shown, and the
// screenshot step saves one of them.
int RunScript(engine::Context& context, platform::PreferenceStore& store, const RunOptions& options,
              const std::string& scene, const std::function<void()>& frame, engine::Window* window) {
    std::string shotPath, shotError;
    const auto windowFrame = [&] {
        window->PumpEvents([&](const SDL_Event& event) {
            engine::WindowEvents::Feed(event, window->width(), window->height());
        });
        window->Clear(0.10f, 0.09f, 0.13f);
        frame();
        // Read back before Present: after the swap the drawn frame is gone.
        if (!shotPath.empty()) {
            context.System<engine::Renderer>().SaveScreenshot(shotPath, &shotError);
            shotPath.clear();
        }
        window->Present(60);
    };
    automation::Driver driver(window != nullptr ? std::function<void()>(windowFrame) : frame, &store);
    if (window != nullptr) {
        engine::Screen::SetResolution(window->width(), window->height());
        context.System<engine::Renderer>().AttachWindow(window);
        driver.SetFrameCapture({[&](const std::string& path) { shotPath = path, shotError.clear(); },
                                [&] { return shotError; }});
    }
    // The GL objects go while the window's context still exists, however the script ends.
    struct Detach {
        engine::Context& context;
        bool attached;
        ~Detach() {
            if (attached) {
                context.System<engine::Renderer>().AttachWindow(nullptr);
            }
        }
    } detach{context, window != nullptr};
    constexpr int kSceneLoadFrames = 60;
    try {
        driver.WaitUntil([&] { return engine::SceneManager::GetActiveScene().name() == scene; },
                         "scene \"" + scene + "\" to load", kSceneLoadFrames);
    } catch (const automation::DriverError& error) {
        return Fail(error.what());
    }
    const auto result = automation::ScriptRunner::RunFile(driver, options.scriptPath, std::cout);
    std::cout.flush();
    if (!result.ok) {
        std::fprintf(stderr, "hollowrush: %s: %s\n", options.scriptPath.c_str(), result.failure.c_str());
        return 1;
    }
    return 0;
}

// The bot plays until it has left the result (or the game-over panel), the frame budget runs out
// or the window closes; then one summary line.
int RunBot(engine::Context& context, platform::Device& device, const RunOptions& options,
           const std::function<void()>& frame, engine::Window* window) {
    automation::Bot bot;
    // Without --frames a bot that never gets to a result still ends: twenty minutes of play.
    constexpr int kBotFrameCap = 20 * 60 * 60;
    const int budget = options.frames > 0 ? options.frames : kBotFrameCap;
    if (window != nullptr) {
        engine::Screen::SetResolution(window->width(), window->height());
        context.System<engine::Renderer>().AttachWindow(window);
    }
    bool cleared = false;
    int kills = 0;
    float played = 0;
    for (int count = 0; count < budget; ++count) {
        if (window != nullptr) {
            const auto feed = [&](const SDL_Event& event) {
                engine::WindowEvents::Feed(event, window->width(), window->height());
            };
            if (!window->PumpEvents(feed)) {
                break;
            }
            window->Clear(0.10f, 0.09f, 0.13f);
        }
        if (device.QuitRequested()) {
            break;
        }
        // Windowed without --fixed-dt the game runs on the window's own clock, as a player plays it.
        if (window != nullptr && options.fixedDt <= 0) {
            context.RunFrame(window->FrameSeconds());
        } else {
            frame();
        }
        if (window != nullptr) {
            // As in a plain windowed run: the N-th frame, read back before the swap discards it.
            if (!options.screenshotPath.empty() && count + 1 == options.frames) {
                std::string error;
                if (!context.System<engine::Renderer>().SaveScreenshot(options.screenshotPath, &error)) {
                    std::fprintf(stderr, "hollowrush: no screenshot: %s\n", error.c_str());
                }
            }
            window->Present(60);
        }
        engine::GameObject* holder = engine::GameObject::Find("GamePlay_Script_OJ");
        if (GAMEPLAY_Script* game = holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr) {
            using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
            kills = game->Result_Kill_Count;
            played = context.time.time;
            if (game->GamePlay_State == STATE::GAME_RESULT_INIT ||
                game->GamePlay_State == STATE::GAME_RESULT) {
                cleared = cleared || game->Player_HP > 0;
            }
        }
        if (bot.tally().resultLeft || bot.tally().gameOverLeft) {
            break;
        }
        bot.Act();
    }
    bot.LiftAll();
    if (window != nullptr) {
        context.System<engine::Renderer>().AttachWindow(nullptr);
    }
    std::printf(
        "{\"bot\":{\"cleared\":%s,\"kills\":%d,\"time\":%.3f,\"frames\":%d,\"grenades\":%d,\"reloads\":%d}}"
        "\n",
        cleared ? "true" : "false", kills, played, bot.tally().framesActed, bot.tally().grenades,
        bot.tally().reloads);
    return 0;
}

// The recorded events go in before each frame; the first frame whose state hash differs ends the
// run with one line.
int RunReplay(const automation::ReplayFile& file, const automation::StateHasher& hasher,
              const std::function<void()>& frame) {
    automation::ReplayPlayer player(file, hasher);
    if (const auto divergence = player.RunToEnd(frame)) {
        std::fprintf(stderr, "hollowrush: %s\n", divergence->Line().c_str());
        return 1;
    }
    return 0;
}

// The options that decide which game a game scene plays, kept in a recording for its replay.
std::vector<std::pair<std::string, std::string>> StartOptionsOf(const RunOptions& options) {
    std::vector<std::pair<std::string, std::string>> start;
    if (!options.mode.empty()) {
        start.emplace_back("mode", options.mode);
    }
    if (options.stage > 0) {
        start.emplace_back("stage", std::to_string(options.stage));
    }
    if (options.bot) {
        start.emplace_back("bot", "true");
    }
    return start;
}

RunOptions StartOptionsFrom(const automation::ReplayHeader& header) {
    RunOptions options;
    for (const auto& [name, value] : header.start) {
        if (name == "mode") {
            options.mode = value;
        } else if (name == "stage") {
            options.stage = std::atoi(value.c_str());
        } else if (name == "bot") {
            options.bot = value == "true";
        }
    }
    return options;
}

std::unique_ptr<platform::PreferenceStore> StoreFrom(const automation::ReplayHeader& header) {
    auto store = std::make_unique<platform::MemoryPreferenceStore>();
    for (const auto& entry : header.prefs) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    store->SetInt(entry.key, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    store->SetFloat(entry.key, value);
                } else {
                    store->SetString(entry.key, value);
                }
            },
            entry.value);
    }
    store->Save();
    return store;
}

int RunWindowed(engine::Context& context, platform::Device& device, engine::Window& window,
                const RunOptions& options) {
    device.SetTargetFrameRate(60);
    device.SetKeepScreenAwake(true);
    window.SetKeepScreenAwake(device.KeepScreenAwake());
    context.time.fixedFrameTime = options.fixedDt;
    engine::Screen::SetResolution(window.width(), window.height());
    // Sound on the real device when there is one; the silent backend stays otherwise.
    if (auto mixer = engine::MixerAudioBackend::Open(); mixer.backend) {
        context.System<engine::AudioSystem>().SetBackend(std::move(mixer.backend));
    } else {
        engine::Log::Warning("no sound: " + mixer.error);
    }
    auto& renderer = context.System<engine::Renderer>();
    renderer.AttachWindow(&window);
    if (!options.screenshotPath.empty() && options.frames == 0) {
        std::fprintf(stderr, "hollowrush: no screenshot: --screenshot is taken after --frames N frames\n");
    }
    int code = 0;
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        const auto feed = [&](const SDL_Event& event) {
            engine::WindowEvents::Feed(event, window.width(), window.height());
        };
        if (!window.PumpEvents(feed) || device.QuitRequested()) {
            break;
        }
        window.Clear(0.10f, 0.09f, 0.13f);
        context.RunFrame(window.FrameSeconds());
        // Read back before Present: after the swap the drawn frame is gone.
        if (!options.screenshotPath.empty() && frame + 1 == options.frames) {
            std::string error;
            if (!renderer.SaveScreenshot(options.screenshotPath, &error)) {
                std::fprintf(stderr, "hollowrush: no screenshot: %s\n", error.c_str());
                code = 1;
            }
        }
        window.Present(device.TargetFrameRate());
    }
    // The GL objects go while the window's context still exists.
    renderer.AttachWindow(nullptr);
    return code;
}

// Whether the run shows the game in a window of its own: every run but the bot's (which opens its
// own), a script, a replay, a recording and --headless.
bool OpensWindow(const RunOptions& options) {
    return options.replayPath.empty() && !options.bot && options.scriptPath.empty() && !options.headless &&
           options.recordPath.empty();
}

// The store a run plays on: the player's (or --prefs) file, or one made for the run and dropped
// after it, so a demo never touches a profile.
enum class RunStore { Player, Throwaway };

int RunSession(const RunOptions& asked, const std::string& assetRoot, std::unique_ptr<engine::Window> window,
               RunStore storeKind) {
    std::optional<automation::ReplayFile> replay;
    if (!asked.replayPath.empty()) {
        std::string error;
        replay = automation::ReplayFile::Load(asked.replayPath, &error);
        if (!replay) {
            return Fail(error);
        }
    }
    const bool recording = !asked.recordPath.empty();
    // A replay never touches a store file: it starts from the store the recording started from.
    std::unique_ptr<platform::PreferenceStore> store;
    if (replay) {
        store = StoreFrom(replay->header);
    } else if (storeKind == RunStore::Throwaway) {
        store = std::make_unique<platform::MemoryPreferenceStore>();
    } else {
        const std::string prefsPath =
            asked.prefsPath.empty() ? platform::DefaultPreferencePath() : asked.prefsPath;
        auto opened = platform::SqlitePreferenceStore::Open(prefsPath);
        if (!opened.store) {
            return 2;  // the store has written its one error line
        }
        store = std::move(opened.store);
    }
    platform::DesktopDevice device;

    engine::Context context;
    engine::Resources::SetAssetRoot(assetRoot);
    const uint64_t seed = replay ? replay->header.seed : SeedFor(asked);
    engine::Random::InitState(seed);
    content::RegisterAll();
    // The rule tables first: a stage's scene comes from them.
    ALLDATA::SetAssetRoot(assetRoot);
    ALLDATA::Load_All();

    // --mode or --stage names a game and the bot plays stage 1 unless told otherwise; a player's
    // start waits for the profile, which says where the player has got to.
    const bool playerStart = !replay && IsPlayerStart(asked);
    std::string scene = replay                                                ? replay->header.scene
                        : !asked.scene.empty()                                ? asked.scene
                        : !asked.mode.empty() || asked.stage > 0 || asked.bot ? SceneForMode(asked)
                        : playerStart                                         ? std::string()
                                      : std::string(content::kFirstScene);
    if (!playerStart && !engine::SceneManager::IsRegistered(scene)) {
        return Fail("no scene named \"" + scene + "\"");
    }

    // Recorded and replayed runs read a clock that starts where the recording started and moves
    // by the fixed step a frame, so date rules see the same times in both.
    platform::SystemClock systemClock;
    platform::FixedClock runClock;
    const bool fixedRun = recording || replay.has_value();
    automation::ReplayHeader header;
    if (replay) {
        header = replay->header;
    } else if (recording) {
        header.seed = seed;
        header.fixedDt = asked.fixedDt > 0 ? asked.fixedDt : kHeadlessFrameTime;
        header.clockUtcTicks = systemClock.UtcTicksNow();
        header.clockUtcOffsetMinutes = systemClock.LocalNow().utcOffsetMinutes;
        // Before the start-up loads, which write into the store and are replayed too.
        header.prefs = store->Entries();
    }
    runClock.SetUtcTicks(header.clockUtcTicks);
    runClock.SetUtcOffsetMinutes(header.clockUtcOffsetMinutes);
    const platform::Clock& clock = fixedRun ? static_cast<const platform::Clock&>(runClock) : systemClock;

    StartGameManager(*store, clock, device);
    // From here on the run is what it plays: a player's start has become a stage of stage mode,
    // and a recording of it keeps that stage, so its replay does not depend on the profile again.
    const RunOptions options = playerStart ? PlayerStartOptions(asked) : asked;
    if (playerStart) {
        scene = SceneForMode(options);
    }
    if (recording) {
        header.scene = scene;
        header.start = StartOptionsOf(options);
    }
    if (IsGameScene(scene)) {
        PrepareGame(replay ? StartOptionsFrom(replay->header) : options, scene);
    }
    engine::SceneManager::LoadScene(scene);

    const float step =
        fixedRun ? header.fixedDt : (options.fixedDt > 0 ? options.fixedDt : kHeadlessFrameTime);
    const auto clockStep = platform::Ticks(std::llround(static_cast<double>(step) * 1e7));
    const auto runFrame = [&] {
        context.RunFrame(step);
        if (fixedRun) {
            runClock.Advance(clockStep);
        }
    };
    automation::StateHasher hasher;
    automation::AddGameStateContributors(hasher);
    hasher.Add("store", automation::StateHasher::StoreContributor(*store));
    std::unique_ptr<automation::RunRecorder> recorder;
    if (recording) {
        recorder = std::make_unique<automation::RunRecorder>(header, hasher);
    }
    const std::function<void()> frame = recorder
                                            ? std::function<void()>([&] { recorder->RunFrame(runFrame); })
                                            : std::function<void()>(runFrame);

    // The advertisement stand-in. A window shows its ads and the player closes them; every other
    // run plays them unseen. Until the main menu asks for consent, ads run without personalisation.
    platform::DesktopAdSettings adSettings;
    adSettings.windowed = window != nullptr;
    platform::AdManagerSystem::Install(
        std::make_unique<platform::DesktopAdManager>(device, context.callbacks, adSettings));
    AD_Script::Init_Ad_Manager(false);

    int code = 0;
    if (replay) {
        context.time.fixedFrameTime = step;
        code = RunReplay(*replay, hasher, frame);
    } else if (options.bot) {
        context.time.fixedFrameTime = step;
        std::unique_ptr<engine::Window> botWindow;
        if (!options.headless && !recording) {
            botWindow = engine::Window::Open("Hollow Rush", 1280, 720).window;
        }
        code = RunBot(context, device, options, frame, botWindow.get());
    } else if (!options.scriptPath.empty()) {
        context.time.fixedFrameTime = step;
        std::unique_ptr<engine::Window> scriptWindow;
        if (!options.headless && !recording) {
            scriptWindow = engine::Window::Open("Hollow Rush", 1280, 720).window;
        }
        code = RunScript(context, *store, options, scene, frame, scriptWindow.get());
    } else if (window) {
        code = RunWindowed(context, device, *window, options);
    } else {
        context.time.fixedFrameTime = step;
        code = RunHeadless(device, options, frame);
    }
    if (recorder) {
        std::string error;
        if (!recorder->Finish().Save(options.recordPath, &error)) {
            std::fprintf(stderr, "hollowrush: %s\n", error.c_str());
            code = code == 0 ? 2 : code;
        }
    }
    if (!store->Save()) {
        code = code == 0 ? 1 : code;
    }
    PrintSummary(context);
    Link_Script::Reset();
    return code;
}

}  // namespace

int RunGame(const RunOptions& options) {
    const std::string assetRoot = AssetRootFor(options);
    if (!std::filesystem::is_directory(assetRoot)) {
        return Fail("asset root \"" + assetRoot + "\" does not exist or is not a directory");
    }
    if (!OpensWindow(options)) {
        return RunSession(options, assetRoot, nullptr, RunStore::Player);
    }
    // The window comes first: without a display the run is a different one, and the player's
    // store is not opened for it at all.
    auto opened = engine::Window::Open("Hollow Rush", 1280, 720);
    if (opened.window) {
        return RunSession(options, assetRoot, std::move(opened.window), RunStore::Player);
    }
    if (IsPlayerStart(options)) {
        std::printf(
            "hollowrush: %s; running the headless demo instead: the bot plays stage 1 (seed 1) "
            "on a throwaway profile\n",
            opened.error.c_str());
        std::fflush(stdout);  // before the scene's log lines on stderr
        return RunSession(HeadlessDemoOptions(options), assetRoot, nullptr, RunStore::Throwaway);
    }
    std::printf("hollowrush: %s; running it headless instead\n", opened.error.c_str());
    std::fflush(stdout);
    RunOptions headless = options;
    headless.headless = true;
    return RunSession(headless, assetRoot, nullptr, RunStore::Player);
}
