// The logo scene of Korean players: the rating panel, then the terms agreement screen.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>

class Logo_Script : public engine::Behaviour {
public:
    static constexpr float Rating_Time = 2;

    // Set by the scene.
    engine::Ref<engine::GameObject> GRAC_UI_Panel_OJ;

protected:
    void Start() override;

private:
    static engine::Coroutine Agreement_After_Rating(Logo_Script* self);
};
