// The save service's API on the loopback: who may do what, what is refused, and what is logged.
#include "LoopbackService.h"

#include <sqlite3.h>

#include <atomic>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using namespace servertest;
using nlohmann::json;

// Drives the save service over HTTP and checks the status, the body and, where it matters, the
// stored save or the log. A test starts its own LoopbackService, registers accounts to get bearer
// tokens and sends requests through a client with those tokens. SaveBody wraps a blob as a JSON
// string beside the version the upload is based on, so the service can tell a stale upload from a
// current one. Tests that count or search log lines stop the service before reading them. The
// health test runs once per database backend.
std::string SaveBody(std::int64_t base, const std::string& blob) {
    return json{{"base_version", base}, {"blob", blob}}.dump();
}

// Breaks the database under a running service the way each backend fails in the field, and mends
// it: PostgreSQL goes away (its connections cut, new ones refused); SQLite's file loses the
// service's tables.
class HealthTest : public testing::TestWithParam<std::string> {
protected:
    void Break(const std::string& url) { Alter(url, true); }
    void Mend(const std::string& url) { Alter(url, false); }

private:
    // Picks the backend by the test parameter and applies or undoes the same fault. The ASSERT
    // inside returns from this helper only, so a failure here is recorded while the calling test
    // runs on.
    void Alter(const std::string& url, bool broken) {
        if (GetParam() == "postgresql") {
            // The database name is what stands between "@/" and "?": for a URL ending in
            // "@/abc?host=x" this gives "abc".
            const std::string name = url.substr(url.find("@/") + 2, url.find('?') - url.find("@/") - 2);
            // New connections are refused before the old ones are cut; in the other order the
            // service could reconnect in between and stay healthy.
            Cluster().Execute("ALTER DATABASE " + name + " ALLOW_CONNECTIONS " + (broken ? "false" : "true"));
            if (broken) {
                // The second argument makes PostgreSQL wait up to 5000 milliseconds for each
                // backend to exit, so the connections are normally gone when this returns and not
                // merely signalled.
                Cluster().Execute(
                    "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = '" + name +
                    "'");
            }
            return;
        }
        sqlite3* db = nullptr;
        // Opens a second connection to the file the service is using; the URL without its
        // "sqlite:" prefix is the file path.
        ASSERT_EQ(sqlite3_open(url.substr(std::string("sqlite:").size()).c_str(), &db), SQLITE_OK);
        // Renaming rather than dropping keeps the table's rows, so mending restores the schema
        // exactly as it was.
        const char* sql = broken ? "ALTER TABLE schema_migrations RENAME TO schema_migrations_gone"
                                 : "ALTER TABLE schema_migrations_gone RENAME TO schema_migrations";
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

TEST_P(HealthTest, AnswersOkWhileTheDatabaseAnswersAnd503WithOneLogLineWhenItCannot) {
    LoopbackService service({}, GetParam());
    auto client = service.Client();
    // Gives 0 when no answer came, so a lost connection shows up as a failed comparison instead of
    // a null dereference.
    const auto status = [&] {
        const auto result = client.Get("/health");
        return result ? result->status : 0;
    };
    const auto healthy = client.Get("/health");
    ASSERT_TRUE(healthy);
    EXPECT_EQ(healthy->status, 200);
    EXPECT_EQ(json::parse(healthy->body).at("status"), "ok");

    // The service keeps running through the break, and the same client asks before, during and
    // after it.
    Break(service.DatabaseUrl());
    const auto sick = client.Get("/health");
    ASSERT_TRUE(sick);
    EXPECT_EQ(sick->status, 503);
    EXPECT_EQ(json::parse(sick->body).at("status"), "unavailable");

    // Back in rotation once the database answers again, on the same connections.
    Mend(service.DatabaseUrl());
    EXPECT_EQ(status(), 200);
    service.Stop();

    std::istringstream errors(service.Errors());
    std::vector<json> lines;
    // A line that is not JSON makes json::parse throw, which fails the test, so stray text in the
    // error output is caught too.
    for (std::string line; std::getline(errors, line);) {
        lines.push_back(json::parse(line));
    }
    // Three health checks were made, and only the one that got 503 may log; the two healthy ones
    // leave no line.
    ASSERT_EQ(lines.size(), 1u) << service.Errors();
    EXPECT_EQ(lines[0].at("event"), "health");
    EXPECT_EQ(lines[0].at("status"), 503);
    EXPECT_FALSE(lines[0].at("error").get<std::string>().empty());
    // Database errors often quote their connection details, so the whole output is searched for
    // the URL.
    EXPECT_EQ(service.Errors().find(service.DatabaseUrl()), std::string::npos) << "the database's address";
}

// The parameter doubles as the test name's suffix, so a new backend value may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, HealthTest, testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(ServiceTest, ASaveIsStoredAndReadBackByItsOwner) {
    LoopbackService service;
    const std::string token = service.Register("PLAYER");
    ASSERT_FALSE(token.empty());
    auto client = service.Client();
    // Base version 0 stands for an account with no save yet, and the first stored save becomes
    // version 1.
    const auto saved =
        client.Post("/v1/accounts/PLAYER/save", Bearer(token), SaveBody(0, Blob(1)), "application/json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200);
    EXPECT_EQ(json::parse(saved->body).at("version"), 1);
    const auto loaded = client.Get("/v1/accounts/PLAYER/save", Bearer(token));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->status, 200);
    EXPECT_EQ(json::parse(loaded->body).at("blob"), Blob(1));
    // A second registration of the id is refused and gives no token.
    EXPECT_TRUE(service.Register("PLAYER").empty());
}

TEST(ServiceTest, EveryRefusalLeavesTheStoredSaveAsItWas) {
    LoopbackService service;
    const std::string mine = service.Register("PLAYER");
    const std::string theirs = service.Register("OTHER");
    auto client = service.Client();
    // Two saves bring the account to version 2, with Blob(2) as the content that must survive the
    // refusals below.
    ASSERT_EQ(client.Post("/v1/accounts/PLAYER/save", Bearer(mine), SaveBody(0, Blob(1)), "application/json")
                  ->status,
              200);
    ASSERT_EQ(client.Post("/v1/accounts/PLAYER/save", Bearer(mine), SaveBody(1, Blob(2)), "application/json")
                  ->status,
              200);

    std::string bigBlob = Blob(3);
    // Inserted just after the opening brace, the 71,680 padding characters form one more member,
    // so the blob is still well-formed JSON and only its size is at fault.
    bigBlob.insert(1, "\"pad\":\"" + std::string(70 * 1024, 'x') + "\",");
    std::string badByte = Blob(4);
    // 256 is one past the largest byte. Only one character is replaced, so a longer first number
    // keeps its other digits and is out of range as well, as in "2560".
    badByte.replace(badByte.find('[') + 1, 1, "256");
    // Apart from the stale case and the body that is not JSON, the rows use the current base
    // version 2, so a refusal comes from the fault named in the row and not from a version
    // conflict.
    const struct {
        const char* what;
        httplib::Headers headers;
        std::string body;
        int status;
    } cases[] = {
        {"no token", {}, SaveBody(2, Blob(3)), 401},
        {"wrong token", Bearer("0123"), SaveBody(2, Blob(3)), 401},
        {"another player's token", Bearer(theirs), SaveBody(2, Blob(3)), 401},
        {"stale version", Bearer(mine), SaveBody(1, Blob(3)), 409},
        {"not JSON", Bearer(mine), "base_version=2", 400},
        {"blob not a blob", Bearer(mine), SaveBody(2, "[1,2,3]"), 400},
        {"value not a byte", Bearer(mine), SaveBody(2, badByte), 400},
        {"section missing", Bearer(mine), SaveBody(2, R"({"0":[],"1":[]})"), 400},
        {"oversized body", Bearer(mine), SaveBody(2, bigBlob), 413},
    };
    for (const auto& c : cases) {
        const auto result = client.Post("/v1/accounts/PLAYER/save", c.headers, c.body, "application/json");
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what;
        // Reads the store directly rather than through the API, so a write behind a refusal would
        // be seen even if the answer looked right.
        const auto stored = service.Store().LatestSave("PLAYER");
        ASSERT_TRUE(stored) << c.what;
        EXPECT_EQ(stored->version, 2) << c.what;
        EXPECT_EQ(stored->blob, Blob(2)) << c.what;
    }
    // Reading is refused alike, and a refusal says nothing of whether the account exists.
    const auto unknown = client.Get("/v1/accounts/NOBODY/save", Bearer(mine));
    const auto foreign = client.Get("/v1/accounts/OTHER/save", Bearer(mine));
    ASSERT_TRUE(unknown && foreign);
    EXPECT_EQ(unknown->status, 401);
    EXPECT_EQ(foreign->status, 401);
    // Equal status is not enough: a different message for a missing account would let a caller
    // find out which ids are taken.
    EXPECT_EQ(unknown->body, foreign->body);
    // The stale refusal names the newer version, so the game can offer to restore it first.
    const auto stale =
        client.Post("/v1/accounts/PLAYER/save", Bearer(mine), SaveBody(0, Blob(5)), "application/json");
    EXPECT_EQ(json::parse(stale->body).at("version"), 2);
}

TEST(ServiceTest, ATransferCodeMovesTheAccountOnce) {
    LoopbackService service;
    const std::string oldDevice = service.Register("PLAYER");
    auto client = service.Client();
    ASSERT_EQ(
        client.Post("/v1/accounts/PLAYER/save", Bearer(oldDevice), SaveBody(0, Blob(7)), "application/json")
            ->status,
        200);
    const auto made =
        client.Post("/v1/accounts/PLAYER/transfer-code", Bearer(oldDevice), "", "application/json");
    ASSERT_TRUE(made);
    ASSERT_EQ(made->status, 200);
    const std::string code = json::parse(made->body).at("code");
    // The nine characters include the dash that the next step drops.
    EXPECT_EQ(code.size(), 9u);

    // Typed in lower case without the dash, on the new device.
    std::string typed;
    // Turns a code like "ABCD-EFGH" into "abcdefgh". The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    for (char c : code) {
        if (c != '-') {
            typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // Sent without a bearer token: the new device has none yet, so the code alone identifies the
    // account.
    const auto linked = client.Post("/v1/transfer", json{{"code", typed}}.dump(), "application/json");
    ASSERT_TRUE(linked);
    ASSERT_EQ(linked->status, 200);
    const json account = json::parse(linked->body);
    EXPECT_EQ(account.at("user_id"), "PLAYER");
    const std::string newDevice = account.at("token");
    const auto loaded = client.Get("/v1/accounts/PLAYER/save", Bearer(newDevice));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(json::parse(loaded->body).at("blob"), Blob(7));

    // Spends the code again in its original spelling, which must count as the same code that was
    // typed in lower case.
    const auto again = client.Post("/v1/transfer", json{{"code", code}}.dump(), "application/json");
    EXPECT_EQ(again->status, 404);
    // A code is valid for a day.
    const auto late =
        client.Post("/v1/accounts/PLAYER/transfer-code", Bearer(oldDevice), "", "application/json");
    // Moves the service's clock on by 86,400 seconds instead of waiting. The code is refused at
    // exactly one day, so the limit itself is already too late.
    service.clock += 24 * 60 * 60;
    const auto expired = client.Post(
        "/v1/transfer", json{{"code", json::parse(late->body).at("code")}}.dump(), "application/json");
    EXPECT_EQ(expired->status, 404);
}

TEST(ServiceTest, TheGiftEndpointPaysAGrantOnceAndOnlyToItsPlayer) {
    LoopbackService service;
    const std::string mine = service.Register("PLAYER");
    const std::string theirs = service.Register("OTHER");
    service.Store().AddGift("PLAYER", 500, "outage", 1);
    auto client = service.Client();
    // Returns the body only, because the endpoint's answers are told apart here by their plain
    // text: an amount or a refusal.
    const auto claim = [&](const std::string& token, const std::string& idx,
                           const std::string& game = "1336") {
        const auto result = client.Post("/QuenlarGameData/GameReward.aspx", Bearer(token),
                                        httplib::Params{{"idx", idx}, {"gameid", game}});
        return result ? result->body : std::string("no answer");
    };
    EXPECT_EQ(claim(theirs, "PLAYER"), "unauthorized");
    EXPECT_EQ(claim("", "PLAYER"), "unauthorized");
    EXPECT_EQ(claim(mine, "PLAYER", "9999"), "unknown game");

    std::atomic<int> paid = 0;
    std::vector<std::thread> claims;
    // Each thread has its own client, so the two claims go out on separate connections and can
    // meet in the service.
    for (int i = 0; i < 2; ++i) {
        claims.emplace_back([&] {
            auto own = service.Client();
            const auto result = own.Post("/QuenlarGameData/GameReward.aspx", Bearer(mine),
                                         httplib::Params{{"idx", "PLAYER"}, {"gameid", "1336"}});
            // Whichever claim wins adds 500 and the other adds 0; a double payment would make the
            // sum 1000.
            paid += result ? std::stoi(result->body) : 0;
        });
    }
    for (auto& thread : claims) {
        thread.join();
    }
    EXPECT_EQ(paid, 500);
    // With nothing left to pay, a valid claim answers "0" and not an error.
    EXPECT_EQ(claim(mine, "PLAYER"), "0");
}

TEST(ServiceTest, LeaderboardsShowTheTopAndTheAsker) {
    LoopbackService service;
    const std::string board = "leaderboard_highest_survival_scroe_ranking";
    std::string token;
    auto client = service.Client();
    // Scores are 100, 200 and 300, so P2 leads. The token variable ends up holding P2's token,
    // which the requests after the loop rely on.
    for (int i = 0; i < 3; ++i) {
        token = service.Register("P" + std::to_string(i));
        const json scores = {
            {"scores", {{board, 100 * (i + 1)}, {"leaderboard_highest_player_level_ranking", i}}}};
        ASSERT_EQ(client
                      .Post("/v1/accounts/P" + std::to_string(i) + "/scores", Bearer(token), scores.dump(),
                            "application/json")
                      ->status,
                  200);
    }
    // The token is valid for P2, so the 400 comes from the board's name.
    const auto unknownBoard = client.Post("/v1/accounts/P2/scores", Bearer(token),
                                          json{{"scores", {{"made_up", 1}}}}.dump(), "application/json");
    EXPECT_EQ(unknownBoard->status, 400);
    const auto shown = client.Get("/v1/accounts/P2/leaderboards/" + board, Bearer(token));
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->status, 200);
    const json answer = json::parse(shown->body);
    ASSERT_EQ(answer.at("top").size(), 3u);
    EXPECT_EQ(answer.at("top")[0].at("user_id"), "P2");
    EXPECT_EQ(answer.at("own").at("rank"), 1);
}

TEST(ServiceTest, ATokenPastItsRateIsRefusedForAWhile) {
    server::ServiceSettings settings;
    // With a burst of 3, the first three reads pass the limiter and get 404 because no save
    // exists; the fourth and fifth get 429. One request a minute is too slow a refill to let
    // another through, and registering does not use up the allowance.
    settings.requestBurst = 3;
    settings.requestsPerMinute = 1;
    LoopbackService service(settings);
    const std::string token = service.Register("PLAYER");
    auto client = service.Client();
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i) {
        statuses.push_back(client.Get("/v1/accounts/PLAYER/save", Bearer(token))->status);
    }
    EXPECT_EQ(statuses, (std::vector<int>{404, 404, 404, 429, 429}));
    // Another account has its own allowance.
    const std::string other = service.Register("OTHER");
    EXPECT_EQ(client.Get("/v1/accounts/OTHER/save", Bearer(other))->status, 404);
}

