// Standard Base64 (RFC 4648 alphabet with '=' padding), strict on decode. OpenSSL does the
// conversion; OpenSSL's decoder is lenient (it skips white space and takes '=' anywhere), so the
// canonical form is checked here first.
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// OpenSSL takes int lengths; longer input goes through in pieces of whole groups.
constexpr std::size_t kPlainPiece = 3 << 20;
constexpr std::size_t kTextPiece = kPlainPiece / 3 * 4;

std::optional<std::vector<std::uint8_t>> Fail(std::string* error, const char* reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return std::nullopt;
}

std::size_t ValueOf(char symbol) {
    return Alphabet.find(symbol);
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += kPlainPiece) {
        const std::size_t length = std::min(kPlainPiece, bytes.size() - at);
        const std::size_t before = out.size();
        // One more for the terminating NUL OpenSSL writes.
        out.resize(before + (length + 2) / 3 * 4 + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + before),
                                            bytes.data() + at, static_cast<int>(length));
        out.resize(before + static_cast<std::size_t>(written));
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text, std::string* error) {
    if (text.size() % 4 != 0) {
        return Fail(error, "Base64 length is not a multiple of four");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    const std::size_t symbols = text.size() - padding;
    for (std::size_t i = 0; i < symbols; ++i) {
        if (ValueOf(text[i]) == std::string_view::npos) {
            return Fail(error, "invalid Base64 character");
        }
    }
    // Bits below the last whole byte must be zero, or two different texts would decode alike.
    if ((padding == 2 && (ValueOf(text[symbols - 1]) & 0x0F) != 0) ||
        (padding == 1 && (ValueOf(text[symbols - 1]) & 0x03) != 0)) {
        return Fail(error, "non-zero Base64 padding bits");
    }

    std::vector<std::uint8_t> out;
    for (std::size_t at = 0; at < text.size(); at += kTextPiece) {
        const std::size_t length = std::min(kTextPiece, text.size() - at);
        const std::size_t before = out.size();
        out.resize(before + length / 4 * 3);
        const int written =
            EVP_DecodeBlock(out.data() + before, reinterpret_cast<const unsigned char*>(text.data() + at),
                            static_cast<int>(length));
        if (written < 0) {
            return Fail(error, "invalid Base64 character");
        }
    }
    // OpenSSL decodes the padding as zero bytes.
    out.resize(out.size() - padding);
    return out;
}

}  // namespace platform
