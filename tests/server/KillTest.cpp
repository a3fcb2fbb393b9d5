// The server process killed with SIGKILL in the middle of a run of saves loses no acknowledged save
// and serves no half-written one, on either backend.
#include "Backends.h"
#include "ServerProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <map>
#include <thread>

namespace {

using namespace servertest;
using nlohmann::json;

class KillTest : public testing::TestWithParam<std::string> {};

TEST_P(KillTest, NoAcknowledgedSaveIsLostAndNoneIsServedHalfWritten) {
    TempFile files;
    const std::string db = FreshDatabase(GetParam(), files);
    constexpr int kSaves = 1000;
    constexpr int kKillAfter = 500;

    std::map<std::int64_t, int> acknowledged;  // version to the mark of its blob
    std::string token;
    {
        ServerProcess process(db);
        ASSERT_GT(process.Port(), 0) << "the server did not start";
        httplib::Client client("127.0.0.1", process.Port());
        client.set_read_timeout(5, 0);
        const auto registered = client.Post("/v1/accounts", R"({"user_id":"PLAYER"})", "application/json");
        ASSERT_TRUE(registered && registered->status == 201);
        token = json::parse(registered->body).at("token");
        const httplib::Headers auth = {{"Authorization", "Bearer " + token}};

        std::thread killer;
        std::int64_t base = 0;
        for (int mark = 0; mark < kSaves; ++mark) {
            if (mark == kKillAfter) {
                // Lands while the next saves are in flight, at a moment the test does not choose.
                killer = std::thread([&process] {
                    std::this_thread::sleep_for(std::chrono::microseconds(700));
                    kill(process.Pid(), SIGKILL);
                });
            }
            const auto result =
                client.Post("/v1/accounts/PLAYER/save", auth,
                            json{{"base_version", base}, {"blob", Blob(mark)}}.dump(), "application/json");
            if (!result) {
                break;
            }
            ASSERT_EQ(result->status, 200) << result->body;
            base = json::parse(result->body).at("version");
            acknowledged[base] = mark;
        }
        if (killer.joinable()) {
            killer.join();
        }
        ASSERT_GE(acknowledged.size(), static_cast<std::size_t>(kKillAfter));
        ASSERT_LT(acknowledged.size(), static_cast<std::size_t>(kSaves))
            << "the kill came after the last save";
    }

    ServerProcess restarted(db);
    ASSERT_GT(restarted.Port(), 0);
    httplib::Client client("127.0.0.1", restarted.Port());
    const auto loaded = client.Get("/v1/accounts/PLAYER/save", {{"Authorization", "Bearer " + token}});
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->status, 200);
    const json save = json::parse(loaded->body);
    const std::int64_t version = save.at("version");
    const std::int64_t lastAcknowledged = acknowledged.rbegin()->first;
    // The one save in flight at the kill may or may not have been committed; nothing before it lost.
    EXPECT_GE(version, lastAcknowledged);
    EXPECT_LE(version, lastAcknowledged + 1);
    const int expectedMark =
        version == lastAcknowledged ? acknowledged.at(version) : acknowledged.at(lastAcknowledged) + 1;
    EXPECT_EQ(save.at("blob"), Blob(expectedMark));
}

INSTANTIATE_TEST_SUITE_P(Backends, KillTest, testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
