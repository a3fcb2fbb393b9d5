// The 64-bit time-stamp form of the save records and its decimal text.
#pragma once

#include "platform/clock/LocalDateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A stored time stamp is a local date-time in the binary form .NET calls ToBinary of a local time:
// the top bit set, bit 62 clear, the low 62 bits the UTC instant in 100 ns ticks since 0001-01-01.
// As a signed number it is therefore negative, which is why the decimal text carries a "-". 0 means
// no time. Reading converts back with the UTC offset in force when it is read.
class TimeStamp {
public:
    static constexpr std::int64_t None = 0;

    // The binary form of a local date-time; None for an invalid date-time.
    static std::int64_t ToBinary(const platform::LocalDateTime& local);
    // The binary form of a UTC instant in ticks.
    static std::int64_t FromUtcTicks(std::int64_t utcTicks);
    // The UTC ticks a binary form stands for; empty for None and for values outside the ticks range.
    // Values of the two other .NET kinds (bit 63 clear) are read too: UTC as is, unspecified as local
    // under the given offset.
    static std::optional<std::int64_t> UtcTicks(std::int64_t binary, int utcOffsetMinutes);
    // The local date-time under the given offset; empty for None or a value out of range.
    static std::optional<platform::LocalDateTime> ToLocal(std::int64_t binary, int utcOffsetMinutes);

    // Decimal digits with a leading "-" when negative, as the records store a long.
    static std::string Long_To_String(std::int64_t value);
    // The long a stored text holds; "" is 0. Empty for text that is not exactly a decimal long.
    static std::optional<std::int64_t> Parse_Long(std::string_view text);
};
