// Sends HTTP requests on worker threads and hands each result to the frame loop.
#pragma once

#include "engine/core/MainThreadQueue.h"
#include "platform/http/HttpRequest.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A frame never waits on the network: Send returns at once, a worker does the request, and the
// completion is posted to the queue, so it runs on the main thread at the start of a frame. The
// destructor drops requests not yet started and waits for the running ones (each bounded by its
// time-out); their completions are dropped as well, so none runs after the client is gone.
class HttpClient {
public:
    using Completion = std::function<void(HttpResult)>;

    explicit HttpClient(engine::MainThreadQueue& queue, int workers = 2);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(HttpRequest request, Completion done);
    // From now on every request fails at once without leaving the process, with the reason as its
    // error; the completion still comes through the queue, on the next frame. The first refusal
    // is logged once. A recorded or replayed run uses this: an answer from a service cannot be
    // repeated, so every run of the recording takes the same no-connection path.
    void RefuseEveryRequest(std::string reason);
    // Requests sent whose completion has not been posted yet.
    int InFlight() const;

    // The request on the calling thread (what the workers run).
    static HttpResult Perform(const HttpRequest& request);

private:
    struct Job {
        HttpRequest request;
        Completion done;
    };
    void Work();

    engine::MainThreadQueue& queue;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    int inFlight = 0;
    bool stopping = false;
    // Main thread only, like Send.
    std::string refusal;
    bool refusalLogged = false;
    // Completions check it, so one posted just before destruction does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::vector<std::thread> threads;
};

}  // namespace platform
