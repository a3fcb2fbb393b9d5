// Random account tokens and transfer codes, and the hashes under which they are stored.
#include "server/Secrets.h"

#include "server/StorageError.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cctype>

namespace server {
namespace {

// Makes tokens and transfer codes from OpenSSL's random source, and turns them into the
// hexadecimal SHA-256 under which they are stored and looked up. NewTransferCode and
// NormaliseTransferCode must produce the same written form, because the hash covers the dash and
// the case. A failure in OpenSSL is thrown as a StorageError, so callers meet it like a database
// failure.
constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t kCodeLength = 8;

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

template <std::size_t N>
std::array<unsigned char, N> RandomBytes() {
    std::array<unsigned char, N> bytes{};
    // Only 1 means success; going on after anything else would hand out predictable bytes.
    if (RAND_bytes(bytes.data(), static_cast<int>(N)) != 1) {
        throw StorageError("no random source");
    }
    return bytes;
}

}  // namespace

std::string Secrets::NewToken() {
    const auto bytes = RandomBytes<32>();
    return Hex(bytes.data(), bytes.size());
}

std::string Secrets::NewTransferCode() {
    // 32 letters: five bits of each byte, so every letter is equally likely.
    const auto bytes = RandomBytes<kCodeLength>();
    std::string code;
    for (std::size_t i = 0; i < kCodeLength; ++i) {
        if (i == kCodeLength / 2) {
            code += '-';
        }
        // The mask gives 0 to 31, so the alphabet must keep exactly 32 characters: byte 200 gives
        // 8, which is 'A'.
        code += kCodeAlphabet[bytes[i] & 31];
    }
    return code;
}

// "abcd 2345" becomes "ABCD-2345". Dashes and spaces are skipped wherever they stand; a character
// outside the alphabet or a ninth letter ends the attempt.
std::optional<std::string> Secrets::NormaliseTransferCode(const std::string& typed) {
    std::string letters;
    for (char c : typed) {
        if (c == '-' || c == ' ') {
            continue;
        }
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (kCodeAlphabet.find(upper) == std::string_view::npos || letters.size() == kCodeLength) {
            return std::nullopt;
        }
        letters += upper;
    }
    if (letters.size() != kCodeLength) {
        return std::nullopt;
    }
    return letters.substr(0, kCodeLength / 2) + "-" + letters.substr(kCodeLength / 2);
}

// The same input gives the same hash, with no salt, which is what lets the storage find a row by
// it.
std::string Secrets::Hash(const std::string& secret) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw StorageError("sha-256 failed");
    }
    return Hex(digest.data(), length);
}

}  // namespace server
