// Requests allowed per key (an account's token, or an address before there is one), as token buckets.
#include "server/RateLimiter.h"

#include <algorithm>

namespace server {

// Refills the key's bucket for the time since its last request, capped at burst, then takes one
// token or refuses. A new key starts full, and about once a minute a call first sweeps the map
// under the same lock.
bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex);
    if (now - lastSweep > std::chrono::minutes(1)) {
        Sweep(now);
    }
    auto [it, added] = buckets.try_emplace(key, Bucket{burst, now});
    Bucket& bucket = it->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(burst, bucket.tokens + std::max(0.0, elapsed) * perSecond);
    bucket.updated = now;
    if (bucket.tokens < 1.0) {
        return false;
    }
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::Sweep(Clock::time_point now) {
    lastSweep = now;
    // A bucket that would be full by now behaves like a new one, so dropping it changes no answer.
    std::erase_if(buckets, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.tokens + elapsed * perSecond >= burst;
    });
}

}  // namespace server
