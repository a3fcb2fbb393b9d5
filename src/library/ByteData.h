// A fixed-size byte buffer with a cursor that packs values little-endian, without tags or padding.
#pragma once

#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Failure is signalled by the result, never by an exception: writers and OutPutVariable return
// false and Get... return nothing when the value does not fit in the bytes left. A failed call
// writes nothing, consumes nothing and leaves the caller's variable as it was, so a reader can
// stop at the first failure and a writer never leaves half a value behind.
//
// The buffer never grows. Multi-byte values are least significant byte first; strings are a 4-byte
// byte count and the UTF-8 bytes; byte arrays in counted form are a 2-byte signed count and the
// bytes, so they hold at most 32767 bytes.
class ByteData {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::array<std::uint8_t, 4> NullData{};
    static constexpr int MaxCountedLength = 32767;

    // A zeroed buffer of `_size` + `_addLenth` bytes whose cursor starts after the first
    // `_addLenth` bytes, which stay free for a header. Negative sizes count as 0.
    ByteData(int _size, int _addLenth);
    // Reads (or overwrites) the given array in place; other holders see the same bytes.
    explicit ByteData(std::shared_ptr<Bytes> _data);
    // Takes the bytes over for reading.
    explicit ByteData(Bytes _data);

    const Bytes& data() const { return *buffer; }
    int Size() const { return static_cast<int>(buffer->size()); }
    // True once the cursor has reached (or passed) the end: no more values follow.
    bool AtEnd() const { return DataIndex >= Size(); }

    [[nodiscard]] bool InPutByte(bool InPutData);
    [[nodiscard]] bool InPutByte(std::uint8_t InPutData);
    [[nodiscard]] bool InPutByte(std::int16_t InPutData);
    [[nodiscard]] bool InPutByte(std::uint16_t InPutData);
    [[nodiscard]] bool InPutByte(std::int32_t InPutData);
    [[nodiscard]] bool InPutByte(std::uint32_t InPutData);
    [[nodiscard]] bool InPutByte(float InPutData);
    [[nodiscard]] bool InPutByte(std::int64_t InPutData);
    [[nodiscard]] bool InPutByte(double InPutData);
    [[nodiscard]] bool InPutByte(std::string_view InPutData);
    // Without this a string literal would pick the bool overload.
    [[nodiscard]] bool InPutByte(const char* InPutData) { return InPutByte(std::string_view(InPutData)); }
    // Counted form; an array longer than MaxCountedLength is refused.
    [[nodiscard]] bool InPutByte(std::span<const std::uint8_t> InPutData);
    [[nodiscard]] bool InPutByte(const engine::Vector3& InPutData);

    // The same encodings into any array at a caller-held cursor, advanced only on success.
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        bool InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::uint8_t InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::int16_t InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::uint16_t InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::int32_t InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::uint32_t InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        float InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::int64_t InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        double InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::string_view InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        const char* InPutData) {
        return InPutByte(OutPutData, OutPutStartIndex, std::string_view(InPutData));
    }
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        const engine::Vector3& InPutData);
    // Raw copies with no length prefix: the whole array, or its first `_lenth` bytes (a negative
    // count, or one beyond the array, is refused).
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::span<const std::uint8_t> InPutData);
    [[nodiscard]] static bool InPutByte(std::span<std::uint8_t> OutPutData, int& OutPutStartIndex,
                                        std::span<const std::uint8_t> InPutData, std::int16_t _lenth);

    std::optional<bool> Getbool();
    std::optional<std::uint8_t> Getbyte();
    std::optional<std::int16_t> Getshort();
    std::optional<std::uint16_t> Getushort();
    std::optional<std::int32_t> Getint();
    std::optional<std::uint32_t> Getuint();
    std::optional<float> Getfloat();
    std::optional<std::int64_t> Getlong();
    std::optional<double> Getdouble();
    // The bytes as stored; they are not checked or repaired as UTF-8.
    std::optional<std::string> Getstring();
    std::optional<Bytes> GetBytes();
    // A new reader over a copy of the counted array, its cursor at 0.
    std::optional<ByteData> GetByteArray();
    std::optional<engine::Vector3> GetVector3();

    [[nodiscard]] bool OutPutVariable(bool& value);
    [[nodiscard]] bool OutPutVariable(std::uint8_t& value);
    [[nodiscard]] bool OutPutVariable(std::int16_t& value);
    [[nodiscard]] bool OutPutVariable(std::uint16_t& value);
    [[nodiscard]] bool OutPutVariable(std::int32_t& value);
    [[nodiscard]] bool OutPutVariable(std::uint32_t& value);
    [[nodiscard]] bool OutPutVariable(float& value);
    [[nodiscard]] bool OutPutVariable(std::int64_t& value);
    [[nodiscard]] bool OutPutVariable(double& value);
    [[nodiscard]] bool OutPutVariable(std::string& value);
    [[nodiscard]] bool OutPutVariable(engine::Vector3& value);
    // Counted form. An empty `value` (the "no array yet" case) becomes the bytes read; otherwise the
    // bytes are copied to its front and it must be at least as long as the array read.
    [[nodiscard]] bool OutPutVariable(Bytes& value);
    // Exactly `OutPutDataSize` bytes as a string, with no length prefix.
    [[nodiscard]] bool OutPutVariable(int OutPutDataSize, std::string& value);

    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             std::uint8_t& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             std::int16_t& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             std::uint16_t& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             std::int32_t& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             float& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             std::int64_t& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             bool& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             double& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             engine::Vector3& value);
    [[nodiscard]] static bool OutPutVariable(std::span<const std::uint8_t> OutPutData, int& OutPutStartIndex,
                                             std::string& value);

    // Everything written so far: the first DataIndex bytes, a header included.
    Bytes GetTrimByteData() const;
    // The first `_dataIndex` bytes; nothing when `_dataIndex` is negative or beyond the array.
    static std::optional<Bytes> ArrayCopy(std::span<const std::uint8_t> _byte, int _dataIndex);
    // `_dataIndex` as a 4-byte int, then the first `_dataIndex` bytes; nothing as for ArrayCopy.
    static std::optional<Bytes> ArrayCopyLenthAdd(std::span<const std::uint8_t> _byte, int _dataIndex);

    // The position of the next byte to write or read. Set it freely: a cursor outside the buffer
    // makes every later read and write fail instead of touching memory it does not own.
    int DataIndex = 0;

private:
    std::shared_ptr<Bytes> buffer;
};
