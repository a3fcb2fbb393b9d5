// The desktop preference store: one SQLite file, one row per key, committed in one transaction per Save.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

namespace platform {
namespace {

// Serves reads from an in-memory copy of the table and touches the file only to open it and to
// save. Open checks the file and its layout, prepares the statements and loads the rows into
// values. Put and DeleteKey change values and note the key's latest state in pending, where an
// empty optional means a delete; DeleteAll sets clearAll instead. Save replays clearAll and then
// pending inside one transaction and forgets them only once the commit has succeeded. Destruction
// does not save, it only warns about what is lost.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// Finalizes on destruction; every statement of the store is prepared once and reused.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Finalizing a null handle does nothing, so a statement that was never prepared is fine here.
    // Copying is deleted because two owners would finalize the same handle twice.
    ~Statement() { sqlite3_finalize(handle); }
};

// Runs a prepared statement to completion and leaves it ready for the next use. The message is read
// before the reset, which may replace it.
bool Run(sqlite3_stmt* statement, std::string* error = nullptr) {
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE && error) {
        *error = sqlite3_errmsg(sqlite3_db_handle(statement));
    }
    // Done after a failure too, since a statement must be reset before it can be bound again.
    // Clearing the bindings drops the pointers to key and value text that WritePending binds
    // without a copy.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

std::string OpenError(const std::string& path, const std::string& reason) {
    return "Cannot open preference store '" + path + "': " + reason;
}

// Checks, before SQLite sees the file, what SQLite reports less clearly or only on first use.
std::optional<std::string> CheckFile(const std::string& path) {
    namespace fs = std::filesystem;
    // The overloads taking an error code report trouble through their result instead of throwing,
    // so a failed query ends in one of the returns below.
    std::error_code ec;
    fs::path file(path);
    // A bare file name such as prefs.db has an empty parent path, which stands for the current
    // directory.
    fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(dir, ec)) {
        return "directory '" + dir.string() + "' does not exist";
    }
    // A missing file is no problem, because Open lets SQLite create it.
    if (!fs::exists(file, ec)) {
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, ec)) {
        return std::string("not a regular file");
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::string("cannot read the file: ") + std::strerror(errno);
    }
    std::array<char, 16> header{};
    ssize_t got = ::read(fd, header.data(), header.size());
    // Saved before the close, which may overwrite errno.
    int readErrno = errno;
    ::close(fd);
    if (got < 0) {
        return std::string("cannot read the file: ") + std::strerror(readErrno);
    }
    // An empty file is a database with nothing in it yet; anything else must carry SQLite's header.
    static constexpr char kMagic[16] = "SQLite format 3";
    // The comparison covers 15 characters and the terminating zero byte, 16 in all. A file of 1 to
    // 15 bytes is refused without comparing, and a read of 0 bytes passes as the empty file.
    if (got > 0 && (got < 16 || std::memcmp(header.data(), kMagic, 16) != 0)) {
        return std::string("not a SQLite database");
    }
    return std::nullopt;
}

}  // namespace

struct SqlitePreferenceStore::Statements {
    Statement begin, commit, rollback, upsert, remove, removeAll;
};

SqlitePreferenceStore::SqlitePreferenceStore(std::string path)
    : path(std::move(path)), statements(std::make_unique<Statements>()) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (PendingChanges() > 0) {
        engine::Log::Warning("Preference store '" + path + "': closed with " +
                             std::to_string(PendingChanges()) + " unsaved changes");
    }
    // The statements go before the connection: sqlite3_close_v2 keeps a connection alive until its
    // last statement is finalized.
    statements.reset();
    sqlite3_close_v2(db);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& path,
                                                              std::chrono::milliseconds busyTimeout) {
    // Copies the reason into the result, so a message owned by the connection may be passed in
    // although the store is destroyed on return.
    auto fail = [&path](const std::string& reason) {
        OpenResult result{nullptr, OpenError(path, reason)};
        engine::Log::Error(result.error);
        return result;
    };
    if (path.empty()) {
        return fail("empty path");
    }
    if (auto problem = CheckFile(path)) {
        return fail(*problem);
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path));
    int rc = sqlite3_open_v2(path.c_str(), &store->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails. The handle carries the detailed
    // message, and the store's destructor closes it; without one, only the result code can be
    // turned into text.
    if (rc != SQLITE_OK) {
        return fail(store->db ? sqlite3_errmsg(store->db) : sqlite3_errstr(rc));
    }
    sqlite3_extended_result_codes(store->db, 1);
    // Set before the first query, so that the layout check already waits for another process's
    // lock instead of failing at once.
    sqlite3_busy_timeout(store->db, static_cast<int>(busyTimeout.count()));

    std::string error;
    if (!store->CheckLayout(error)) {
        return fail(error);
    }
    char* message = nullptr;
    // With WAL, FULL syncs the log at each commit, so a save that returned true is meant to
    // survive a power cut.
    if (sqlite3_exec(store->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                     &message) != SQLITE_OK) {
        error = message ? message : "cannot set the journal mode";
        sqlite3_free(message);
        return fail(error);
    }
    if (!store->Prepare()) {
        return fail(sqlite3_errmsg(store->db));
    }
    if (!store->LoadRows(error)) {
        return fail(error);
    }
    // SQLite falls back to read-only access when a file is write-protected, so opening can succeed
    // and the loaded values stay readable.
    if (sqlite3_db_readonly(store->db, "main") == 1) {
        engine::Log::Warning("Preference store '" + path + "' is read-only: saves will fail");
    }
    return {std::move(store), {}};
}

