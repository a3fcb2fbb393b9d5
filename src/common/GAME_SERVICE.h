// The game-services wrapper: sign-in and cloud save, over a stand-in for the platform's SDK.
#pragma once

#include <functional>
#include <string_view>

// No game-services SDK exists on this platform, so the wrapper talks to a stand-in: sign-in
// answers what Set_SignIn_Answer says (no by default, as with no service at all) and the cloud
// save stores nothing. Completions run before the call returns, on the calling (main) thread.
class GAME_SERVICE {
public:
    using Callback = std::function<void(bool)>;

    static bool Authenticated();
    // Signed in already: callback(true). Otherwise a silent sign-in, then an interactive one when
    // that fails; callback(true) exactly when one of them succeeds.
    static void Login(Callback callback);
    // Stores nothing and reports false.
    static void SaveGame(std::string_view filename, std::string_view data, Callback onSuccess);

    // The stand-in SDK: whether the next sign-in attempts succeed, and a count of the attempts.
    static void Set_SignIn_Answer(bool succeeds);
    static int SignIn_Attempts();
    // Signed out, sign-in refused, no attempts: as at process start (for tests).
    static void Reset();
};
