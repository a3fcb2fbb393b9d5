// Shows its object exactly while a rewarded advertisement is ready.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdsButtonActive : public engine::Behaviour {
public:
    // Set by the template; nothing happens while it is empty.
    engine::Ref<engine::GameObject> _obj;

protected:
    void Update() override;
};
