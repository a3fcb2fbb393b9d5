// The save service's storage in one SQLite file, the embedded default.
#include "server/SqliteStorage.h"

#include "server/Migrations.h"
#include "server/StorageError.h"

#include <sqlite3.h>

#include <variant>

namespace server {

// A prepared statement with positional parameters; text and integers only.
class SqliteStorage::Statement {
public:
    using Value = std::variant<std::int64_t, std::string>;

    // Prepares the statement and binds the parameters in the order given; SQLite numbers them from
    // 1. If preparing fails, stmt is null and the destructor won't run, so nothing is left to
    // free.
    Statement(sqlite3* db, const char* sql, std::initializer_list<Value> params) : db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            throw StorageError(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
        }
        int index = 1;
        for (const Value& param : params) {
            if (const auto* number = std::get_if<std::int64_t>(&param)) {
                sqlite3_bind_int64(stmt, index, *number);
            } else {
                const std::string& text = std::get<std::string>(param);
                // SQLITE_TRANSIENT makes SQLite copy the text. The parameter list is gone once the
                // constructor returns, while the statement is stepped later.
                sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
            ++index;
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while there is a row to read.
    bool Step() {
        const int code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            return true;
        }
        // Anything but a row or the end is an error, such as a broken constraint or a lock that
        // was not released in time.
        if (code != SQLITE_DONE) {
            throw StorageError(std::string("sqlite step: ") + sqlite3_errmsg(db));
        }
        return false;
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt, column); }
    // A NULL column reads as an empty string. The length comes from SQLite rather than from a
    // terminator, so text with embedded zero bytes keeps its full length.
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                    : std::string();
    }

private:
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

// BEGIN IMMEDIATE takes the write lock at once, so what a transaction read cannot change under it.
// Rolled back unless committed.
class SqliteStorage::Transaction {
public:
    // If BEGIN fails, the constructor throws and the destructor doesn't run, so there is no
    // ROLLBACK without a transaction.
    explicit Transaction(SqliteStorage& owner) : owner(owner) { owner.Exec("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!done) {
            // Calls SQLite directly because Exec throws on failure, which a destructor must not
            // do.
            sqlite3_exec(owner.db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    void Commit() {
        owner.Exec("COMMIT");
        // Set only after COMMIT has succeeded; when it throws, the destructor still rolls back.
        done = true;
    }

private:
    SqliteStorage& owner;
    bool done = false;
};

SqliteStorage::SqliteStorage(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the handle is closed, and closing is up to this code
        // because the destructor of a half-built object doesn't run.
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw StorageError("cannot open " + path + ": " + reason);
    }
    // Waits up to five seconds for a lock held by another connection before reporting the database
    // as busy.
    sqlite3_busy_timeout(db, 5000);
    Exec("PRAGMA journal_mode=WAL");
    // In WAL mode, FULL syncs the log at each commit, so a committed save survives a power loss.
    Exec("PRAGMA synchronous=FULL");
    // SQLite sets this per connection, so it has to be repeated each time the file is opened.
    Exec("PRAGMA foreign_keys=ON");
}

SqliteStorage::~SqliteStorage() {
    sqlite3_close(db);
}

// For SQL without parameters or results; the text may hold several statements, as a migration step
// can. SQLite allocates the message, so it is copied and freed before the throw.
void SqliteStorage::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw StorageError("sqlite: " + reason);
    }
}

// The caller must hold the mutex. Creates the table first, so a new file reports version 0 instead
// of failing.
int SqliteStorage::SchemaVersionLocked() {
    Exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at INTEGER NOT "
        "NULL)");
    Statement query(db, "SELECT COALESCE(MAX(version), 0) FROM schema_migrations", {});
    // An aggregate without GROUP BY gives exactly one row even from an empty table, so the result
    // of Step needs no check.
    query.Step();
    return static_cast<int>(query.Int(0));
}

int SqliteStorage::SchemaVersion() {
    std::lock_guard lock(mutex);
    return SchemaVersionLocked();
}

// Unlike SchemaVersion, this doesn't create the table: a database that was never migrated makes it
// throw, and so counts as unhealthy.
void SqliteStorage::Check() {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT MAX(version) FROM schema_migrations", {});
    query.Step();
}

