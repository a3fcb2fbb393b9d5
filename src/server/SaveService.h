// The save service's HTTP API: accounts, saves, transfer codes, leaderboards, gifts and health.
#pragma once

#include "server/AccessLog.h"
#include "server/RateLimiter.h"
#include "server/ServiceSettings.h"
#include "server/Storage.h"

#include <functional>
#include <iostream>
#include <mutex>
#include <optional>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

// Routes requests to the storage; keeps nothing between requests but the rate-limit buckets.
// Every route but registration, transfer and health needs "Authorization: Bearer TOKEN" of the
// account named in the path (the gift endpoint: of the account in "idx"); a missing or wrong token
// and a token of another account get the same 401, whether the account exists or not.
class SaveService {
public:
    using UnixClock = std::function<std::int64_t()>;

    // errors takes the failures of the database, one line each.
    SaveService(Storage& storage, ServiceSettings settings, AccessLog* log, UnixClock now,
                std::ostream& errors = std::cerr);

    // Adds the routes, the body cap, the access log and the error handler to the server.
    void Install(httplib::Server& http);

    // The leaderboards there are: the game's three.
    static bool IsBoard(const std::string& board);

private:
    void Register(const httplib::Request& request, httplib::Response& response);
    void Transfer(const httplib::Request& request, httplib::Response& response);
    void PutSave(const httplib::Request& request, httplib::Response& response);
    void GetSave(const httplib::Request& request, httplib::Response& response);
    void NewTransferCode(const httplib::Request& request, httplib::Response& response);
    void PutScores(const httplib::Request& request, httplib::Response& response);
    void GetLeaderboard(const httplib::Request& request, httplib::Response& response);
    void ClaimGifts(const httplib::Request& request, httplib::Response& response);
    void Health(const httplib::Request& request, httplib::Response& response);

    // True when the request carries the token of userId and is within its rate; otherwise the
    // refusal is already in the response.
    bool Authorise(const httplib::Request& request, httplib::Response& response, const std::string& userId);
    bool AllowAnonymous(const httplib::Request& request, httplib::Response& response);

    Storage& storage;
    ServiceSettings settings;
    AccessLog* log;
    UnixClock now;
    std::ostream& errors;
    std::mutex errorsMutex;
    RateLimiter perToken;
    RateLimiter perAddress;
};

}  // namespace server
