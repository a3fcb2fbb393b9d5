// The spinner panel shown while the game waits for an outside service.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Loading_Rotation_Panel_Script : public engine::Behaviour {
public:
    // Degrees per second about the screen axis; negative turns clockwise on screen.
    static constexpr float Turn_Speed = -180.0f;

    // Set by the panel's template.
    engine::Ref<engine::Transform> Icon_Loading;

protected:
    void Update() override;
};
