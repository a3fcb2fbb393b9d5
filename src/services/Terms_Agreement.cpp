// The terms agreement: its records and putting its screen up.
#include "services/Terms_Agreement.h"

#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/clock/Clock.h"
#include "platform/prefs/PreferenceStore.h"
#include "services/TERMS_AGREEMENT_Panel_Script.h"

#include <string>
#include <utility>

// Decides whether the terms must be agreed to by comparing the stored version with Policy_Version,
// and puts the screen up from its template. Load_Agreement only wires the two callbacks and
// returns; the answer comes later, when the screen calls one of them. Agreeing writes the records
// first and then calls onAgree, while disagreeing stores nothing.
bool Terms_Agreement::Agreement_Required() const {
    return store.GetInt(Version_Key) != Policy_Version;
}

bool Terms_Agreement::Notification_Setting() const {
    return store.GetInt(Notification_Key, 1) != 0;
}

void Terms_Agreement::Record_Agreement(bool notification, long long utcTicks) {
    store.SetInt(Version_Key, Policy_Version);
    store.SetString(Time_Key, std::to_string(utcTicks));
    store.SetInt(Notification_Key, notification ? 1 : 0);
    store.Save();
}

bool Terms_Agreement::Load_Agreement(std::function<void()> onAgree, std::function<void()> onDisagree,
                                     bool notification, const std::string& title) {
    engine::GameObject* canvas = engine::GameObject::Find(CommonNames::Canvas);
    engine::GameObject* made =
        canvas != nullptr ? engine::Resources::Instantiate(Template_Path, &canvas->transform()) : nullptr;
    auto* screen = made != nullptr ? made->GetComponent<TERMS_AGREEMENT_Panel_Script>() : nullptr;
    if (screen == nullptr) {
        engine::Log::Error("agreement: the agreement screen could not be shown");
        return false;
    }
    // Last among the canvas's children, so it draws over its siblings.
    made->transform().SetAsLastSibling();
    screen->Show(title, notification);
    // The callback keeps the store's address, not this object, so this Terms_Agreement may be gone
    // when the player answers; the store must still exist then.
    platform::PreferenceStore* prefs = &store;
    screen->Agreed = [prefs, onAgree = std::move(onAgree)](bool chosenNotification) {
        const platform::Clock* clock = Link_Script::i().Services().clock;
        // Without a clock the agreement is still recorded, with time 0.
        Terms_Agreement(*prefs).Record_Agreement(chosenNotification,
                                                 clock != nullptr ? clock->UtcTicksNow() : 0);
        engine::Log::Info("agreement: agreed");
        onAgree();
    };
    screen->Disagreed = [onDisagree = std::move(onDisagree)] {
        engine::Log::Info("agreement: disagreed");
        onDisagree();
    };
    return true;
}
