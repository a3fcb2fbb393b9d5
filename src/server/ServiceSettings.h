// What an operator can set on the save service; the defaults are what `serve` runs with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace server {

struct ServiceSettings {
    // The gift endpoint the game posts "idx" and "gameid" to, and the one game id it serves.
    std::string giftPath = "/QuenlarGameData/GameReward.aspx";
    std::string gameId = "1336";
    // The game's cap on either currency; a claim never pays more at once.
    std::int64_t currencyCap = 2'000'000'000;
    // A backup blob is a few kilobytes.
    std::size_t maxBodyBytes = 64 * 1024;
    // Per account token.
    double requestsPerMinute = 120;
    double requestBurst = 30;
    // Per address, for registration, transfer codes and requests with a bad token.
    double anonymousPerMinute = 20;
    double anonymousBurst = 10;
    std::int64_t transferCodeSeconds = 24 * 60 * 60;
    // Each open (kept-alive) connection holds one while it is open.
    int workerThreads = 128;
};

}  // namespace server
