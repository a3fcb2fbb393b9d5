// An FNV-1a accumulator over the figures a run's state is compared by.
#include "automation/StateHash.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Vector3.h"

namespace automation {

// Folds bytes one at a time into a running 64-bit state; integers, text and rounded floats all end
// in this loop, so the order of calls matters.
void StateHash::AddBytes(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        state ^= bytes[i];
        state *= kPrime;
    }
}

void StateHash::AddInt(std::int64_t value) {
    unsigned char bytes[8];
    auto bits = static_cast<std::uint64_t>(value);
    // Shifting takes the low byte first whatever the host's byte order: 258 gives 2, 1, then six
    // zeros.
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(bits & 0xffu);
        bits >>= 8;
    }
    AddBytes(bytes, sizeof bytes);
}

void StateHash::AddText(std::string_view text) {
    // The length keeps "ab" then "c" apart from "a" then "bc".
    AddInt(static_cast<std::int64_t>(text.size()));
    AddBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

void StateHash::AddRounded(float value) {
    // Far outside any scene's range; llround of these would be undefined or saturate unevenly.
    constexpr double kLimit = 1e15;
    // Tested first, since NaN fails every comparison and would fall through to llround.
    if (std::isnan(value)) {
        AddText("nan");
    } else if (std::abs(static_cast<double>(value)) * 1000.0 >= kLimit) {
        AddText(value > 0 ? "+big" : "-big");
    } else {
        // 1.2336 and 1.2344 both become 1234.
        AddInt(std::llround(static_cast<double>(value) * 1000.0));
    }
}

void StateHash::AddRounded(const engine::Vector3& value) {
    AddRounded(value.x);
    AddRounded(value.y);
    AddRounded(value.z);
}

std::string StateHash::Hex(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace automation
