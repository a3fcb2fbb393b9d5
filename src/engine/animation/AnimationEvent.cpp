// Finds the animation events a step of playback crosses, in the order it meets them.
#include "engine/animation/AnimationEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine {

bool IsValidAnimationEvent(const AnimationEvent& event, float length, std::string* why) {
    auto fail = [why](std::string text) {
        if (why != nullptr) {
            *why = std::move(text);
        }
        return false;
    };
    if (event.message.empty()) {
        return fail("an event needs a message name");
    }
    const float phase = event.Phase(length);
    if (!std::isfinite(phase) || phase < 0 || phase > 1.0001f) {
        return fail("event \"" + event.message + "\" lies outside its clip");
    }
    if (event.everyLoops < 1 || event.firstLoop < 0) {
        return fail("event \"" + event.message +
                    "\" needs everyLoops of 1 or more and firstLoop of 0 or more");
    }
    return true;
}

namespace {

// Loop k is the (|k| + 1)-th pass: played backwards from the end, playback runs through k = 0, -1, ...
bool SentOnLoop(const AnimationEvent& event, long long k) {
    const long long pass = std::llabs(k);
    const long long every = std::max(event.everyLoops, 1);
    return pass >= event.firstLoop && (pass - event.firstLoop) % every == 0;
}

}  // namespace

void CollectAnimationEvents(const std::vector<AnimationEvent>& events, float length, bool loop, double from,
                            double to, bool includeFrom, std::vector<const AnimationEvent*>& crossed) {
    if (events.empty() || !(length > 0) || !std::isfinite(from) || !std::isfinite(to)) {
        return;
    }
    const bool forward = to >= from;
    if (from == to && !includeFrom) {
        return;
    }
    std::vector<std::pair<double, const AnimationEvent*>> found;
    for (const AnimationEvent& event : events) {
        const double phase = std::clamp(static_cast<double>(event.Phase(length)), 0.0, 1.0);
        // Moments phase + k: forward within (from, to], backward within [to, from), from itself too
        // on the first step.
        const double low = forward ? from : to;
        const double high = forward ? to : from;
        long long first = static_cast<long long>(std::ceil(low - phase));
        long long last = static_cast<long long>(std::floor(high - phase));
        if (forward && !includeFrom && first + phase <= from) {
            ++first;
        }
        if (!forward && !includeFrom && last + phase >= from) {
            --last;
        }
        if (!loop) {
            first = std::max(first, 0LL);
            last = std::min(last, 0LL);
        }
        // Walk from the side playback comes from, so a capped step keeps the earliest crossings.
        const long long steps = last - first + 1;
        const long long limit = static_cast<long long>(kMaxCrossingsPerStep) * event.everyLoops;
        int sent = 0;
        for (long long i = 0; i < std::min(steps, limit) && sent < kMaxCrossingsPerStep; ++i) {
            const long long k = forward ? first + i : last - i;
            if (SentOnLoop(event, k)) {
                found.emplace_back(k + phase, &event);
                ++sent;
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });
    for (const auto& entry : found) {
        crossed.push_back(entry.second);
    }
}

}  // namespace engine
