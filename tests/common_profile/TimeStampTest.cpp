// Time stamps: the binary form, its decimal text, and reading under another UTC offset.
#include "common/SAVE_Script.h"
#include "common/TimeStamp.h"
#include "platform/clock/DateTicks.h"

#include "ProfileFixture.h"

#include <limits>

namespace {

// Checks the 64-bit time stamp from local time to binary form, to decimal text and back, and
// finally through the save store. Local builds the inputs with fixed seconds, milliseconds and
// leftover ticks, so precision lost at any scale shows up in a comparison. Offsets are in minutes
// east of UTC.
platform::LocalDateTime Local(int year, int month, int day, int hour, int minute, int offset) {
    platform::LocalDateTime local;
    local.year = year;
    local.month = month;
    local.day = day;
    local.hour = hour;
    local.minute = minute;
    local.second = 30;
    local.millisecond = 250;
    local.subMillisecondTicks = 1234;
    local.utcOffsetMinutes = offset;
    return local;
}

TEST(TimeStampTest, BinaryFormHasTheLocalKindOverUtcTicks) {
    const auto local = Local(2026, 3, 5, 21, 15, 540);
    const std::int64_t binary = TimeStamp::ToBinary(local);
    EXPECT_LT(binary, 0);  // top bit set
    // The top two bits are 10 for the local kind, which makes the number negative; the lower 62
    // bits hold the UTC ticks.
    EXPECT_EQ(static_cast<std::uint64_t>(binary) >> 62, 2u);
    EXPECT_EQ(static_cast<std::uint64_t>(binary) & 0x3FFF'FFFF'FFFF'FFFFull,
              static_cast<std::uint64_t>(*platform::LocalToUtcTicks(local)));

    // Read back under the same offset: the same local time to the tick; under another offset the
    // same instant.
    auto back = TimeStamp::ToLocal(binary, 540);
    ASSERT_TRUE(back);
    // Local leaves dayOfWeek at its default, so it is evened out before the whole structs are
    // compared.
    back->dayOfWeek = local.dayOfWeek;
    EXPECT_EQ(*back, local);
    auto utc = TimeStamp::ToLocal(binary, 0);
    ASSERT_TRUE(utc);
    // 21:15 at +540 minutes is 12:15 UTC on the same day.
    EXPECT_EQ(utc->hour, 12);
    EXPECT_EQ(utc->day, 5);

    EXPECT_EQ(TimeStamp::ToLocal(TimeStamp::None, 540), std::nullopt);
    // 30 February does not exist, so there is no stamp to build.
    EXPECT_EQ(TimeStamp::ToBinary(Local(2026, 2, 30, 0, 0, 0)), TimeStamp::None);
}

TEST(TimeStampTest, FirstDayEastOfUtcWrapsAsDotNetDoes) {
    // 0001-01-01 01:00 at +09:00 is before tick 0 in UTC; the form keeps it below 2^62.
    const auto local = Local(1, 1, 1, 1, 0, 540);
    ASSERT_FALSE(platform::LocalToUtcTicks(local));  // outside the UTC range
    // 01:00 minus nine hours is eight hours before tick 0, hence the negative count.
    const std::int64_t binary = TimeStamp::FromUtcTicks(-8 * 3600 * platform::kTicksPerSecond);
    EXPECT_EQ(TimeStamp::UtcTicks(binary, 540), std::nullopt);  // no UTC instant, but no crash
    EXPECT_LT(binary, 0);
}

TEST(TimeStampTest, LongTextRoundTrips) {
    for (std::int64_t value :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{-8585000000000000000},
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
          TimeStamp::ToBinary(Local(2026, 12, 31, 23, 59, -300))}) {
        const std::string text = TimeStamp::Long_To_String(value);
        EXPECT_EQ(TimeStamp::Parse_Long(text), value) << text;
    }
    EXPECT_EQ(TimeStamp::Long_To_String(-8585000000000000000), "-8585000000000000000");
    // Empty text reads as 0, while the malformed texts below give no value. Among them,
    // 9223372036854775808 is one above the int64 maximum.
    EXPECT_EQ(TimeStamp::Parse_Long(""), 0);
    for (const char* bad : {"12x", " 12", "+12", "1.5", "-", "9223372036854775808", "0x10"}) {
        EXPECT_EQ(TimeStamp::Parse_Long(bad), std::nullopt) << bad;
    }
}

using TimeStampStoreTest = ProfileFixture;

TEST_F(TimeStampStoreTest, StoredAsDecimalStringAndReadBack) {
    const std::int64_t stamp = TimeStamp::ToBinary(clock.LocalNow());
    SAVE_Script::i().Save_Set_Data("DC_Date10000", stamp);
    EXPECT_EQ(store.GetString("DC_Date10000"), std::to_string(stamp));
    EXPECT_EQ(store.GetString("DC_Date10000").front(), '-');
    EXPECT_EQ(SAVE_Script::i().Load_LONG_Data("DC_Date10000"), stamp);
    EXPECT_EQ(SAVE_Script::i().Load_LONG_Data("absent"), 0);
    // The stamp holds UTC ticks, so the offset of 0 passed here still gives the instant the +540
    // clock reported.
    EXPECT_EQ(TimeStamp::UtcTicks(stamp, 0), clock.UtcTicksNow());
}

}  // namespace
