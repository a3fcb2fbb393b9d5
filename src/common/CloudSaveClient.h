// The game's side of the save service: the account, backups and restores, transfer codes and
// leaderboards, over the platform's HTTP client.
#pragma once

#include "platform/http/HttpRequest.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Link_Script;

// Every call returns at once; its completion runs on the main thread in a later frame and only if
// the game manager is still there. The account token and the version the last backup or restore
// was at live in device-local keys of the store, which the backup blob never holds; the token is
// never logged.
class CloudSaveClient {
public:
    static constexpr std::string_view Token_Key = "Cloud_Token";
    static constexpr std::string_view Save_Version_Key = "Cloud_Save_Version";
    static constexpr double Timeout_Seconds = 5.0;
    // A transfer code: eight characters of these, without look-alikes, written XXXX-XXXX.
    static constexpr std::string_view Transfer_Code_Alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    static constexpr int Transfer_Code_Length = 8;

    enum class Problem { None, Unreachable, Refused, Stale, NoAccount, Answer };
    struct Outcome {
        Problem problem = Problem::None;
        // One line for the player or the tester; empty on success.
        std::string line;
        bool Ok() const { return problem == Problem::None; }
    };
    struct Loaded {
        Outcome outcome;
        // Nothing with a successful outcome: the service holds no backup.
        std::optional<std::string> blob;
        std::int64_t version = 0;
    };
    struct Score {
        std::string userId;
        std::int64_t score = 0;
        std::int64_t rank = 0;
    };
    struct Board {
        Outcome outcome;
        std::vector<Score> top;
        std::optional<Score> own;
    };
    // Where the game manager's last score report stands, for the leaderboard screen.
    enum class Report { None, Sending, Taken, Refused };

    explicit CloudSaveClient(Link_Script& link) : link(link) {}

    // False when the run has no network client: the cloud calls then fail at once.
    bool Available() const;
    // The device has a network, or the service runs on this machine and needs none.
    bool Reachable() const;

    // Registers the device's User_ID on first use. A refusal because the service holds a newer
    // backup than this device's last one is Problem::Stale.
    void Save(std::string blob, std::function<void(Outcome)> done);
    void Load(std::function<void(Loaded)> done);
    // Remembers the version a restore applied, so the next backup builds on it.
    void Restored(std::int64_t version);
    // A one-time code that moves the account to another device, valid for a day.
    void Transfer_Code(std::function<void(Outcome, std::string code)> done);
    // Takes the account of the code on this device: its token and its User_ID.
    void Link(std::string code, std::function<void(Outcome)> done);
    // Best scores per board (the three leaderboards' identifiers); registers the device first when
    // it has no account yet.
    void Report_Scores(std::vector<std::pair<std::string, std::int64_t>> scores,
                       std::function<void(Outcome)> done);
    void Leaderboard(std::string board, std::function<void(Board)> done);

    // Registers the device's User_ID when it has no account yet (the first contact of a game);
    // done at once when it has one.
    void Ensure_Account(std::function<void(Outcome)> done);
    // The gift request with the account's token, so a user id alone claims nothing; the form
    // fields are "idx" and "gameid".
    platform::HttpRequest Gift_Request(const std::string& uuid, const std::string& gameid) const;

    bool Has_Account() const;

    // What the last backup or restore came to, for the option panel's texts and the tool's line.
    static const Outcome& Last_Outcome();
    static void Note_Outcome(Outcome outcome);
    // None when this game manager has reported no scores (another one's report does not count).
    Report Score_Report() const;

private:
    // Completions may come after this object is gone: they get the game manager, never `this`.
    void With_Account(std::function<void(Link_Script&, Outcome)> then);
    platform::HttpRequest Request(std::string method, std::string path, std::string body) const;
    std::string Account_Path(std::string_view tail) const;

    Link_Script& link;
};
