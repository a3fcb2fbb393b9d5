// Conversion between local date-times and 100 ns ticks since 0001-01-01 00:00:00 UTC.
#include "platform/clock/DateTicks.h"

namespace platform {
namespace {

using namespace std::chrono;

// Converts in both directions by counting whole days from 0001-01-01 with the chrono calendar and
// treating the time of day as plain integer arithmetic. Both functions check their input, move it
// between local time and UTC by the offset, then check the result, because the offset can push a
// date near either end out of years 1-9999. Neither keeps state, and bad input comes back as an
// empty optional.
constexpr sys_days kTickEpoch = sys_days(year(1) / January / 1);

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

std::optional<std::int64_t> LocalToUtcTicks(const LocalDateTime& local) {
    // Checked before the chrono types are built, because they hold small integers and a value such
    // as day 257 need not survive the conversion.
    if (!InRange(local.year, 1, 9999) || !InRange(local.month, 1, 12) || !InRange(local.day, 1, 31)) {
        return std::nullopt;
    }
    const year_month_day date{year(local.year), month(static_cast<unsigned>(local.month)),
                              day(static_cast<unsigned>(local.day))};
    // The ranges above let 30 February through; ok() rejects it against the real month length.
    if (!date.ok() || !InRange(local.hour, 0, 23) || !InRange(local.minute, 0, 59) ||
        !InRange(local.second, 0, 59) || !InRange(local.millisecond, 0, 999) ||
        !InRange(local.subMillisecondTicks, 0, 9999) || !InRange(local.utcOffsetMinutes, -24 * 60, 24 * 60)) {
        return std::nullopt;
    }
    const std::int64_t days = (sys_days(date) - kTickEpoch).count();
    // The offset is subtracted to reach UTC: 0001-01-01 09:00 at +540 is 32,400 s minus 32,400 s,
    // tick 0. One minute earlier is negative and is refused below.
    const std::int64_t ticks = days * kTicksPerDay +
                               ((local.hour * 60 + local.minute) * 60 + local.second) * kTicksPerSecond +
                               local.millisecond * kTicksPerMillisecond + local.subMillisecondTicks -
                               std::int64_t{local.utcOffsetMinutes} * 60 * kTicksPerSecond;
    if (ticks < 0 || ticks >= kTicksEnd) {
        return std::nullopt;
    }
    return ticks;
}

std::optional<LocalDateTime> UtcTicksToLocal(std::int64_t utcTicks, int utcOffsetMinutes) {
    if (utcTicks < 0 || utcTicks >= kTicksEnd || !InRange(utcOffsetMinutes, -24 * 60, 24 * 60)) {
        return std::nullopt;
    }
    // Both operands are already bounded, so this sum cannot overflow.
    const std::int64_t localTicks = utcTicks + std::int64_t{utcOffsetMinutes} * 60 * kTicksPerSecond;
    if (localTicks < 0 || localTicks >= kTicksEnd) {
        return std::nullopt;
    }
    // The count is not negative here, so division and remainder split it cleanly into a day and a
    // time within that day.
    const std::int64_t days = localTicks / kTicksPerDay;
    std::int64_t rest = localTicks % kTicksPerDay;
    const sys_days date = kTickEpoch + std::chrono::days(days);
    const year_month_day ymd(date);

    LocalDateTime local;
    local.year = static_cast<int>(ymd.year());
    local.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    local.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // c_encoding() counts from Sunday as 0, as DayOfWeek does; the cast relies on that order.
    local.dayOfWeek = static_cast<DayOfWeek>(weekday(date).c_encoding());
    // Units are peeled off from the smallest up, so the order matters. A rest of 36,610,025,003
    // leaves 5003 ticks, then 2 ms, 1 s, 1 min and 1 h.
    local.subMillisecondTicks = static_cast<int>(rest % kTicksPerMillisecond);
    rest /= kTicksPerMillisecond;
    local.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    local.second = static_cast<int>(rest % 60);
    rest /= 60;
    local.minute = static_cast<int>(rest % 60);
    local.hour = static_cast<int>(rest / 60);
    local.utcOffsetMinutes = utcOffsetMinutes;
    return local;
}

}  // namespace platform
