// The gift request: the form POST to the gift endpoint, and its answer or its failure sequence.
#include "services/Reward.h"

#include "common/CloudSaveClient.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"

#include <utility>

namespace {

// The kind of failure, as the request layer names its results.
const char* Result_Kind(const platform::HttpResult& result) {
    if (!result.transportOk) {
        return "ConnectionError";
    }
    return result.Succeeded() ? "Success" : "ProtocolError";
}

}  // namespace

void Reward::connect(std::string uuid_, std::string gameid_, Callback callback_) {
    if (requested) {
        // Its answer goes to the same panel, which is waiting for it already.
        engine::Log::Warning("gift request: a request is already running; this one is dropped");
        return;
    }
    requested = true;
    uuid = std::move(uuid_);
    gameid = std::move(gameid_);
    callback = std::move(callback_);
    const GameServices& services = Link_Script::i().Services();
    if (services.http == nullptr) {
        platform::HttpResult none;
        none.error = "no network client in this run";
        Answered(none);
        return;
    }
    // A player who never backed up has no account yet; the first contact registers one, so the
    // claim carries a token like every other request.
    const engine::Ref<Reward> self(this);
    CloudSaveClient(Link_Script::i()).Ensure_Account([self](const CloudSaveClient::Outcome& registered) {
        Reward* live = self.Get();
        if (live == nullptr) {
            return;
        }
        if (!registered.Ok()) {
            platform::HttpResult failed;
            failed.error = registered.line;
            live->Answered(failed);
            return;
        }
        live->Claim();
    });
}

void Reward::Claim() {
    // connect made sure the run has a network client. The claim carries the device's account
    // token, so a user id alone claims nobody's gift.
    platform::HttpRequest request = CloudSaveClient(Link_Script::i()).Gift_Request(uuid, gameid);
    request.timeoutSeconds = Time_Out_Seconds;
    request.maxBodyBytes = Answer_Max_Bytes;
    const engine::Ref<Reward> self(this);
    Link_Script::i().Services().http->Send(std::move(request), [self](platform::HttpResult result) {
        if (Reward* live = self.Get()) {
            live->Answered(result);
        }
    });
}

void Reward::Answered(const platform::HttpResult& result) {
    if (result.Succeeded()) {
        Callback report = std::move(callback);
        callback = nullptr;
        Remove();
        if (report) {
            report(result.body);
        }
        return;
    }
    const std::string error = result.transportOk ? "HTTP/1.1 " + std::to_string(result.status) : result.error;
    engine::Log::Error("connection error : " + error);
    engine::Log::Error(std::string("connection result error: ") + Result_Kind(result));
    if (!callback) {
        Remove();
        return;
    }
    StartCoroutine(Report_Failure(this, error));
}

engine::Coroutine Reward::Report_Failure(Reward* self, std::string error) {
    co_await engine::Wait(Failure_Report_Delay);
    Callback report = std::move(self->callback);
    self->callback = nullptr;
    self->Remove();
    if (report) {
        report(error);
    }
}

void Reward::Remove() {
    engine::Destroy(this);
}
