// An FNV-1a accumulator over the figures a run's state is compared by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
struct Vector3;
}

namespace automation {

// Every value goes in as a fixed number of little-endian bytes (text with its length first), so two
// runs hash equal exactly when they fed equal values in the same order, on any machine. The named
// adders keep a float from reaching the integer adder by an implicit conversion.
class StateHash {
public:
    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;

    void AddInt(std::int64_t value);
    void AddText(std::string_view text);
    // Rounded to 1e-3, so a value that differs only below a thousandth hashes the same; NaN and the
    // infinities each hash as a value of their own.
    void AddRounded(float value);
    void AddRounded(const engine::Vector3& value);

    std::uint64_t value() const { return state; }
    // 16 lower-case hexadecimal digits, the form replay files and messages use.
    static std::string Hex(std::uint64_t hash);

private:
    void AddBytes(const unsigned char* bytes, std::size_t count);

    std::uint64_t state = kOffsetBasis;
};

}  // namespace automation