// An empty database gets our table; a database with our table must have its three columns; any
// other database is someone else's file and is left alone.
bool SqlitePreferenceStore::CheckLayout(std::string& error) {
    Statement objects;
    // The escape makes the underscore literal, where LIKE would otherwise match any character:
    // SQLite's own sqlite_stat1 is ignored, but a table named sqlitedata counts as foreign
    // content.
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                           -1, &objects.handle, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    std::set<std::string> names;
    int rc;
    while ((rc = sqlite3_step(objects.handle)) == SQLITE_ROW) {
        names.insert(reinterpret_cast<const char*>(sqlite3_column_text(objects.handle, 0)));
    }
    // A loop ended by an error could leave names empty, which would be mistaken for a new database
    // and get a table created.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    if (names.empty()) {
        if (sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
        return true;
    }
    // Other tables beside ours are tolerated; only the absence of preferences is refused.
    if (!names.count("preferences")) {
        error = "a database of another layout (no preferences table)";
        return false;
    }
    Statement columns;
    if (sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('preferences')", -1, &columns.handle,
                           nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    std::set<std::string> columnNames;
    bool keyIsPrimary = false;
    while (sqlite3_step(columns.handle) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(columns.handle, 0));
        // The pk column is 0 outside the primary key and otherwise the column's position in it,
        // counted from 1.
        keyIsPrimary = keyIsPrimary || (name == "key" && sqlite3_column_int(columns.handle, 1) == 1);
        columnNames.insert(std::move(name));
    }
    // Comparing sets ignores the column order. Declared types are not compared; LoadRows checks
    // each row's actual types instead.
    if (columnNames != std::set<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
        error = "a database of another layout (preferences table has other columns)";
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::Prepare() {
    auto prepare = [this](const char* sql, Statement& statement) {
        // The persistent flag tells SQLite that the statement will be kept for long. The chain
        // below stops at the first failure, so the message Open then reads belongs to that
        // statement.
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.handle, nullptr) ==
               SQLITE_OK;
    };
    // IMMEDIATE takes the write lock at the start, so a busy file fails the save before any work.
    return prepare("BEGIN IMMEDIATE", statements->begin) && prepare("COMMIT", statements->commit) &&
           prepare("ROLLBACK", statements->rollback) &&
           prepare("INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)",
                   statements->upsert) &&
           prepare("DELETE FROM preferences WHERE key = ?1", statements->remove) &&
           prepare("DELETE FROM preferences", statements->removeAll);
}

// Rows whose value does not fit their kind (edited by hand, or written by something else) are
// skipped with a warning rather than failing the whole store; the row stays in the file until the
// game writes that key again.
bool SqlitePreferenceStore::LoadRows(std::string& error) {
    Statement rows;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM preferences", -1, &rows.handle, nullptr) !=
        SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    sqlite3_stmt* s = rows.handle;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            engine::Log::Warning("Preference store '" + path + "': skipped a row whose key is not text");
            continue;
        }
        // Taking the length from SQLite rather than from a terminator keeps zero bytes inside the
        // key.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        // Read before the value is fetched, because a fetch that converts it leaves the reported
        // type undefined.
        const int valueType = sqlite3_column_type(s, 2);
        const sqlite3_int64 kind = sqlite3_column_int64(s, 1);
        std::optional<PreferenceValue> value;
        if (kind == static_cast<int>(PreferenceKind::Int) && valueType == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(s, 2);
            // SQLite integers have 64 bits: 2147483648 fails this test, leaves value empty and is
            // skipped below instead of wrapping to a negative number.
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max()) {
                value = static_cast<std::int32_t>(number);
            }
        } else if (kind == static_cast<int>(PreferenceKind::Float) &&
                   (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) &&
                   std::isfinite(static_cast<float>(sqlite3_column_double(s, 2)))) {
            // An integer is accepted, so a 1 typed in by hand loads as 1.0. The finiteness test
            // follows the narrowing: 1e39 is a finite double but too large for a float, so that
            // row is skipped.
            value = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (kind == static_cast<int>(PreferenceKind::String) && valueType == SQLITE_TEXT) {
            value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                                static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
        }
        if (!value) {
            engine::Log::Warning("Preference store '" + path + "': skipped key '" + key +
                                 "': its value does not match its kind or is not a finite number");
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    // An absent key leaves no mark in pending, so deleting it gives Save nothing to do.
    if (it == values.end()) {
        return;
    }
    values.erase(it);
    // Replaces an earlier pending write of the same key: a Put followed by a delete is saved as
    // one DELETE.
    pending.insert_or_assign(std::string(key), std::nullopt);
}

void SqlitePreferenceStore::DeleteAll() {
    values.clear();
    // Earlier changes are overtaken by the clear. Writes made after it collect in pending again
    // and are replayed on top of it.
    pending.clear();
    clearAll = true;
}

const PreferenceValue* SqlitePreferenceStore::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void SqlitePreferenceStore::Put(std::string_view key, PreferenceValue value) {
    // Copies here and moves on the next line; the other order would store a moved-from value.
    values.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), std::move(value));
}

