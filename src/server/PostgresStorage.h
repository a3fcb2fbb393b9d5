// The save service's storage on PostgreSQL through libpq, for servers that share one database.
#pragma once

#include "server/Storage.h"

#include <condition_variable>
#include <mutex>
#include <vector>

struct pg_conn;

namespace server {

// A small pool of connections; each operation borrows one for its transaction. Saves and claims
// lock the rows they change (the account row, the unclaimed gifts), so concurrent servers on one
// database serialise on the player, not on the whole table.
class PostgresStorage : public Storage {
public:
    PostgresStorage(const std::string& connectionUrl, int connections);
    ~PostgresStorage() override;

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
    class Connection;
    class Lease;

    std::mutex mutex;
    std::condition_variable released;
    std::vector<pg_conn*> idle;
    std::vector<pg_conn*> all;
};

}  // namespace server
