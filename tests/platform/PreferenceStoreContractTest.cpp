// The behaviour every preference store shares, run against the SQLite and the memory store.
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "TempDir.h"

namespace platform {
namespace {

// These overloads let the generic visitor in the memory store's reopen pick the setter from the
// type of the stored value.
void Set(PreferenceStore& store, const std::string& key, std::int32_t v) {
    store.SetInt(key, v);
}
void Set(PreferenceStore& store, const std::string& key, float v) {
    store.SetFloat(key, v);
}
void Set(PreferenceStore& store, const std::string& key, const std::string& v) {
    store.SetString(key, v);
}

// A test uses these two functions and never names the store class. reopen takes ownership of the
// old store, so the test must put the returned one in its place.
struct StoreMaker {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const TempDir&)> make;
    // Saves and gives back what a restart would find.
    std::function<std::unique_ptr<PreferenceStore>(std::unique_ptr<PreferenceStore>, const TempDir&)> reopen;
};

std::unique_ptr<PreferenceStore> OpenSqlite(const TempDir& dir) {
    // A refused open leaves the pointer null, which SetUp turns into a test failure.
    return std::move(SqlitePreferenceStore::Open(dir.File("prefs.sqlite3")).store);
}

const StoreMaker kMakers[] = {
    {"Sqlite", OpenSqlite,
     [](std::unique_ptr<PreferenceStore> store, const TempDir& dir) {
         EXPECT_TRUE(store->Save());
         // The old store is destroyed before the file is opened again, so what the new one shows
         // can only have come from the file.
         store.reset();
         return OpenSqlite(dir);
     }},
    {"Memory",
     [](const TempDir&) -> std::unique_ptr<PreferenceStore> {
         return std::make_unique<MemoryPreferenceStore>();
     },
     [](std::unique_ptr<PreferenceStore> store, const TempDir&) {
         // With no file to reopen, a restart is played by a fresh store filled from the committed
         // entries. Writes that were never saved are lost, as they would be on disk. The cast
         // below relies on the store having come from this maker's own make.
         auto restarted = std::make_unique<MemoryPreferenceStore>();
         EXPECT_TRUE(store->Save());
         for (const auto& entry : static_cast<MemoryPreferenceStore&>(*store).CommittedEntries()) {
             std::visit([&](const auto& v) { Set(*restarted, entry.key, v); }, entry.value);
         }
         return std::unique_ptr<PreferenceStore>(std::move(restarted));
     }},
};

class PreferenceStoreContract : public testing::TestWithParam<StoreMaker> {
protected:
    // ASSERT_NE needs a void function, which a constructor is not. When it fails here, the test
    // body is not run, so tests can use store without a null check.
    void SetUp() override {
        store = GetParam().make(dir);
        ASSERT_NE(store, nullptr);
    }
    // Declared before store so that it is destroyed after it: the store closes its file while the
    // directory object is still alive.
    TempDir dir;
    std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreContract, AbsentKeysAndKeysOfAnotherKindGiveTheFallback) {
    store->SetInt("i", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "text");

    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetInt("missing", -3), -3);

    // A value of another kind is not converted. The int 7 read as a float gives the fallback 0.0,
    // not 7.0.
    EXPECT_EQ(store->GetInt("f"), 0);
    EXPECT_EQ(store->GetInt("s", 9), 9);
    EXPECT_EQ(store->GetFloat("i"), 0.0f);
    EXPECT_EQ(store->GetFloat("s", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("i"), "");
    EXPECT_EQ(store->GetString("f", "fb"), "fb");

    EXPECT_EQ(store->GetInt("i", 99), 7);
    EXPECT_EQ(store->GetFloat("f", 99.0f), 2.5f);
    EXPECT_EQ(store->GetString("s", "fb"), "text");
}

TEST_P(PreferenceStoreContract, WritingAnotherKindReplacesTheValue) {
    store->SetInt("k", 5);
    // Started after the first write, so it sees three changes of kind: int to string, back to int,
    // and to string again. The logged text must hold 5, the value before the first of them.
    engine::LogCapture log;
    store->SetString("k", "five");
    store->SetInt("k", 6);
    store->SetString("k", "five");
    // Said once per key, naming the key and both kinds, however often it happens.
    EXPECT_TRUE(log.Contains("k held int 5 and is rewritten as string five")) << log.Text();
    EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << log.Text();
    EXPECT_EQ(store->GetInt("k"), 0);
    EXPECT_EQ(store->GetString("k"), "five");
    // Another change of kind just before saving. After the restart one entry must remain, so the
    // new kind has replaced the old value instead of standing beside it.
    store->SetFloat("k", 5.5f);
    store = GetParam().reopen(std::move(store), dir);
    EXPECT_EQ(store->GetString("k"), "");
    EXPECT_EQ(store->GetFloat("k"), 5.5f);
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->Entries()[0].Kind(), PreferenceKind::Float);
}

