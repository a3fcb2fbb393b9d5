// UTF-8 to code points, replacing what is malformed rather than stopping at it.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    // Malformed sequences, overlong forms, surrogates and values past U+10FFFF each become one
    // U+FFFD, and decoding goes on with the next byte, so a bad byte in a translation costs one
    // character, never the rest of the label.
    static std::vector<char32_t> Decode(std::string_view text);
};

}  // namespace engine