// Runs the steps newer than the recorded version, each in its own transaction together with its
// record. From version 2 with steps 1 to 4, only 3 and 4 run; if 4 fails, 3 stays and the next
// call resumes at 4. The steps must be listed in ascending order, because one listed after a
// higher version would be skipped.
int SqliteStorage::Migrate() {
    std::lock_guard lock(mutex);
    int version = SchemaVersionLocked();
    for (const Migration& step : Migrations()) {
        if (step.version <= version) {
            continue;
        }
        Transaction transaction(*this);
        Exec(step.sqlite);
        Statement record(
            db, "INSERT INTO schema_migrations (version, applied_at) VALUES (?, strftime('%s','now'))",
            {std::int64_t{step.version}});
        record.Step();
        transaction.Commit();
        version = step.version;
    }
    return version;
}

// Account and first token are committed together, so no account is left without a token. An
// existing id returns false, and the transaction rolls back with nothing changed.
bool SqliteStorage::CreateAccount(const std::string& userId, const std::string& tokenHash, std::int64_t now) {
    std::lock_guard lock(mutex);
    Transaction transaction(*this);
    {
        Statement existing(db, "SELECT 1 FROM accounts WHERE user_id = ?", {userId});
        if (existing.Step()) {
            return false;
        }
    }
    Statement(db, "INSERT INTO accounts (user_id, created_at) VALUES (?, ?)", {userId, now}).Step();
    Statement(db, "INSERT INTO tokens (token_hash, user_id, created_at) VALUES (?, ?, ?)",
              {tokenHash, userId, now})
        .Step();
    transaction.Commit();
    return true;
}

std::optional<std::string> SqliteStorage::AccountOfToken(const std::string& tokenHash) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT user_id FROM tokens WHERE token_hash = ?", {tokenHash});
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.Text(0);
}

// Only adds a row: codes issued earlier for the same account stay usable until they are spent or
// expire.
void SqliteStorage::PutTransferCode(const std::string& userId, const std::string& codeHash,
                                    std::int64_t expiresAt) {
    std::lock_guard lock(mutex);
    Statement(db, "INSERT INTO transfer_codes (code_hash, user_id, expires_at) VALUES (?, ?, ?)",
              {codeHash, userId, expiresAt})
        .Step();
}

// The write lock is held from the lookup to the commit, so of two requests with the same code only
// one finds it unspent. Tokens the account already has are kept.
std::optional<std::string> SqliteStorage::SpendTransferCode(const std::string& codeHash,
                                                            const std::string& newTokenHash,
                                                            std::int64_t now) {
    std::lock_guard lock(mutex);
    Transaction transaction(*this);
    std::string userId;
    {
        Statement code(
            db,
            "SELECT user_id FROM transfer_codes WHERE code_hash = ? AND spent_at IS NULL AND expires_at > ?",
            {codeHash, now});
        if (!code.Step()) {
            return std::nullopt;
        }
        userId = code.Text(0);
    }
    Statement(db, "UPDATE transfer_codes SET spent_at = ? WHERE code_hash = ?", {now, codeHash}).Step();
    Statement(db, "INSERT INTO tokens (token_hash, user_id, created_at) VALUES (?, ?, ?)",
              {newTokenHash, userId, now})
        .Step();
    transaction.Commit();
    return userId;
}

SaveAttempt SqliteStorage::PutSave(const std::string& userId, std::int64_t baseVersion,
                                   const std::string& blob, std::int64_t now) {
    std::lock_guard lock(mutex);
    Transaction transaction(*this);
    std::int64_t current = 0;
    {
        Statement account(db, "SELECT save_version FROM accounts WHERE user_id = ?", {userId});
        if (!account.Step()) {
            // A missing account is an error here, not a stale save: callers are expected to have
            // established that it exists.
            throw StorageError("no account " + userId);
        }
        current = account.Int(0);
    }
    // Only an older base is stale. With version 5 stored, base 4 is refused and reports 5, while
    // base 5 is stored as version 6. The new number is always counted from the stored version, not
    // from the one the client sent.
    if (baseVersion < current) {
        return {false, current};
    }
    const std::int64_t next = current + 1;
    Statement(db, "INSERT INTO saves (user_id, version, blob, saved_at) VALUES (?, ?, ?, ?)",
              {userId, next, blob, now})
        .Step();
    Statement(db, "UPDATE accounts SET save_version = ? WHERE user_id = ?", {next, userId}).Step();
    // Drops what falls out of the kept range. If Kept_Save_Versions were 5, storing version 12
    // would delete 7 and below and keep 8 to 12.
    Statement(db, "DELETE FROM saves WHERE user_id = ? AND version <= ?",
              {userId, next - std::int64_t{Kept_Save_Versions}})
        .Step();
    transaction.Commit();
    return {true, next};
}

