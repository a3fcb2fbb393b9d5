// The state the crash-safety child commits for one round, and the check that a store holds
// exactly one whole round.
#pragma once

#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace crash_round {

inline constexpr const char* kRoundKey = "round";
// Enough rows that one round spans several database pages.
inline constexpr int kIntKeys = 120;
inline constexpr int kStringKeys = 60;

inline std::string IntKey(int i) {
    return "int_" + std::to_string(i);
}
inline std::string StringKey(int i) {
    return "str_" + std::to_string(i);
}
inline std::string MarkerKey(int round) {
    return "marker_" + std::to_string(round);
}
inline std::string StringValue(int round, int i) {
    return "round " + std::to_string(round) + " item " + std::to_string(i) + std::string(48, '.');
}

// Every key carries the round; the marker of the round before is deleted in the same commit.
inline void Write(platform::PreferenceStore& store, int round) {
    for (int i = 0; i < kIntKeys; ++i) {
        store.SetInt(IntKey(i), round);
    }
    for (int i = 0; i < kStringKeys; ++i) {
        store.SetString(StringKey(i), StringValue(round, i));
    }
    store.SetFloat("float", static_cast<float>(round) + 0.5f);
    store.DeleteKey(MarkerKey(round - 1));
    store.SetInt(MarkerKey(round), round);
    store.SetInt(kRoundKey, round);
}

// Empty when the store holds exactly round `round` (or nothing at all for round 0), else the first
// thing that is off.
inline std::string Mismatch(const platform::PreferenceStore& store, int round) {
    const std::size_t expectedKeys = round == 0 ? 0 : kIntKeys + kStringKeys + 3;
    if (store.Entries().size() != expectedKeys) {
        return "holds " + std::to_string(store.Entries().size()) + " keys, round " + std::to_string(round) +
               " has " + std::to_string(expectedKeys);
    }
    if (round == 0) {
        return {};
    }
    for (int i = 0; i < kIntKeys; ++i) {
        if (store.GetInt(IntKey(i)) != round) {
            return IntKey(i) + " is " + std::to_string(store.GetInt(IntKey(i)));
        }
    }
    for (int i = 0; i < kStringKeys; ++i) {
        if (store.GetString(StringKey(i)) != StringValue(round, i)) {
            return StringKey(i) + " is '" + store.GetString(StringKey(i)) + "'";
        }
    }
    if (store.GetFloat("float") != static_cast<float>(round) + 0.5f) {
        return "float is " + std::to_string(store.GetFloat("float"));
    }
    if (store.GetInt(MarkerKey(round)) != round) {
        return "marker of the round is missing";
    }
    return {};
}

}  // namespace crash_round
