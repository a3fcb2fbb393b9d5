// The wall clock every part of the game reads: local date and time with its UTC offset, and the
// UTC instant.
#pragma once

#include <cstdint>

#include "platform/clock/LocalDateTime.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    // The local date and time now, with the UTC offset in force now.
    virtual LocalDateTime LocalNow() const = 0;
    // Now as 100 ns ticks since 0001-01-01 00:00:00 UTC.
    virtual std::int64_t UtcTicksNow() const = 0;
};

}  // namespace platform
