// One JSON line per request: what was asked and how it ended, never a token, a code or a blob.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>

namespace server {

struct AccessEntry {
    std::string method;
    // The path alone: queries and bodies may carry secrets, so they are never written.
    std::string path;
    int status = 0;
    std::int64_t requestBytes = 0;
    std::int64_t responseBytes = 0;
    double milliseconds = 0;
    std::string remote;
    // The account the request was made for, when it carried a valid token.
    std::string userId;
};

class AccessLog {
public:
    explicit AccessLog(std::ostream& out) : out(out) {}
    void Write(const AccessEntry& entry, std::int64_t unixSeconds);

private:
    std::mutex mutex;
    std::ostream& out;
};

}  // namespace server
