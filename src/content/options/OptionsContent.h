// The option panel, the consent form, the terms screen and the game-service screens.
#pragma once

#include "platform/gameservices/LocalGameServices.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

void RegisterOptionPanelTemplate();
// The option panel's second page, hidden, under parent.
engine::GameObject* BuildAccessibilityPage(engine::Transform* parent);
// The logo scene's terms agreement screen.
void RegisterTermsAgreementTemplate();
// The sign-in dialog and the two screens of our game-services provider.
void RegisterGameServiceScreens();
// The provider's presenters: each puts its screen over the scene's "Canvas".
platform::LocalGameServices::Presenters GameServiceScreens();

void RegisterConsentFormTemplate();
// Puts the consent form over the scene's "Canvas"; answered gets the purpose consents. False when
// the scene has no canvas to show it on.
bool PresentConsentForm(std::function<void(std::string)> answered);

}  // namespace content
