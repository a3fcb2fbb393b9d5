// The 64-bit time-stamp form of the save records and its decimal text.
#include "common/TimeStamp.h"

#include "platform/clock/DateTicks.h"

#include <charconv>

namespace {

// The .NET layout of a binary DateTime: two kind bits over 62 bits of ticks.
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kUtcKind = 0x4000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// 2^62: a local time just after 0001-01-01 east of UTC has a negative UTC instant, which the form
// keeps as that many ticks below 2^62.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

}  // namespace

std::int64_t TimeStamp::FromUtcTicks(std::int64_t utcTicks) {
    if (utcTicks < 0) {
        utcTicks += kTicksCeiling;
    }
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(utcTicks) & kTicksMask) | kLocalKind);
}

std::int64_t TimeStamp::ToBinary(const platform::LocalDateTime& local) {
    const auto date = platform::LocalToUtcTicks(local);
    if (!date) {
        return None;
    }
    return FromUtcTicks(*date);
}

std::optional<std::int64_t> TimeStamp::UtcTicks(std::int64_t binary, int utcOffsetMinutes) {
    if (binary == None) {
        return std::nullopt;
    }
    const auto bits = static_cast<std::uint64_t>(binary);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kLocalKind) != 0) {
        if (ticks > kTicksCeiling - platform::kTicksPerDay) {
            ticks -= kTicksCeiling;
        }
    } else if ((bits & kUtcKind) == 0) {
        ticks -= static_cast<std::int64_t>(utcOffsetMinutes) * 60 * platform::kTicksPerSecond;
    }
    if (ticks < 0 || ticks >= platform::kTicksEnd) {
        return std::nullopt;
    }
    return ticks;
}

std::optional<platform::LocalDateTime> TimeStamp::ToLocal(std::int64_t binary, int utcOffsetMinutes) {
    const auto ticks = UtcTicks(binary, utcOffsetMinutes);
    if (!ticks) {
        return std::nullopt;
    }
    return platform::UtcTicksToLocal(*ticks, utcOffsetMinutes);
}

std::string TimeStamp::Long_To_String(std::int64_t value) {
    return std::to_string(value);
}

std::optional<std::int64_t> TimeStamp::Parse_Long(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes a "-" but no "+", and no spaces: only what Long_To_String writes.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}
