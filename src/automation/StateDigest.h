// The hash of a run's state at one frame, with the hash of each part it was made from.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace automation {

struct StateDigest {
    std::uint64_t total = 0;
    // In the hasher's order; a divergence names the parts whose hashes differ.
    std::vector<std::pair<std::string, std::uint64_t>> parts;

    // The names of the parts that differ from other's, and of parts only one of them has.
    std::vector<std::string> DifferingParts(const StateDigest& other) const;
};

}  // namespace automation
