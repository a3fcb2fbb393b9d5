// A fixed-size byte buffer with a cursor that packs values little-endian, without tags or padding.
#include "library/ByteData.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <type_traits>

namespace {

using Bytes = ByteData::Bytes;
using Out = std::span<std::uint8_t>;
using In = std::span<const std::uint8_t>;

// Unsigned type with as many bytes as T, so that shifting does not drag a sign along. A size other
// than 1, 2, 4 or 8 fails to compile in std::bit_cast.
template <std::size_t N>
using UnsignedOfSize = std::conditional_t<
    N == 1, std::uint8_t,
    std::conditional_t<N == 2, std::uint16_t, std::conditional_t<N == 4, std::uint32_t, std::uint64_t>>>;

// The cursor is an int that callers may set, so it is checked against both ends, and the advance
// must stay representable.
bool Fits(std::size_t size, int index, std::size_t count) {
    // An index equal to the size is allowed: nothing is left there, but a count of 0 still fits.
    if (index < 0 || static_cast<std::size_t>(index) > size) {
        return false;
    }
    const std::size_t left = size - static_cast<std::size_t>(index);
    // The count is compared with what is left, rather than added to the index, so a huge count
    // cannot wrap round and pass.
    return count <= left && count <= static_cast<std::size_t>(INT_MAX - index);
}

// Writes the lowest byte first whatever the byte order of the machine: the 16-bit value 0x1234
// becomes 34 12, and the float 1 becomes 00 00 80 3F. There is no bounds check here; callers make
// sure of the room.
template <class T>
void PutAt(Out out, std::size_t at, T value) {
    const auto bits = std::bit_cast<UnsignedOfSize<sizeof(T)>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

// Reverse of PutAt(), likewise without a bounds check.
template <class T>
T GetAt(In in, std::size_t at) {
    UnsignedOfSize<sizeof(T)> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // The byte is widened before the shift, because a plain int could not be shifted by the 32
        // bits or more that 8-byte values need. The outer cast brings small types back from int.
        bits |= static_cast<UnsignedOfSize<sizeof(T)>>(static_cast<UnsignedOfSize<sizeof(T)>>(in[at + i])
                                                       << (8 * i));
    }
    return std::bit_cast<T>(bits);
}

// All or nothing: if the value does not fit, neither the bytes nor the cursor change, and the
// caller learns it from the result.
template <class T>
bool Write(Out out, int& index, T value) {
    if (!Fits(out.size(), index, sizeof(T))) {
        return false;
    }
    PutAt(out, static_cast<std::size_t>(index), value);
    index += static_cast<int>(sizeof(T));
    return true;
}

// On failure both the cursor and the value keep what they had.
template <class T>
bool Read(In in, int& index, T& value) {
    if (!Fits(in.size(), index, sizeof(T))) {
        return false;
    }
    value = GetAt<T>(in, static_cast<std::size_t>(index));
    index += static_cast<int>(sizeof(T));
    return true;
}

// Stores the bytes without a count, so the reader must know the length from elsewhere. An empty
// span succeeds without moving a cursor that is in range.
bool WriteRaw(Out out, int& index, In bytes) {
    if (!Fits(out.size(), index, bytes.size())) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), out.begin() + index);
    index += static_cast<int>(bytes.size());
    return true;
}

// A prefixed write checks the prefix and the payload together, so a payload that does not fit
// leaves no orphan prefix behind.
template <class Prefix>
bool WritePrefixed(Out out, int& index, In bytes) {
    if (!Fits(out.size(), index, sizeof(Prefix) + bytes.size())) {
        return false;
    }
    // The cast would cut off a size too large for Prefix, so callers limit the size first:
    // WriteString() to INT32_MAX, the member for byte spans to MaxCountedLength.
    PutAt(out, static_cast<std::size_t>(index), static_cast<Prefix>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), out.begin() + index + static_cast<int>(sizeof(Prefix)));
    index += static_cast<int>(sizeof(Prefix) + bytes.size());
    return true;
}

