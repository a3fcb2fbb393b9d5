// The game-services wrapper over the context's provider, or over a stand-in without one.
#include "common/GAME_SERVICE.h"

#include "engine/core/Log.h"
#include "platform/gameservices/GameServicesSystem.h"

#include <memory>
#include <string>

namespace {

// Each public call looks up the provider afresh, so installing or removing one takes effect at the
// next call. With a provider, sign-in state and reports are its business and standIn is ignored;
// without one, standIn alone decides whether the player counts as signed in. Reports need a
// sign-in, a non-empty id and a provider, so Login has to succeed before they go through.
struct StandIn {
    bool signedIn = false;
    bool signInSucceeds = false;
    int attempts = 0;
};

StandIn standIn;

// Counts the attempt before answering, so refused ones show in SignIn_Attempts too.
bool TrySignIn() {
    ++standIn.attempts;
    standIn.signedIn = standIn.signInSucceeds;
    return standIn.signedIn;
}

platform::GameServicesProvider* Provider() {
    return platform::GameServicesSystem::Find();
}

}  // namespace

bool GAME_SERVICE::Authenticated() {
    platform::GameServicesProvider* provider = Provider();
    return provider != nullptr ? provider->IsSignedIn() : standIn.signedIn;
}

void GAME_SERVICE::Login(Callback callback) {
    engine::Log::Info(std::string("Authenticated = ") + (Authenticated() ? "true" : "false"));
    if (Authenticated()) {
        callback(true);
        return;
    }
    platform::GameServicesProvider* provider = Provider();
    if (provider == nullptr) {
        // The silent attempt first; a refused one is followed by the interactive attempt.
        bool signedIn = TrySignIn();
        if (!signedIn) {
            // The answer cannot change between the two tries, so a refused Login adds 2 to the
            // count and a successful one adds 1.
            signedIn = TrySignIn();
        }
        callback(signedIn);
        return;
    }
    // Both nested lambdas may need the callback after Login has returned, so they share ownership
    // of one copy.
    auto shared = std::make_shared<Callback>(std::move(callback));
    provider->SignInSilently([shared](bool signedIn) {
        if (signedIn) {
            (*shared)(true);
            return;
        }
        // The silent answer may arrive later, so the provider is looked up again rather than
        // captured; if it is gone, the caller still gets false.
        if (platform::GameServicesProvider* again = Provider()) {
            again->SignInInteractively([shared](bool accepted) { (*shared)(accepted); });
        } else {
            (*shared)(false);
        }
    });
}

void GAME_SERVICE::ReportLeaderboard(std::string_view leaderId, std::int64_t score, Callback callback) {
    platform::GameServicesProvider* provider = Provider();
    if (!Authenticated() || leaderId.empty() || provider == nullptr) {
        callback(false);
        return;
    }
    provider->ReportScore(std::string(leaderId), score, std::move(callback));
}

void GAME_SERVICE::IncrementAchievement(std::string_view achId, double steps, Callback callback) {
    platform::GameServicesProvider* provider = Provider();
    if (!Authenticated() || achId.empty() || provider == nullptr) {
        callback(false);
        return;
    }
    provider->ReportProgress(std::string(achId), steps, std::move(callback));
}

void GAME_SERVICE::ShowLeaderboardUI() {
    if (platform::GameServicesProvider* provider = Provider()) {
        provider->ShowLeaderboards();
    }
}

void GAME_SERVICE::ShowAchievementsUI() {
    if (platform::GameServicesProvider* provider = Provider()) {
        provider->ShowAchievements();
    }
}

void GAME_SERVICE::SaveGame(std::string_view filename, std::string_view data, Callback onSuccess) {
    engine::Log::Info("SaveGame " + std::string(filename) + ": " + std::to_string(data.size()) +
                      " characters, not stored (no cloud save on this platform)");
    onSuccess(false);
}

void GAME_SERVICE::Set_SignIn_Answer(bool succeeds) {
    standIn.signInSucceeds = succeeds;
}

int GAME_SERVICE::SignIn_Attempts() {
    return standIn.attempts;
}

void GAME_SERVICE::Reset() {
    standIn = {};
}
