// The game-services SDK as the game's wrapper sees it: sign-in, scores, achievements and screens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Completions may come before the call returns or in a later frame, always on the main thread.
class GameServicesProvider {
public:
    using Done = std::function<void(bool)>;

    virtual ~GameServicesProvider() = default;

    virtual bool IsSignedIn() const = 0;
    // Signs in without asking the player; false when that needs the player.
    virtual void SignInSilently(Done done) = 0;
    // Asks the player (the sign-in dialog); false when refused.
    virtual void SignInInteractively(Done done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
    // progress is a percentage (0 to 100); an achievement keeps its highest progress.
    virtual void ReportProgress(const std::string& achievementId, double progress, Done done) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace platform
