// A clock for tests: stands still at a set instant and offset until it is set or advanced.
#pragma once

#include "platform/clock/Clock.h"
#include "platform/clock/DateTicks.h"

namespace platform {

class FixedClock : public Clock {
public:
    // Starts at 2026-01-01 00:00:00 UTC with offset 0.
    FixedClock();
    // Sets the instant from a local date-time read under its own offset, which becomes the clock's
    // offset. Returns false, leaving the clock as it was, for an invalid date-time.
    bool SetLocal(const LocalDateTime& local);
    void SetUtcTicks(std::int64_t ticks) { utcTicks = ticks; }
    // Keeps the instant and changes how it reads locally, as a time-zone change does.
    void SetUtcOffsetMinutes(int minutes) { utcOffsetMinutes = minutes; }
    void Advance(Ticks by) { utcTicks += by.count(); }

    LocalDateTime LocalNow() const override;
    std::int64_t UtcTicksNow() const override { return utcTicks; }

private:
    std::int64_t utcTicks;
    int utcOffsetMinutes = 0;
};

}  // namespace platform
