// The stage HUD's content: the HUD canvas and control panel, the pause panel, floating labels, camera rig.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

class GAMECAMERA_Script;

namespace content {

inline constexpr std::string_view kGameOptionPanelTemplate =
    TemplateFolders::Path<TemplateFolders::GamePlay, "GameOption_Panel">;
inline constexpr std::string_view kBulletBuyNumTemplate =
    TemplateFolders::Path<TemplateFolders::GamePlay, "Bullet_Buy_Num">;
inline constexpr std::string_view kDamageNumTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Damage_Num_OJ">;
inline constexpr std::string_view kControlPanelTemplate =
    TemplateFolders::Path<TemplateFolders::GamePlay, "Control_Panel">;
inline constexpr std::string_view kCameraSetTemplate =
    TemplateFolders::Path<TemplateFolders::GamePlay, "Camera_SET">;
// What a blow leaves on the screen, made behind the HUD by the control panel's Damage_Effect.
inline constexpr std::string_view kClawEffectTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Effect_UI_Claw">;
inline constexpr std::string_view kSplashEffectTemplate =
    TemplateFolders::Path<TemplateFolders::Effect, "Effect_UI_Splash">;
// Seconds a hit mark stays on the screen, its fade included.
inline constexpr float kHitMarkLife = 0.8f;

// Registers the pause panel, the two floating labels, the control panel and the camera rig.
void RegisterHudTemplates();

// The HUD root "Canvas" (scaler at the reference resolution, matching the screen height).
engine::GameObject* BuildHudCanvas();
// "Control_Panel" with its CONTROL_Panel_Script and every object it refers to, under canvas.
// The survival chooser gets one entry per weapon index; with none given, the guns of the weapon
// table (the grenade, the launcher and the bonus weapon left out) in table order.
engine::GameObject* BuildControlPanel(engine::Transform* canvas, std::vector<int> survivalWeapons = {});
// The canvas with its control panel: what a game scene needs of the HUD.
engine::GameObject* BuildStageHud();
engine::GameObject* BuildGameOptionPanel(engine::Transform* parent);
engine::GameObject* BuildBulletBuyNum(engine::Transform* parent);
engine::GameObject* BuildDamageNum(engine::Transform* parent);
engine::GameObject* BuildClawEffect(engine::Transform* parent);
engine::GameObject* BuildSplashEffect(engine::Transform* parent);
// Equips an existing "Camera_SET" (the stage world's post point) as the camera rig: the aimed
// object, the play camera following it, the weapon camera, the grenade point and the point zombies
// look at, and GAMECAMERA_Script on the set itself. Returns the rig script.
GAMECAMERA_Script* BuildCameraRig(engine::GameObject& cameraSet);
// A new "Camera_SET" placed at position and rotation, equipped as above.
engine::GameObject* BuildCameraSet(engine::Transform* parent = nullptr, engine::Vector3 position = {},
                                   engine::Quaternion rotation = engine::Quaternion::identity());

}  // namespace content
