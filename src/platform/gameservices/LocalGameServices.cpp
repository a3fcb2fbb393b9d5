// Our own game-services provider over the preference store.
#include "platform/gameservices/LocalGameServices.h"

#include "engine/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {
namespace {

// Plays the part of a game-services SDK for one local player, with the preference store as its
// memory. Signing in, silently from the stored player or through the dialog, sets signedIn, which
// both report calls check before they write. Reports store only an improvement and save it at
// once, and Read turns the stored values back into entries for the presenters. Completions run
// inside the call, except when a dialog is left waiting for the player's answer.
constexpr const char* kLeaderboardPrefix = "GameServices_Leaderboard_";
constexpr const char* kAchievementPrefix = "GameServices_Achievement_";
// The local player's name in the service; there is one player per store.
constexpr const char* kLocalPlayer = "local";

// A damaged entry reads as no score, so the next report replaces it.
std::optional<std::int64_t> StoredScore(const std::string& text) {
    std::int64_t score = 0;
    // "250" reads as 250. "250x" stops before the end and "99999999999999999999" overflows, so
    // both count as no score.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return score;
}

}  // namespace

// The store is kept by reference and must outlive this object. The provider starts signed out, so
// a sign-in has to succeed before reports are taken.
LocalGameServices::LocalGameServices(PreferenceStore& store, std::vector<std::string> leaderboardIds,
                                     std::vector<std::string> achievementIds, Presenters presenters)
    : store(store),
      leaderboardIds(std::move(leaderboardIds)),
      achievementIds(std::move(achievementIds)),
      presenters(std::move(presenters)) {}

void LocalGameServices::SignInSilently(Done done) {
    signedIn = !store.GetString(Player_Key).empty();
    engine::Log::Info(std::string("game services: silent sign-in ") +
                      (signedIn ? "succeeded" : "needs the player"));
    done(signedIn);
}

void LocalGameServices::SignInInteractively(Done done) {
    // This may run after the method has returned, so it holds its own copy of done and needs the
    // provider to still exist.
    auto answered = [this, done](bool accepted) {
        if (accepted) {
            // SignInSilently looks for this entry at the next start. A refusal leaves a player
            // stored earlier as it was.
            store.SetString(Player_Key, kLocalPlayer);
            store.Save();
        }
        signedIn = accepted;
        engine::Log::Info(std::string("game services: sign-in ") + (accepted ? "accepted" : "refused"));
        done(accepted);
    };
    // A presenter that returns false must not call answered as well, or done would run twice.
    if (!presenters.signIn || !presenters.signIn(answered)) {
        engine::Log::Error("game services: the sign-in dialog could not be shown");
        done(false);
    }
}

bool LocalGameServices::Known(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) {
    if (!signedIn || !Known(leaderboardIds, leaderboardId)) {
        engine::Log::Warning("game services: score for \"" + leaderboardId + "\" not taken");
        done(false);
        return;
    }
    const std::string key = kLeaderboardPrefix + leaderboardId;
    // 64-bit scores are kept as text: the store's integers are 32-bit.
    const std::optional<std::int64_t> best = StoredScore(store.GetString(key));
    // With 500 stored, 400 changes nothing and 600 replaces it. Without a readable best any score
    // is stored, even 0 or a negative one. The true given to done below means the report was
    // taken, not that it was a new best.
    if (!best || score > *best) {
        store.SetString(key, std::to_string(score));
        store.Save();
    }
    engine::Log::Info("game services: score " + std::to_string(score) + " to \"" + leaderboardId + "\"");
    done(true);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress, Done done) {
    // NaN has to be turned away here because std::clamp would let it through. Infinities are
    // refused too, not clamped.
    if (!signedIn || !Known(achievementIds, achievementId) || !std::isfinite(progress)) {
        engine::Log::Warning("game services: progress for \"" + achievementId + "\" not taken");
        done(false);
        return;
    }
    const std::string key = kAchievementPrefix + achievementId;
    const float clamped = static_cast<float>(std::clamp(progress, 0.0, 100.0));
    // The default of -1 lies below the clamped range, so a first report of 0 is stored and later
    // reads as reported. A report of 130 is kept as 100, and a later 40 leaves it there.
    if (clamped > store.GetFloat(key, -1.0f)) {
        store.SetFloat(key, clamped);
        store.Save();
    }
    engine::Log::Info("game services: progress " + std::to_string(clamped) + "% to \"" + achievementId +
                      "\"");
    done(true);
}

// Gives one entry per id, in the order of ids; one without a readable stored value has value 0 and
// reported false.
std::vector<LocalGameServices::Entry> LocalGameServices::Read(const std::vector<std::string>& ids,
                                                              const char* prefix) const {
    std::vector<Entry> entries;
    for (const std::string& id : ids) {
        Entry entry;
        entry.id = id;
        const std::string key = prefix + id;
        // This compares pointers, not text, so callers must pass the constant itself, as
        // Leaderboards and Achievements do.
        if (prefix == kLeaderboardPrefix) {
            const std::optional<std::int64_t> best = StoredScore(store.GetString(key));
            entry.reported = best.has_value();
            // A double is exact for whole numbers up to 2^53; a larger score may be rounded in the
            // entry while the stored text stays exact.
            entry.value = best ? static_cast<double>(*best) : 0;
        } else {
            const float stored = store.GetFloat(key, -1.0f);
            entry.reported = stored >= 0;
            entry.value = entry.reported ? stored : 0;
        }
        entries.push_back(entry);
    }
    return entries;
}

std::vector<LocalGameServices::Entry> LocalGameServices::Leaderboards() const {
    return Read(leaderboardIds, kLeaderboardPrefix);
}

std::vector<LocalGameServices::Entry> LocalGameServices::Achievements() const {
    return Read(achievementIds, kAchievementPrefix);
}

void LocalGameServices::ShowLeaderboards() {
    engine::Log::Info("game services: leaderboard screen");
    if (presenters.leaderboards) {
        presenters.leaderboards(Leaderboards());
    }
}

void LocalGameServices::ShowAchievements() {
    engine::Log::Info("game services: achievements screen");
    if (presenters.achievements) {
        presenters.achievements(Achievements());
    }
}

}  // namespace platform
