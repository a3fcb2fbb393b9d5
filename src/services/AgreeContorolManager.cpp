// Connects the terms agreement screen to the scene flow.
#include "services/AgreeContorolManager.h"

#include "common/Link_Script.h"
#include "common/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "platform/device/Device.h"
#include "services/Terms_Agreement.h"

namespace {

// Leads the player to the main menu, directly or by way of the terms screen. OnShowAgree goes
// straight to OnAgreeSuccess when there is no preference store, no agreement is required or the
// screen could not be shown. Otherwise the screen's two callbacks choose between loading the menu
// and quitting.
constexpr int kTitleText = 2100;

}  // namespace

AgreeContorolManager& AgreeContorolManager::Instance() {
    static AgreeContorolManager instance;
    return instance;
}

void AgreeContorolManager::OnShowAgree() {
    Link_Script& link = Link_Script::i();
    platform::PreferenceStore* prefs = link.Services().prefs;
    if (prefs == nullptr) {
        OnAgreeSuccess();
        return;
    }
    Terms_Agreement agreement(*prefs);
    if (!agreement.Agreement_Required()) {
        OnAgreeSuccess();
        return;
    }
    // The callbacks capture nothing and reach the manager through Instance(), so they do not
    // depend on the local agreement object, which is gone once this method returns.
    const bool shown = agreement.Load_Agreement([] { AgreeContorolManager::Instance().OnAgreeSuccess(); },
                                                [] { AgreeContorolManager::Instance().OnAgreeFailed(); },
                                                agreement.Notification_Setting(), link.Text_Data(kTitleText));
    if (!shown) {
        // Nothing to agree to on screen: the game goes on rather than stopping at the logo.
        OnAgreeSuccess();
    }
}

void AgreeContorolManager::OnAgreeSuccess() {
    engine::SceneManager::LoadSceneAsync(SceneNames::MainMenu);
}

void AgreeContorolManager::OnAgreeFailed() {
    engine::Log::Info("agreement: the player disagreed; the game quits");
    Link_Script::i().Services().device->Quit();
}
