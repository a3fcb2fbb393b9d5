// The desktop clock: the system's real time under the C library's time-zone rules (TZ honoured).
#include "platform/clock/SystemClock.h"

#include "platform/clock/DateTicks.h"

#include <ctime>

namespace platform {
namespace {

timespec RealTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

std::int64_t ToTicks(const timespec& now) {
    return kUnixEpochTicks + static_cast<std::int64_t>(now.tv_sec) * kTicksPerSecond + now.tv_nsec / 100;
}

}  // namespace

LocalDateTime SystemClock::LocalNow() const {
    const timespec now = RealTime();
    // localtime_r need not look at TZ again after the first call; tzset makes a changed TZ count.
    tzset();
    std::tm parts{};
    localtime_r(&now.tv_sec, &parts);

    LocalDateTime local;
    local.year = parts.tm_year + 1900;
    local.month = parts.tm_mon + 1;
    local.day = parts.tm_mday;
    local.hour = parts.tm_hour;
    local.minute = parts.tm_min;
    // A leap second is shown as the last second of its minute, as the tick count has no room for it.
    local.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;
    local.millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
    local.subMillisecondTicks = static_cast<int>(now.tv_nsec / 100 % kTicksPerMillisecond);
    local.dayOfWeek = static_cast<DayOfWeek>(parts.tm_wday);
    // tm_gmtoff is the offset of this very instant, so it includes daylight saving time when in force.
    local.utcOffsetMinutes = static_cast<int>(parts.tm_gmtoff / 60);
    return local;
}

std::int64_t SystemClock::UtcTicksNow() const {
    return ToTicks(RealTime());
}

}  // namespace platform
