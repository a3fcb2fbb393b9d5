// The option panel, the consent form, the terms screen and the game-service screens.
#pragma once

#include <functional>
#include <string>

namespace content {

void RegisterConsentFormTemplate();
// Puts the consent form over the scene's "Canvas"; answered gets the purpose consents. False when
// the scene has no canvas to show it on.
bool PresentConsentForm(std::function<void(std::string)> answered);

}  // namespace content
