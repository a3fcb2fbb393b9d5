// Picks the storage backend from the --db address.
#include "server/PostgresStorage.h"
#include "server/SqliteStorage.h"
#include "server/StorageError.h"

namespace server {
namespace {

// Enough for the HTTP workers of one server; more only queue on the database.
constexpr int kPostgresConnections = 16;

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::unique_ptr<Storage> OpenStorage(const std::string& url) {
    if (StartsWith(url, "sqlite:")) {
        const std::string path = url.substr(7);
        if (path.empty()) {
            throw StorageError("sqlite: needs a file, as in sqlite:saves.sqlite3");
        }
        return std::make_unique<SqliteStorage>(path);
    }
    if (StartsWith(url, "postgresql://") || StartsWith(url, "postgres://")) {
        return std::make_unique<PostgresStorage>(url, kPostgresConnections);
    }
    // The address may hold a password, so it is not repeated back.
    throw StorageError("--db takes sqlite:PATH or postgresql://...");
}

}  // namespace server
