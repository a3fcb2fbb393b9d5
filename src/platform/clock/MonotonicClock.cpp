// A clock that only moves forward.
#include "platform/clock/MonotonicClock.h"

#include <chrono>

namespace platform {

double MonotonicClock::Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
