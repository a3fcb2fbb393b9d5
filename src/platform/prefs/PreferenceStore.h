// The persistent key-value store of int, float and string values that holds everything the game keeps.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferenceEntry.h"

namespace platform {

// Keys are case-sensitive and hold one value of one kind. Writes are visible at once; Save() makes
// them durable. Reading an absent key, or a key of another kind, gives the fallback.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    // Writing a key that holds another kind replaces the value and its kind, with one warning line
    // the first time it happens to that key: whatever read it as its own kind saw 0 or "".
    void SetInt(std::string_view key, std::int32_t value) { Write(key, value); }
    // A NaN or an infinity is refused with one error line and changes nothing: the file could not
    // keep a NaN at all, and an infinite sensitivity or volume makes the game unplayable.
    bool SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
    // A value of whichever kind it holds, through the setter of that kind.
    bool Set(std::string_view key, const PreferenceValue& value);
    // Every entry of another store written into this one (nothing is deleted or saved).
    void SetAll(const PreferenceStore& from);

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Commits every write and delete since the last successful Save. On failure it logs one error
    // line, returns false and keeps the writes, so a later Save retries them.
    virtual bool Save() = 0;

    // Every key with its value, sorted by key (byte order).
    virtual std::vector<PreferenceEntry> Entries() const = 0;

protected:
    // The store's name in its log lines.
    virtual std::string Name() const = 0;
    // The stored value, or null when the key is absent; valid until the next write.
    virtual const PreferenceValue* Find(std::string_view key) const = 0;
    virtual void Put(std::string_view key, PreferenceValue value) = 0;

private:
    void Write(std::string_view key, PreferenceValue value);

    std::set<std::string, std::less<>> kindChangesLogged;
};

}  // namespace platform
