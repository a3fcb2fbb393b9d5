// A preference store held in memory only, for tests: it can be told to fail saves and shows what
// the last successful Save committed.
#pragma once

#include <map>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace platform {

class MemoryPreferenceStore : public PreferenceStore {
public:
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::vector<PreferenceEntry> Entries() const override;

    // While set, every Save fails the way a real one does (one error line, writes kept).
    void SetSaveFails(bool fails) { saveFails = fails; }
    int SaveCount() const { return saveCount; }
    bool HasUnsavedChanges() const { return values != committed; }
    // The state as of the last successful Save: what a restart would find.
    std::vector<PreferenceEntry> CommittedEntries() const;

protected:
    std::string Name() const override { return "(memory)"; }
    const PreferenceValue* Find(std::string_view key) const override;
    void Put(std::string_view key, PreferenceValue value) override;

private:
    using Map = std::map<std::string, PreferenceValue, std::less<>>;
    static std::vector<PreferenceEntry> ToEntries(const Map& map);

    Map values;
    Map committed;
    bool saveFails = false;
    int saveCount = 0;
};

}  // namespace platform
