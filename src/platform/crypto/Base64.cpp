// Standard Base64 (RFC 4648 alphabet with '=' padding), strict on decode.
#include "platform/crypto/Base64.h"

#include <array>

namespace platform {
namespace {

// Turns bytes into Base64 text and back, three bytes to four symbols at a time, by packing each
// group into the low 24 bits of an integer. Encode takes symbols from Alphabet by their 6-bit
// value, and Decode uses DecodeTable, the inverse built from that same string, so the two cannot
// drift apart. Decode returns nothing at the first fault it meets, even if earlier groups were
// good.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot be mistaken for a symbol, as symbol values stop at 63.
constexpr std::uint8_t Invalid = 0xFF;

// Indexed by the raw byte, so any char has an entry. '=' stays Invalid, which is how Decode
// refuses padding in the wrong place.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) {
        entry = Invalid;
    }
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> DecodeTable = MakeDecodeTable();

std::optional<std::vector<std::uint8_t>> Fail(std::string* error, const char* reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return std::nullopt;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 3 <= size because size - 3 would wrap round for inputs shorter than three
    // bytes. The bytes of "Man" form 0x4D616E and come out as "TWFu".
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += Alphabet[(group >> 6) & 63];
        out += Alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte fills two symbols with four zero bits to spare, so "M" becomes "TQ==". Decode
    // insists on those zeros.
    if (rest == 1) {
        const std::uint32_t group = bytes[i] << 16;
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += Alphabet[(group >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text, std::string* error) {
    // Also keeps text[i + j] below within the text.
    if (text.size() % 4 != 0) {
        return Fail(error, "Base64 length is not a multiple of four");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // At most two '=' count as padding; a third is looked up as a symbol and refused.
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        const std::size_t symbols = lastGroup ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            std::uint8_t value = 0;
            if (j < symbols) {
                value = DecodeTable[static_cast<unsigned char>(text[i + j])];
                if (value == Invalid) {
                    return Fail(error, "invalid Base64 character");
                }
            }
            // Padded places shift in six zero bits, so the group is 24 bits wide in every case and
            // the bytes below sit at fixed positions.
            group = (group << 6) | value;
        }
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (symbols >= 3) {
            out.push_back(static_cast<std::uint8_t>(group >> 8));
        }
        if (symbols == 4) {
            out.push_back(static_cast<std::uint8_t>(group));
        }
        // Bits below the last whole byte must be zero, or two different texts would decode alike.
        if ((symbols == 2 && (group & 0xFFFF) != 0) || (symbols == 3 && (group & 0xFF) != 0)) {
            // "TQ==" gives 0x4D0000 and passes, while "TR==" gives 0x4D1000 and is refused.
            return Fail(error, "non-zero Base64 padding bits");
        }
    }
    // Empty text reaches this point and yields an empty vector, not a failure.
    return out;
}

}  // namespace platform
