// The save service's storage on PostgreSQL through libpq, for servers that share one database.
#include "server/PostgresStorage.h"

#include "server/Migrations.h"
#include "server/StorageError.h"

#include <libpq-fe.h>

#include <memory>

namespace server {
namespace {

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Parameters go separately from the statement text, so no value can change what a query does.
ResultPtr Run(PGconn* conn, const char* sql, std::initializer_list<std::string> params) {
    // These pointers borrow from params, which outlives the call.
    std::vector<const char*> values;
    for (const std::string& param : params) {
        values.push_back(param.c_str());
    }
    // With no parameter types given, the server infers them from the statement, so numbers can
    // travel as text. The final 0 asks for results as text too, which is what Int and Text read.
    ResultPtr result(
        PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
        &PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    // Statements that return rows, RETURNING included, end in TUPLES_OK and the others in
    // COMMAND_OK. A null result reads as a fatal error, so it throws here as well.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StorageError(std::string("postgresql: ") + PQresultErrorMessage(result.get()));
    }
    return result;
}

// The row must exist and the column must not be NULL: libpq gives an empty string for NULL, and
// stoll throws on that.
std::int64_t Int(const ResultPtr& result, int row, int column) {
    return std::stoll(PQgetvalue(result.get(), row, column));
}

std::string Text(const ResultPtr& result, int row, int column) {
    return std::string(PQgetvalue(result.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(result.get(), row, column)));
}

std::string Num(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

// A borrowed connection, handed back to the pool when the operation ends. A connection that broke
// is reset before it is lent again.
class PostgresStorage::Lease {
public:
    // Blocks until a connection is idle. An operation must therefore not take a second lease while
    // it holds one: with every connection lent out that way, none would ever come back.
    explicit Lease(PostgresStorage& pool) : pool(pool) {
        std::unique_lock lock(pool.mutex);
        pool.released.wait(lock, [&] { return !pool.idle.empty(); });
        conn = pool.idle.back();
        pool.idle.pop_back();
        // If the reset fails, the next statement throws, and the connection is tried again the
        // next time it is lent.
        if (PQstatus(conn) != CONNECTION_OK) {
            PQreset(conn);
        }
    }
    ~Lease() {
        // Reached with the flag set when an operation returns early or throws between Begin and
        // Commit. The rollback undoes its writes and frees its row locks, and it runs before the
        // pool mutex is taken so that other leases don't wait on the server.
        if (inTransaction) {
            PQclear(PQexec(conn, "ROLLBACK"));
        }
        std::lock_guard lock(pool.mutex);
        pool.idle.push_back(conn);
        pool.released.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    ResultPtr operator()(const char* sql, std::initializer_list<std::string> params = {}) {
        return Run(conn, sql, params);
    }
    void Begin() {
        Run(conn, "BEGIN", {});
        inTransaction = true;
    }
    void Commit() {
        Run(conn, "COMMIT", {});
        // Cleared only after COMMIT succeeds; if it throws, the destructor still sends a rollback.
        inTransaction = false;
    }
    PGconn* Raw() { return conn; }

private:
    // The pool must outlive the lease, which returns conn to it.
    PostgresStorage& pool;
    PGconn* conn = nullptr;
    bool inTransaction = false;
};

// Opens every connection up front, so a wrong address fails here and not at the first request.
PostgresStorage::PostgresStorage(const std::string& connectionUrl, int connections) {
    for (int i = 0; i < connections; ++i) {
        PGconn* conn = PQconnectdb(connectionUrl.c_str());
        if (PQstatus(conn) != CONNECTION_OK) {
            // The message names the server and the reason, never the password.
            const std::string reason = PQerrorMessage(conn);
            // libpq hands back an object even for a failed connection, and it must be freed; the
            // reason was copied first because its text belongs to that object. The earlier
            // connections are closed by hand because the destructor does not run when a
            // constructor throws.
            PQfinish(conn);
            for (PGconn* open : all) {
                PQfinish(open);
            }
            throw StorageError("cannot connect to postgresql: " + reason);
        }
        // CREATE TABLE IF NOT EXISTS raises a notice when the table exists, and libpq prints
        // notices to stderr by default.
        PQclear(PQexec(conn, "SET client_min_messages TO WARNING"));
        all.push_back(conn);
    }
    // Both lists hold the same pointers: all owns the connections, idle names those free to lend.
    idle = all;
}

// Closes through all, not idle, so no lease may still be alive.
PostgresStorage::~PostgresStorage() {
    for (PGconn* conn : all) {
        PQfinish(conn);
    }
}

// Creates the bookkeeping table first, so a fresh database answers 0 instead of failing. MAX over
// an empty table is NULL, which COALESCE turns into that 0.
int PostgresStorage::SchemaVersion() {
    Lease db(*this);
    db("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at BIGINT NOT "
       "NULL)");
    return static_cast<int>(Int(db("SELECT COALESCE(MAX(version), 0) FROM schema_migrations"), 0, 0));
}

// Creates nothing, so it throws on a database that was never migrated as well as on one that
// cannot be reached. The value read is not used.
void PostgresStorage::Check() {
    Lease db(*this);
    db("SELECT MAX(version) FROM schema_migrations");
}

// Runs the pending steps in one transaction and returns the version reached. If a step fails, the
// lease rolls back the steps this call had already applied too. The bookkeeping table is created
// before the transaction because the lock needs it to exist.
int PostgresStorage::Migrate() {
    Lease db(*this);
    db("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at BIGINT NOT "
       "NULL)");
    db.Begin();
    // Servers starting together on one database migrate one after the other.
    db("LOCK TABLE schema_migrations IN EXCLUSIVE MODE");
    // Read after the lock, so a server that waited sees the steps the other one committed and
    // skips them.
    int version = static_cast<int>(Int(db("SELECT COALESCE(MAX(version), 0) FROM schema_migrations"), 0, 0));
    for (const Migration& step : Migrations()) {
        // Steps must be listed in ascending order: one placed after a higher number would be
        // skipped.
        if (step.version <= version) {
            continue;
        }
        // Several statements in one text: the simple query protocol takes them, and no value is
        // spliced into them.
        ResultPtr result(PQexec(db.Raw(), step.postgresql), &PQclear);
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
            throw StorageError(std::string("postgresql migration ") + Num(step.version) + ": " +
                               PQresultErrorMessage(result.get()));
        }
        db("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, EXTRACT(EPOCH FROM "
           "now())::BIGINT)",
           {Num(step.version)});
        version = step.version;
    }
    db.Commit();
    return version;
}

// Stores the account and its first token together or not at all. A user id already taken gives
// false and leaves the existing account as it was.
bool PostgresStorage::CreateAccount(const std::string& userId, const std::string& tokenHash,
                                    std::int64_t now) {
    Lease db(*this);
    db.Begin();
    const ResultPtr inserted =
        db("INSERT INTO accounts (user_id, created_at) VALUES ($1, $2) ON CONFLICT (user_id) DO NOTHING "
           "RETURNING user_id",
           {userId, Num(now)});
    if (PQntuples(inserted.get()) == 0) {
        return false;
    }
    db("INSERT INTO tokens (token_hash, user_id, created_at) VALUES ($1, $2, $3)",
       {tokenHash, userId, Num(now)});
    db.Commit();
    return true;
}

std::optional<std::string> PostgresStorage::AccountOfToken(const std::string& tokenHash) {
    Lease db(*this);
    const ResultPtr result = db("SELECT user_id FROM tokens WHERE token_hash = $1", {tokenHash});
    if (PQntuples(result.get()) == 0) {
        return std::nullopt;
    }
    return Text(result, 0, 0);
}

// One statement commits by itself, so no Begin is needed. A code hash already stored violates the
// primary key and throws.
void PostgresStorage::PutTransferCode(const std::string& userId, const std::string& codeHash,
                                      std::int64_t expiresAt) {
    Lease db(*this);
    db("INSERT INTO transfer_codes (code_hash, user_id, expires_at) VALUES ($1, $2, $3)",
       {codeHash, userId, Num(expiresAt)});
}

// Unknown, spent and expired codes all give nullopt. The expiry second is already too late: a code
// with expires_at 1000 works at 999 and not at 1000. If storing the token fails, the rollback
// leaves the code unspent.
std::optional<std::string> PostgresStorage::SpendTransferCode(const std::string& codeHash,
                                                              const std::string& newTokenHash,
                                                              std::int64_t now) {
    Lease db(*this);
    db.Begin();
    // The update takes the row: of two concurrent spends of one code, only one finds it unspent.
    const ResultPtr spent =
        db("UPDATE transfer_codes SET spent_at = $2 WHERE code_hash = $1 AND spent_at IS NULL AND expires_at "
           "> $2 "
           "RETURNING user_id",
           {codeHash, Num(now)});
    if (PQntuples(spent.get()) == 0) {
        return std::nullopt;
    }
    const std::string userId = Text(spent, 0, 0);
    db("INSERT INTO tokens (token_hash, user_id, created_at) VALUES ($1, $2, $3)",
       {newTokenHash, userId, Num(now)});
    db.Commit();
    return userId;
}

SaveAttempt PostgresStorage::PutSave(const std::string& userId, std::int64_t baseVersion,
                                     const std::string& blob, std::int64_t now) {
    Lease db(*this);
    db.Begin();
    // Holds the account row until the transaction ends. A second save of the same player waits
    // here, then reads the version the first one wrote.
    const ResultPtr account = db("SELECT save_version FROM accounts WHERE user_id = $1 FOR UPDATE", {userId});
    if (PQntuples(account.get()) == 0) {
        throw StorageError("no account " + userId);
    }
    const std::int64_t current = Int(account, 0, 0);
    // A base below the stored version means another save came in between: base 6 against 7 stores
    // nothing and returns 7, while base 7 is stored as 8.
    if (baseVersion < current) {
        return {false, current};
    }
    const std::int64_t next = current + 1;
    db("INSERT INTO saves (user_id, version, blob, saved_at) VALUES ($1, $2, $3, $4)",
       {userId, Num(next), blob, Num(now)});
    // Keeps save_version equal to the newest row in saves; the next save is compared with it and
    // numbered from it.
    db("UPDATE accounts SET save_version = $2 WHERE user_id = $1", {userId, Num(next)});
    // Leaves the newest Kept_Save_Versions rows: were that 5, storing version 8 would delete up to
    // 3 and keep 4 to 8.
    db("DELETE FROM saves WHERE user_id = $1 AND version <= $2", {userId, Num(next - Kept_Save_Versions)});
    db.Commit();
    return {true, next};
}

std::optional<StoredSave> PostgresStorage::LatestSave(const std::string& userId) {
    Lease db(*this);
    const ResultPtr result =
        db("SELECT version, blob FROM saves WHERE user_id = $1 ORDER BY version DESC LIMIT 1", {userId});
    if (PQntuples(result.get()) == 0) {
        return std::nullopt;
    }
    return StoredSave{Int(result, 0, 0), Text(result, 0, 1)};
}

// Newest first; empty for a player with no saves.
std::vector<std::int64_t> PostgresStorage::SaveVersions(const std::string& userId) {
    Lease db(*this);
    const ResultPtr result =
        db("SELECT version FROM saves WHERE user_id = $1 ORDER BY version DESC", {userId});
    std::vector<std::int64_t> versions;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        versions.push_back(Int(result, row, 0));
    }
    return versions;
}

std::int64_t PostgresStorage::AddGift(const std::string& userId, std::int64_t gold, const std::string& note,
                                      std::int64_t now) {
    Lease db(*this);
    return Int(db("INSERT INTO gifts (user_id, gold, note, granted_at) VALUES ($1, $2, $3, $4) RETURNING id",
                  {userId, Num(gold), note, Num(now)}),
               0, 0);
}

// Claims gifts oldest first while their sum stays within cap, and returns the sum. The marks
// commit together, so a failure midway leaves every gift unclaimed.
std::int64_t PostgresStorage::ClaimGifts(const std::string& userId, std::int64_t cap, std::int64_t now) {
    Lease db(*this);
    db.Begin();
    // FOR UPDATE makes a concurrent claim wait, then find these gifts claimed.
    const ResultPtr gifts =
        db("SELECT id, gold FROM gifts WHERE user_id = $1 AND claimed_at IS NULL ORDER BY id FOR UPDATE",
           {userId});
    std::int64_t total = 0;
    for (int row = 0; row < PQntuples(gifts.get()); ++row) {
        const std::int64_t gold = Int(gifts, row, 1);
        // Stops at the first gift that does not fit, without trying later ones: with cap 100 and
        // gifts of 60, 50 and 10, it claims 60 and leaves both others for another claim.
        if (total + gold > cap) {
            break;
        }
        total += gold;
        db("UPDATE gifts SET claimed_at = $2 WHERE id = $1", {Text(gifts, row, 0), Num(now)});
    }
    db.Commit();
    return total;
}

// Keeps one row per player and board, the best score. An equal or lower score changes nothing, so
// reported_at stays the time the best was first reported.
void PostgresStorage::ReportScore(const std::string& board, const std::string& userId, std::int64_t score,
                                  std::int64_t now) {
    Lease db(*this);
    db("INSERT INTO scores (board, user_id, score, reported_at) VALUES ($1, $2, $3, $4) "
       "ON CONFLICT (board, user_id) DO UPDATE SET score = excluded.score, reported_at = "
       "excluded.reported_at "
       "WHERE excluded.score > scores.score",
       {board, userId, Num(score), Num(now)});
}

// Tied scores share a rank and the next rank skips: 90, 90, 80 rank 1, 1, 3. Within a tie the
// earlier report comes first, and user_id settles the rest so the order is stable.
std::vector<ScoreRow> PostgresStorage::TopScores(const std::string& board, int limit) {
    Lease db(*this);
    const ResultPtr result =
        db("SELECT user_id, score, RANK() OVER (ORDER BY score DESC) FROM scores WHERE board = $1 "
           "ORDER BY score DESC, reported_at, user_id LIMIT $2",
           {board, Num(limit)});
    std::vector<ScoreRow> rows;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        rows.push_back({Text(result, row, 0), Int(result, row, 1), Int(result, row, 2)});
    }
    return rows;
}

// Counts the strictly higher scores and adds one, which agrees with RANK in TopScores: 80 below
// two 90s is 3. A player with no score on the board gives nullopt.
std::optional<ScoreRow> PostgresStorage::RankOf(const std::string& board, const std::string& userId) {
    Lease db(*this);
    const ResultPtr result = db(
        "SELECT s.score, (SELECT COUNT(*) FROM scores o WHERE o.board = s.board AND o.score > s.score) + 1 "
        "FROM scores s WHERE s.board = $1 AND s.user_id = $2",
        {board, userId});
    if (PQntuples(result.get()) == 0) {
        return std::nullopt;
    }
    return ScoreRow{userId, Int(result, 0, 0), Int(result, 0, 1)};
}

}  // namespace server
