// The gift request: asks the maker's gift service what it owes this player, and reports the answer.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

#include <cstddef>
#include <functional>
#include <string>

namespace platform {
struct HttpResult;
}

// Added on demand to the option panel's object; it removes itself once its request has reported.
// A device without an account on the save service registers first; a registration that fails is
// reported as the request's failure.
// The answer reaches the callback once, as text: the reply body, or the error of a failed request
// one second after the failure.
class Reward : public engine::Behaviour {
public:
    using Callback = std::function<void(const std::string&)>;

    static constexpr double Time_Out_Seconds = 5.0;
    static constexpr float Failure_Report_Delay = 1.0f;
    // A gift answer is a number; the client refuses anything longer unread rather than hand it on.
    static constexpr std::size_t Answer_Max_Bytes = 1024;

    std::string uuid;
    std::string gameid;
    Callback callback;

    void connect(std::string uuid, std::string gameid, Callback callback);

private:
    void Claim();
    void Answered(const platform::HttpResult& result);
    static engine::Coroutine Report_Failure(Reward* self, std::string error);
    void Remove();

    bool requested = false;
};
