// A local calendar date and time of day with the UTC offset it was read under.
#pragma once

#include <compare>

namespace platform {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // The 100 ns ticks below the millisecond (0-9999), so a tick count converts both ways exactly.
    int subMillisecondTicks = 0;
    // Derived from the date; conversions fill it in and ignore what the caller put there.
    DayOfWeek dayOfWeek = DayOfWeek::Monday;
    // Local time minus UTC, in minutes (+540 in Seoul).
    int utcOffsetMinutes = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace platform
