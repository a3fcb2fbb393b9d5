// Makes sure the game manager exists when the first scene starts.
#pragma once

#include "engine/core/Behaviour.h"

class InitAds : public engine::Behaviour {
protected:
    void Start() override;
};
