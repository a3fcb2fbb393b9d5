// The record codec: exact byte layout of every value type, reading back, and failures that leave
// the buffer, the cursor and the caller's variable untouched.
#include "library/ByteData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = ByteData::Bytes;
using ConstSpan = std::span<const std::uint8_t>;

// Runs one write on an empty 1024-byte buffer without a header and returns just the bytes up to
// the cursor. A refused write is reported here, at its cause, before the byte comparison. The
// largest record in the table needs 302 bytes, so room is not an issue.
Bytes Written(const std::function<bool(ByteData&)>& write) {
    ByteData buffer(1024, 0);
    EXPECT_TRUE(write(buffer));
    return buffer.GetTrimByteData();
}

// Takes the value first, the reverse of the vector constructor. The parentheses select the fill
// constructor; braces would mean a list of two elements.
Bytes Repeat(std::uint8_t value, std::size_t count) {
    return Bytes(count, value);
}

// One row of the encoding table. The expected bytes are written out by hand, so writing and
// reading are each held to the layout, not just to each other. A codec that swapped bytes in both
// directions would survive a plain round trip but fails here.
struct EncodingCase {
    const char* name;
    std::function<bool(ByteData&)> write;
    Bytes expected;
    // Reads the value back from a reader over `expected` and checks it equals what was written.
    std::function<bool(ByteData&)> readsBack;
};

