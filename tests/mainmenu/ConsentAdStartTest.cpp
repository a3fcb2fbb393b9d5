// The first main menu asks the consent manager once, and its answer decides whether and how the ad
// manager starts: outside a consent region with consent, inside one by the stored purpose string.
#include "support/MainMenuFixture.h"

#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/ScriptedAdManager.h"
#include "platform/consent/ConsentSdkSystem.h"
#include "platform/consent/ScriptedConsentSdk.h"

#include <algorithm>

namespace {

struct Region {
    const char* name;
    platform::ConsentStatus status;
    const char* purposes;  // the stored purpose consents, null for none
    const char* expected;  // the ad manager's start, null when it must not start
};

void PrintTo(const Region& region, std::ostream* out) {
    *out << region.name;
}

class ConsentAdStart : public testsupport::MainMenuFixture, public ::testing::WithParamInterface<Region> {
protected:
    platform::ScriptedAdManager* ads = nullptr;

    void SetUp() override {
        MainMenuFixture::SetUp();
        Attendance_Done();
        const Region region = GetParam();
        if (region.purposes != nullptr) {
            store.SetString("IABTCF_PurposeConsents", region.purposes);
        }
        platform::ScriptedConsentSettings consent;
        consent.afterUpdate = region.status;
        platform::ConsentSdkSystem::Install(
            std::make_unique<platform::ScriptedConsentSdk>(context->callbacks, consent));
        auto made = std::make_unique<platform::ScriptedAdManager>(device, context->callbacks);
        ads = made.get();
        platform::AdManagerSystem::Install(std::move(made));
    }

    int Starts() const {
        return static_cast<int>(
            std::count_if(ads->Calls().begin(), ads->Calls().end(),
                          [](const std::string& call) { return call.starts_with("Initialize"); }));
    }
};

TEST_P(ConsentAdStart, TheFirstMenuStartsTheAdsAsTheConsentAllowsThenShowsTheTitle) {
    const Region region = GetParam();
    engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
    WaitForMenuState(MAINMENU_STATE::TITLE, 30);
    if (region.expected == nullptr) {
        EXPECT_EQ(Starts(), 0);
        EXPECT_FALSE(Game().isInitAds);
    } else {
        EXPECT_EQ(Starts(), 1);
        EXPECT_NE(std::find(ads->Calls().begin(), ads->Calls().end(), region.expected), ads->Calls().end());
    }
    // A later menu of the same launch neither asks again nor starts the ads twice.
    WaitForMenuState(MAINMENU_STATE::MAIN_MENU, 120);
    OpenMainMenu();
    EXPECT_LE(Starts(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, ConsentAdStart,
    ::testing::Values(
        Region{"outside", platform::ConsentStatus::NotRequired, nullptr, "Initialize consent=true"},
        Region{"inside_consented", platform::ConsentStatus::Obtained, "1101", "Initialize consent=true"},
        Region{"inside_refused", platform::ConsentStatus::Obtained, "0101", "Initialize consent=false"}),
    [](const ::testing::TestParamInfo<Region>& info) { return std::string(info.param.name); });

}  // namespace
