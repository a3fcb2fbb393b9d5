// The game's cloud client inside a running game: frames go on while a request waits, and the
// leaderboards are shared between players.
#include "common/CloudSaveClient.h"
#include "common/Link_Script_Backup.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/GameTestSession.h"
// After the game's headers: the resolver header under httplib defines NO_DATA as a macro.
#include "server/LoopbackService.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace {

using namespace servertest;
using Clock = std::chrono::steady_clock;

// Drives the cloud client over real loopback HTTP while the engine runs frames on the test thread.
// Start wires an in-memory store, the HTTP client and a service address into a new game. Each test
// then issues a request whose callback or state change RunUntil waits for by running frames. One
// test uses a server that answers too late, the others a loopback service with its own accounts,
// scores and gifts.
class CloudClientTest : public testing::Test {
protected:
    void Start(const std::string& serviceUrl) {
        GameServices services = testsupport::ServicesOver(store, clock, device);
        // Made before the game so it outlives nothing it posts to: the engine context below.
        context = testsupport::StartGame(services, 1.0f / 60.0f, 1);
        // The client is built on the context's callbacks, so the context has to exist first, and
        // services must hold the client before Install receives them.
        http = std::make_unique<platform::HttpClient>(context->callbacks);
        services.http = http.get();
        services.serviceUrl = serviceUrl;
        Link_Script::Reset();
        Link_Script::Install(services);
        Link_Script::i().Start_Up_Data_Load();
    }
    void TearDown() override {
        // The client goes first because it refers to the callbacks of the context that EndGame is
        // about to take down.
        http.reset();
        testsupport::EndGame(context);
    }
    // Runs frames until done says so or ten seconds passed; gives the longest frame.
    Clock::duration RunUntil(const std::function<bool()>& done, int* frames = nullptr) {
        // done is checked before each frame, so a condition that already holds runs no frame and
        // gives zero. Reaching the limit is not reported, so callers must check their condition
        // again afterwards.
        Clock::duration longest{};
        const auto until = Clock::now() + std::chrono::seconds(10);
        while (!done() && Clock::now() < until) {
            const auto start = Clock::now();
            context->RunFrame(1.0f / 60.0f);
            longest = std::max(longest, Clock::now() - start);
            if (frames) {
                ++*frames;
            }
            // The pause falls outside the measured span, so it does not count towards the longest
            // frame. It also keeps the loop from spinning while a request is pending.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return longest;
    }

    // Members are destroyed in reverse order, so the store, clock and device handed to the game
    // outlive the context and the client.
    platform::MemoryPreferenceStore store;
    platform::SystemClock clock;
    platform::ScriptedDevice device;
    std::unique_ptr<engine::Context> context;
    std::unique_ptr<platform::HttpClient> http;
};

TEST_F(CloudClientTest, ABackupThatTimesOutKeepsTheFramesGoingAndEndsInSaveFail) {
    httplib::Server silent;
    silent.Post(".*", [](const httplib::Request&, httplib::Response& response) {
        // Sleeps 1.5 seconds past the client's own limit, so the client gives up first. With a
        // limit of 5 seconds the handler answers after 6500 ms, and the wait still fits in
        // RunUntil's ten.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(static_cast<int>(CloudSaveClient::Timeout_Seconds * 1000) + 1500));
        response.set_content(R"({"version":1})", "application/json");
    });
    // Binding before the thread starts makes the port known for the address below.
    // listen_after_bind blocks until stop, hence the separate thread.
    const int port = silent.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { silent.listen_after_bind(); });
    Start("http://127.0.0.1:" + std::to_string(port));
    store.SetString(CloudSaveClient::Token_Key, "device-token");

