// Hashes a run's state from named contributors, so automation stays free of game types.
#include "automation/StateHasher.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/prefs/PreferenceStore.h"

namespace automation {

// Registered here so that it comes before whatever the game adds. Because the frame count goes in,
// digests of two runs can match only when taken at the same frame count.
StateHasher::StateHasher() {
    Add("frame", [](StateHash& hash) {
        hash.AddText(engine::SceneManager::GetActiveScene().name());
        hash.AddInt(engine::Time::frameCount());
    });
}

// Replacing in place matters because Digest feeds the parts to the total in this order; moving one
// would change the total.
void StateHasher::Add(std::string name, Contributor contributor) {
    auto existing = std::find_if(contributors.begin(), contributors.end(),
                                 [&](const auto& entry) { return entry.first == name; });
    if (existing != contributors.end()) {
        existing->second = std::move(contributor);
    } else {
        contributors.emplace_back(std::move(name), std::move(contributor));
    }
}

// Runs every contributor afresh on each call. Each gets its own StateHash, so a difference in one
// part leaves the other parts' hashes alone, while the total takes in all names and part hashes.
StateDigest StateHasher::Digest() const {
    StateDigest digest;
    StateHash total;
    for (const auto& [name, contribute] : contributors) {
        StateHash part;
        contribute(part);
        digest.parts.emplace_back(name, part.value());
        total.AddText(name);
        // The cast keeps all 64 bits; a hash with the top bit set just goes in as a negative
        // number.
        total.AddInt(static_cast<std::int64_t>(part.value()));
    }
    digest.total = total.value();
    return digest;
}

// The store is captured by reference and must outlive the returned contributor; the key list is
// moved into it.
StateHasher::Contributor StateHasher::StoreContributor(const platform::PreferenceStore& store,
                                                       std::vector<std::string> leftOut) {
    return [&store, leftOut = std::move(leftOut)](StateHash& hash) {
        auto entries = store.Entries();
        std::erase_if(entries, [&](const auto& entry) {
            return std::find(leftOut.begin(), leftOut.end(), entry.key) != leftOut.end();
        });
        // Sorted so that the order in which the store lists its entries cannot change the hash.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        hash.AddInt(static_cast<std::int64_t>(entries.size()));
        for (const auto& entry : entries) {
            hash.AddText(entry.key);
            hash.AddInt(static_cast<std::int64_t>(entry.Kind()));
            hash.AddText(platform::PreferenceEntry::FormatValue(entry.value));
        }
    };
}

}  // namespace automation
