// What every way of running the game shares: the store, the device, the engine with the content
// loaded, the clock, the scene the run starts in, and its fixed-step frame, recorded when asked.
#include "GameRun.h"

#include "GameChoice.h"
#include "ReplayStart.h"
#include "automation/game/GameStateContributors.h"
#include "common/ALLDATA.h"
#include "common/CloudSaveClient.h"
#include "common/GAME_SERVICE_IDS.h"
#include "common/GameServices.h"
#include "common/Link_Script.h"
#include "common/SoundManagerHooks.h"
#include "content/ContentRegistry.h"
#include "content/options/OptionsContent.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Screen.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/DesktopAdManager.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/consent/ConsentSdkSystem.h"
#include "platform/consent/LocalConsentSdk.h"
#include "platform/gameservices/GameServicesSystem.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/http/ServiceConfig.h"
#include "platform/prefs/DefaultPreferencePath.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "services/AD_Script.h"
#include "services/ServiceHooks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

// The step of a run that does not ask for one, and of every recording made without --fixed-dt.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

// The save service's token opens the player's account, and a record file is made to be shared: the
// file never holds it, and the store's hash leaves it out, so a run replays alike with or without it.
std::vector<std::string> LeftOutOfRecordings() {
    return {std::string(CloudSaveClient::Token_Key)};
}

std::vector<platform::PreferenceEntry> RecordedEntries(const platform::PreferenceStore& store) {
    std::vector<platform::PreferenceEntry> entries = store.Entries();
    const std::vector<std::string> leftOut = LeftOutOfRecordings();
    std::erase_if(entries, [&](const platform::PreferenceEntry& entry) {
        return std::find(leftOut.begin(), leftOut.end(), entry.key) != leftOut.end();
    });
    return entries;
}

uint64_t SeedFor(const RunOptions& options) {
    if (options.seeded) {
        return options.seed;
    }
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A replay never touches a store file: it starts from the store the recording started from.
// Null when the store file cannot be opened; the store has written its one error line.
std::unique_ptr<platform::PreferenceStore> OpenStore(const RunOptions& asked,
                                                     const std::optional<automation::ReplayFile>& replay,
                                                     GameRun::Store storeKind) {
    if (replay) {
        return StoreFrom(replay->header);
    }
    if (storeKind == GameRun::Store::Throwaway) {
        return std::make_unique<platform::MemoryPreferenceStore>();
    }
    const std::string prefsPath =
        asked.prefsPath.empty() ? platform::DefaultPreferencePath() : asked.prefsPath;
    return std::move(platform::SqlitePreferenceStore::Open(prefsPath).store);
}

// The analytics log lives beside the store file; a run on a store in memory has none.
std::string AnalyticsPath(const RunOptions& asked, bool replay, GameRun::Store storeKind) {
    if (replay || storeKind == GameRun::Store::Throwaway) {
        return {};
    }
    const std::filesystem::path prefsPath =
        asked.prefsPath.empty() ? platform::DefaultPreferencePath() : asked.prefsPath;
    return (prefsPath.parent_path() / "analytics.jsonl").string();
}

// What the first scene will do at a start until the main menu exists: give the game manager its
// services and run the start-up record loads over the loaded tables, so a game scene started
// directly finds a complete profile.
void StartGameManager(platform::PreferenceStore& store, const platform::Clock& clock,
                      platform::Device& device, platform::HttpClient& http, const std::string& serviceUrl,
                      platform::AnalyticsFile* analytics) {
    GameServices services;
    services.analytics = analytics;
    services.prefs = &store;
    services.clock = &clock;
    services.device = &device;
    services.http = &http;
    services.serviceUrl = serviceUrl.empty() ? platform::ServiceConfig::DefaultUrl() : serviceUrl;
    InstallSoundManagerHooks(services);
    InstallServiceHooks(services);
    Link_Script::Install(services);
    Link_Script::i().Start_Up_Data_Load();
}

}  // namespace

