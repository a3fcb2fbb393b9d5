// The thin wrapper through which the game reads and writes the preference store.
#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

// One per run, on a scene object "SAVE_Script" that survives scene loads, made on first use of i().
// The store it wraps is installed beforehand (Link_Script::Install does it); Reset forgets both.
class SAVE_Script : public engine::Behaviour {
public:
    static SAVE_Script& i();
    static void Install(platform::PreferenceStore* store);
    // Destroys the instance (if any) and forgets the installed store, for a fresh start in tests.
    static void Reset();

    void Save_Set_Data(std::string_view Key, int Value);
    void Save_Set_Data(std::string_view Key, float Value);
    // A long is kept as the string of its decimal digits.
    void Save_Set_Data(std::string_view Key, std::int64_t Value);
    void Save_Set_Data(std::string_view Key, std::string_view Value);

    int Load_INT_Data(std::string_view Key) const;
    float Load_FLOAT_Data(std::string_view Key) const;
    // 0 for an absent key. Text that is not a decimal long also reads as 0, with one error line:
    // a damaged store then costs that one value, not every start of the game.
    std::int64_t Load_LONG_Data(std::string_view Key) const;
    std::string Load_STRING_Data(std::string_view Key) const;
    bool Has_Key(std::string_view Key) const;

    // Flushes the store; false (the store has logged why) when the flush failed. Inside a batch it
    // only notes that a flush is wanted and answers true: the batch's commit reports the outcome.
    bool Save_Data();
    void DeleteAll_Data();

    platform::PreferenceStore& Store() const { return *store; }

    // Makes a run of record saves one commit: until Commit (or the end of the outermost batch),
    // no Save_Data reaches the file, so a process killed halfway leaves the state from before the
    // batch. Batches nest; only the outermost one flushes.
    class Batch {
    public:
        explicit Batch(SAVE_Script& save);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Ends the batch; for the outermost one, flushes everything written since it began.
        // False when that flush failed (the writes stay pending for the next save).
        bool Commit();

    private:
        SAVE_Script* save;
    };

private:
    platform::PreferenceStore* store = nullptr;
    int openBatches = 0;
};
