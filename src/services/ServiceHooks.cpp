// Fills the game manager's hooks for the consent manager, game services and analytics.
#include "services/ServiceHooks.h"

#include "common/Link_Script.h"
#include "services/Consent_Manager.h"

#include <utility>

void InstallServiceHooks(GameServices& services) {
    // Asked also before any scene exists (the option record's first values), so it makes nothing.
    services.inConsentRegion = [] {
        const Consent_Manager* manager = Consent_Manager::Find();
        return manager != nullptr && manager->isEU();
    };
    services.showLeaderboard = [] { Link_Script::i().Service_Leaderboard_Record(); };
    services.initAnalytics = [] { Link_Script::i().Analytics_Init(); };
}
