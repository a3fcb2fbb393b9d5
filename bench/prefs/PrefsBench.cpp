// Cost of one Save() of a 50-key change in a store of 1,000 keys, against the baseline a preference
// file store pays on commit: serialise every key, write a temporary file, fsync, rename, fsync the
// directory. Both write to HR_BENCH_DIR (default: the current directory), which must be on the disk
// the game would use; on a tmpfs fsync is free and the figures mean nothing.
#include "platform/prefs/PreferenceEntry.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

constexpr int kStoreKeys = 1000;
constexpr int kChangedKeys = 50;

// A fresh directory under HR_BENCH_DIR, removed when the benchmark ends.
class BenchDir {
public:
    BenchDir() {
        const char* root = std::getenv("HR_BENCH_DIR");
        std::string pattern = (std::filesystem::path(root ? root : ".") / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

std::string Key(int i) {
    return "Key_" + std::to_string(i);
}

// The mix of a profile: mostly ints, some floats, some strings (time stamps, names).
platform::PreferenceValue Value(int i, int round) {
    switch (i % 5) {
        case 0:
            return static_cast<float>(round) + 0.25f;
        case 1:
            return "value " + std::to_string(round) + " of " + std::to_string(i);
        default:
            return static_cast<std::int32_t>(round * 1000 + i);
    }
}

void Set(platform::PreferenceStore& store, int i, int round) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                store.SetInt(Key(i), v);
            } else if constexpr (std::is_same_v<T, float>) {
                store.SetFloat(Key(i), v);
            } else {
                store.SetString(Key(i), v);
            }
        },
        Value(i, round));
}

void SqliteSave50Of1000(benchmark::State& state) {
    BenchDir dir;
    auto opened = platform::SqlitePreferenceStore::Open((dir.path / "prefs.sqlite3").string());
    if (!opened.store) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    auto& store = *opened.store;
    for (int i = 0; i < kStoreKeys; ++i) {
        Set(store, i, 0);
    }
    store.Save();
    int round = 0;
    for (auto _ : state) {
        ++round;
        // A different stretch of keys each time, as records of different panels are saved.
        const int first = (round * kChangedKeys) % kStoreKeys;
        for (int i = first; i < first + kChangedKeys; ++i) {
            Set(store, i % kStoreKeys, round);
        }
        if (!store.Save()) {
            state.SkipWithError("save failed");
            return;
        }
    }
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

void WholeFileRewrite1000(benchmark::State& state) {
    BenchDir dir;
    const std::string target = (dir.path / "prefs.txt").string();
    const std::string temporary = target + ".tmp";
    const int dirFd = open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
    std::map<std::string, platform::PreferenceValue> values;
    for (int i = 0; i < kStoreKeys; ++i) {
        values[Key(i)] = Value(i, 0);
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        const int first = (round * kChangedKeys) % kStoreKeys;
        for (int i = first; i < first + kChangedKeys; ++i) {
            values[Key(i % kStoreKeys)] = Value(i % kStoreKeys, round);
        }
        std::string text;
        for (const auto& [key, value] : values) {
            text += platform::PreferenceEntry{key, value}.DumpLine();
            text += '\n';
        }
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool ok = fd >= 0 && WriteAll(fd, text) && fsync(fd) == 0 && close(fd) == 0 &&
                        rename(temporary.c_str(), target.c_str()) == 0 && fsync(dirFd) == 0;
        if (!ok) {
            state.SkipWithError("rewrite failed");
            break;
        }
    }
    close(dirFd);
}

}  // namespace

// Wall time: the cost is waiting for the disk, which CPU time does not see.
BENCHMARK(SqliteSave50Of1000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFileRewrite1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