TEST_P(PreferenceStoreContract, KeysAreCaseSensitive) {
    store->SetInt("Stage_1_1", 1);
    store->SetInt("stage_1_1", 2);
    // Checked after a restart so that key comparison in the saved form counts too, not just in the
    // live store.
    store = GetParam().reopen(std::move(store), dir);
    EXPECT_EQ(store->GetInt("Stage_1_1"), 1);
    EXPECT_EQ(store->GetInt("stage_1_1"), 2);
    EXPECT_FALSE(store->HasKey("STAGE_1_1"));
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that does not exist must do no harm to the others.
    store->DeleteKey("never-there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store = GetParam().reopen(std::move(store), dir);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    // No save comes between DeleteAll and the next write. The save inside reopen has to apply them
    // in that order, or "c" would be wiped along with "b".
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("c", 3);
    store = GetParam().reopen(std::move(store), dir);
    EXPECT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_P(PreferenceStoreContract, EntriesAreSortedByKeyWithKinds) {
    store->SetString("b", "x");
    store->SetInt("B", 1);
    store->SetFloat("a", 0.25f);
    // The order is by byte value, not alphabetical: "B" is 66, "a" is 97 and "b" is 98, so the
    // capital comes first.
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].DumpLine(), "B\tint\t1");
    EXPECT_EQ(entries[1].DumpLine(), "a\tfloat\t0.25");
    EXPECT_EQ(entries[2].DumpLine(), "b\tstring\tx");
}

TEST_P(PreferenceStoreContract, ExtremeValuesComeBackExactly) {
    store->SetInt("min", INT32_MIN);
    store->SetInt("max", INT32_MAX);
    store->SetFloat("tiny", 1e-45f);
    store->SetFloat("negzero", -0.0f);
    // Length 4 counts the NUL and the 0xff byte, which is not valid UTF-8. Both must survive, so a
    // string is kept as bytes.
    store->SetString("bytes", std::string("a\0b\xff", 4));
    store = GetParam().reopen(std::move(store), dir);
    EXPECT_EQ(store->GetInt("min"), INT32_MIN);
    EXPECT_EQ(store->GetInt("max"), INT32_MAX);
    EXPECT_EQ(store->GetFloat("tiny"), 1e-45f);
    // -0.0f equals 0.0f, so only the sign bit shows whether the sign was kept.
    EXPECT_TRUE(std::signbit(store->GetFloat("negzero")));
    EXPECT_EQ(store->GetString("bytes"), std::string("a\0b\xff", 4));
}

TEST_P(PreferenceStoreContract, NonFiniteFloatsAreRefusedAndChangeNothing) {
    store->SetFloat("Control", 0.5f);
    for (float bad : {NAN, INFINITY, -INFINITY}) {
        // A new capture for each bad value starts the count at zero, so the two refused writes
        // must give exactly two errors.
        engine::LogCapture log;
        EXPECT_FALSE(store->SetFloat("Control", bad));
        EXPECT_FALSE(store->SetFloat("absent", bad));
        EXPECT_EQ(log.Errors(), 2);
        EXPECT_TRUE(log.Contains("Control")) << log.Text();
    }
    // A refusal must not block later writes: the finite value is accepted and saved, and "absent"
    // was never created.
    EXPECT_TRUE(store->SetFloat("Control", 0.75f));
    store = GetParam().reopen(std::move(store), dir);
    EXPECT_EQ(store->GetFloat("Control"), 0.75f);
    EXPECT_FALSE(store->HasKey("absent"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract, testing::ValuesIn(kMakers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemoryPreferenceStore, CommittedStateFollowsSuccessfulSavesOnly) {
    MemoryPreferenceStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    store.SetInt("a", 2);
    // From here the live value is 2 while the committed one stays 1, until a save succeeds.
    store.SetSaveFails(true);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_EQ(store.CommittedEntries().size(), 1u);
    EXPECT_EQ(store.CommittedEntries()[0].value, PreferenceValue(1));
    store.SetSaveFails(false);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.CommittedEntries()[0].value, PreferenceValue(2));
    // Save was called three times, but the failed call is not counted.
    EXPECT_EQ(store.SaveCount(), 2);
}

}  // namespace
}  // namespace platform
