// The game-services wrapper: sign-in, leaderboards, achievements and cloud save.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Talks to the context's game-services provider (platform::GameServicesSystem; the game installs
// our local one). Without a provider it falls back to a stand-in whose sign-in answers what
// Set_SignIn_Answer says (no by default, as with no service at all) and which takes no reports.
// The cloud save stores nothing either way.
class GAME_SERVICE {
public:
    using Callback = std::function<void(bool)>;

    static bool Authenticated();
    // Signed in already: callback(true). Otherwise a silent sign-in, then an interactive one when
    // that fails; callback(true) exactly when one of them succeeds.
    static void Login(Callback callback);
    // Signed in and a named leaderboard: the score is reported and callback gets the result;
    // otherwise callback(false).
    static void ReportLeaderboard(std::string_view leaderId, std::int64_t score, Callback callback);
    // The same for an achievement's progress, steps being a percentage.
    static void IncrementAchievement(std::string_view achId, double steps, Callback callback);
    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();
    // Stores nothing and reports false.
    static void SaveGame(std::string_view filename, std::string_view data, Callback onSuccess);

    // The stand-in used without a provider: whether the next sign-in attempts succeed, and a count of
    // the attempts.
    static void Set_SignIn_Answer(bool succeeds);
    static int SignIn_Attempts();
    // Signed out, sign-in refused, no attempts: as at process start (for tests).
    static void Reset();
};
