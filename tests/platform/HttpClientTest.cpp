// The HTTP client against a server on the loopback: form posts, failures, and delivery on the frame loop.
#include "platform/http/HttpClient.h"
#include "platform/http/ServiceConfig.h"

#include "support/ClosedPort.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResult;

// Serves one handler at POST /form on a free loopback port, from a thread of its own. The
// constructor returns once the server is running, so a test may send at once. The handler runs off
// the test's thread, so whatever it captures by reference must be declared before the server, to
// outlive it, and must be atomic if both sides use it at the same time.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler handler) {
        server.Post("/form", handler);
        // Binding is separate from listening because the port, chosen by the system, must be known
        // before Url is built.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait a short test could reach the destructor's stop before the thread has
        // begun to listen.
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        // stop makes listen_after_bind return, which lets join finish. The join cannot be left
        // out: destroying a std::thread that is still joinable ends the program.
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/form"; }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Runs the queue like frames do until the completion has come or the wait is over.
std::optional<HttpResult> AwaitResult(engine::MainThreadQueue& queue, HttpClient& client,
                                      HttpRequest request) {
    std::optional<HttpResult> got;
    // The completion is run by RunPending on this same thread, so got needs no lock.
    client.Send(std::move(request), [&](HttpResult result) { got = std::move(result); });
    // Ten seconds is far beyond the 0.3 second limit used by the failure cases, so an empty return
    // means that no completion came at all, not that the request failed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < until) {
        queue.RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return got;
}

TEST(HttpClientTest, FormPostArrivesDecodedAndTheAnswerRunsOnTheFrameThread) {
    // Written on the server's thread and read only after the answer has come back, by which time
    // the handler is done with them.
    std::string idx;
    std::string gameid;
    LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        idx = request.get_param_value("idx");
        gameid = request.get_param_value("gameid");
        response.set_content("500", "text/plain");
    });
    engine::MainThreadQueue queue;
    HttpClient client(queue);
    std::thread::id ranOn;
    std::atomic<bool> answered = false;
    // The value holds a space, an ampersand and an equals sign. Sent without encoding, the form
    // would be split at the ampersand and idx would arrive as "AB C".
    client.Send(HttpRequest::Form(server.Url(), {{"idx", "AB C&=1"}, {"gameid", "1336"}}),
                [&](HttpResult result) {
                    ranOn = std::this_thread::get_id();
                    EXPECT_TRUE(result.Succeeded());
                    EXPECT_EQ(result.body, "500");
                    answered = true;
                });
    // Nothing runs until the frame loop takes the queue.
    while (client.InFlight() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // InFlight has dropped to 0, so the request is over, yet its completion is still waiting in
    // the queue.
    EXPECT_FALSE(answered);
    queue.RunPending();
    ASSERT_TRUE(answered);
    // The completion ran on the thread that called RunPending, not on one that did the network
    // work.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(idx, "AB C&=1");
    EXPECT_EQ(gameid, "1336");
}

TEST(HttpClientTest, AnErrorStatusIsAnAnswerWithItsBody) {
    LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
        response.status = 409;
        response.set_content("stale", "text/plain");
    });
    engine::MainThreadQueue queue;
    HttpClient client(queue);
    const auto result = AwaitResult(queue, client, HttpRequest::Form(server.Url(), {}));
    ASSERT_TRUE(result);
    // transportOk tells that an answer came, Succeeded that its status was a good one too. A 409
    // sets them apart, and the body is kept so the caller can read the reason.
    EXPECT_TRUE(result->transportOk);
    EXPECT_FALSE(result->Succeeded());
    EXPECT_EQ(result->status, 409);
    EXPECT_EQ(result->body, "stale");
}

TEST(HttpClientTest, NoAnswerIsAFailureWithItsReason) {
    LoopbackServer slow([](const httplib::Request&, httplib::Response& response) {
        // Five times the 0.3 second limit given to the request below, so the time-out strikes well
        // before this answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        response.set_content("late", "text/plain");
    });
    const int closedPort = testsupport::ClosedLoopbackPort();
    const struct {
        const char* what;
        std::string url;
    } cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/form"},
        {"time-out", slow.Url()},
        {"no http address", "ftp://127.0.0.1/form"},
    };
    engine::MainThreadQueue queue;
    HttpClient client(queue);
    for (const auto& c : cases) {
        // All three kinds of failure arrive through the same completion, with status 0 and a
        // reason, so a caller needs one path for them. The ftp address is refused in the same way
        // and does not throw.
        const auto result = AwaitResult(queue, client, HttpRequest::Form(c.url, {{"idx", "1"}}, 0.3));
        ASSERT_TRUE(result) << c.what;
        EXPECT_FALSE(result->transportOk) << c.what;
        EXPECT_EQ(result->status, 0) << c.what;
        EXPECT_FALSE(result->error.empty()) << c.what;
    }
}

