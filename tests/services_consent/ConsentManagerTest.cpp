// The start-of-run consent request as a table of SDK outcomes, the ad start it leads to, and the
// consent form reopened from the options.
#include "ConsentFixture.h"

#include "platform/consent/ConsentSdk.h"

#include <string>

namespace {

using platform::ConsentStatus;

// Runs the consent manager against a scripted SDK and checks its answer, how often it comes and
// what it does to the ads. For each row the parameterized test stores a purpose string, makes the
// start-of-run request, lets frames pass for the refresh and the form, then compares the answer,
// isEU and the Initialize call. The single tests after it cover sequences that do not fit a row,
// such as a second press during a form load.
struct RequestCase {
    const char* name;
    platform::ScriptedConsentSettings sdk;
    // Dismiss the form once it is up.
    bool dismissForm;
    // The stored purpose consents. Its first character settles the ad consent once consent is
    // obtained: "1101" gives consent=true, "0111" gives consent=false.
    const char* tcf;
    // Says whether ads may start, not whether the player agreed: the row with "0111" still expects
    // true.
    bool result;
    bool isEU;
    // The ad manager's Initialize call, or "" for none.
    const char* adStart;
    // Frames after the request at which the callback had been called (0: within the call).
    int callbackBy;
};

class ConsentRequestTest : public ConsentFixture, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(ConsentRequestTest, CallsBackExactlyOnceAndStartsAdsAsTheResultSays) {
    const RequestCase& c = GetParam();
    UseSdk(c.sdk);
    store.SetString(platform::ConsentSdk::Purpose_Consents_Key, c.tcf);
    std::vector<bool> results;
    Consent_Manager& manager = Consent_Manager::Instance();
    manager.ShowPrivacyOptions([&](bool result) {
        results.push_back(result);
        Consent_Manager::Instance().Start_Ads_From_Result(result);
    });
    // No frame has run yet, so the answer can only have come from inside ShowPrivacyOptions.
    if (c.callbackBy == 0) {
        EXPECT_EQ(results.size(), 1u) << "the known status decides at once";
    }
    Frames(3);
    if (c.dismissForm) {
        // The row with a form error passes here too: its form comes up, and the false answer
        // arrives only after the dismissal.
        ASSERT_TRUE(sdk->FormShown());
        EXPECT_TRUE(results.empty()) << "no answer while the form is up";
        sdk->DismissForm();
    }
    Frames(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.result);
    EXPECT_EQ(manager.isEU(), c.isEU);
    const std::vector<std::string> starts = AdStarts();
    if (std::string(c.adStart).empty()) {
        EXPECT_TRUE(starts.empty());
        EXPECT_FALSE(Link_Script::i().isInitAds);
    } else {
        EXPECT_EQ(starts, std::vector<std::string>{c.adStart});
    }
}

// known is the status before this run's refresh, after the one the refresh finds; the two errors
// make the refresh or the form fail.
platform::ScriptedConsentSettings Sdk(ConsentStatus known, ConsentStatus after, std::string updateError = "",
                                      std::string formError = "") {
    platform::ScriptedConsentSettings settings;
    settings.known = known;
    settings.afterUpdate = after;
    settings.updateError = std::move(updateError);
    settings.formError = std::move(formError);
    return settings;
}

// RequiredThenDismissed, traced: Unknown decides nothing, the refresh finds Required and the form
// goes up, its dismissal answers true, and the stored "1" starts ads with consent. UpdateError
// holds the same "1", but its failed refresh answers false, so ads are not started.
const RequestCase kRequests[] = {
    {"NotRequired", Sdk(ConsentStatus::Unknown, ConsentStatus::NotRequired), false, "", true, false,
     "Initialize consent=true", 1},
    {"NotRequiredKnownAtOnce", Sdk(ConsentStatus::NotRequired, ConsentStatus::NotRequired), false, "", true,
     false, "Initialize consent=true", 0},
    {"ObtainedEarlierPurposeOne", Sdk(ConsentStatus::Obtained, ConsentStatus::Obtained), false, "1101", true,
     true, "Initialize consent=true", 0},
    {"ObtainedEarlierPurposeOneRefused", Sdk(ConsentStatus::Obtained, ConsentStatus::Obtained), false, "0111",
     true, true, "Initialize consent=false", 0},
    {"ObtainedEarlierNoString", Sdk(ConsentStatus::Obtained, ConsentStatus::Obtained), false, "", true, true,
     "Initialize consent=false", 0},
    {"RequiredThenDismissed", Sdk(ConsentStatus::Unknown, ConsentStatus::Required), true, "1", true, true,
     "Initialize consent=true", 2},
    {"UpdateError", Sdk(ConsentStatus::Unknown, ConsentStatus::Required, "no network"), false, "1", false,
     false, "", 1},
    {"StatusStaysUnknown", Sdk(ConsentStatus::Unknown, ConsentStatus::Unknown), false, "1", false, false, "",
     1},
    {"FormError", Sdk(ConsentStatus::Unknown, ConsentStatus::Required, "", "form failed"), true, "1", false,
     false, "", 2},
};

// GoogleTest needs these names unique and made of letters, digits or underscores, so a new row's
// name must keep to that.
INSTANTIATE_TEST_SUITE_P(Outcomes, ConsentRequestTest, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentFixture, AnEarlierConsentDecidesAtOnceAndTheLaterRefreshOnlyUpdatesIsEU) {
    // Obtained in an earlier run, but this run's refresh finds consent no longer required.
    UseSdk(Sdk(ConsentStatus::Obtained, ConsentStatus::NotRequired));
    int calls = 0;
    Consent_Manager::Instance().ShowPrivacyOptions([&](bool result) {
        ++calls;
        EXPECT_TRUE(result);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Consent_Manager::Instance().isEU());
    // The refresh lands in these frames; its final status may change isEU but must not call back
    // again.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Consent_Manager::Instance().isEU());
}

TEST_F(ConsentFixture, WithoutAnSdkTheRequestCompletesFalseAndAdsStayOff) {
    int calls = 0;
    Consent_Manager::Instance().ShowPrivacyOptions([&](bool result) {
        ++calls;
        EXPECT_FALSE(result);
        Consent_Manager::Instance().Start_Ads_From_Result(result);
    });
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(AdStarts().empty());
}

TEST_F(ConsentFixture, AdsStartAtMostOncePerRun) {
    UseSdk(Sdk(ConsentStatus::NotRequired, ConsentStatus::NotRequired));
    Consent_Manager& manager = Consent_Manager::Instance();
    manager.ShowPrivacyOptions([&](bool result) { manager.Start_Ads_From_Result(result); });
    manager.ShowPrivacyOptions([&](bool result) { manager.Start_Ads_From_Result(result); });
    Frames(3);
    EXPECT_EQ(AdStarts().size(), 1u);
}

TEST_F(ConsentFixture, TwoPressesWhileTheFormLoadsOpenOneForm) {
    UseSdk(Sdk(ConsentStatus::Obtained, ConsentStatus::Obtained));
    // Keeps the first load pending until FinishFormLoads, so the second Show arrives while it is
    // under way.
    sdk->HoldFormLoads(true);
    Consent_Manager& manager = Consent_Manager::Instance();
    int answers = 0;
    manager.Show([&](bool) { ++answers; });
    manager.Show([&](bool) { ++answers; });
    sdk->FinishFormLoads();
    Frames(2);
    EXPECT_EQ(sdk->FormsShown(), 1);
    EXPECT_EQ(answers, 0) << "the callback waits for the form to close";
    sdk->DismissForm();
    // One answer for two presses: the second callback is dropped, not queued. It comes inside
    // DismissForm, with no frame in between.
    EXPECT_EQ(answers, 1);
    // Closed: the form can be opened again.
    manager.Show([&](bool) { ++answers; });
    // Loads are still held from above, so this one has to be released as well.
    sdk->FinishFormLoads();
    Frames(2);
    EXPECT_EQ(sdk->FormsShown(), 2);
}

TEST_F(ConsentFixture, NoFormToLoadReportsFalse) {
    platform::ScriptedConsentSettings settings = Sdk(ConsentStatus::NotRequired, ConsentStatus::NotRequired);
    settings.formAvailable = false;
    UseSdk(settings);
    std::vector<bool> answers;
    Consent_Manager::Instance().Show([&](bool shown) { answers.push_back(shown); });
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(sdk->FormsShown(), 0);
}

TEST_F(ConsentFixture, AFormWantedAfterTheRequestCompletedBlocksShowForTheRun) {
    // Both the known status and the refresh are final, the second one "required": the request was
    // already complete, so no form is shown and Show stays shut, as the manager's rule has it.
    UseSdk(Sdk(ConsentStatus::NotRequired, ConsentStatus::Required));
    int calls = 0;
    Consent_Manager::Instance().ShowPrivacyOptions([&](bool) { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sdk->FormsShown(), 0);
    // Stays true though no form is coming, which is why the Show below opens nothing.
    EXPECT_TRUE(Consent_Manager::Instance().Form_Loading());
    Consent_Manager::Instance().Show([](bool) {});
    Frames(2);
    EXPECT_EQ(sdk->FormsShown(), 0);
}

}  // namespace
