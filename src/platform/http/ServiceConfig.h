// Where the save service is, as config/service.json sets it at configure time.
#pragma once

#include <string>

namespace platform {

struct ServiceConfig {
    // scheme://host:port of the service, without a trailing slash.
    static std::string DefaultUrl();
    // The gift endpoint's path on the service, and the game's id in the gift service.
    static std::string GiftPath();
    static std::string GameId();

    // True for http on a host other than the loopback, which must not carry tokens in the clear.
    static bool IsPlainTextRemote(const std::string& url);
};

}  // namespace platform
