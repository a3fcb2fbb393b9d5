// The one seedable random generator of the engine context.
#include "engine/core/Random.h"

#include "engine/core/Context.h"

namespace engine {

// Each draw advances a 64-bit linear congruential state and scrambles the old value into 32 bits;
// the integer range, the float range and Value all build on that draw. The sequence is shared, so
// adding or reordering draws changes every later result for a seed. The static Random functions
// forward to the current context's generator.
void RandomGenerator::Seed(uint64_t seed) {
    state = 0;
    // The increment must be odd for the state to run through its full period.
    increment = (seed << 1u) | 1u;
    NextUint();
    state += 0x853c49e6748fea9bULL ^ seed;
    NextUint();
}

uint32_t RandomGenerator::NextUint() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0, where 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        // An empty range consumes no draw.
        return minInclusive;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased for every span.
    uint64_t product = static_cast<uint64_t>(NextUint()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span. For Range(1, 7) the span is 6 and the threshold 4, so low parts 0
        // to 3 are redrawn.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUint()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32u));
}

float RandomGenerator::Value() {
    // 24 random bits over 2^24 - 1 steps reach both ends of [0, 1] exactly.
    return static_cast<float>(NextUint() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

void Random::InitState(uint64_t seed) {
    Context::Current().random.Seed(seed);
}
int Random::Range(int minInclusive, int maxExclusive) {
    return Context::Current().random.Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return Context::Current().random.Range(minInclusive, maxInclusive);
}
float Random::value() {
    return Context::Current().random.Value();
}

}  // namespace engine
