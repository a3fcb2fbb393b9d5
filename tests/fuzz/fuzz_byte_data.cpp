// Fuzzes the record codec readers: a script of reads over arbitrary bytes, checking that a failed
// read consumes nothing and that a successful one re-encodes to exactly the bytes it consumed.
#include "library/ByteData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

namespace {

using Bytes = ByteData::Bytes;

// The fuzzer steers both the sequence of reads and the bytes they see. RunOne turns each script
// byte into one read or cursor jump and checks the outcome, through CheckRead where the value can
// be encoded again and by hand where it cannot. Two cursors live through the whole script over the
// same bytes: the reader's own DataIndex and a separate one for the static overloads.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Checks one read. `encode` writes the value read into a fresh buffer; its bytes must be the ones
// the reader consumed.
template <class Value, class Encode>
void CheckRead(std::span<const std::uint8_t> data, int before, int after, const std::optional<Value>& value,
               Encode encode) {
    if (!value) {
        Require(after == before);
        return;
    }
    // The bounds are checked first because the buffer size and the memcmp below rely on them. A
    // successful read must also consume at least one byte.
    Require(after > before && after <= static_cast<int>(data.size()));
    ByteData again(after - before, 0);
    Require(encode(again, *value));
    // The length has to match before the bytes are compared, or a short encoding would leave
    // untouched buffer bytes in the comparison.
    Require(again.DataIndex == after - before);
    // Comparing bytes instead of values lets a floating-point NaN pass, although it never equals
    // itself.
    Require(std::memcmp(again.data().data(), data.data() + before,
                        static_cast<std::size_t>(after - before)) == 0);
}

// Turns the static overload's bool and output parameter into the optional that CheckRead expects.
// The cursor is passed by reference, so its old position is saved before the call.
template <class Value>
void CheckStatic(std::span<const std::uint8_t> data, int& cursor) {
    Value value{};
    const int before = cursor;
    const bool ok = ByteData::OutPutVariable(data, cursor, value);
    CheckRead<Value>(data, before, cursor, ok ? std::optional<Value>(value) : std::nullopt,
                     [](ByteData& b, const Value& v) { return b.InPutByte(v); });
}

void RunOne(std::uint8_t op, ByteData& reader, int& staticCursor) {
    const auto data = std::span<const std::uint8_t>(reader.data());
    const int before = reader.DataIndex;
    const auto same = [](ByteData& b, const auto& v) { return b.InPutByte(v); };
    // The remainder picks the operation, and cases 13 and 14 use the quotient, 0 to 12, as a size.
    // For example, 54 selects case 14 with quotient 2.
    switch (op % 20) {
        case 0: {
            const auto v = reader.Getbool();
            // Checked by hand because any non-zero byte reads as true, so a 7 could not be
            // recovered from the value. The byte is looked up only after a successful read, when
            // its index is known to be valid.
            Require(v ? reader.DataIndex == before + 1 && *v == (data[before] != 0)
                      : reader.DataIndex == before);
            break;
        }
        case 1: {
            const auto v = reader.Getbyte();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 2: {
            const auto v = reader.Getshort();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 3: {
            const auto v = reader.Getushort();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 4: {
            const auto v = reader.Getint();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 5: {
            const auto v = reader.Getuint();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 6: {
            const auto v = reader.Getfloat();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 7: {
            const auto v = reader.Getlong();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 8: {
            const auto v = reader.Getdouble();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 9: {
            const auto v = reader.Getstring();
            CheckRead(data, before, reader.DataIndex, v,
                      [](ByteData& b, const std::string& s) { return b.InPutByte(std::string_view(s)); });
            break;
        }
        case 10: {
            const auto v = reader.GetBytes();
            CheckRead(data, before, reader.DataIndex, v, [](ByteData& b, const Bytes& s) {
                return b.InPutByte(std::span<const std::uint8_t>(s));
            });
            break;
        }
        case 11: {
            auto nested = reader.GetByteArray();
            if (nested) {
                Require(nested->DataIndex == 0);
                // The outer cursor skips a two-byte prefix and the whole nested block, so a block
                // of 5 bytes moves it by 7. The nested reader starts at its own zero.
                Require(reader.DataIndex == before + 2 + nested->Size());
            } else {
                Require(reader.DataIndex == before);
            }
            break;
        }
        case 12: {
            const auto v = reader.GetVector3();
            CheckRead(data, before, reader.DataIndex, v, same);
            break;
        }
        case 13: {
            // Filled with a visible pattern so that a failed read which had already written part
            // of the destination would be caught.
            Bytes into(static_cast<std::size_t>(op / 20), 0xA5);
            const Bytes original = into;
            if (!reader.OutPutVariable(into)) {
                Require(into == original && reader.DataIndex == before);
            } else {
                Require(reader.DataIndex >= before + 2);
            }
            break;
        }
        case 14: {
            std::string into = "kept";
            // Sizes run from -1 to 11. A negative size has to be refused, since no string could
            // meet the length check below. Zero may succeed without moving the cursor, which
            // CheckRead would reject.
            const int size = static_cast<int>(op / 20) - 1;
            if (!reader.OutPutVariable(size, into)) {
                Require(into == "kept" && reader.DataIndex == before);
            } else {
                Require(reader.DataIndex == before + size && into.size() == static_cast<std::size_t>(size));
            }
            break;
        }
        case 15:
            // The static reads continue from their own cursor, which the jumps in the default case
            // do not touch.
            CheckStatic<std::int32_t>(data, staticCursor);
            break;
        case 16:
            CheckStatic<std::int64_t>(data, staticCursor);
            break;
        case 17:
            CheckStatic<std::string>(data, staticCursor);
            break;
        case 18:
            CheckStatic<engine::Vector3>(data, staticCursor);
            break;
        default:
            // Moves the cursor anywhere, also outside the data, which every read must survive.
            reader.DataIndex = static_cast<int>(op) - 40;
            break;
    }
}

}  // namespace

// Layout: one byte n, then n script bytes, then the data the script reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without this, data[0] would be read out of bounds and size - 1 would wrap around.
    if (size == 0) {
        return 0;
    }
    // The length byte may promise more than there is: for the input 5, 1, 2 the script is the last
    // two bytes and the reader gets no data.
    const std::size_t scriptSize = std::min<std::size_t>(data[0], size - 1);
    const std::span<const std::uint8_t> script(data + 1, scriptSize);
    ByteData reader(Bytes(data + 1 + scriptSize, data + size));
    int staticCursor = 0;
    for (const std::uint8_t op : script) {
        RunOne(op, reader, staticCursor);
    }
    return 0;
}
