// Everything the save service keeps, behind one interface with an SQLite and a PostgreSQL backend.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct StoredSave {
    std::int64_t version = 0;
    std::string blob;
};

struct SaveAttempt {
    // False: the save was based on an older version than the one stored, and nothing changed.
    bool stored = false;
    // The version now stored (the new one, or the newer one that refused the save).
    std::int64_t version = 0;
};

struct ScoreRow {
    std::string userId;
    std::int64_t score = 0;
    std::int64_t rank = 0;
};

// Every operation is one transaction and safe to call from many threads at once; servers keep no
// state of their own, so several may share one database. Secrets arrive here already hashed.
// Failures of the database itself throw StorageError.
class Storage {
public:
    // How many versions of a player's save are kept.
    static constexpr int Kept_Save_Versions = 5;

    virtual ~Storage() = default;

    // Applies the migrations the database has not had yet; gives the schema version reached.
    virtual int Migrate() = 0;
    virtual int SchemaVersion() = 0;
    // A cheap read of the service's own tables, for the health endpoint; throws StorageError when
    // the database cannot answer it.
    virtual void Check() = 0;

    // False when the user id has an account already.
    virtual bool CreateAccount(const std::string& userId, const std::string& tokenHash, std::int64_t now) = 0;
    // The account a token belongs to.
    virtual std::optional<std::string> AccountOfToken(const std::string& tokenHash) = 0;
    virtual void PutTransferCode(const std::string& userId, const std::string& codeHash,
                                 std::int64_t expiresAt) = 0;
    // Spends an unspent code that has not expired and gives its account a new token; the account,
    // or nothing (and no change) for a code that is unknown, spent or expired.
    virtual std::optional<std::string> SpendTransferCode(const std::string& codeHash,
                                                         const std::string& newTokenHash,
                                                         std::int64_t now) = 0;

    // Stores the blob as the next version when baseVersion is at least the stored version, keeping
    // the newest Kept_Save_Versions.
    virtual SaveAttempt PutSave(const std::string& userId, std::int64_t baseVersion, const std::string& blob,
                                std::int64_t now) = 0;
    virtual std::optional<StoredSave> LatestSave(const std::string& userId) = 0;
    // Newest first.
    virtual std::vector<std::int64_t> SaveVersions(const std::string& userId) = 0;

    // The gift's id.
    virtual std::int64_t AddGift(const std::string& userId, std::int64_t gold, const std::string& note,
                                 std::int64_t now) = 0;
    // Marks the player's unclaimed gifts claimed, oldest first, as long as their total stays within
    // cap, and gives that total; gifts past the cap wait for the next claim.
    virtual std::int64_t ClaimGifts(const std::string& userId, std::int64_t cap, std::int64_t now) = 0;

    // Keeps the player's best score on the board.
    virtual void ReportScore(const std::string& board, const std::string& userId, std::int64_t score,
                             std::int64_t now) = 0;
    // Best first; equal scores rank equal, the earlier report listed first.
    virtual std::vector<ScoreRow> TopScores(const std::string& board, int limit) = 0;
    virtual std::optional<ScoreRow> RankOf(const std::string& board, const std::string& userId) = 0;
};

// "sqlite:PATH" or "postgresql://…" (also "postgres://…"); throws StorageError for another form or
// a database that cannot be opened. Does not migrate.
std::unique_ptr<Storage> OpenStorage(const std::string& url);

}  // namespace server
