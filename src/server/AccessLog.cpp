// One JSON line per request: what was asked and how it ended, never a token, a code or a blob.
#include "server/AccessLog.h"

#include <nlohmann/json.hpp>

namespace server {

void AccessLog::Write(const AccessEntry& entry, std::int64_t unixSeconds) {
    nlohmann::json line = {
        {"time", unixSeconds},
        {"method", entry.method},
        {"path", entry.path},
        {"status", entry.status},
        {"request_bytes", entry.requestBytes},
        {"response_bytes", entry.responseBytes},
        {"ms", static_cast<double>(static_cast<std::int64_t>(entry.milliseconds * 100)) / 100.0},
        {"remote", entry.remote},
    };
    if (!entry.userId.empty()) {
        line["user_id"] = entry.userId;
    }
    // Replace, not throw, on a path that is not UTF-8: the log must never fail a request.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex);
    out << text << '\n';
    out.flush();
}

}  // namespace server
