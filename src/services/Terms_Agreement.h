// The terms agreement of the maker's agreement manager: whether it must be shown, and its screen.
#pragma once

#include "common/TemplateFolders.h"

#include <functional>
#include <string>

namespace platform {
class PreferenceStore;
}

// The agreement manager keeps its own records in the store under keys that begin with "VQZ_":
// the policy version agreed to, when, and the notification choice. The screen is shown while the
// agreed version is not the current one.
class Terms_Agreement {
public:
    static constexpr int Policy_Version = 1;
    static constexpr const char* Version_Key = "VQZ_Agree_Version";
    static constexpr const char* Time_Key = "VQZ_Agree_Time";
    static constexpr const char* Notification_Key = "VQZ_Push_Agree";
    static constexpr const char* Template_Path =
        TemplateFolders::Path<TemplateFolders::Common, "Agreement_Panel">.data();

    explicit Terms_Agreement(platform::PreferenceStore& store) : store(store) {}

    bool Agreement_Required() const;
    // The notification choice as last agreed (on for a player who never answered).
    bool Notification_Setting() const;
    // Shows the agreement screen over the scene's "Canvas": agreeing records the agreement (with
    // the notification choice made on the screen) and calls onAgree; disagreeing calls onDisagree.
    // False when no screen could be shown.
    bool Load_Agreement(std::function<void()> onAgree, std::function<void()> onDisagree, bool notification,
                        const std::string& title);
    // What agreeing stores; utcTicks is the time of the agreement.
    void Record_Agreement(bool notification, long long utcTicks);

private:
    platform::PreferenceStore& store;
};