    Link_Script& game = Link_Script::i();
    // The wait below ends when the state leaves SAVE_START, so it must be set before the save
    // begins.
    game.Data_Save_State = DATA_SAVE_STATE::SAVE_START;
    Link_Script_Backup(game).Service_Game_Data_Save();
    int frames = 0;
    const auto longest =
        RunUntil([&] { return game.Data_Save_State != DATA_SAVE_STATE::SAVE_START; }, &frames);
    EXPECT_EQ(game.Data_Save_State, DATA_SAVE_STATE::SAVE_FAIL);
    EXPECT_EQ(CloudSaveClient::Last_Outcome().problem, CloudSaveClient::Problem::Unreachable);
    // Five seconds of waiting were five seconds of frames, none of them held up by the request.
    EXPECT_GT(frames, 100);
    EXPECT_LT(longest, std::chrono::milliseconds(250));
    silent.stop();
    // join returns only once stop has ended the listening loop. Destroying a thread that is still
    // joinable would terminate the process.
    serving.join();
}

TEST_F(CloudClientTest, TwoPlayersScoresMeetOnOneLeaderboard) {
    LoopbackService service;
    Start(service.Url());
    Link_Script& game = Link_Script::i();
    const std::string board = "leaderboard_highest_stage_ranking";
    // Both players share one game and one store, so each report replaces the user id and the
    // stored token before sending.
    const auto report = [&](const std::string& userId, std::int64_t stage) {
        game.User_ID = userId;
        store.SetString(CloudSaveClient::Token_Key, "");
        std::optional<CloudSaveClient::Outcome> outcome;
        CloudSaveClient(game).Report_Scores({{board, stage}},
                                            [&](CloudSaveClient::Outcome got) { outcome = got; });
        RunUntil([&] { return outcome.has_value(); });
        // An ASSERT returns from the enclosing function, here only the lambda, which therefore has
        // to return void.
        ASSERT_TRUE(outcome && outcome->Ok()) << (outcome ? outcome->line : "no answer");
    };
    report("FIRSTPLAYER", 41);
    report("SECONDPLAYER", 17);

    std::optional<CloudSaveClient::Board> shown;
    CloudSaveClient(game).Leaderboard(board, [&](CloudSaveClient::Board got) { shown = std::move(got); });
    RunUntil([&] { return shown.has_value(); });
    ASSERT_TRUE(shown && shown->outcome.Ok());
    ASSERT_EQ(shown->top.size(), 2u);
    EXPECT_EQ(shown->top[0].userId, "FIRSTPLAYER");
    EXPECT_EQ(shown->top[0].score, 41);
    ASSERT_TRUE(shown->own);
    // The game still carries the id from the last report, so the own entry is the second player's:
    // 17 is below 41, which gives rank 2 counting from 1.
    EXPECT_EQ(shown->own->userId, "SECONDPLAYER");
    EXPECT_EQ(shown->own->rank, 2);
}

TEST_F(CloudClientTest, AGrantedGiftIsPaidOnceToTheDeviceThatHoldsTheAccount) {
    LoopbackService service;
    Start(service.Url());
    Link_Script& game = Link_Script::i();
    // Builds a new request on each call, so a claim made after registration is not tied to the
    // state of an earlier one. It gives the raw response body, or "no answer" if the wait runs
    // out.
    const auto claim = [&] {
        std::optional<platform::HttpResult> answer;
        http->Send(CloudSaveClient(game).Gift_Request(game.User_ID, "1336"),
                   [&](platform::HttpResult result) { answer = std::move(result); });
        RunUntil([&] { return answer.has_value(); });
        return answer ? answer->body : std::string("no answer");
    };
    // Without an account the user id alone claims nothing, and the gift stays.
    service.Store().AddGift(game.User_ID, 500, "outage", 1);
    EXPECT_EQ(claim(), "unauthorized");

    std::optional<CloudSaveClient::Outcome> registered;
    CloudSaveClient(game).Ensure_Account([&](CloudSaveClient::Outcome outcome) { registered = outcome; });
    RunUntil([&] { return registered.has_value(); });
    ASSERT_TRUE(registered && registered->Ok()) << (registered ? registered->line : "no answer");
    EXPECT_EQ(claim(), "500");
    // The first paid claim used up the gift, so repeating the same request yields 0 and not
    // another 500.
    EXPECT_EQ(claim(), "0");
}

}  // namespace