// Where the payload of a prefixed value lies, without moving the cursor; nothing when the prefix
// or the payload runs past the end, or the count is negative.
template <class Prefix>
std::optional<In> PeekPrefixed(In in, int index) {
    if (!Fits(in.size(), index, sizeof(Prefix))) {
        return std::nullopt;
    }
    // The count covers the payload alone, without the prefix.
    const Prefix count = GetAt<Prefix>(in, static_cast<std::size_t>(index));
    const int start = index + static_cast<int>(sizeof(Prefix));
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    if (count < 0 || !Fits(in.size(), start, static_cast<std::size_t>(count))) {
        return std::nullopt;
    }
    // This is a view into the input, not a copy, so callers copy it out and then advance the
    // cursor past prefix and payload.
    return in.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

In AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A string is a 4-byte length followed by its bytes, with no terminator: "Hi" becomes 02 00 00 00
// 48 69. The length counts bytes, not characters.
bool WriteString(Out out, int& index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
        return false;
    }
    return WritePrefixed<std::int32_t>(out, index, AsBytes(text));
}

bool ReadString(In in, int& index, std::string& value) {
    const auto payload = PeekPrefixed<std::int32_t>(in, index);
    if (!payload) {
        return false;
    }
    // The payload was checked as a whole, so a string that is cut short leaves both value and
    // cursor alone.
    value.assign(payload->begin(), payload->end());
    index += static_cast<int>(sizeof(std::int32_t) + payload->size());
    return true;
}

bool WriteVector(Out out, int& index, const engine::Vector3& value) {
    // The room for all 12 bytes is checked first; otherwise a buffer with 8 bytes left would take
    // x and y and then fail with the cursor moved.
    if (!Fits(out.size(), index, 3 * sizeof(float))) {
        return false;
    }
    return Write(out, index, value.x) && Write(out, index, value.y) && Write(out, index, value.z);
}

bool ReadVector(In in, int& index, engine::Vector3& value) {
    if (!Fits(in.size(), index, 3 * sizeof(float))) {
        return false;
    }
    // The parts go into a local vector first. After the check above the three reads cannot fail,
    // so their result is dropped.
    engine::Vector3 read;
    (void)(Read(in, index, read.x) && Read(in, index, read.y) && Read(in, index, read.z));
    value = read;
    return true;
}

bool ReadBool(In in, int& index, bool& value) {
    std::uint8_t byte = 0;
    if (!Read(in, index, byte)) {
        return false;
    }
    // Any byte other than 0 counts as true, although the writer stores just 0 or 1.
    value = byte != 0;
    return true;
}

