// One HTTP request as the game's services send it, and what came back.
#include "platform/http/HttpRequest.h"

namespace platform {
namespace {

// Turns name and value pairs into a form body and wraps it in a request whose method and content
// type keep the struct's defaults. Encoding works byte by byte, so a space becomes %20 rather than
// a plus sign, and a two-byte UTF-8 character becomes two escapes.
void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

}  // namespace

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields, double timeoutSeconds) {
    HttpRequest request;
    request.url = std::move(url);
    request.body = FormEncode(fields);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

std::string HttpRequest::FormEncode(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // An encoded field holds at least its equals sign, so out is empty only before the first
        // one.
        if (!out.empty()) {
            out += '&';
        }
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

}  // namespace platform
