// One HTTP request as the game's services send it, and what came back.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    // "GET" or "POST".
    std::string method = "POST";
    // scheme://host[:port]/path; https needs a certificate the system trusts.
    std::string url;
    HttpFields headers;
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    // For connecting, and again for each read and write.
    double timeoutSeconds = 5.0;
    // The longest answer body taken; a longer one is refused and the rest of it is never read. The
    // save service's answers (a blob of at most 64 KiB, escaped) fit the default.
    std::size_t maxBodyBytes = 256 * 1024;

    // A form POST with the fields url-encoded in order.
    static HttpRequest Form(std::string url, const HttpFields& fields, double timeoutSeconds = 5.0);
    static std::string FormEncode(const HttpFields& fields);
};

// transportOk is false when no answer came at all (refused, time-out, bad address); then status is
// 0 and error says why. An answer of any status is transportOk with its body.
struct HttpResult {
    bool transportOk = false;
    int status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return transportOk && status >= 200 && status < 300; }
};

}  // namespace platform