std::vector<PreferenceEntry> SqlitePreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values) {
        entries.push_back({key, value});
    }
    return entries;
}

bool SqlitePreferenceStore::WritePending(std::string& error) {
    // Must run before the loop, or it would wipe the rows just written. A false return leaves the
    // transaction open for Save to roll back.
    if (clearAll && !Run(statements->removeAll.handle, &error)) {
        return false;
    }
    for (const auto& [key, value] : pending) {
        const int keyBytes = static_cast<int>(key.size());
        sqlite3_stmt* s;
        if (!value) {
            s = statements->remove.handle;
            // SQLITE_STATIC makes SQLite use the bytes in place. They belong to pending, which
            // does not change during the loop, and Run clears the binding before returning.
            sqlite3_bind_text(s, 1, key.data(), keyBytes, SQLITE_STATIC);
        } else {
            s = statements->upsert.handle;
            sqlite3_bind_text(s, 1, key.data(), keyBytes, SQLITE_STATIC);
            sqlite3_bind_int(s, 2, static_cast<int>(PreferenceEntry::KindOf(*value)));
            if (const auto* number = std::get_if<std::int32_t>(&*value)) {
                sqlite3_bind_int(s, 3, *number);
            } else if (const auto* real = std::get_if<float>(&*value)) {
                // Every float is exact as a double, so the file holds the very value written.
                sqlite3_bind_double(s, 3, static_cast<double>(*real));
            } else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        if (!Run(s, &error)) {
            return false;
        }
    }
    return true;
}

bool SqlitePreferenceStore::Save() {
    if (PendingChanges() == 0) {
        return true;
    }
    std::string error;
    // Each step runs only if the one before succeeded, so error describes the first failure.
    const bool ok = Run(statements->begin.handle, &error) && WritePending(error) &&
                    Run(statements->commit.handle, &error);
    if (!ok) {
        // Autocommit is off only while a transaction is open. If BEGIN failed, or SQLite already
        // rolled back by itself, there is nothing to undo and a ROLLBACK would be an error.
        if (!sqlite3_get_autocommit(db)) {
            Run(statements->rollback.handle);
        }
        engine::Log::Error("Preference store '" + path + "': save failed (" + error + "); " +
                           std::to_string(PendingChanges()) + " changes kept for the next save");
        return false;
    }
    // Reached only after the commit; clearing earlier would lose the changes that a failed save
    // must keep for a retry.
    pending.clear();
    clearAll = false;
    return true;
}

}  // namespace platform
