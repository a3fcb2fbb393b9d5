// The save service's storage in one SQLite file, the embedded default.
#pragma once

#include "server/Storage.h"

#include <mutex>

struct sqlite3;

namespace server {

// One connection behind a mutex: SQLite writes one transaction at a time anyway, and a single
// connection keeps every transaction serialisable without busy retries. WAL with full sync, so an
// acknowledged save survives a killed process or a power cut.
class SqliteStorage : public Storage {
public:
    explicit SqliteStorage(const std::string& path);
    ~SqliteStorage() override;

    int Migrate() override;
    int SchemaVersion() override;
    void Check() override;
    bool CreateAccount(const std::string& userId, const std::string& tokenHash, std::int64_t now) override;
    std::optional<std::string> AccountOfToken(const std::string& tokenHash) override;
    void PutTransferCode(const std::string& userId, const std::string& codeHash,
                         std::int64_t expiresAt) override;
    std::optional<std::string> SpendTransferCode(const std::string& codeHash, const std::string& newTokenHash,
                                                 std::int64_t now) override;
    SaveAttempt PutSave(const std::string& userId, std::int64_t baseVersion, const std::string& blob,
                        std::int64_t now) override;
    std::optional<StoredSave> LatestSave(const std::string& userId) override;
    std::vector<std::int64_t> SaveVersions(const std::string& userId) override;
    std::int64_t AddGift(const std::string& userId, std::int64_t gold, const std::string& note,
                         std::int64_t now) override;
    std::int64_t ClaimGifts(const std::string& userId, std::int64_t cap, std::int64_t now) override;
    void ReportScore(const std::string& board, const std::string& userId, std::int64_t score,
                     std::int64_t now) override;
    std::vector<ScoreRow> TopScores(const std::string& board, int limit) override;
    std::optional<ScoreRow> RankOf(const std::string& board, const std::string& userId) override;

private:
    class Statement;
    class Transaction;
    void Exec(const char* sql);
    int SchemaVersionLocked();

    std::mutex mutex;
    sqlite3* db = nullptr;
};

}  // namespace server
