// Hashes a run's state from named contributors, so automation stays free of game types.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "automation/StateDigest.h"
#include "automation/StateHash.h"

namespace platform {
class PreferenceStore;
}

namespace automation {

// The first part is always "frame": the active scene's name and the engine's frame count. The game
// registers the rest (its actors, the player's figures); StoreContributor covers the store. Parts
// are hashed in the order they were added, and that order is part of the hash.
class StateHasher {
public:
    using Contributor = std::function<void(StateHash&)>;

    StateHasher();

    // A second contributor of the same name replaces the first, keeping its place.
    void Add(std::string name, Contributor contributor);
    StateDigest Digest() const;

    // Every entry of the store but the left-out keys, sorted by key: key, kind and the value's exact
    // text form.
    static Contributor StoreContributor(const platform::PreferenceStore& store,
                                        std::vector<std::string> leftOut = {});

private:
    std::vector<std::pair<std::string, Contributor>> contributors;
};

}  // namespace automation
