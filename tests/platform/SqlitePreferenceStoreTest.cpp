// The SQLite store's file behaviour: commits, reopen, failed saves and files it must refuse.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "platform/prefs/DefaultPreferencePath.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "TempDir.h"

namespace platform {
namespace {

using Store = std::unique_ptr<SqlitePreferenceStore>;

// ASSERT macros return without a value and so cannot be used here. A failed open is recorded with
// its error text, and the caller gets a null pointer.
Store OpenOrFail(const std::string& path) {
    auto result = SqlitePreferenceStore::Open(path, std::chrono::milliseconds(50));
    EXPECT_NE(result.store, nullptr) << result.error;
    return std::move(result.store);
}

// Runs SQL on the file through a connection of its own, as another process would.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message, so it must be released with sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller opens it. Empty bytes still create the file, with length zero.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SqlitePreferenceStore, WritesAreVisibleAtOnceAndDurableOnlyAfterSave) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite3");
    Store store = OpenOrFail(path);
    store->SetInt("User_Gold", 500);
    store->SetString("Player_Name", "kim");
    EXPECT_EQ(store->GetInt("User_Gold"), 500);
    // A second store on the same file finds nothing, because the two writes are still held by the
    // first store until Save.
    EXPECT_EQ(OpenOrFail(path)->Entries().size(), 0u);

    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->PendingChanges(), 0u);
    Store other = OpenOrFail(path);
    EXPECT_EQ(other->GetInt("User_Gold"), 500);
    EXPECT_EQ(other->GetString("Player_Name"), "kim");
}

TEST(SqlitePreferenceStore, ReopenGivesEveryKindAndDeleteBack) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite3");
    {
        Store store = OpenOrFail(path);
        store->SetInt("i", -7);
        store->SetFloat("f", 0.1f);
        // Four bytes: a leading NUL and one three-byte UTF-8 character. The dump line below shows
        // the NUL as an escape and leaves the character as it is.
        store->SetString("s", std::string("\0\xea\xb3\xa8", 4));
        store->SetInt("gone", 1);
        store->SetInt("kind", 1);
        ASSERT_TRUE(store->Save());
        // The second save changes rows that the first has already written: one must disappear and
        // one must change its kind.
        store->DeleteKey("gone");
        store->SetString("kind", "now text");
        ASSERT_TRUE(store->Save());
    }
    Store store = OpenOrFail(path);
    std::vector<std::string> lines;
    for (const auto& entry : store->Entries()) {
        lines.push_back(entry.DumpLine());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"f\tfloat\t0.1", "i\tint\t-7", "kind\tstring\tnow text",
                                               "s\tstring\t\\x00\xea\xb3\xa8"}));
    // The dump line compares digits only; this compares the float itself, so storing it in the
    // file must not have shifted it.
    EXPECT_EQ(store->GetFloat("f"), 0.1f);
}

TEST(SqlitePreferenceStore, DeleteAllThenWritesCommitTogether) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite3");
    Store store = OpenOrFail(path);
    for (int i = 0; i < 10; ++i) {
        store->SetInt("old" + std::to_string(i), i);
    }
    ASSERT_TRUE(store->Save());
    // DeleteAll has to drop this waiting write too. Were it applied after the wipe, "old0" would
    // come back with 100.
    store->SetInt("old0", 100);
    store->DeleteAll();
    store->SetInt("new", 1);
    // Two are left: the wipe itself and the write of "new". The earlier write of "old0" no longer
    // counts.
    EXPECT_EQ(store->PendingChanges(), 2u);
    ASSERT_TRUE(store->Save());
    Store reopened = OpenOrFail(path);
    ASSERT_EQ(reopened->Entries().size(), 1u);
    EXPECT_EQ(reopened->GetInt("new"), 1);
}

TEST(SqlitePreferenceStore, FailedSaveLogsOnceKeepsWritesAndRetries) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite3");
    Store store = OpenOrFail(path);
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());

    store->SetInt("a", 2);
    // This discards the waiting "a" = 2, which leaves the wipe and "b" as the two pending changes
    // expected after the failed save.
    store->DeleteAll();
    store->SetInt("b", 3);
    // Another connection holding the write lock makes the save fail as a locked or full disk does.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for its first write and
    // leave the file unlocked.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::LogCapture log;
        EXPECT_FALSE(store->Save());
        // One error for the whole failed save, not one for each pending change.
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Contains(path)) << log.Text();
    }
    EXPECT_EQ(store->GetInt("b"), 3);
    EXPECT_EQ(store->PendingChanges(), 2u);
    // The lock is let go before the file is looked at and the save is tried again.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The file still holds the state of the first save, so the failed one left no part of its wipe
    // behind.
    EXPECT_EQ(OpenOrFail(path)->GetInt("a"), 1);

    // The kept changes are saved by calling Save again, without repeating any write.
    ASSERT_TRUE(store->Save());
    Store reopened = OpenOrFail(path);
    EXPECT_FALSE(reopened->HasKey("a"));
    EXPECT_EQ(reopened->GetInt("b"), 3);
}

TEST(SqlitePreferenceStore, ReadOnlyFileFailsSavesAndKeepsWrites) {
    // File permissions do not stop root, so the save would succeed and the test would fail.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes read-only files; the locked-file test covers failed saves";
    }
    TempDir dir;
    const std::string path = dir.File("p.sqlite3");
    {
        Store store = OpenOrFail(path);
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
    }
    // Done once the block above has closed its store. The file must still open and accept writes
    // in memory; the failure appears only at Save.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    Store store = OpenOrFail(path);
    store->SetInt("a", 2);
    engine::LogCapture log;
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(store->PendingChanges(), 1u);
}

