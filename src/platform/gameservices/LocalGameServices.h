// Our own game-services provider: a local player, three leaderboards and the achievements, kept
// in the preference store and shown on the game's own screens.
#pragma once

#include "platform/gameservices/GameServicesProvider.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class PreferenceStore;

// No game-services SDK exists on the desktop, so this provider keeps what one would: the signed-in
// player, each leaderboard's best score and each achievement's highest progress, under keys that
// begin with "GameServices_". A player who signed in once is signed in silently at the next start;
// before that the sign-in dialog asks. Scores and progress are taken only while signed in. Every
// call is written to the log.
class LocalGameServices : public GameServicesProvider {
public:
    struct Entry {
        std::string id;
        // The best score of a leaderboard, the progress percentage of an achievement.
        double value = 0;
        bool reported = false;
    };

    struct Presenters {
        // Shows the sign-in dialog; answered(true) when the player signs in. Returns false when no
        // dialog could be shown.
        std::function<bool(std::function<void(bool)> answered)> signIn;
        std::function<void(const std::vector<Entry>&)> leaderboards;
        std::function<void(const std::vector<Entry>&)> achievements;
    };

    LocalGameServices(PreferenceStore& store, std::vector<std::string> leaderboardIds,
                      std::vector<std::string> achievementIds, Presenters presenters);

    bool IsSignedIn() const override { return signedIn; }
    void SignInSilently(Done done) override;
    void SignInInteractively(Done done) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    void ReportProgress(const std::string& achievementId, double progress, Done done) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;

    std::vector<Entry> Leaderboards() const;
    std::vector<Entry> Achievements() const;

    static constexpr const char* Player_Key = "GameServices_Player";

private:
    static bool Known(const std::vector<std::string>& ids, const std::string& id);
    std::vector<Entry> Read(const std::vector<std::string>& ids, const char* prefix) const;

    PreferenceStore& store;
    std::vector<std::string> leaderboardIds;
    std::vector<std::string> achievementIds;
    Presenters presenters;
    bool signedIn = false;
};

}  // namespace platform
