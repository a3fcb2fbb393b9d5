// Where the save service is, as config/service.json sets it at configure time.
#include "platform/http/ServiceConfig.h"

#include <regex>

namespace platform {

std::string ServiceConfig::DefaultUrl() {
    return HR_SERVICE_URL;
}

std::string ServiceConfig::GiftPath() {
    return HR_SERVICE_GIFT_PATH;
}

std::string ServiceConfig::GameId() {
    return HR_SERVICE_GAME_ID;
}

bool ServiceConfig::IsPlainTextRemote(const std::string& url) {
    static const std::regex loopback(R"(^http://(127\.[0-9.]+|localhost|\[::1\])(:[0-9]+)?(/.*)?$)",
                                     std::regex::icase);
    static const std::regex plain(R"(^http://.*)", std::regex::icase);
    return std::regex_match(url, plain) && !std::regex_match(url, loopback);
}

}  // namespace platform
