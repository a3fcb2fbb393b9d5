// Registers the stage HUD's templates by their resource paths.
#include "content/hud/HudContent.h"
#include "engine/core/Resources.h"

#include <string>

namespace content {

// Ties seven resource paths to the functions that build their objects in code, so asking for one
// of these paths runs a builder under the given parent. Five builders are handed over as they are,
// while the control panel and the camera set go through lambdas that pass on the parent alone.
// Registration has to come before the first request for any of these paths.
void RegisterHudTemplates() {
    engine::Resources::RegisterTemplate(std::string(kGameOptionPanelTemplate), BuildGameOptionPanel);
    engine::Resources::RegisterTemplate(std::string(kBulletBuyNumTemplate), BuildBulletBuyNum);
    engine::Resources::RegisterTemplate(std::string(kDamageNumTemplate), BuildDamageNum);
    engine::Resources::RegisterTemplate(std::string(kClawEffectTemplate), BuildClawEffect);
    engine::Resources::RegisterTemplate(std::string(kSplashEffectTemplate), BuildSplashEffect);
    engine::Resources::RegisterTemplate(std::string(kControlPanelTemplate),
                                        [](engine::Transform* parent) { return BuildControlPanel(parent); });
    engine::Resources::RegisterTemplate(std::string(kCameraSetTemplate),
                                        [](engine::Transform* parent) { return BuildCameraSet(parent); });
}

}  // namespace content
