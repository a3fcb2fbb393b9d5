// The game-services wrapper: sign-in and cloud save, over a stand-in for the platform's SDK.
#include "common/GAME_SERVICE.h"

#include "engine/core/Log.h"

#include <string>

namespace {

struct StandIn {
    bool signedIn = false;
    bool signInSucceeds = false;
    int attempts = 0;
};

StandIn standIn;

bool TrySignIn() {
    ++standIn.attempts;
    standIn.signedIn = standIn.signInSucceeds;
    return standIn.signedIn;
}

}  // namespace

bool GAME_SERVICE::Authenticated() {
    return standIn.signedIn;
}

void GAME_SERVICE::Login(Callback callback) {
    engine::Log::Info(std::string("Authenticated = ") + (Authenticated() ? "true" : "false"));
    if (Authenticated()) {
        callback(true);
        return;
    }
    // The silent attempt first; a refused one is followed by the interactive attempt.
    const bool signedIn = TrySignIn() || TrySignIn();
    callback(signedIn);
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
