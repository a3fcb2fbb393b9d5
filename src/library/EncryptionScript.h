// The data-file cipher: Base64 text of AES-256-CBC (PKCS#7) encrypted UTF-8, with the build's key.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Failures return nothing and, when `error` is given, say why there; nothing is thrown and no
// partial text is ever returned.
class EncryptionScript {
public:
    using Bytes = std::vector<std::uint8_t>;

    static std::span<const std::uint8_t> DefaultKey();
    static std::span<const std::uint8_t> DefaultIV();

    // Base64-decodes `_data`, decrypts it with the default key and IV and returns the UTF-8 text.
    static std::optional<std::string> get_StringDecrypt(std::string_view _data, std::string* error = nullptr);
    // The inverse, used to prepare data files: UTF-8 text to Base64 of the encrypted bytes.
    static std::optional<std::string> get_StringEncrypt(std::string_view text, std::string* error = nullptr);

    // An empty `key` or `iv` means the default one. An empty input is refused.
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> b,
                                        std::span<const std::uint8_t> key = {},
                                        std::span<const std::uint8_t> iv = {}, std::string* error = nullptr);
    static std::optional<Bytes> Encrypt(std::span<const std::uint8_t> b,
                                        std::span<const std::uint8_t> key = {},
                                        std::span<const std::uint8_t> iv = {}, std::string* error = nullptr);
};
