// A clock for tests: stands still at a set instant and offset until it is set or advanced.
#include "platform/clock/FixedClock.h"

namespace platform {

FixedClock::FixedClock() : utcTicks(*LocalToUtcTicks({.year = 2026})) {}

bool FixedClock::SetLocal(const LocalDateTime& local) {
    auto ticks = LocalToUtcTicks(local);
    if (!ticks) {
        return false;
    }
    utcTicks = *ticks;
    utcOffsetMinutes = local.utcOffsetMinutes;
    return true;
}

LocalDateTime FixedClock::LocalNow() const {
    // Tests that move the clock out of years 1-9999 get the first representable instant rather
    // than garbage.
    auto local = UtcTicksToLocal(utcTicks, utcOffsetMinutes);
    return local ? *local : *UtcTicksToLocal(0, 0);
}

}  // namespace platform