GameRun::Started GameRun::Start(const RunOptions& asked, const std::string& assetRoot, bool windowed,
                                Store storeKind) {
    std::optional<automation::ReplayFile> replay;
    if (!asked.replayPath.empty()) {
        std::string error;
        replay = automation::ReplayFile::Load(asked.replayPath, &error);
        if (!replay) {
            return {nullptr, Fail(error)};
        }
    }
    auto store = OpenStore(asked, replay, storeKind);
    if (!store) {
        return {nullptr, 2};
    }
    const std::string analyticsPath = AnalyticsPath(asked, replay.has_value(), storeKind);
    std::unique_ptr<GameRun> run(new GameRun(asked, std::move(replay), std::move(store)));
    run->analyticsPath = analyticsPath;
    if (const int code = run->Begin(assetRoot, windowed); code != 0) {
        return {nullptr, code};
    }
    return {std::move(run), 0};
}

int GameRun::Fail(const std::string& line) {
    std::fprintf(stderr, "hollowrush: %s\n", line.c_str());
    return 2;
}

GameRun::GameRun(const RunOptions& asked, std::optional<automation::ReplayFile> replay,
                 std::unique_ptr<platform::PreferenceStore> store)
    : asked(asked), replayFile(std::move(replay)), prefs(std::move(store)) {}

GameRun::~GameRun() = default;

int GameRun::Begin(const std::string& assetRoot, bool windowed) {
    LoadContent(assetRoot);
    if (const int code = ChooseScene(); code != 0) {
        return code;
    }
    SetUpClock();
    StartGame();
    MakeFrame();
    InstallAds(windowed);
    InstallConsent();
    InstallGameServices();
    return 0;
}

void GameRun::LoadContent(const std::string& assetRoot) {
    engine::Resources::SetAssetRoot(assetRoot);
    seed = replayFile ? replayFile->header.seed : SeedFor(asked);
    engine::Random::InitState(seed);
    content::RegisterAll();
    // The rule tables first: a stage's scene comes from them.
    ALLDATA::SetAssetRoot(assetRoot);
    ALLDATA::Load_All();
}

// --mode or --stage names a game and the bot plays stage 1 unless told otherwise; a player's start
// is a launch, from the first scene.
int GameRun::ChooseScene() {
    playerStart = !replayFile && IsPlayerStart(asked);
    firstScene = replayFile                                            ? replayFile->header.scene
                 : !asked.scene.empty()                                ? asked.scene
                 : !asked.mode.empty() || asked.stage > 0 || asked.bot ? SceneForMode(asked)
                 : playerStart                                         ? std::string(content::kLaunchScene)
                                                                       : std::string(content::kScriptScene);
    if (!engine::SceneManager::IsRegistered(firstScene)) {
        return Fail("no scene named \"" + firstScene + "\"");
    }
    return 0;
}

void GameRun::SetUpClock() {
    fixedRun = recording() || replayFile.has_value();
    if (replayFile) {
        header = replayFile->header;
    } else if (recording()) {
        header.seed = seed;
        header.fixedDt = asked.fixedDt > 0 ? asked.fixedDt : kHeadlessFrameTime;
        header.clockUtcTicks = systemClock.UtcTicksNow();
        header.clockUtcOffsetMinutes = systemClock.LocalNow().utcOffsetMinutes;
        // Before the start-up loads, which write into the store and are replayed too.
        header.prefs = RecordedEntries(*prefs);
    }
    runClock.SetUtcTicks(header.clockUtcTicks);
    runClock.SetUtcOffsetMinutes(header.clockUtcOffsetMinutes);
}

