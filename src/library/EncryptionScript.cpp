// The data-file cipher: Base64 text of AES-256-CBC (PKCS#7) encrypted UTF-8, with the build's key.
#include "library/EncryptionScript.h"

#include "library/DataFileCipherConfig.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"

namespace {

// Does nothing when the caller passed no string, so a failing path can report its reason without
// testing the pointer first.
void SetError(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
}

// Views the text's own bytes without copying, so the span must not outlive the text. The length
// comes from the view, so zero bytes inside the text are kept.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::span<const std::uint8_t> EncryptionScript::DefaultKey() {
    return datafile_cipher::Key;
}

std::span<const std::uint8_t> EncryptionScript::DefaultIV() {
    return datafile_cipher::Iv;
}

std::optional<std::string> EncryptionScript::get_StringDecrypt(std::string_view _data, std::string* error) {
    auto cipher = platform::Base64::Decode(_data, error);
    if (!cipher) {
        return std::nullopt;
    }
    // The two empty spans select the default key and IV. get_StringEncrypt passes the same, and
    // the two calls must stay matched or prepared files no longer decrypt.
    auto plain = Decrypt(*cipher, {}, {}, error);
    if (!plain) {
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

std::optional<std::string> EncryptionScript::get_StringEncrypt(std::string_view text, std::string* error) {
    // Padding always adds 1 to 16 bytes: 5 bytes of text become one 16-byte block and 24 Base64
    // characters, while 16 bytes become two blocks and 44 characters.
    auto cipher = Encrypt(AsBytes(text), {}, {}, error);
    if (!cipher) {
        return std::nullopt;
    }
    return platform::Base64::Encode(*cipher);
}

std::optional<EncryptionScript::Bytes> EncryptionScript::Decrypt(std::span<const std::uint8_t> b,
                                                                 std::span<const std::uint8_t> key,
                                                                 std::span<const std::uint8_t> iv,
                                                                 std::string* error) {
    // An encrypted empty text is still 16 bytes long, so it passes this check and decrypts to an
    // empty string, which differs from nullopt.
    if (b.empty()) {
        SetError(error, "nothing to decrypt");
        return std::nullopt;
    }
    // Key and IV fall back separately: a caller that gives only a key still gets the default IV.
    return platform::Aes256Cbc::Decrypt(b, key.empty() ? DefaultKey() : key, iv.empty() ? DefaultIV() : iv,
                                        error);
}

std::optional<EncryptionScript::Bytes> EncryptionScript::Encrypt(std::span<const std::uint8_t> b,
                                                                 std::span<const std::uint8_t> key,
                                                                 std::span<const std::uint8_t> iv,
                                                                 std::string* error) {
    // Empty text still encrypts (to one block of padding), so an empty table can be prepared; only
    // decryption refuses an empty input, where it can only mean a missing file.
    return platform::Aes256Cbc::Encrypt(b, key.empty() ? DefaultKey() : key, iv.empty() ? DefaultIV() : iv,
                                        error);
}