TEST(ServiceTest, TheAccessLogHoldsNoTokenCodeOrBlob) {
    LoopbackService service;
    const std::string token = service.Register("PLAYER");
    auto client = service.Client();
    // 0x5A is 90 in decimal; the search for "90,90,90" below looks for the trace such a blob would
    // leave in the log.
    client.Post("/v1/accounts/PLAYER/save", Bearer(token), SaveBody(0, Blob(0x5A5A5A5A)), "application/json");
    const auto made = client.Post("/v1/accounts/PLAYER/transfer-code", Bearer(token), "", "application/json");
    const std::string code = json::parse(made->body).at("code");
    client.Post("/v1/transfer", json{{"code", code}}.dump(), "application/json");
    // Puts the token in the query string as well, so a log that recorded the full request target
    // would give it away.
    client.Get("/v1/accounts/PLAYER/save?token=" + token, Bearer(token));
    service.Stop();

    const std::string log = service.Log();
    EXPECT_NE(log.find("\"path\":\"/v1/accounts/PLAYER/save\""), std::string::npos) << log;
    EXPECT_EQ(log.find(token), std::string::npos);
    EXPECT_EQ(log.find(code), std::string::npos);
    EXPECT_EQ(log.find("90,90,90"), std::string::npos);
    // One JSON line per request.
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_FALSE(json::parse(line, nullptr, false).is_discarded()) << line;
    }
    // The registration, the save, the transfer code, the transfer and the load make five requests.
    EXPECT_EQ(count, 5);
}

}  // namespace