void GameRun::StartGame() {
    const platform::Clock& clock = fixedRun ? static_cast<const platform::Clock&>(runClock) : systemClock;
    if (!analyticsPath.empty()) {
        analytics = std::make_unique<platform::AnalyticsFile>(analyticsPath, clock, engineContext.callbacks);
    }
    if (fixedRun) {
        // A service's answers and their timing are not in the recording, so neither run asks one.
        httpClient.RefuseEveryRequest("a recorded or replayed run does not reach the save service");
    }
    StartGameManager(*prefs, clock, desktopDevice, httpClient, asked.serviceUrl, analytics.get());
    playing = asked;
    if (recording()) {
        header.scene = firstScene;
        header.start = StartOptionsOf(playing);
    }
    const RunOptions started = replayFile ? StartOptionsFrom(replayFile->header) : playing;
    if (started.safeAreaInsets) {
        const std::array<int, 4>& inset = *started.safeAreaInsets;
        engine::Screen::SetSafeAreaInsets(static_cast<float>(inset[0]), static_cast<float>(inset[1]),
                                          static_cast<float>(inset[2]), static_cast<float>(inset[3]));
    }
    if (IsGameScene(firstScene)) {
        // A game started directly skips the first scene, which starts the analytics service.
        Link_Script::i().Analytics_Init();
        PrepareGame(started, firstScene);
    }
    engine::SceneManager::LoadScene(firstScene);
}

void GameRun::MakeFrame() {
    step = fixedRun ? header.fixedDt : (playing.fixedDt > 0 ? playing.fixedDt : kHeadlessFrameTime);
    // The clock counts 100 ns ticks.
    const auto clockStep = platform::Ticks(std::llround(static_cast<double>(step) * 1e7));
    stepFrame = [this, clockStep] {
        engineContext.RunFrame(step);
        if (fixedRun) {
            runClock.Advance(clockStep);
        }
    };
    automation::AddGameStateContributors(stateHasher);
    stateHasher.Add("store", automation::StateHasher::StoreContributor(*prefs, LeftOutOfRecordings()));
    if (recording()) {
        recorder = std::make_unique<automation::RunRecorder>(header, stateHasher);
        fixedFrame = [this] { recorder->RunFrame(stepFrame); };
    } else {
        fixedFrame = stepFrame;
    }
}

// The advertisement stand-in. A window shows its ads and the player closes them; every other run
// plays them unseen. A launch leaves the ad start to the main menu, which asks for consent first; a
// game scene started directly runs its ads without personalisation.
void GameRun::InstallAds(bool windowed) {
    platform::DesktopAdSettings adSettings;
    adSettings.windowed = windowed;
    platform::AdManagerSystem::Install(
        std::make_unique<platform::DesktopAdManager>(desktopDevice, engineContext.callbacks, adSettings));
    if (IsGameScene(firstScene)) {
        AD_Script::Init_Ad_Manager(false);
    }
}

// Our consent layer: the region from --consent-region, else from the system locale; the form is
// the game's own panel.
void GameRun::InstallGameServices() {
    std::vector<std::string> leaderboards(GAME_SERVICE_IDS::Leaderboards.begin(),
                                          GAME_SERVICE_IDS::Leaderboards.end());
    std::vector<std::string> achievements(GAME_SERVICE_IDS::Achievements.begin(),
                                          GAME_SERVICE_IDS::Achievements.end());
    platform::GameServicesSystem::Install(std::make_unique<platform::LocalGameServices>(
        *prefs, std::move(leaderboards), std::move(achievements), content::GameServiceScreens()));
}

void GameRun::InstallConsent() {
    platform::LocalConsentSdk::Setup setup;
    setup.inConsentRegion =
        asked.consentRegion.empty()
            ? platform::InConsentRegionFromEnvironment([](const char* name) { return std::getenv(name); })
            : asked.consentRegion == "eu";
    setup.online = [this] {
        return desktopDevice.InternetReachability() != platform::NetworkReachability::NotReachable;
    };
    setup.presenter = content::PresentConsentForm;
    platform::ConsentSdkSystem::Install(
        std::make_unique<platform::LocalConsentSdk>(*prefs, engineContext.callbacks, std::move(setup)));
}

void GameRun::UseFixedStep() {
    engineContext.time.fixedFrameTime = step;
}

int GameRun::Finish(int code) {
    if (recorder) {
        std::string error;
        if (!recorder->Finish().Save(playing.recordPath, &error)) {
            std::fprintf(stderr, "hollowrush: %s\n", error.c_str());
            code = code == 0 ? 2 : code;
        }
    }
    if (!prefs->Save()) {
        code = code == 0 ? 1 : code;
    }
    std::printf("%s\n", runSummary.Line().c_str());
    Link_Script::Reset();
    return code;
}
