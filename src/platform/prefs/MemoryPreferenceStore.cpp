// A preference store held in memory only, for tests.
#include "platform/prefs/MemoryPreferenceStore.h"

#include "engine/core/Log.h"

namespace platform {

// Works on two maps: writes and deletions change values at once, and a successful Save copies it
// whole into committed. Find and Entries read values, so unsaved changes show immediately, while
// CommittedEntries lags behind until the next Save.
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = values.find(key); it != values.end()) {
        values.erase(it);
    }
}

void MemoryPreferenceStore::DeleteAll() {
    values.clear();
}

bool MemoryPreferenceStore::Save() {
    // Leaves before committed and saveCount are touched, so the pending changes remain for a later
    // Save to commit.
    if (saveFails) {
        engine::Log::Error("Preference store (memory): save failed: failure requested by the test");
        return false;
    }
    committed = values;
    ++saveCount;
    return true;
}

std::vector<PreferenceEntry> MemoryPreferenceStore::Entries() const {
    return ToEntries(values);
}

std::vector<PreferenceEntry> MemoryPreferenceStore::CommittedEntries() const {
    return ToEntries(committed);
}

const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values.find(key);
    // The pointer refers to the map's own node: it survives inserts of other keys but not the
    // deletion of this one.
    return it == values.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::Put(std::string_view key, PreferenceValue value) {
    // Replaces the old value even when the new one is of another kind.
    values.insert_or_assign(std::string(key), std::move(value));
}

std::vector<PreferenceEntry> MemoryPreferenceStore::ToEntries(const Map& map) {
    std::vector<PreferenceEntry> entries;
    entries.reserve(map.size());
    // The map iterates in key order, so the entries come out sorted by key.
    for (const auto& [key, value] : map) {
        entries.push_back({key, value});
    }
    return entries;
}

}  // namespace platform
