// Tick conversion of local date-times, the fixed test clock, and the system clock under TZ.
#include "platform/clock/DateTicks.h"
#include "platform/clock/FixedClock.h"
#include "platform/clock/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

// Pins down the conversion between local date-times and UTC ticks against literal values, the C
// library and malformed dates, then checks the two clocks that rely on it. Local values come from
// one field-by-field builder that leaves the weekday at its default, so a test comparing whole
// values has to fill the weekday in. The system clock test changes the process-wide TZ variable
// through a guard object that restores it after each case.
LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                 int millisecond = 0, int offset = 0) {
    LocalDateTime local;
    local.year = year;
    local.month = month;
    local.day = day;
    local.hour = hour;
    local.minute = minute;
    local.second = second;
    local.millisecond = millisecond;
    local.utcOffsetMinutes = offset;
    return local;
}

TEST(DateTicks, KnownInstants) {
    const struct {
        LocalDateTime local;
        std::int64_t ticks;
        DayOfWeek weekday;
    } cases[] = {
        {At(1, 1, 1), 0, DayOfWeek::Monday},
        {At(1970, 1, 1), kUnixEpochTicks, DayOfWeek::Thursday},
        {At(2026, 12, 22, 12), 639'335'376'000'000'000, DayOfWeek::Tuesday},
        // The same instant read in Seoul (+9:00) and in Newfoundland (-3:30).
        {At(2026, 12, 22, 21, 0, 0, 0, 540), 639'335'376'000'000'000, DayOfWeek::Tuesday},
        {At(2026, 12, 22, 8, 30, 0, 0, -210), 639'335'376'000'000'000, DayOfWeek::Tuesday},
        {At(2000, 2, 29, 23, 59, 59, 999), 630'874'655'999'990'000, DayOfWeek::Tuesday},
        {At(9999, 12, 31, 23, 59, 59, 999), kTicksEnd - 10'000, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(LocalToUtcTicks(c.local), c.ticks);
        auto back = UtcTicksToLocal(c.ticks, c.local.utcOffsetMinutes);
        ASSERT_TRUE(back.has_value());
        LocalDateTime expected = c.local;
        // LocalToUtcTicks succeeds above without a correct weekday, but UtcTicksToLocal computes
        // one, so the expected value needs it before the whole-struct comparison.
        expected.dayOfWeek = c.weekday;
        EXPECT_EQ(*back, expected);
    }
}

TEST(DateTicks, AgreesWithTheCLibraryAndRoundTripsEveryTick) {
    // timegm is the C library's own UTC calendar; a spread of instants over 1970-2100 must agree.
    for (std::int64_t seconds = 0; seconds < 4'102'444'800; seconds += 7'777'777) {
        const std::time_t time = static_cast<std::time_t>(seconds);
        std::tm parts{};
        gmtime_r(&time, &parts);
        // The added ticks stay below one second, so the calendar fields still match the C library.
        // At 10,000 ticks per millisecond, 1234567 splits into 123 ms and 4567 ticks left over.
        const std::int64_t ticks = kUnixEpochTicks + seconds * kTicksPerSecond + 1234567;
        auto local = UtcTicksToLocal(ticks, 0);
        ASSERT_TRUE(local.has_value());
        EXPECT_EQ(local->year, parts.tm_year + 1900);
        EXPECT_EQ(local->month, parts.tm_mon + 1);
        EXPECT_EQ(local->day, parts.tm_mday);
        EXPECT_EQ(local->hour, parts.tm_hour);
        // tm_wday counts from Sunday as 0, so this also fixes the numeric values of DayOfWeek.
        EXPECT_EQ(static_cast<int>(local->dayOfWeek), parts.tm_wday);
        EXPECT_EQ(local->millisecond, 123);
        EXPECT_EQ(local->subMillisecondTicks, 4567);
        // Offsets are minutes east of UTC, here -12:00 to +14:00 with half-hour zones among them.
        // The trip back must keep the 4567 leftover ticks too, or the equality fails.
        for (int offset : {-720, -210, 0, 330, 540, 840}) {
            auto shifted = UtcTicksToLocal(ticks, offset);
            ASSERT_TRUE(shifted.has_value());
            EXPECT_EQ(LocalToUtcTicks(*shifted), ticks);
        }
    }
}

TEST(DateTicks, RejectsWhatIsNoDateTime) {
    const LocalDateTime invalid[] = {
        At(0, 12, 31),
        At(10000, 1, 1),
        At(2026, 13, 1),
        At(2026, 0, 1),
        At(2026, 2, 29),
        At(2024, 4, 31),
        At(2026, 1, 1, 24),
        At(2026, 1, 1, 0, 60),
        At(2026, 1, 1, 0, 0, 60),
        At(2026, 1, 1, 0, 0, 0, 1000),
        At(2026, 1, 1, 0, 0, 0, 0, 24 * 60 + 1),
        // Local midnight of year 1 east of Greenwich is still year 0 in UTC.
        At(1, 1, 1, 0, 0, 0, 0, 60),
    };
    // Nearly every entry puts a single field out of range. The last is a valid date whose UTC
    // instant is not: midnight at +60 minutes lies 36,000,000,000 ticks before tick 0.
    for (const auto& local : invalid) {
        EXPECT_FALSE(LocalToUtcTicks(local).has_value())
            << local.year << "-" << local.month << "-" << local.day << " " << local.hour << ":"
            << local.minute << ":" << local.second << "." << local.millisecond << " "
            << local.utcOffsetMinutes;
    }
    EXPECT_TRUE(LocalToUtcTicks(At(2024, 2, 29)).has_value());
    // Valid ticks run from 0 up to but excluding kTicksEnd. Tick 0 itself is fine, yet read at -60
    // minutes its local time would fall in year 0, so the offset can also cause a rejection.
    EXPECT_FALSE(UtcTicksToLocal(-1, 0).has_value());
    EXPECT_FALSE(UtcTicksToLocal(kTicksEnd, 0).has_value());
    EXPECT_FALSE(UtcTicksToLocal(0, -60).has_value());
}

TEST(FixedClock, SetAdvanceAndChangeZone) {
    FixedClock clock;
    ASSERT_TRUE(clock.SetLocal(At(2026, 12, 31, 23, 59, 59, 500, 540)));
    // 23:59:59.500 at +9:00 is 14:59:59.500 UTC on the same day.
    EXPECT_EQ(clock.UtcTicksNow(), *LocalToUtcTicks(At(2026, 12, 31, 14, 59, 59, 500)));
    clock.Advance(std::chrono::milliseconds(500));
    EXPECT_EQ(clock.LocalNow(), [] {
        LocalDateTime next = At(2027, 1, 1, 0, 0, 0, 0, 540);
        next.dayOfWeek = DayOfWeek::Friday;
        return next;
    }());
    // Changing the offset keeps the instant and alters only its reading: midnight of 1 January
    // 2027 at +9:00 becomes 15:00 on 31 December 2026.
    clock.SetUtcOffsetMinutes(0);
    EXPECT_EQ(clock.LocalNow().year, 2026);
    EXPECT_EQ(clock.LocalNow().hour, 15);
    // A refused date must leave the clock where it was, which the unchanged hour below confirms.
    EXPECT_FALSE(clock.SetLocal(At(2026, 2, 30)));
    EXPECT_EQ(clock.LocalNow().hour, 15);
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string because the pointer from getenv may stop being valid once
            // setenv changes the variable.
            previous = old;
        }
        setenv("TZ", zone, 1);
    }
    ~ScopedTimeZone() {
        // An absent TZ is removed again rather than set to an empty string, since the two can
        // select different zones.
        previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST(SystemClock, HonoursTzAndAgreesWithTheUtcInstant) {
    // POSIX zone strings need no zone database on the machine. Winter and summer rules are both
    // written out, so a zone with daylight saving can be either offset depending on the date.
    const struct {
        const char* zone;
        // Minutes east of UTC, the opposite sign to the POSIX string: KST-9 is +540 and EST5 is
        // -300.
        int offset;
        int summerOffset;
    } cases[] = {
        {"UTC0", 0, 0},
        {"KST-9", 540, 540},
        {"NST3:30", -210, -210},
        {"IST-5:30", 330, 330},
        {"EST5EDT,M3.2.0,M11.1.0", -300, -240},
    };
    // One clock serves all cases, so LocalNow has to follow a TZ that changes after the clock was
    // constructed.
    SystemClock clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedTimeZone zone(c.zone);
        const std::int64_t before = clock.UtcTicksNow();
        const LocalDateTime local = clock.LocalNow();
        const std::int64_t after = clock.UtcTicksNow();
        EXPECT_TRUE(local.utcOffsetMinutes == c.offset || local.utcOffsetMinutes == c.summerOffset)
            << local.utcOffsetMinutes;
        auto ticks = LocalToUtcTicks(local);
        ASSERT_TRUE(ticks.has_value());
        // The local reading is bracketed by two UTC readings. This holds only if LocalNow keeps
        // its sub-millisecond ticks, as a value cut to whole milliseconds could land below the
        // first reading.
        EXPECT_LE(before, *ticks);
        EXPECT_LE(*ticks, after);
        EXPECT_EQ(UtcTicksToLocal(*ticks, local.utcOffsetMinutes)->dayOfWeek, local.dayOfWeek);
    }
}

}  // namespace
}  // namespace platform