std::optional<StoredSave> SqliteStorage::LatestSave(const std::string& userId) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT version, blob FROM saves WHERE user_id = ? ORDER BY version DESC LIMIT 1",
                    {userId});
    if (!query.Step()) {
        return std::nullopt;
    }
    return StoredSave{query.Int(0), query.Text(1)};
}

std::vector<std::int64_t> SqliteStorage::SaveVersions(const std::string& userId) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT version FROM saves WHERE user_id = ? ORDER BY version DESC", {userId});
    std::vector<std::int64_t> versions;
    while (query.Step()) {
        versions.push_back(query.Int(0));
    }
    return versions;
}

std::int64_t SqliteStorage::AddGift(const std::string& userId, std::int64_t gold, const std::string& note,
                                    std::int64_t now) {
    std::lock_guard lock(mutex);
    Statement(db, "INSERT INTO gifts (user_id, gold, note, granted_at) VALUES (?, ?, ?, ?)",
              {userId, gold, note, now})
        .Step();
    // Read under the same lock as the insert, so another thread's insert on this connection can't
    // change the id in between.
    return sqlite3_last_insert_rowid(db);
}

// Pays the unclaimed gifts, oldest id first, as far as the cap allows, and marks exactly those as
// claimed in the same transaction. Without open gifts it returns 0.
std::int64_t SqliteStorage::ClaimGifts(const std::string& userId, std::int64_t cap, std::int64_t now) {
    std::lock_guard lock(mutex);
    Transaction transaction(*this);
    std::vector<std::int64_t> claimed;
    std::int64_t total = 0;
    {
        Statement gifts(db, "SELECT id, gold FROM gifts WHERE user_id = ? AND claimed_at IS NULL ORDER BY id",
                        {userId});
        while (gifts.Step()) {
            // Stops at the first gift that doesn't fit instead of looking for smaller ones behind
            // it. With a cap of 2000 and gifts of 1500, 800 and 100, this claim pays 1500 and the
            // next one 900.
            if (total + gifts.Int(1) > cap) {
                break;
            }
            total += gifts.Int(1);
            claimed.push_back(gifts.Int(0));
        }
    }
    // The updates wait until the SELECT is finalized, so the rows are not changed while they are
    // being read.
    for (std::int64_t id : claimed) {
        Statement(db, "UPDATE gifts SET claimed_at = ? WHERE id = ?", {now, id}).Step();
    }
    transaction.Commit();
    return total;
}

// Keeps one row per player and board and replaces it only with a higher score. After 500, a report
// of 300 or another 500 changes nothing, so reported_at stays the time the best score was first
// reached.
void SqliteStorage::ReportScore(const std::string& board, const std::string& userId, std::int64_t score,
                                std::int64_t now) {
    std::lock_guard lock(mutex);
    Statement(db,
              "INSERT INTO scores (board, user_id, score, reported_at) VALUES (?, ?, ?, ?) "
              "ON CONFLICT (board, user_id) DO UPDATE SET score = excluded.score, reported_at = "
              "excluded.reported_at "
              "WHERE excluded.score > scores.score",
              {board, userId, score, now})
        .Step();
}

// Equal scores share a rank and the following ranks are skipped: 900, 700, 700, 500 get 1, 2, 2,
// 4. Within a tie, the earlier report is listed first, then the lower user id, which keeps the
// order stable between calls.
std::vector<ScoreRow> SqliteStorage::TopScores(const std::string& board, int limit) {
    std::lock_guard lock(mutex);
    Statement query(db,
                    "SELECT user_id, score, RANK() OVER (ORDER BY score DESC) FROM scores WHERE board = ? "
                    "ORDER BY score DESC, reported_at, user_id LIMIT ?",
                    {board, std::int64_t{limit}});
    std::vector<ScoreRow> rows;
    while (query.Step()) {
        rows.push_back({query.Text(0), query.Int(1), query.Int(2)});
    }
    return rows;
}

// One plus the number of strictly higher scores, which agrees with RANK() in TopScores: either 700
// above has one score over it and gets 2. Change both together, or a player's own rank will differ
// from the list.
std::optional<ScoreRow> SqliteStorage::RankOf(const std::string& board, const std::string& userId) {
    std::lock_guard lock(mutex);
    Statement query(
        db,
        "SELECT s.score, (SELECT COUNT(*) FROM scores o WHERE o.board = s.board AND o.score > s.score) + 1 "
        "FROM scores s WHERE s.board = ? AND s.user_id = ?",
        {board, userId});
    if (!query.Step()) {
        return std::nullopt;
    }
    return ScoreRow{userId, query.Int(0), query.Int(1)};
}

}  // namespace server
