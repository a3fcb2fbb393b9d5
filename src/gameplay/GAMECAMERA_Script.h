// The camera rig on "Camera_SET": the camera follows the aimed rig smoothly, shakes, and zooms.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

class GAMEPLAY_Script;

// Play_Camera and Weapon_Camera are the render cameras of the rig objects "Play_Camera" and
// "Weapon_Camera": the zoom writes their fields of view directly, so the frame that zooms is also
// drawn zoomed.
class GAMECAMERA_Script : public engine::Behaviour {
public:
    engine::Ref<GAMEPLAY_Script> GamePlay_Script;
    engine::Ref<engine::GameObject> Play_Camera_Rotation_OJ;
    engine::Ref<engine::GameObject> Play_Camera_OJ;
    engine::Ref<engine::Camera> Play_Camera;
    engine::Ref<engine::Camera> Weapon_Camera;
    engine::Ref<engine::GameObject> Grenade_Explosion_Pos;
    engine::Ref<engine::GameObject> Zombie_LookAt_OJ;
    // The play camera's motion-blur effect, switched off at start; the renderer draws none, so
    // this is the switch such an effect would read.
    bool Motion_Blur = true;
    float Shake_Time = 0;
    // Degrees, the largest offset of pitch and of yaw.
    float Shake_Size = 0;

    // The share of the way from the camera's rotation to the rig's that each frame closes.
    static constexpr float Follow_Rate = 0.6f;

    float Play_Camera_FOV() const;
    void Play_Camera_FOV(float value);
    float Weapon_Camera_FOV() const;
    void Weapon_Camera_FOV(float value);
    // The local rotation of the rig that aiming turns.
    engine::Quaternion Play_Camera_Rotation_OJ_Quaternion() const;
    void Play_Camera_Rotation_OJ_Quaternion(engine::Quaternion value);

    void Camera_Shake_Time(float _Shake_Time, float _Shake_Size);

    // The after-update step without the state check: the shake, then the follow.
    void Camera_Follow_Operation(float frameTime);

protected:
    void Start() override;
    void LateUpdate() override;
};
