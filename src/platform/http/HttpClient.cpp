// Sends HTTP requests on worker threads and hands each result to the frame loop.
#include "platform/http/HttpClient.h"

#include "engine/core/Log.h"
#include "platform/http/ServiceConfig.h"

#include <httplib.h>

#include <chrono>
#include <regex>

namespace platform {
namespace {

// Runs blocking HTTP requests on a fixed set of worker threads. Send puts a job in a list guarded
// by the mutex, a worker takes it, and Perform makes the exchange with the lock released. The
// result, success or error alike, is posted to the MainThreadQueue, where the caller's completion
// runs unless the client has been destroyed by then.
struct UrlParts {
    std::string origin;  // scheme://host:port
    std::string path;
};

bool SplitUrl(const std::string& url, UrlParts& parts) {
    // After the scheme, host:8443/a?b=1 splits into an origin ending in host:8443 and the path
    // /a?b=1. An address with a '#' does not match and is refused.
    static const std::regex pattern(R"(^(https?://[^/?#]+)([^#]*)$)", std::regex::icase);
    std::smatch match;
    if (!std::regex_match(url, match, pattern)) {
        return false;
    }
    parts.origin = match[1];
    parts.path = match[2].length() == 0 ? "/" : std::string(match[2]);
    return true;
}

}  // namespace

HttpClient::HttpClient(engine::MainThreadQueue& queue, int workers) : queue(queue) {
    for (int i = 0; i < workers; ++i) {
        threads.emplace_back([this] { Work(); });
    }
}

HttpClient::~HttpClient() {
    {
        // stopping changes under the mutex, so a worker cannot miss it between testing the wait
        // condition and falling asleep. Jobs still waiting are dropped and their completions never
        // run.
        std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
    }
    *alive = false;
    wake.notify_all();
    // A worker in the middle of Perform finishes that request first, so destruction can block for
    // as long as it takes.
    for (auto& thread : threads) {
        thread.join();
    }
}

// Affects later Send calls; jobs already queued still go out. An empty reason lifts the refusal.
void HttpClient::RefuseEveryRequest(std::string reason) {
    refusal = std::move(reason);
}

void HttpClient::Send(HttpRequest request, Completion done) {
    if (!refusal.empty()) {
        if (!refusalLogged) {
            refusalLogged = true;
            engine::Log::Info("network requests refused, this one and every later one: " + refusal);
        }
        HttpResult result;
        result.error = refusal;
        queue.Post([alive = alive, done = std::move(done), result = std::move(result)]() mutable {
            if (*alive && done) {
                done(std::move(result));
            }
        });
        return;
    }
    {
        std::lock_guard lock(mutex);
        jobs.push_back({std::move(request), std::move(done)});
        ++inFlight;
    }
    wake.notify_one();
}

int HttpClient::InFlight() const {
    std::lock_guard lock(mutex);
    return inFlight;
}

void HttpClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) {
                return;
            }
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        HttpResult result = Perform(job.request);
        // The destructor may have begun during the request, so stopping is tested again and the
        // result is then dropped.
        std::lock_guard lock(mutex);
        if (stopping) {
            return;
        }
        // The count covers waiting and running jobs and falls before done runs, so InFlight can be
        // 0 while a completion is still pending.
        --inFlight;
        queue.Post([alive = alive, done = std::move(job.done), result = std::move(result)]() mutable {
            if (*alive && done) {
                done(std::move(result));
            }
        });
    }
}

HttpResult HttpClient::Perform(const HttpRequest& request) {
    HttpResult result;
    UrlParts parts;
    if (!SplitUrl(request.url, parts)) {
        result.error = "not an http or https address: " + request.url;
        return result;
    }
    // Tokens and saves never cross a network in the clear; plain http is for the loopback only.
    if (ServiceConfig::IsPlainTextRemote(request.url)) {
        result.error = "plain http is only used on the loopback; use https for " + parts.origin;
        return result;
    }
    httplib::Client client(parts.origin);
    if (!client.is_valid()) {
        result.error = "cannot reach " + parts.origin;
        return result;
    }
    // A limit of 2.5 seconds becomes 2500000 microseconds. Connecting, reading and writing each
    // get the whole limit, so a request can last longer than timeoutSeconds.
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(request.timeoutSeconds));
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.enable_server_certificate_verification(true);
    client.set_tcp_nodelay(true);
    httplib::Request asked;
    // Any method other than exactly "GET" is sent as POST.
    asked.method = request.method == "GET" ? "GET" : "POST";
    asked.path = parts.path;
    for (const auto& [name, value] : request.headers) {
        asked.headers.emplace(name, value);
    }
    if (asked.method == "POST") {
        asked.body = request.body;
        asked.headers.emplace("Content-Type", request.contentType);
    }
    // The body is taken as it arrives, so an endless or oversized answer costs at most the cap:
    // past it the receiver says stop and the connection is dropped unread.
    std::string body;
    bool oversized = false;
    asked.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        // With a cap of 1000 and 900 bytes held, a piece of 100 still fits and one of 101 stops
        // the transfer.
        if (body.size() + length > request.maxBodyBytes) {
            oversized = true;
            return false;
        }
        body.append(data, length);
        return true;
    };
    httplib::Result answer = client.send(asked);
    // Stopping the receiver also makes send fail, so this test comes first to report the size and
    // not a cancelled transfer.
    if (oversized) {
        result.error = "the answer is longer than " + std::to_string(request.maxBodyBytes) + " bytes";
        return result;
    }
    if (!answer) {
        result.error = httplib::to_string(answer.error());
        return result;
    }
    // Set for any answer that arrives whole, a 404 or 500 included; callers must look at status as
    // well.
    result.transportOk = true;
    result.status = answer->status;
    result.body = std::move(body);
    return result;
}

}  // namespace platform
