// The save service on the loopback inside the test process, over a fresh SQLite store.
#pragma once

#include "Backends.h"
#include "server/SaveService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <thread>

namespace servertest {

class LoopbackService {
public:
    explicit LoopbackService(server::ServiceSettings settings = {}, std::string backend = "sqlite")
        : databaseUrl(FreshDatabase(backend, files)),
          storage(server::OpenStorage(databaseUrl)),
          log(logText),
          service(
              *storage, settings, &log, [this] { return clock.load(); }, errorText) {
        storage->Migrate();
        service.Install(http);
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackService() { Stop(); }

    // Waits for every request to end, its access-log line included (written after the answer).
    void Stop() {
        if (thread.joinable()) {
            http.stop();
            thread.join();
        }
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    httplib::Client Client() const { return httplib::Client("127.0.0.1", port); }
    server::Storage& Store() { return *storage; }
    // Only after Stop: the workers write the log and the database's failures.
    std::string Log() const { return logText.str(); }
    std::string Errors() const { return errorText.str(); }
    const std::string& DatabaseUrl() const { return databaseUrl; }

    // Registers the user id; gives its token.
    std::string Register(const std::string& userId) {
        auto client = Client();
        const auto result =
            client.Post("/v1/accounts", nlohmann::json{{"user_id", userId}}.dump(), "application/json");
        if (!result || result->status != 201) {
            return {};
        }
        return nlohmann::json::parse(result->body).at("token").get<std::string>();
    }

    std::atomic<std::int64_t> clock = 1'800'000'000;

private:
    TempFile files;
    std::string databaseUrl;
    std::unique_ptr<server::Storage> storage;
    std::ostringstream logText;
    std::ostringstream errorText;
    server::AccessLog log;
    server::SaveService service;
    httplib::Server http;
    int port = 0;
    std::thread thread;
};

inline httplib::Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

}  // namespace servertest