// Turns a reader that fills a reference and returns success into an optional, so the getters and
// the OutPutVariable() members share one reading path.
template <class T, class Reader>
std::optional<T> Get(Reader&& reader) {
    T value{};
    if (!reader(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Reserves _addLenth bytes at the front and starts the cursor behind them. With 10 and 4 the
// buffer has 14 bytes and writing begins at 4; the front can be filled later through a static
// overload with its own index. Negative arguments count as 0.
ByteData::ByteData(int _size, int _addLenth)
    : DataIndex(std::max(_addLenth, 0)),
      buffer(std::make_shared<Bytes>(static_cast<std::size_t>(std::max(_size, 0)) +
                                     static_cast<std::size_t>(std::max(_addLenth, 0)))) {}

// The buffer is shared with the caller, so writes through either side are seen by both. A null
// pointer is replaced by an empty buffer, which lets the methods below use *buffer without a test.
ByteData::ByteData(std::shared_ptr<Bytes> _data)
    : buffer(_data ? std::move(_data) : std::make_shared<Bytes>()) {}

// Takes the bytes into a buffer of its own, unlike the constructor above.
ByteData::ByteData(Bytes _data) : buffer(std::make_shared<Bytes>(std::move(_data))) {}

// These members pass the object's buffer and cursor to the static overload for the same type. The
// argument type decides how many bytes are written, and no tag records it: an int takes 4, a
// double 8. Reads must therefore follow the same types in the same order.
bool ByteData::InPutByte(bool InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(std::uint8_t InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(std::int16_t InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(std::uint16_t InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(std::int32_t InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(std::uint32_t InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(float InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(std::int64_t InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(double InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(std::string_view InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}
// Unlike the static overload for a span, this one writes a 2-byte count before the bytes, the form
// that GetBytes() and OutPutVariable(Bytes&) read. Three bytes take up five.
bool ByteData::InPutByte(std::span<const std::uint8_t> InPutData) {
    if (InPutData.size() > static_cast<std::size_t>(MaxCountedLength)) {
        return false;
    }
    return WritePrefixed<std::int16_t>(*buffer, DataIndex, InPutData);
}
bool ByteData::InPutByte(const engine::Vector3& InPutData) {
    return InPutByte(*buffer, DataIndex, InPutData);
}

// The static overloads work on any buffer with the caller's own cursor, which moves only on
// success.
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, bool InPutData) {
    return Write(OutPutData, OutPutStartIndex, static_cast<std::uint8_t>(InPutData ? 1 : 0));
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, std::uint8_t InPutData) {
    return Write(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, std::int16_t InPutData) {
    return Write(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, std::uint16_t InPutData) {
    return Write(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, std::int32_t InPutData) {
    return Write(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, std::uint32_t InPutData) {
    return Write(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, float InPutData) {
    return Write(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, std::int64_t InPutData) {
    return Write(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, double InPutData) {
    return Write(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, std::string_view InPutData) {
    return WriteString(OutPutData, OutPutStartIndex, InPutData);
}
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, const engine::Vector3& InPutData) {
    return WriteVector(OutPutData, OutPutStartIndex, InPutData);
}
// Writes the bytes with no count in front, so GetBytes() cannot read them back; the member for
// spans writes one.
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, In InPutData) {
    return WriteRaw(OutPutData, OutPutStartIndex, InPutData);
}
// Writes the first _lenth bytes, again without a count. A length that is negative or beyond the
// input is refused before anything is written.
bool ByteData::InPutByte(Out OutPutData, int& OutPutStartIndex, In InPutData, std::int16_t _lenth) {
    if (_lenth < 0 || static_cast<std::size_t>(_lenth) > InPutData.size()) {
        return false;
    }
    return WriteRaw(OutPutData, OutPutStartIndex, InPutData.first(static_cast<std::size_t>(_lenth)));
}

// Each getter reads at the cursor and moves it past the value. An empty result leaves the cursor
// in place, so a failed read does not upset the position of the next one.
std::optional<bool> ByteData::Getbool() {
    return Get<bool>([this](bool& v) { return OutPutVariable(v); });
}
std::optional<std::uint8_t> ByteData::Getbyte() {
    return Get<std::uint8_t>([this](std::uint8_t& v) { return OutPutVariable(v); });
}
std::optional<std::int16_t> ByteData::Getshort() {
    return Get<std::int16_t>([this](std::int16_t& v) { return OutPutVariable(v); });
}
std::optional<std::uint16_t> ByteData::Getushort() {
    return Get<std::uint16_t>([this](std::uint16_t& v) { return OutPutVariable(v); });
}
std::optional<std::int32_t> ByteData::Getint() {
    return Get<std::int32_t>([this](std::int32_t& v) { return OutPutVariable(v); });
}
std::optional<std::uint32_t> ByteData::Getuint() {
    return Get<std::uint32_t>([this](std::uint32_t& v) { return OutPutVariable(v); });
}
std::optional<float> ByteData::Getfloat() {
    return Get<float>([this](float& v) { return OutPutVariable(v); });
}
std::optional<std::int64_t> ByteData::Getlong() {
    return Get<std::int64_t>([this](std::int64_t& v) { return OutPutVariable(v); });
}
std::optional<double> ByteData::Getdouble() {
    return Get<double>([this](double& v) { return OutPutVariable(v); });
}
std::optional<std::string> ByteData::Getstring() {
    return Get<std::string>([this](std::string& v) { return OutPutVariable(v); });
}
// An empty array comes back as an empty vector, which differs from the empty optional for data
// that is cut short or has a negative count.
std::optional<ByteData::Bytes> ByteData::GetBytes() {
    const auto payload = PeekPrefixed<std::int16_t>(*buffer, DataIndex);
    if (!payload) {
        return std::nullopt;
    }
    // Copied out, so later writes to the buffer do not change the result.
    Bytes bytes(payload->begin(), payload->end());
    DataIndex += static_cast<int>(sizeof(std::int16_t) + bytes.size());
    return bytes;
}
// Unpacks a nested block into an object with its own buffer and cursor. This object's cursor has
// then passed the whole block, however much of it is read later.
std::optional<ByteData> ByteData::GetByteArray() {
    auto bytes = GetBytes();
    if (!bytes) {
        return std::nullopt;
    }
    return ByteData(std::move(*bytes));
}
std::optional<engine::Vector3> ByteData::GetVector3() {
    return Get<engine::Vector3>([this](engine::Vector3& v) { return OutPutVariable(v); });
}

// The members here read at the object's cursor and report failure by the result, leaving value as
// it was.
bool ByteData::OutPutVariable(bool& value) {
    return ReadBool(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(std::uint8_t& value) {
    return Read(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(std::int16_t& value) {
    return Read(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(std::uint16_t& value) {
    return Read(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(std::int32_t& value) {
    return Read(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(std::uint32_t& value) {
    return Read(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(float& value) {
    return Read(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(std::int64_t& value) {
    return Read(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(double& value) {
    return Read(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(std::string& value) {
    return ReadString(*buffer, DataIndex, value);
}
bool ByteData::OutPutVariable(engine::Vector3& value) {
    return ReadVector(*buffer, DataIndex, value);
}
// An empty value is sized to fit the payload. One that has a size keeps it: 3 bytes read into 5
// overwrite the first 3 and leave the last 2.
bool ByteData::OutPutVariable(Bytes& value) {
    const auto payload = PeekPrefixed<std::int16_t>(*buffer, DataIndex);
    if (!payload) {
        return false;
    }
    if (value.empty()) {
        value.assign(payload->begin(), payload->end());
    } else if (value.size() >= payload->size()) {
        std::copy(payload->begin(), payload->end(), value.begin());
    } else {
        // Too small a target is refused with the cursor still before the count, so the caller can
        // retry with a larger one.
        return false;
    }
    DataIndex += static_cast<int>(sizeof(std::int16_t) + payload->size());
    return true;
}
// Reads a string of a known length with no count in front, the counterpart of a raw write. Zero
// bytes inside it are kept as part of the string.
bool ByteData::OutPutVariable(int OutPutDataSize, std::string& value) {
    if (OutPutDataSize < 0 || !Fits(buffer->size(), DataIndex, static_cast<std::size_t>(OutPutDataSize))) {
        return false;
    }
    const auto start = buffer->begin() + DataIndex;
    value.assign(start, start + OutPutDataSize);
    DataIndex += OutPutDataSize;
    return true;
}

// The static readers take the caller's bytes and cursor and keep the rules of the members: same
// layout, and no change on failure.
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, std::uint8_t& value) {
    return Read(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, std::int16_t& value) {
    return Read(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, std::uint16_t& value) {
    return Read(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, std::int32_t& value) {
    return Read(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, float& value) {
    return Read(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, std::int64_t& value) {
    return Read(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, bool& value) {
    return ReadBool(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, double& value) {
    return Read(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, engine::Vector3& value) {
    return ReadVector(OutPutData, OutPutStartIndex, value);
}
bool ByteData::OutPutVariable(In OutPutData, int& OutPutStartIndex, std::string& value) {
    return ReadString(OutPutData, OutPutStartIndex, value);
}

// Returns a copy of the bytes before the cursor, including any front reserved by the constructor.
// After writing up to position 9 of 14 that is the first 9 bytes. As reads move the same cursor,
// they change the result too.
ByteData::Bytes ByteData::GetTrimByteData() const {
    // The cursor can be set from outside, so it is held within the buffer; a negative one gives an
    // empty copy.
    const auto end = static_cast<std::size_t>(std::clamp(DataIndex, 0, Size()));
    return Bytes(buffer->begin(), buffer->begin() + static_cast<std::ptrdiff_t>(end));
}

// _dataIndex is the number of bytes to take from the start, not a position to start at. The full
// size is allowed, anything beyond gives no result.
std::optional<ByteData::Bytes> ByteData::ArrayCopy(In _byte, int _dataIndex) {
    if (_dataIndex < 0 || static_cast<std::size_t>(_dataIndex) > _byte.size()) {
        return std::nullopt;
    }
    return Bytes(_byte.begin(), _byte.begin() + _dataIndex);
}

// Like ArrayCopy(), but with a 4-byte count in front that does not include itself: 3 bytes give 7,
// starting 03 00 00 00. This is the layout that ReadString() expects.
std::optional<ByteData::Bytes> ByteData::ArrayCopyLenthAdd(In _byte, int _dataIndex) {
    if (_dataIndex < 0 || static_cast<std::size_t>(_dataIndex) > _byte.size()) {
        return std::nullopt;
    }
    Bytes copy(sizeof(std::int32_t) + static_cast<std::size_t>(_dataIndex));
    // Needs no check for room, since the copy has at least the 4 bytes of the count even when
    // _dataIndex is 0.
    PutAt(std::span(copy), 0, static_cast<std::int32_t>(_dataIndex));
    std::copy(_byte.begin(), _byte.begin() + _dataIndex, copy.begin() + sizeof(std::int32_t));
    return copy;
}
