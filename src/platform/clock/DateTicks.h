// Conversion between local date-times and the 100 ns ticks since 0001-01-01 00:00:00 UTC that the
// save records use for time stamps.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/clock/LocalDateTime.h"

namespace platform {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Ticks of 1970-01-01 00:00:00 UTC, the C library's epoch.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The first tick after 9999-12-31 23:59:59.9999999 UTC; valid counts are 0 up to this, exclusive.
inline constexpr std::int64_t kTicksEnd = 3'155'378'976'000'000'000;

// The UTC instant of a local date-time (its fields read under its utcOffsetMinutes). Empty when a
// field is out of range (month 13, 30 February, hour 24, ...) or the instant falls outside years
// 1-9999 UTC.
std::optional<std::int64_t> LocalToUtcTicks(const LocalDateTime& local);

// The local date-time of a UTC instant under the given offset. Empty when the ticks are outside
// [0, kTicksEnd) or the local date would fall outside years 1-9999.
std::optional<LocalDateTime> UtcTicksToLocal(std::int64_t utcTicks, int utcOffsetMinutes);

}  // namespace platform
