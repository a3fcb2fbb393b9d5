// The camera rig: after the frame's updates in play, the camera shakes and then follows the rig.
#include "gameplay/GAMECAMERA_Script.h"

#include "common/Link_Script.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"

#include <algorithm>

void GAMECAMERA_Script::Start() {
    if (!GamePlay_Script) {
        if (engine::GameObject* owner = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
            GamePlay_Script = owner->GetComponent<GAMEPLAY_Script>();
        }
    }
    Motion_Blur = false;
}

void GAMECAMERA_Script::LateUpdate() {
    // Only in play: during pause, game over and result the camera holds still, and a turn made
    // just before a pause is caught up after resuming.
    GAMEPLAY_Script* controller = GamePlay_Script.Get();
    if (controller && controller->GamePlay_State == GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY) {
        Camera_Follow_Operation(engine::Time::deltaTime());
    }
}

void GAMECAMERA_Script::Camera_Follow_Operation(float frameTime) {
    engine::GameObject* camera = Play_Camera_OJ.Get();
    if (!camera) {
        return;
    }
    engine::Transform& view = camera->transform();
    // The frame that uses up the time still shakes: 0.01 s left with a 0.016 s frame clamps to 0
    // and gives one last offset.
    if (Shake_Time > 0) {
        Shake_Time = std::max(0.0f, Shake_Time - frameTime);
        engine::Vector3 angles = view.localEulerAngles();
        angles.x += engine::Random::Range(-Shake_Size, Shake_Size);
        angles.y += engine::Random::Range(-Shake_Size, Shake_Size);
        view.SetLocalEulerAngles(angles);
    }
    // Running after the shake, this also shrinks the new offset: at 0.6, a 10 degree gap leaves 4,
    // then 1.6 on the next call.
    if (engine::GameObject* rig = Play_Camera_Rotation_OJ.Get()) {
        view.SetRotation(
            engine::Quaternion::Slerp(view.rotation(), rig->transform().rotation(), Follow_Rate));
    }
}

void GAMECAMERA_Script::Camera_Shake_Time(float _Shake_Time, float _Shake_Size) {
    // Shaking is only a look; with it off the camera simply stays still.
    if (!Link_Script::i().Accessibility.Screen_Shake) {
        return;
    }
    Shake_Time = _Shake_Time;
    Shake_Size = _Shake_Size;
}

float GAMECAMERA_Script::Play_Camera_FOV() const {
    return Play_Camera ? Play_Camera->fieldOfView : 0;
}

void GAMECAMERA_Script::Play_Camera_FOV(float value) {
    if (Play_Camera) {
        Play_Camera->fieldOfView = value;
    }
}

float GAMECAMERA_Script::Weapon_Camera_FOV() const {
    return Weapon_Camera ? Weapon_Camera->fieldOfView : 0;
}

void GAMECAMERA_Script::Weapon_Camera_FOV(float value) {
    if (Weapon_Camera) {
        Weapon_Camera->fieldOfView = value;
    }
}

// This is relative to the rig's parent, while the follow compares world rotations.
engine::Quaternion GAMECAMERA_Script::Play_Camera_Rotation_OJ_Quaternion() const {
    engine::GameObject* rig = Play_Camera_Rotation_OJ.Get();
    return rig ? rig->transform().localRotation() : engine::Quaternion::identity();
}

void GAMECAMERA_Script::Play_Camera_Rotation_OJ_Quaternion(engine::Quaternion value) {
    if (engine::GameObject* rig = Play_Camera_Rotation_OJ.Get()) {
        rig->transform().SetLocalRotation(value);
    }
}