TEST(HttpClientTest, AnAnswerPastTheCapIsRefusedAndNotReadToItsEnd) {
    constexpr std::size_t kCap = 4096;
    constexpr std::size_t kEndless = std::size_t{1} << 30;
    // Counted on the server's thread and read by the test, possibly while the server is still
    // winding down, hence atomic.
    std::atomic<std::size_t> sent = 0;
    LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        // The form field picks the branch: 4096 is answered as one plain body, anything larger by
        // the chunked provider.
        const std::size_t length = std::stoul(request.get_param_value("length"));
        if (length <= kCap) {
            response.set_content(std::string(length, '7'), "text/plain");
            return;
        }
        // A gigabyte in chunks: only a client that stops reading ends it early.
        response.set_chunked_content_provider("text/plain",
                                              [&, length](std::size_t, httplib::DataSink& sink) {
                                                  // The provider is called again for each chunk after
                                                  // the handler has returned, which is why length is
                                                  // captured by value while sent, owned by the test,
                                                  // is captured by reference.
                                                  const std::string chunk(64 * 1024, '7');
                                                  // The write fails once the client has closed the
                                                  // connection, and returning false ends the response.
                                                  if (!sink.write(chunk.data(), chunk.size())) {
                                                      return false;
                                                  }
                                                  // Only chunks that were written count. At 64 KiB
                                                  // each, the full length would take 16384 of them.
                                                  if ((sent += chunk.size()) >= length) {
                                                      sink.done();
                                                  }
                                                  return true;
                                              });
    });
    engine::MainThreadQueue queue;
    HttpClient client(queue);
    const auto ask = [&](std::size_t length) {
        HttpRequest request = HttpRequest::Form(server.Url(), {{"length", std::to_string(length)}});
        request.maxBodyBytes = kCap;
        return AwaitResult(queue, client, request);
    };
    const auto atCap = ask(kCap);
    ASSERT_TRUE(atCap);
    EXPECT_TRUE(atCap->Succeeded());
    // The cap is inclusive: a body of exactly 4096 bytes comes through whole.
    EXPECT_EQ(atCap->body.size(), kCap);

    const auto endless = ask(kEndless);
    ASSERT_TRUE(endless);
    // Going past the cap is a transport failure with an empty body, so a caller cannot mistake a
    // cut-off text for the full answer.
    EXPECT_FALSE(endless->transportOk);
    EXPECT_TRUE(endless->body.empty());
    EXPECT_NE(endless->error.find("longer than 4096 bytes"), std::string::npos) << endless->error;
    // What the server got out before the client hung up is what the sockets' buffers hold.
    EXPECT_LT(sent.load(), kEndless / 16);
}

TEST(HttpClientTest, NoCompletionRunsAfterTheClientIsGone) {
    LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content("1", "text/plain");
    });
    engine::MainThreadQueue queue;
    bool ran = false;
    {
        HttpClient client(queue);
        client.Send(HttpRequest::Form(server.Url(), {}), [&](HttpResult) { ran = true; });
        // Waiting for 0 puts the completion in the queue before the client is destroyed. Without
        // the wait the test would only cover a request cut short, not a finished one whose
        // completion is still pending.
        while (client.InFlight() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // The queue outlives the client, so what is left in it must notice that the client is gone and
    // skip the callback.
    queue.RunPending();
    EXPECT_FALSE(ran);
}

TEST(HttpClientTest, ARefusingClientAsksNoServerAndAnswersOnTheNextFrame) {
    std::atomic<int> asked = 0;
    LoopbackServer server([&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        response.set_content("ok", "text/plain");
    });
    engine::MainThreadQueue queue;
    HttpClient client(queue);
    client.RefuseEveryRequest("no network in this run");
    std::vector<HttpResult> results;
    for (int i = 0; i < 2; ++i) {
        client.Send(HttpRequest::Form(server.Url(), {{"idx", "1"}}),
                    [&](HttpResult result) { results.push_back(std::move(result)); });
    }
    // Not inside Send: a caller finishes what it started before the answer comes, as with a real one.
    EXPECT_TRUE(results.empty());
    // A refused request never counts as in flight, so 0 here does not mean the answers have been
    // delivered; that still takes RunPending.
    EXPECT_EQ(client.InFlight(), 0);
    queue.RunPending();
    // One RunPending delivers both answers, one for each Send.
    ASSERT_EQ(results.size(), 2u);
    for (const HttpResult& result : results) {
        EXPECT_FALSE(result.transportOk);
        EXPECT_EQ(result.error, "no network in this run");
    }
    // The server was up and its address valid, so a count of 0 shows that the client itself held
    // the requests back.
    EXPECT_EQ(asked, 0);
}

}  // namespace

namespace {

TEST(HttpClientTest, PlainHttpIsForTheLoopbackOnly) {
    const struct {
        const char* url;
        bool plainRemote;
    } cases[] = {
        {"http://127.0.0.1:33364/v1/save", false},
        {"http://localhost:8080", false},
        {"http://[::1]:99/x", false},
        {"https://saves.example.org/v1/save", false},
        {"http://saves.example.org/v1/save", true},
        {"http://127.0.0.1.example.org/", true},
        {"http://10.0.0.2:33364/", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ServiceConfig::IsPlainTextRemote(c.url), c.plainRemote) << c.url;
    }
    // Perform returns its result directly, with no queue or completion. The host might fail to
    // answer for other reasons, so the error must mention https to show that the rule refused it.
    const HttpResult refused = HttpClient::Perform(HttpRequest::Form("http://saves.example.org/v1/save", {}));
    EXPECT_FALSE(refused.transportOk);
    EXPECT_NE(refused.error.find("https"), std::string::npos) << refused.error;
}

}  // namespace
