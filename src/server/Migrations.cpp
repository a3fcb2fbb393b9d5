// The schema of the save service, as numbered steps in the two SQL dialects.
#include "server/Migrations.h"

namespace server {
namespace {

// Times are Unix seconds. Tokens and transfer codes are kept as SHA-256 hashes only, so a copy of
// the database gives no way into an account. accounts.save_version is the newest stored version;
// the save path locks the account row on it, so two saves of one player never interleave.
constexpr Migration kMigrations[] = {
    {1,
     R"(CREATE TABLE accounts (user_id TEXT PRIMARY KEY, created_at INTEGER NOT NULL,
                               save_version INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE tokens (token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES accounts(user_id),
                             created_at INTEGER NOT NULL);
        CREATE TABLE transfer_codes (code_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES accounts(user_id),
                                     expires_at INTEGER NOT NULL, spent_at INTEGER);
        CREATE TABLE saves (user_id TEXT NOT NULL REFERENCES accounts(user_id), version INTEGER NOT NULL,
                            blob TEXT NOT NULL, saved_at INTEGER NOT NULL, PRIMARY KEY (user_id, version));
        CREATE TABLE gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, gold INTEGER NOT NULL,
                            note TEXT NOT NULL, granted_at INTEGER NOT NULL, claimed_at INTEGER);
        CREATE INDEX gifts_unclaimed ON gifts (user_id) WHERE claimed_at IS NULL;
        CREATE TABLE scores (board TEXT NOT NULL, user_id TEXT NOT NULL, score INTEGER NOT NULL,
                             reported_at INTEGER NOT NULL, PRIMARY KEY (board, user_id));
        CREATE INDEX scores_rank ON scores (board, score DESC, reported_at);)",
     R"(CREATE TABLE accounts (user_id TEXT PRIMARY KEY, created_at BIGINT NOT NULL,
                               save_version BIGINT NOT NULL DEFAULT 0);
        CREATE TABLE tokens (token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES accounts(user_id),
                             created_at BIGINT NOT NULL);
        CREATE TABLE transfer_codes (code_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES accounts(user_id),
                                     expires_at BIGINT NOT NULL, spent_at BIGINT);
        CREATE TABLE saves (user_id TEXT NOT NULL REFERENCES accounts(user_id), version BIGINT NOT NULL,
                            blob TEXT NOT NULL, saved_at BIGINT NOT NULL, PRIMARY KEY (user_id, version));
        CREATE TABLE gifts (id BIGSERIAL PRIMARY KEY, user_id TEXT NOT NULL, gold BIGINT NOT NULL,
                            note TEXT NOT NULL, granted_at BIGINT NOT NULL, claimed_at BIGINT);
        CREATE INDEX gifts_unclaimed ON gifts (user_id) WHERE claimed_at IS NULL;
        CREATE TABLE scores (board TEXT NOT NULL, user_id TEXT NOT NULL, score BIGINT NOT NULL,
                             reported_at BIGINT NOT NULL, PRIMARY KEY (board, user_id));
        CREATE INDEX scores_rank ON scores (board, score DESC, reported_at);)"},
};

}  // namespace

std::span<const Migration> Migrations() {
    return kMigrations;
}

}  // namespace server
