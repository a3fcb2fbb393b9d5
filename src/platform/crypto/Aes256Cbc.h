// AES-256 in CBC mode with PKCS#7 padding over OpenSSL's EVP interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Failures come back as an empty optional with a reason in *error (when given), never as an
// exception, so a corrupt data file can never unwind through game code.
class Aes256Cbc {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t BlockSize = 16;

    static std::optional<Bytes> Encrypt(std::span<const std::uint8_t> plain,
                                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                        std::string* error = nullptr);
    // Fails on a wrong key or IV size, a length that is not a whole number of blocks and on bad
    // padding; no partial plain text is returned in any of those cases.
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> cipher,
                                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                        std::string* error = nullptr);
};

}  // namespace platform
