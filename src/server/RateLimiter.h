// Requests allowed per key (an account's token, or an address before there is one), as token buckets.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// Each key may make `burst` requests at once and `perMinute` a minute after that. Buckets that
// have filled up again are forgotten now and then, so the table stays small. Per server process:
// behind a load balancer each server counts its own requests.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perMinute, double burst) : perSecond(perMinute / 60.0), burst(burst) {}

    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    void Sweep(Clock::time_point now);

    double perSecond;
    double burst;
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
    Clock::time_point lastSweep{};
};

}  // namespace server
