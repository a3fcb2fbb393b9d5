// The preference-store wrapper.
#include "common/SAVE_Script.h"

#include "common/TimeStamp.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/prefs/PreferenceStore.h"

#include <cassert>

namespace {

// Routes typed saves and loads to one installed preference store through a component made on
// demand. Install must run before the first i(), which copies the store pointer into the new
// component. While a Batch is open, Save_Data holds back the flush and the outermost Commit
// performs it.
platform::PreferenceStore* installedStore = nullptr;

// Kept by the context, so a new run (or test) never sees a handle of an earlier one.
struct InstanceSlot : engine::FrameSystem {
    engine::Ref<SAVE_Script> instance;
};

SAVE_Script* Current() {
    if (!engine::Context::HasCurrent()) {
        return nullptr;
    }
    const InstanceSlot* slot = engine::Context::Current().FindSystem<InstanceSlot>();
    return slot != nullptr ? slot->instance.Get() : nullptr;
}

}  // namespace

SAVE_Script& SAVE_Script::i() {
    if (SAVE_Script* existing = Current()) {
        return *existing;
    }
    engine::GameObject* holder = engine::GameObject::Create("SAVE_Script");
    engine::DontDestroyOnLoad(holder);
    SAVE_Script* made = holder->AddComponent<SAVE_Script>();
    assert(installedStore != nullptr && "SAVE_Script::Install must come before the first i()");
    made->store = installedStore;
    engine::Context::Current().System<InstanceSlot>().instance = made;
    return *made;
}

void SAVE_Script::Install(platform::PreferenceStore* store) {
    installedStore = store;
    // An existing instance holds its own copy of the pointer, so it must be switched too.
    if (SAVE_Script* existing = Current()) {
        existing->store = store;
    }
}

void SAVE_Script::Reset() {
    if (SAVE_Script* existing = Current()) {
        engine::Destroy(&existing->gameObject());
        // Emptied so that the next i() makes a new instance; that needs another Install first, as
        // the store pointer is dropped below.
        engine::Context::Current().System<InstanceSlot>().instance.Reset();
    }
    installedStore = nullptr;
}

void SAVE_Script::Save_Set_Data(std::string_view Key, int Value) {
    store->SetInt(Key, Value);
}

void SAVE_Script::Save_Set_Data(std::string_view Key, float Value) {
    store->SetFloat(Key, Value);
}

void SAVE_Script::Save_Set_Data(std::string_view Key, std::int64_t Value) {
    store->SetString(Key, TimeStamp::Long_To_String(Value));
}

void SAVE_Script::Save_Set_Data(std::string_view Key, std::string_view Value) {
    store->SetString(Key, Value);
}

int SAVE_Script::Load_INT_Data(std::string_view Key) const {
    return store->GetInt(Key);
}

float SAVE_Script::Load_FLOAT_Data(std::string_view Key) const {
    return store->GetFloat(Key);
}

std::int64_t SAVE_Script::Load_LONG_Data(std::string_view Key) const {
    const std::string text = store->GetString(Key);
    // The whole text must parse: "12x" stops at the x and gives no value, while "" gives 0 without
    // an error line.
    if (auto value = TimeStamp::Parse_Long(text)) {
        return *value;
    }
    engine::Log::Error("stored " + std::string(Key) + " is not a whole number (\"" + text.substr(0, 40) +
                       "\"); it reads as 0");
    return 0;
}

std::string SAVE_Script::Load_STRING_Data(std::string_view Key) const {
    return store->GetString(Key);
}

bool SAVE_Script::Has_Key(std::string_view Key) const {
    return store->HasKey(Key);
}

bool SAVE_Script::Save_Data() {
    if (openBatches > 0) {
        return true;
    }
    return store->Save();
}

SAVE_Script::Batch::Batch(SAVE_Script& save) : save(&save) {
    ++save.openBatches;
}

SAVE_Script::Batch::~Batch() {
    // The result is dropped here, so a caller that must know whether the flush worked calls Commit
    // itself.
    Commit();
}

bool SAVE_Script::Batch::Commit() {
    if (save == nullptr) {
        return true;
    }
    SAVE_Script& held = *save;
    // Cleared before counting down, so that the destructor after an explicit Commit finds null and
    // does not lower the count twice.
    save = nullptr;
    // With two nested batches the inner Commit lowers the count from 2 to 1 and answers true
    // without flushing; the outer one reaches 0 and returns the result of Save.
    return --held.openBatches > 0 || held.store->Save();
}

void SAVE_Script::DeleteAll_Data() {
    store->DeleteAll();
}