TEST(ByteDataTest, EncodesEveryTypeLittleEndianAndReadsItBack) {
    // A string is a four-byte length followed by its bytes, with no terminator.
    const Bytes abc = {0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'};
    // Counted arrays use a two-byte count, unlike strings. 300 is 0x012C, stored as 2C 01, so the
    // record takes 302 bytes. A count above 255 makes the second byte matter.
    Bytes counted300 = {0x2C, 0x01};
    counted300.insert(counted300.end(), 300, 0x5A);
    const EncodingCase cases[] = {
        {"int 1",
         [](ByteData& b) { return b.InPutByte(std::int32_t{1}); },
         {0x01, 0x00, 0x00, 0x00},
         [](ByteData& r) { return r.Getint() == 1; }},
        {"int min",
         [](ByteData& b) { return b.InPutByte(std::numeric_limits<std::int32_t>::min()); },
         {0x00, 0x00, 0x00, 0x80},
         [](ByteData& r) { return r.Getint() == std::numeric_limits<std::int32_t>::min(); }},
        {"uint",
         [](ByteData& b) { return b.InPutByte(std::uint32_t{0xDEADBEEF}); },
         {0xEF, 0xBE, 0xAD, 0xDE},
         [](ByteData& r) { return r.Getuint() == 0xDEADBEEFu; }},
        {"float 1.0",
         [](ByteData& b) { return b.InPutByte(1.0f); },
         {0x00, 0x00, 0x80, 0x3F},
         [](ByteData& r) { return r.Getfloat() == 1.0f; }},
        {"long -1", [](ByteData& b) { return b.InPutByte(std::int64_t{-1}); }, Repeat(0xFF, 8),
         [](ByteData& r) { return r.Getlong() == -1; }},
        {"long",
         [](ByteData& b) { return b.InPutByte(std::int64_t{0x0102030405060708}); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01},
         [](ByteData& r) { return r.Getlong() == 0x0102030405060708; }},
        {"double 1.0",
         [](ByteData& b) { return b.InPutByte(1.0); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F},
         [](ByteData& r) { return r.Getdouble() == 1.0; }},
        {"short -2",
         [](ByteData& b) { return b.InPutByte(std::int16_t{-2}); },
         {0xFE, 0xFF},
         [](ByteData& r) { return r.Getshort() == -2; }},
        {"ushort",
         [](ByteData& b) { return b.InPutByte(std::uint16_t{0xABCD}); },
         {0xCD, 0xAB},
         [](ByteData& r) { return r.Getushort() == 0xABCD; }},
        {"byte",
         [](ByteData& b) { return b.InPutByte(std::uint8_t{0x9C}); },
         {0x9C},
         [](ByteData& r) { return r.Getbyte() == 0x9C; }},
        {"bool true",
         [](ByteData& b) { return b.InPutByte(true); },
         {0x01},
         [](ByteData& r) { return r.Getbool() == true; }},
        {"bool false",
         [](ByteData& b) { return b.InPutByte(false); },
         {0x00},
         [](ByteData& r) { return r.Getbool() == false; }},
        {"string abc", [](ByteData& b) { return b.InPutByte("abc"); }, abc,
         [](ByteData& r) { return r.Getstring() == "abc"; }},
        {"string with a two-byte character counts bytes",
         [](ByteData& b) { return b.InPutByte(std::string_view("\xC3\xA9")); },
         {0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9},
         [](ByteData& r) { return r.Getstring() == "\xC3\xA9"; }},
        {"empty string",
         [](ByteData& b) { return b.InPutByte(std::string_view()); },
         {0x00, 0x00, 0x00, 0x00},
         [](ByteData& r) { return r.Getstring() == ""; }},
        {"vector",
         [](ByteData& b) {
             // Three different components, one of them negative, so a swapped order or a lost sign
             // shows in the twelve bytes.
             return b.InPutByte(engine::Vector3{1.0f, -2.0f, 0.5f});
         },
         {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x3F},
         [](ByteData& r) {
             // The result is tested before it is dereferenced, so a refused read makes the row
             // fail instead of reading an empty value.
             const auto v = r.GetVector3();
             return v && v->x == 1.0f && v->y == -2.0f && v->z == 0.5f;
         }},
        {"counted array of 300", [](ByteData& b) { return b.InPutByte(ConstSpan(Repeat(0x5A, 300))); },
         counted300, [](ByteData& r) { return r.GetBytes() == Repeat(0x5A, 300); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(c.write), c.expected);
        // Reads from the hand-written bytes, not from what Written produced, so a writing error
        // cannot hide a reading error.
        ByteData reader(c.expected);
        EXPECT_TRUE(c.readsBack(reader));
        // The read must consume the whole record and no more, or the next value in a real record
        // would start at the wrong byte.
        EXPECT_EQ(reader.DataIndex, static_cast<int>(c.expected.size()));
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(ByteDataTest, ValuesFollowEachOtherWithoutPaddingAndTrimKeepsOnlyWhatWasWritten) {
    ByteData writer(1024, 0);
    ASSERT_TRUE(writer.InPutByte(std::int32_t{7}));
    ASSERT_TRUE(writer.InPutByte(std::int64_t{-9}));
    // 4 + 8 bytes. Aligning the long to eight bytes would have moved the cursor to 16 instead.
    EXPECT_EQ(writer.DataIndex, 12);
    EXPECT_EQ(writer.GetTrimByteData().size(), 12u);
    // Trimming leaves the buffer at its full size, which is why writing can go on below.
    EXPECT_EQ(writer.Size(), 1024);

    ASSERT_TRUE(writer.InPutByte(true));
    ASSERT_TRUE(writer.InPutByte("hé"));
    ASSERT_TRUE(writer.InPutByte(-0.0f));
    ASSERT_TRUE(writer.InPutByte(std::numeric_limits<double>::quiet_NaN()));

    // Values carry no type tag, so the reads must repeat the order of the writes exactly.
    ByteData reader(writer.GetTrimByteData());
    EXPECT_EQ(reader.Getint(), 7);
    EXPECT_EQ(reader.Getlong(), -9);
    EXPECT_EQ(reader.Getbool(), true);
    EXPECT_EQ(reader.Getstring(), "hé");
    const auto zero = reader.Getfloat();
    ASSERT_TRUE(zero);
    // -0.0 compares equal to 0.0, so the sign bit is the way to tell that the sign survived.
    EXPECT_TRUE(std::signbit(*zero));
    const auto nan = reader.Getdouble();
    ASSERT_TRUE(nan);
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(*nan));
    EXPECT_TRUE(reader.AtEnd());
    // A read at the end gives an empty result, not a zero byte.
    EXPECT_FALSE(reader.Getbyte());
}

// The header is added to the requested capacity, 8 + 4 = 12, and the cursor starts behind it.
// Trimming counts from the start of the buffer, so the four reserved bytes come out as zeros in
// front of the payload.
TEST(ByteDataTest, HeaderSpaceIsReservedAndIncludedInTheTrimmedBytes) {
    ByteData writer(8, 4);
    EXPECT_EQ(writer.Size(), 12);
    EXPECT_EQ(writer.DataIndex, 4);
    ASSERT_TRUE(writer.InPutByte(std::int32_t{0x11223344}));
    EXPECT_EQ(writer.GetTrimByteData(), (Bytes{0, 0, 0, 0, 0x44, 0x33, 0x22, 0x11}));
}

// Writing true gives 0x01, but reading accepts other non-zero values such as 0x02 and 0xFF as true
// as well.
TEST(ByteDataTest, AnyNonZeroByteReadsAsTrue) {
    ByteData reader(Bytes{0x00, 0x01, 0x02, 0xFF});
    EXPECT_EQ(reader.Getbool(), false);
    EXPECT_EQ(reader.Getbool(), true);
    EXPECT_EQ(reader.Getbool(), true);
    bool value = false;
    // The static form takes its own cursor, here on the last byte, 0xFF. The variable starts as
    // false, so true can only come from the read.
    int cursor = 3;
    ASSERT_TRUE(ByteData::OutPutVariable(reader.data(), cursor, value));
    EXPECT_TRUE(value);
}

// With size 0 and the cursor at 0, the end is reached at once, so a loop that runs until AtEnd
// does not enter its body.
TEST(ByteDataTest, AReaderOverNothingIsAtItsEndBeforeAnyRead) {
    ByteData reader(Bytes{});
    EXPECT_GE(reader.DataIndex, reader.Size());
    EXPECT_TRUE(reader.AtEnd());
    // A null array behaves like an empty one: at its end, and refusing reads.
    ByteData fromNull(std::shared_ptr<Bytes>{});
    EXPECT_TRUE(fromNull.AtEnd());
    EXPECT_FALSE(fromNull.Getint());
}

// Each writer gets a buffer one byte too small: nothing may be written and the cursor stays.
TEST(ByteDataTest, AWriteThatDoesNotFitWritesNothing) {
    // One value type: the full encoded size, any length prefix included, and the write that must
    // be refused with one byte less. The written values contain non-zero bytes, so a partial write
    // would show in the zeroed buffer.
    struct Case {
        const char* name;
        int needs;
        std::function<bool(ByteData&)> write;
    };
    // The counted-array row captures this by reference, so it has to outlive the table.
    const Bytes array(5, 0xAA);
    const Case cases[] = {
        {"bool", 1, [](ByteData& b) { return b.InPutByte(true); }},
        {"byte", 1, [](ByteData& b) { return b.InPutByte(std::uint8_t{1}); }},
        {"short", 2, [](ByteData& b) { return b.InPutByte(std::int16_t{-1}); }},
        {"ushort", 2, [](ByteData& b) { return b.InPutByte(std::uint16_t{0xFFFF}); }},
        {"int", 4, [](ByteData& b) { return b.InPutByte(std::int32_t{-1}); }},
        {"uint", 4, [](ByteData& b) { return b.InPutByte(std::uint32_t{0xFFFFFFFF}); }},
        {"float", 4, [](ByteData& b) { return b.InPutByte(-1.0f); }},
        {"long", 8, [](ByteData& b) { return b.InPutByte(std::int64_t{-1}); }},
        {"double", 8, [](ByteData& b) { return b.InPutByte(-1.0); }},
        {"string", 4 + 3, [](ByteData& b) { return b.InPutByte("xyz"); }},
        {"counted array", 2 + 5, [&](ByteData& b) { return b.InPutByte(std::span(array)); }},
        {"vector", 12,
         [](ByteData& b) {
             return b.InPutByte(engine::Vector3{-1, -1, -1});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a three-byte header the value starts at an odd offset, and the bounds check has to
        // allow for the starting position, not just the value's size.
        for (int header : {0, 3}) {
            ByteData tooSmall(c.needs - 1, header);
            EXPECT_FALSE(c.write(tooSmall));
            EXPECT_EQ(tooSmall.DataIndex, header);
            // The whole buffer must still be zero. For "xyz" the four-byte length would fit into
            // the six bytes, so prefix and body have to be checked together before either is
            // written.
            EXPECT_EQ(tooSmall.data(), Bytes(static_cast<std::size_t>(c.needs - 1 + header), 0));

            // The other side of the boundary: an exact fit succeeds and fills the buffer, after
            // which the same write is refused and the cursor stays at the end.
            ByteData exact(c.needs, header);
            EXPECT_TRUE(c.write(exact));
            EXPECT_EQ(exact.DataIndex, c.needs + header);
            EXPECT_FALSE(c.write(exact));
            EXPECT_EQ(exact.DataIndex, c.needs + header);
        }
    }
}

// Each reader gets its value minus the last byte: it must fail, consume nothing and keep the
// caller's variable.
TEST(ByteDataTest, AReadPastTheEndConsumesNothing) {
    // The callback returns true when the read was refused. In the rows that read into a variable
    // it also checks that the variable kept its earlier value.
    struct Case {
        const char* name;
        Bytes data;
        std::function<bool(ByteData&)> readFails;
    };
    const Case cases[] = {
        {"bool", {}, [](ByteData& r) { return !r.Getbool(); }},
        {"byte", {}, [](ByteData& r) { return !r.Getbyte(); }},
        {"short", {0x01}, [](ByteData& r) { return !r.Getshort(); }},
        {"ushort", {0x01}, [](ByteData& r) { return !r.Getushort(); }},
        {"int", {1, 2, 3}, [](ByteData& r) { return !r.Getint(); }},
        {"uint", {1, 2, 3}, [](ByteData& r) { return !r.Getuint(); }},
        {"float", {1, 2, 3}, [](ByteData& r) { return !r.Getfloat(); }},
        {"long", {1, 2, 3, 4, 5, 6, 7}, [](ByteData& r) { return !r.Getlong(); }},
        {"double", {1, 2, 3, 4, 5, 6, 7}, [](ByteData& r) { return !r.Getdouble(); }},
        {"vector", Bytes(11, 1), [](ByteData& r) { return !r.GetVector3(); }},
        {"string prefix cut", {3, 0, 0}, [](ByteData& r) { return !r.Getstring(); }},
        {"string body cut", {3, 0, 0, 0, 'a', 'b'}, [](ByteData& r) { return !r.Getstring(); }},
        {"string negative length", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, [](ByteData& r) { return !r.Getstring(); }},
        {"string huge length", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, [](ByteData& r) { return !r.Getstring(); }},
        {"counted body cut", {4, 0, 1, 2, 3}, [](ByteData& r) { return !r.GetBytes(); }},
        {"counted negative length", {0xFF, 0xFF, 1}, [](ByteData& r) { return !r.GetByteArray(); }},
        {"int into variable",
         {1, 2, 3},
         [](ByteData& r) {
             // 42 differs from anything the three bytes could partly produce, so a half-finished
             // read would be noticed.
             std::int32_t v = 42;
             return !r.OutPutVariable(v) && v == 42;
         }},
        {"string into variable",
         {9, 0, 0, 0, 'a'},
         [](ByteData& r) {
             // The prefix promises nine bytes but one follows, so the string must not be cleared
             // or resized before the length is checked.
             std::string v = "kept";
             return !r.OutPutVariable(v) && v == "kept";
         }},
        {"vector into variable", Bytes(8, 0),
         [](ByteData& r) {
             // Eight bytes would cover x and y but not z. All three components must stay, so the
             // read may not assign them one by one as it goes.
             engine::Vector3 v{4, 5, 6};
             return !r.OutPutVariable(v) && v.x == 4 && v.y == 5 && v.z == 6;
         }},
        {"fixed-size string",
         {'a', 'b'},
         [](ByteData& r) {
             // Asks for three bytes where two are left, then for a negative length. The second
             // call starts from the same cursor because the first consumed nothing.
             std::string v = "kept";
             return !r.OutPutVariable(3, v) && !r.OutPutVariable(-1, v) && v == "kept";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A lead of 2 puts filler before the value. The int row then has five bytes in total but
        // three left, so a check against the buffer's size instead of the remaining bytes would
        // wrongly accept it.
        for (int lead : {0, 2}) {
            Bytes data(static_cast<std::size_t>(lead), 0xEE);
            data.insert(data.end(), c.data.begin(), c.data.end());
            ByteData reader(data);
            reader.DataIndex = lead;
            EXPECT_TRUE(c.readFails(reader));
            EXPECT_EQ(reader.DataIndex, lead);
        }
    }
}

// Valid cursors for four bytes run from 0 to 4, so 5 is the first one too high. A check of the end
// position alone would accept -1, since -1 + 1 is 0, so the start must be checked too. The
// smallest int exposes arithmetic that overflows.
TEST(ByteDataTest, ACursorOutsideTheBufferFailsEveryOperation) {
    for (int cursor : {-1, -4, 5, 1000, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(cursor);
        ByteData buffer(4, 0);
        buffer.DataIndex = cursor;
        EXPECT_FALSE(buffer.InPutByte(std::uint8_t{1}));
        EXPECT_FALSE(buffer.Getbyte());
        EXPECT_FALSE(buffer.Getstring());
        // A bad cursor is left as it is, not moved back into range.
        EXPECT_EQ(buffer.DataIndex, cursor);
        EXPECT_EQ(buffer.data(), Bytes(4, 0));
        // Trimming uses the cursor as its length, so here it must be limited to the buffer. The
        // check sets an upper bound and leaves the exact size open.
        EXPECT_TRUE(buffer.GetTrimByteData().size() <= 4u);
    }
}

// The count is a signed 16-bit number, so a longer array could not be described by its prefix.
// Both buffers have room to spare, so the second refusal comes from the limit and not from lack of
// space, and it leaves the cursor at 0 without a stray prefix.
TEST(ByteDataTest, CountedArraysAboveTheShortRangeAreRefused) {
    ByteData writer(40000, 0);
    EXPECT_TRUE(writer.InPutByte(ConstSpan(Repeat(1, ByteData::MaxCountedLength))));
    EXPECT_EQ(writer.DataIndex, 2 + ByteData::MaxCountedLength);
    ByteData other(40000, 0);
    EXPECT_FALSE(other.InPutByte(ConstSpan(Repeat(1, ByteData::MaxCountedLength + 1))));
    EXPECT_EQ(other.DataIndex, 0);
}

// A ByteData built from a shared pointer works on the owner's array: outside changes show up in
// later reads, and writes through the view reach the owner.
TEST(ByteDataTest, AWrappedArrayIsSharedNotCopied) {
    auto shared = std::make_shared<Bytes>(Bytes{5, 0, 0, 0});
    ByteData view(shared);
    EXPECT_EQ(view.Getint(), 5);
    (*shared)[0] = 6;
    // The first read left the cursor at 4, the end of the array. Without going back to 0, the next
    // read or write would be refused.
    view.DataIndex = 0;
    EXPECT_EQ(view.Getint(), 6);
    view.DataIndex = 0;
    ASSERT_TRUE(view.InPutByte(std::int32_t{7}));
    EXPECT_EQ((*shared)[0], 7);
}

TEST(ByteDataTest, StaticFormsUseAndAdvanceTheCallersCursor) {
    // The four values take 24 of the 30 bytes, which leaves six: too few for the eight-byte long
    // that is tried last.
    Bytes out(30, 0);
    int cursor = 0;
    ASSERT_TRUE(ByteData::InPutByte(out, cursor, std::int32_t{1}));
    ASSERT_TRUE(ByteData::InPutByte(out, cursor, "ab"));
    ASSERT_TRUE(ByteData::InPutByte(out, cursor, std::int16_t{-2}));
    ASSERT_TRUE(ByteData::InPutByte(out, cursor, engine::Vector3{0, 1, 0}));
    // The string accounts for 6: a four-byte length and two characters.
    EXPECT_EQ(cursor, 4 + 6 + 2 + 12);
    EXPECT_FALSE(ByteData::InPutByte(out, cursor, std::int64_t{1}));
    EXPECT_EQ(cursor, 24);

    // Reading has its own cursor, separate from the writing one, and must follow the order of the
    // writes.
    int read = 0;
    std::int32_t i = 0;
    std::string s;
    std::int16_t h = 0;
    engine::Vector3 v;
    ASSERT_TRUE(ByteData::OutPutVariable(out, read, i));
    ASSERT_TRUE(ByteData::OutPutVariable(out, read, s));
    ASSERT_TRUE(ByteData::OutPutVariable(out, read, h));
    ASSERT_TRUE(ByteData::OutPutVariable(out, read, v));
    EXPECT_EQ(i, 1);
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(h, -2);
    EXPECT_EQ(v.y, 1.0f);
    EXPECT_EQ(read, 24);
    // Six bytes are left, so the read fails and both the variable and the cursor keep their
    // values.
    std::int64_t tooLong = 3;
    EXPECT_FALSE(ByteData::OutPutVariable(out, read, tooLong));
    EXPECT_EQ(tooLong, 3);
    EXPECT_EQ(read, 24);
}

// The static form for a span copies bare bytes, whereas the member form used in the tests above
// puts a two-byte count in front. A reader of such bytes has to know their number from elsewhere.
TEST(ByteDataTest, RawCopiesHaveNoPrefixAndRefuseBadCounts) {
    const Bytes source = {1, 2, 3, 4};
    Bytes out(6, 0);
    // Starting at 1 leaves a zero on either side of the four bytes, so a copy that strays in
    // either direction shows.
    int cursor = 1;
    ASSERT_TRUE(ByteData::InPutByte(out, cursor, std::span(source)));
    EXPECT_EQ(out, (Bytes{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(cursor, 5);
    // The optional count limits how much of the source is copied. One byte is left in the buffer,
    // so two are refused, while one fits and takes the source's first byte.
    EXPECT_FALSE(ByteData::InPutByte(out, cursor, std::span(source), std::int16_t{2}));
    ASSERT_TRUE(ByteData::InPutByte(out, cursor, std::span(source), std::int16_t{1}));
    EXPECT_EQ(out, (Bytes{0, 1, 2, 3, 4, 1}));
    EXPECT_EQ(cursor, 6);

    // Back at 0 there is room for six bytes, so these refusals come from the counts: one is
    // negative, the other exceeds the four source bytes.
    int start = 0;
    EXPECT_FALSE(ByteData::InPutByte(out, start, std::span(source), std::int16_t{-1}));
    EXPECT_FALSE(ByteData::InPutByte(out, start, std::span(source), std::int16_t{5}));
    EXPECT_EQ(start, 0);
}

TEST(ByteDataTest, CountedArrayIntoACallersArray) {
    // A count of 3 in two bytes, then the three data bytes.
    const Bytes stored = {3, 0, 7, 8, 9};
    {
        ByteData reader(stored);
        // An empty array is resized to the stored count.
        Bytes none;
        ASSERT_TRUE(reader.OutPutVariable(none));
        EXPECT_EQ(none, (Bytes{7, 8, 9}));
    }
    {
        ByteData reader(stored);
        // An array that is already larger keeps its size: the front is overwritten and the last
        // two elements stay.
        Bytes larger(5, 1);
        ASSERT_TRUE(reader.OutPutVariable(larger));
        EXPECT_EQ(larger, (Bytes{7, 8, 9, 1, 1}));
        EXPECT_EQ(reader.DataIndex, 5);
    }
    {
        ByteData reader(stored);
        // A non-empty array that is too short is refused, not enlarged, and the cursor stays
        // before the count so the read can be repeated.
        Bytes smaller(2, 1);
        EXPECT_FALSE(reader.OutPutVariable(smaller));
        EXPECT_EQ(smaller, (Bytes{1, 1}));
        EXPECT_EQ(reader.DataIndex, 0);
    }
    {
        ByteData reader(stored);
        // The payload comes back as a ByteData of its own, without the count and with its cursor
        // at 0, while the outer reader moves past the whole record.
        auto nested = reader.GetByteArray();
        ASSERT_TRUE(nested);
        EXPECT_EQ(nested->DataIndex, 0);
        EXPECT_EQ(nested->data(), (Bytes{7, 8, 9}));
        EXPECT_TRUE(reader.AtEnd());
    }
}

// The length comes from the caller, not from a prefix, so the first byte is already text.
TEST(ByteDataTest, FixedSizeStringReadsExactlyThatManyBytes) {
    ByteData reader(Bytes{'a', 'b', 'c', 'd'});
    std::string value;
    ASSERT_TRUE(reader.OutPutVariable(3, value));
    EXPECT_EQ(value, "abc");
    // A length of 0 is a valid read: it replaces the old "abc" with an empty string and leaves the
    // cursor at 3.
    ASSERT_TRUE(reader.OutPutVariable(0, value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(reader.DataIndex, 3);
}

TEST(ByteDataTest, ArrayCopiesTakeTheFrontAndCanPrefixItsLength) {
    const Bytes source = {9, 8, 7, 6, 5};
    EXPECT_EQ(ByteData::ArrayCopy(source, 3), (Bytes{9, 8, 7}));
    // Zero is a valid length and gives an empty array, which is different from the empty result of
    // a refused copy.
    EXPECT_EQ(ByteData::ArrayCopy(source, 0), Bytes{});
    // The prefix here takes four bytes, as for strings, not the two of a counted array, and holds
    // the copied length 2 instead of the source's 5.
    EXPECT_EQ(ByteData::ArrayCopyLenthAdd(source, 2), (Bytes{2, 0, 0, 0, 9, 8}));
    // Lengths beyond the five source bytes or below zero give no result, so a shorter copy is not
    // returned in their place.
    EXPECT_FALSE(ByteData::ArrayCopy(source, 6));
    EXPECT_FALSE(ByteData::ArrayCopy(source, -1));
    EXPECT_FALSE(ByteData::ArrayCopyLenthAdd(source, 6));
}

}  // namespace
