// Standard Base64 (RFC 4648 alphabet with '=' padding), strict on decode.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);
    // Accepts only the canonical form: a length that is a multiple of four, alphabet characters,
    // padding only at the end and unused bits zero. No white space is skipped.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text,
                                                           std::string* error = nullptr);
};

}  // namespace platform
