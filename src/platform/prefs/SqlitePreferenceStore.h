// The desktop preference store: one SQLite file, one row per key, committed in one transaction per Save.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The file runs in WAL mode with synchronous=FULL. A commit then appends the changed pages to the
// log and syncs that one file, where a rollback journal syncs the journal, then the database, then
// removes the journal; and a reader (the tool's `prefs dump`) never blocks a save. A process killed
// at any point leaves the last completed commit, never a mix: SQLite replays only complete,
// checksummed transactions from the log. The table is WITHOUT ROWID, so a changed key touches one
// B-tree rather than the table and its key index.
class SqlitePreferenceStore : public PreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;
        // Set when store is null: one line naming the path and the reason. It has been logged.
        std::string error;
    };

    // Creates the file when it is absent and its directory exists. Fails, without touching the file,
    // on a missing directory, an unreadable file, a file that is not SQLite, or a database that holds
    // other tables. busyTimeout bounds how long a save waits for another process holding the file.
    static OpenResult Open(const std::string& path,
                           std::chrono::milliseconds busyTimeout = std::chrono::seconds(2));

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::vector<PreferenceEntry> Entries() const override;

    const std::string& Path() const { return path; }
    // Writes and deletes not yet committed (a DeleteAll counts as one).
    std::size_t PendingChanges() const { return pending.size() + (clearAll ? 1 : 0); }

protected:
    std::string Name() const override { return "'" + path + "'"; }
    const PreferenceValue* Find(std::string_view key) const override;
    void Put(std::string_view key, PreferenceValue value) override;

private:
    struct Statements;

    explicit SqlitePreferenceStore(std::string path);
    bool Prepare();
    bool CheckLayout(std::string& error);
    bool LoadRows(std::string& error);
    bool WritePending(std::string& error);

    std::string path;
    sqlite3* db = nullptr;
    std::unique_ptr<Statements> statements;
    std::map<std::string, PreferenceValue, std::less<>> values;
    // Key to new value, or nullopt for a delete. A DeleteAll empties it and sets clearAll, so the
    // commit order is: delete every row, then these.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending;
    bool clearAll = false;
};

}  // namespace platform
