// The hash of a run's state at one frame, with the hash of each part it was made from.
#include "automation/StateDigest.h"

#include <algorithm>

namespace automation {

std::vector<std::string> StateDigest::DifferingParts(const StateDigest& other) const {
    std::vector<std::string> differing;
    auto find = [](const StateDigest& digest, const std::string& name) {
        return std::find_if(digest.parts.begin(), digest.parts.end(),
                            [&](const auto& part) { return part.first == name; });
    };
    for (const auto& [name, hash] : parts) {
        auto theirs = find(other, name);
        if (theirs == other.parts.end() || theirs->second != hash) {
            differing.push_back(name);
        }
    }
    for (const auto& [name, hash] : other.parts) {
        if (find(*this, name) == parts.end()) {
            differing.push_back(name);
        }
    }
    return differing;
}

}  // namespace automation
