// Random account tokens and transfer codes, and the hashes under which they are stored.
#pragma once

#include <optional>
#include <string>

namespace server {

struct Secrets {
    // 256 random bits as 64 hexadecimal digits.
    static std::string NewToken();
    // Eight characters of an alphabet without look-alikes (no 0, O, 1, I), written XXXX-XXXX.
    static std::string NewTransferCode();
    // The code as typed (any case, with or without the dash, spaces around) in its written form;
    // nothing when it cannot be a code.
    static std::optional<std::string> NormaliseTransferCode(const std::string& typed);
    // SHA-256 in hexadecimal.
    static std::string Hash(const std::string& secret);
};

}  // namespace server
