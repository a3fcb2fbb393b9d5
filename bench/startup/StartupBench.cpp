// The game's start-up load, measured whole: every rule table and language file (ALLDATA::Load_All),
// then every record loader on the SQLite store, once on a fresh store and once on a full one;
// against a baseline in the same run that only reads the same data files from disk. The sprite
// sheets and sound clips are measured both ways: loaded from the build's baked files, as the game
// does, and drawn and made by code, as start-up did before they were baked. The store
// files live in HR_BENCH_DIR (default: the current directory), which should be the disk the game
// would use: a fresh store's first-run saves each wait for the disk.
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/SaveKeys.h"
#include "content/common/SoundBankFile.h"
#include "content/common/SoundClips.h"
#include "content/hud/HudSpriteArt.h"
#include "content/hud/HudSprites.h"
#include "content/sprites/GameSpriteArt.h"
#include "content/sprites/GameSprites.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/uirender/SpriteSheet.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "sound/SoundIndex.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFullStoreAreas = 100;

// A fresh directory under HR_BENCH_DIR, removed when the benchmark ends.
class BenchDir {
public:
    BenchDir() {
        const char* root = std::getenv("HR_BENCH_DIR");
        std::string pattern = (fs::path(root ? root : ".") / "startup-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Every file Load_All reads: the packed rule tables and the language files (not the baked sprites
// and sounds beside them).
std::vector<fs::path> DataFiles() {
    std::vector<fs::path> files;
    for (const char* folder : {"110_DataFile", "111_LanguageFile"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(HR_BENCH_ASSETS_DIR) / folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

void RemoveStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ec;
        fs::remove(file.string() + suffix, ec);
    }
}

std::unique_ptr<platform::SqlitePreferenceStore> OpenStore(const fs::path& file) {
    auto opened = platform::SqlitePreferenceStore::Open(file.string());
    if (!opened.store) {
        std::abort();
    }
    return std::move(opened.store);
}

// The main menu's first start: the data tables, then the record loaders in their order, then the
// attendance check. Opening the store is part of it, as the game opens it at start-up.
void StartUp(engine::Context& context, const fs::path& storeFile, bool loadTables = true) {
    if (loadTables) {
        ALLDATA::Clear();
        ALLDATA::Load_All();
    }
    INVENTORY_Script::Clear();
    auto store = OpenStore(storeFile);
    platform::SystemClock clock;
    platform::DesktopDevice device;
    GameServices services;
    services.prefs = store.get();
    services.clock = &clock;
    services.device = &device;
    Link_Script::Install(services);
    Link_Script& game = Link_Script::i();
    game.Start_Up_Data_Load();
    game.Attend_Data_Load();
    benchmark::DoNotOptimize(game.User_Coin);
    Link_Script::Reset();
    context.RunFrame(0.0f);
}

// A profile after long play: every area opened and cleared, every weapon and quest touched.
void FillStore(engine::Context& context, const fs::path& storeFile) {
    StartUp(context, storeFile);
    auto store = OpenStore(storeFile);
    for (int area = 1; area <= kFullStoreAreas; ++area) {
        store->SetInt(SaveKeys::Area(area), 1);
        for (int stage = 1; stage <= 20; ++stage) {
            store->SetInt("Stage_" + std::to_string(area) + "_" + std::to_string(stage),
                          1 + (area + stage) % 5);
        }
    }
    for (const auto& entry : store->Entries()) {
        if (entry.key.starts_with("Level") || entry.key.starts_with("Mission_")) {
            if (entry.Kind() == platform::PreferenceKind::Int && !entry.key.ends_with("Check") &&
                !entry.key.ends_with("Date")) {
                store->SetInt(entry.key, 7);
            }
        }
    }
    if (!store->Save()) {
        std::abort();
    }
}

void Quiet() {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        ALLDATA::SetAssetRoot(HR_BENCH_ASSETS_DIR);
        return true;
    }();
    (void)quiet;
}

void BM_ReadDataFilesOnly(benchmark::State& state) {
    Quiet();
    const auto files = DataFiles();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bytes += text.size();
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_LoadAllTables(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        ALLDATA::Clear();
        ALLDATA::Load_All();
        benchmark::DoNotOptimize(ALLDATA::WEAPON_DATA.size());
    }
}

void BM_StartUpFreshStore(benchmark::State& state) {
    Quiet();
    BenchDir dir;
    const fs::path file = dir.path / "prefs.db";
    engine::Context context;
    for (auto _ : state) {
        state.PauseTiming();
        RemoveStore(file);
        state.ResumeTiming();
        StartUp(context, file);
    }
}

void BM_StartUpFullStore(benchmark::State& state) {
    Quiet();
    BenchDir dir;
    const fs::path file = dir.path / "prefs.db";
    engine::Context context;
    FillStore(context, file);
    // Once more, so the day-of-month markers are today's and the timed loads only read.
    StartUp(context, file);
    for (auto _ : state) {
        StartUp(context, file);
    }
}

// The record loaders alone, to split the whole figures.
void BM_RecordLoadersFreshStore(benchmark::State& state) {
    Quiet();
    ALLDATA::Clear();
    ALLDATA::Load_All();
    BenchDir dir;
    const fs::path file = dir.path / "prefs.db";
    engine::Context context;
    for (auto _ : state) {
        state.PauseTiming();
        RemoveStore(file);
        state.ResumeTiming();
        StartUp(context, file, false);
    }
}

void BM_RecordLoadersFullStore(benchmark::State& state) {
    Quiet();
    BenchDir dir;
    const fs::path file = dir.path / "prefs.db";
    engine::Context context;
    FillStore(context, file);
    StartUp(context, file);
    for (auto _ : state) {
        StartUp(context, file, false);
    }
}

// What the game does at start: the baked sheets (the game's three and the HUD's) decoded and
// registered with a fresh context.
void BM_LoadBakedSprites(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        engine::Context context;
        engine::Resources::SetAssetRoot(HR_BENCH_ASSETS_DIR);
        content::RegisterGameSprites();
        content::RegisterHudSprites();
        if (engine::SpriteAtlas::Current().spriteCount() == 0) {
            state.SkipWithError("no baked sprites under the asset root");
            break;
        }
    }
}

// The same sprites drawn by code and registered, as start-up did before the bake.
void BM_DrawSpritesByCode(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        engine::Context context;
        auto sheets = content::DrawGameSpriteSheets();
        for (size_t i = 0; i < sheets.size(); ++i) {
            engine::SpriteSheet sheet;
            for (auto& picture : sheets[i]) {
                sheet.Add(std::move(picture));
            }
            sheet.Register(content::kGameSpriteSheets[i].textureId);
        }
        engine::SpriteSheet hud;
        for (auto& picture : content::DrawHudSprites()) {
            hud.Add(std::move(picture));
        }
        hud.Register(content::kHudSheetTexture);
        benchmark::DoNotOptimize(engine::SpriteAtlas::Current().spriteCount());
    }
}

void BM_LoadBakedSounds(benchmark::State& state) {
    Quiet();
    engine::Context context;
    engine::Resources::SetAssetRoot(HR_BENCH_ASSETS_DIR);
    for (auto _ : state) {
        auto clips = content::SoundBankFile::Load(SoundIndex::Count);
        if (!clips[0]) {
            state.SkipWithError("no baked sounds under the asset root");
            break;
        }
        benchmark::DoNotOptimize(clips.data());
    }
}

void BM_MakeSoundsByCode(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        auto clips = content::MakeSoundClips();
        benchmark::DoNotOptimize(clips.data());
    }
}

}  // namespace

BENCHMARK(BM_LoadBakedSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawSpritesByCode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadBakedSounds)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MakeSoundsByCode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDataFilesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpFreshStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpFullStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordLoadersFreshStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordLoadersFullStore)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