TEST(SqlitePreferenceStore, RefusesFilesItCannotOwn) {
    TempDir dir;
    const std::string unrelated = dir.File("other.db");
    // A valid database that belongs to something else, with no preferences table.
    RunSql(unrelated, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
    const std::string wrongColumns = dir.File("wrong.db");
    // The table has the expected name but other columns, so checking for the name alone would not
    // be enough.
    RunSql(wrongColumns, "CREATE TABLE preferences (name TEXT PRIMARY KEY, data BLOB)");
    const std::string garbage = dir.File("garbage");
    WriteFile(garbage, std::string(4096, 'x'));
    const std::string shortFile = dir.File("short");
    // Six bytes, shorter than the 16-byte header that starts a SQLite file.
    WriteFile(shortFile, "SQLite");
    const std::string corrupt = dir.File("corrupt");
    // The first 16 bytes are the genuine SQLite header text with its closing NUL, and the rest is
    // junk. A check of that text alone would let this file through.
    WriteFile(corrupt, std::string("SQLite format 3\0", 16) + std::string(200, '\xff'));
    const std::string aDirectory = dir.File("sub");
    std::filesystem::create_directory(aDirectory);

    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir.File("missing/prefs.sqlite3"), "does not exist"},
        {garbage, "not a SQLite database"},
        {shortFile, "not a SQLite database"},
        {corrupt, ""},
        {unrelated, "another layout"},
        {wrongColumns, "another layout"},
        {aDirectory, "not a regular file"},
        {"", "empty path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // file_size throws for a missing path and is not meaningful for a directory, so those
        // cases get 0 and skip the size check below.
        const auto before = std::filesystem::exists(c.path) && !std::filesystem::is_directory(c.path)
                                ? std::filesystem::file_size(c.path)
                                : 0;
        engine::LogCapture log;
        auto result = SqlitePreferenceStore::Open(c.path);
        EXPECT_EQ(result.store, nullptr);
        EXPECT_NE(result.error.find("'" + c.path + "'"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_EQ(log.Errors(), 1) << log.Text();
        if (before > 0) {
            EXPECT_EQ(std::filesystem::file_size(c.path), before) << "a refused file must stay untouched";
        }
    }
    // Open must not create missing parent directories on its own.
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

TEST(SqlitePreferenceStore, AcceptsAnEmptyFile) {
    TempDir dir;
    const std::string path = dir.File("empty.sqlite3");
    // SQLite treats a zero-length file as an empty database, so this one is accepted, unlike the
    // six-byte file refused above.
    WriteFile(path, "");
    Store store = OpenOrFail(path);
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(OpenOrFail(path)->GetInt("a"), 1);
}

TEST(SqlitePreferenceStore, SkipsRowsWhoseValueDoesNotFitTheirKind) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite3");
    // Opening creates the table; the returned store is dropped at once, before the rows are
    // inserted.
    OpenOrFail(path);
    // Kinds are 0 for int, 1 for float and 2 for string. 4294967296 is 2^32 and would become 0 if
    // cut to 32 bits. SQLite reads 9e999 as infinity, and 1e300 fits a double but not a float.
    RunSql(path,
           "INSERT INTO preferences VALUES ('good', 0, 5), ('text_as_int', 0, 'x'), ('big', 0, 4294967296),"
           "('bad_kind', 7, 1), ('blob', 2, x'00'), ('int_as_float', 1, 3), ('null', 0, NULL),"
           "('infinite', 1, 9e999), ('too_big_for_float', 1, 1e300)");
    engine::LogCapture log;
    Store store = OpenOrFail(path);
    // Bad rows are named in the log but are not errors, and the store still opens with the rest.
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(log.Contains("text_as_int")) << log.Text();
    std::vector<std::string> keys;
    for (const auto& entry : store->Entries()) {
        keys.push_back(entry.key);
    }
    // Two of the nine rows remain. An integer in a float row is accepted, so 3 is read as 3.0.
    EXPECT_EQ(keys, (std::vector<std::string>{"good", "int_as_float"}));
    EXPECT_EQ(store->GetFloat("int_as_float"), 3.0f);
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            // The old value is copied, because the pointer from getenv may no longer be valid
            // after setenv or unsetenv.
            previous = old;
        }
        // A null value removes the variable, which lets a test cover the unset case.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name;
    // Empty optional means the variable was not set, which is different from set to an empty
    // string, and the destructor then removes it.
    std::optional<std::string> previous;
};

TEST(DefaultPreferencePath, FollowsXdgDataHomeThenHomeAndCreatesTheDirectory) {
    TempDir dir;
    const std::string data = dir.File("data");
    const std::string home = dir.File("home");
    const struct {
        const char* xdg;
        std::string expected;
    } cases[] = {
        {data.c_str(), data + "/hollowrush/prefs.sqlite3"},
        {nullptr, home + "/.local/share/hollowrush/prefs.sqlite3"},
        {"relative/dir", home + "/.local/share/hollowrush/prefs.sqlite3"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& c : cases) {
        // Set anew in each pass and restored at its end, while HOME stays replaced for the whole
        // test.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        const std::string path = DefaultPreferencePath();
        EXPECT_EQ(path, c.expected);
        // Neither "data" nor "home" was created by the test, so the call must have made the whole
        // chain of directories.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
    }
    EXPECT_NE(SqlitePreferenceStore::Open(DefaultPreferencePath()).store, nullptr);
}

}  // namespace
}  // namespace platform
