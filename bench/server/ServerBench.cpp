// Saves and loads a second, with their 99th-percentile latency, on each storage backend, beside the
// same server's health endpoint (one read of the schema version) on that backend as the baseline.
#include "server/SaveService.h"
#include "server/Secrets.h"
#include "support/TempPostgres.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Upper limit on client threads: a thread uses its own index as its account number, so a run with
// more than 64 threads would index past the end of tokens and versions.
constexpr int kAccounts = 64;

// A blob of the size a real profile gives (about 3 kB).
std::string Blob() {
    // Builds a JSON array of size numbers from 0 to 255. The step of 37 wraps at 256, so
    // section(8) gives [0,37,74,111,148,185,222,3].
    const auto section = [](int size) {
        std::string out = "[";
        for (int i = 0; i < size; ++i) {
            out += (i ? "," : "") + std::to_string(i * 37 % 256);
        }
        return out + "]";
    };
    return "{\"0\":" + section(208) + ",\"1\":" + section(28 * 20) + ",\"2\":" + section(84) +
           ",\"3\":" + section(56) + ",\"4\":" + section(176) + ",\"5\":" + section(200) +
           ",\"6\":" + section(8) + ",\"7\":" + section(16 + 4 * 30) +
           ",\"20\":[],\"21\":[],\"22\":[],\"23\":[],\"24\":[],\"25\":[],"
           "\"26\":[],\"27\":[],\"28\":[]}";
}

// One server on the loopback over one backend, with kAccounts registered accounts.
class Backend {
public:
    // The order matters: the schema is migrated before the service uses the storage, routes are
    // installed before the server listens, and accounts are registered over HTTP only once it is
    // running. Accounts are P0 to P63, and the token of P followed by i is kept at index i, where
    // Run looks it up.
    explicit Backend(const std::string& url) : storage(server::OpenStorage(url)) {
        storage->Migrate();
        server::ServiceSettings settings;
        // Limits far beyond what the clients can send, so that the figures are for the service's
        // work and not for requests turned away by rate limiting.
        settings.requestsPerMinute = 1e9;
        settings.requestBurst = 1e9;
        settings.anonymousPerMinute = 1e9;
        settings.anonymousBurst = 1e9;
        // httplib gives every open connection a worker; clients of the run before may still hold theirs.
        settings.workerThreads = 4 * kAccounts;
        service = std::make_unique<server::SaveService>(*storage, settings, nullptr, [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        });
        service->Install(http);
        // Binding happens on this thread so that the port chosen by the system is known before the
        // listening thread starts.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < kAccounts; ++i) {
            const auto made =
                client.Post("/v1/accounts", nlohmann::json{{"user_id", "P" + std::to_string(i)}}.dump(),
                            "application/json");
            tokens[i] = nlohmann::json::parse(made->body).at("token");
            versions[i] = 0;
        }
    }
    ~Backend() {
        // stop() makes listen_after_bind() return; without it the join would wait forever.
        http.stop();
        thread.join();
    }

    int port = 0;
    std::array<std::string, kAccounts> tokens;
    // The version last returned for each account, 0 until its first save. It outlives a single
    // run, because the backend is static, and needs no lock because each client thread touches
    // only its own element.
    std::array<std::int64_t, kAccounts> versions{};

private:
    // Declared before the service, which holds a reference to it, so it is destroyed after the
    // service.
    std::unique_ptr<server::Storage> storage;
    std::unique_ptr<server::SaveService> service;
    httplib::Server http;
    std::thread thread;
};

std::string BenchDir() {
    const char* dir = std::getenv("HR_BENCH_DIR");
    return dir ? dir : ".";
}

Backend& SqliteBackend() {
    static const std::string path = BenchDir() + "/server_bench.sqlite3";
    // Runs once, before the backend below opens the database. The side files go too, as a leftover
    // write-ahead log belongs to the old database. An empty database is needed because the
    // accounts are registered afresh and their versions start at 0.
    static const bool cleared = [] {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(path + suffix);
        }
        return true;
    }();
    (void)cleared;
    static Backend backend("sqlite:" + path);
    return backend;
}

Backend& PostgresBackend() {
    // Durable, as in production: every commit waits for its WAL flush.
    static testsupport::TempPostgres cluster(true);
    static Backend backend(cluster.Url());
    return backend;
}

// Latencies of every thread of one run, and its 99th percentile once the last thread is done.
struct Latencies {
    std::mutex mutex;
    std::vector<double> all;
    int finished = 0;
};

enum class Op { Save, Load, Health };

// Body shared by every benchmark, executed by each client thread at once. The first call of
// backend() builds the server while the other threads wait on the static's initialisation; later
// runs reuse it with its accounts and versions.
void Run(benchmark::State& state, const char* name, Backend& (*backend)(), Op op) {
    static std::map<std::string, Latencies> runs;
    static std::mutex runsMutex;
    Backend& server = backend();
    const int account = state.thread_index();
    httplib::Client client("127.0.0.1", server.port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const httplib::Headers auth = {{"Authorization", "Bearer " + server.tokens[account]}};
    const std::string path = "/v1/accounts/P" + std::to_string(account) + "/save";
    const std::string blob = Blob();
    // A load needs something stored. When no save has run on this account yet, one is made here,
    // outside the timed loop.
    if (op == Op::Load && server.versions[account] == 0) {
        const auto saved = client.Post(path, auth, nlohmann::json{{"base_version", 0}, {"blob", blob}}.dump(),
                                       "application/json");
        server.versions[account] = nlohmann::json::parse(saved->body).at("version");
    }
    // The connection is made before the clock runs: connecting 64 clients at once overflows the
    // server's listen queue of 5 and measures the kernel's SYN retry, not the service.
    if (!client.Get("/health")) {
        state.SkipWithError("cannot connect");
        return;
    }
    std::vector<double> mine;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        httplib::Result result = [&] {
            if (op == Op::Save) {
                return client.Post(
                    path, auth,
                    nlohmann::json{{"base_version", server.versions[account]}, {"blob", blob}}.dump(),
                    "application/json");
            }
            return op == Op::Load ? client.Get(path, auth) : client.Get("/health");
        }();
        // The next save must name this version as its base. Parsing it falls inside the latency
        // sample taken below, so a save's figure includes that small cost.
        if (op == Op::Save && result && result->status == 200) {
            server.versions[account] = nlohmann::json::parse(result->body).at("version");
        }
        mine.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!result || result->status != 200) {
            const std::string why =
                result ? "status " + std::to_string(result->status) : httplib::to_string(result.error());
            state.SkipWithError(("a request failed: " + why).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());

    Latencies* run = nullptr;
    {
        std::lock_guard lock(runsMutex);
        // Keyed by name and thread count, such as Save_Sqlite/16. A std::map never moves its
        // elements, so the pointer stays valid after the lock is released while other threads add
        // keys.
        run = &runs[std::string(name) + "/" + std::to_string(state.threads())];
    }
    std::lock_guard lock(run->mutex);
    run->all.insert(run->all.end(), mine.begin(), mine.end());
    if (++run->finished == state.threads()) {
        std::sort(run->all.begin(), run->all.end());
        // Index into the sorted samples, rounded down: with 200 samples, 0.99 * 199 = 197.01 picks
        // index 197, the 198th smallest.
        const double p99 =
            run->all.empty() ? 0 : run->all[static_cast<std::size_t>(0.99 * (run->all.size() - 1))];
        // Counters are summed over threads; only the last thread to finish reports one.
        state.counters["p99_ms"] = p99;
        // The library may call the same benchmark again with more iterations, so the entry is
        // emptied for the next pass.
        run->all.clear();
        run->finished = 0;
    }
}

void BM_Health_Sqlite(benchmark::State& state) {
    Run(state, "Health_Sqlite", SqliteBackend, Op::Health);
}
void BM_Health_Postgres(benchmark::State& state) {
    Run(state, "Health_Postgres", PostgresBackend, Op::Health);
}
void BM_Save_Sqlite(benchmark::State& state) {
    Run(state, "Save_Sqlite", SqliteBackend, Op::Save);
}
void BM_Load_Sqlite(benchmark::State& state) {
    Run(state, "Load_Sqlite", SqliteBackend, Op::Load);
}
void BM_Save_Postgres(benchmark::State& state) {
    Run(state, "Save_Postgres", PostgresBackend, Op::Save);
}
void BM_Load_Postgres(benchmark::State& state) {
    Run(state, "Load_Postgres", PostgresBackend, Op::Load);
}

#define HR_CLIENTS ->Threads(1)->Threads(16)->Threads(64)->UseRealTime()->MinTime(1.0)
BENCHMARK(BM_Health_Sqlite) HR_CLIENTS;
BENCHMARK(BM_Health_Postgres) HR_CLIENTS;
BENCHMARK(BM_Save_Sqlite) HR_CLIENTS;
BENCHMARK(BM_Load_Sqlite) HR_CLIENTS;
BENCHMARK(BM_Save_Postgres) HR_CLIENTS;
BENCHMARK(BM_Load_Postgres) HR_CLIENTS;

}  // namespace

BENCHMARK_MAIN();
