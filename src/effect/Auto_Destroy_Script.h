// Removes its object a set time after it first runs: the tail of every one-shot effect.
#pragma once

#include "engine/core/Behaviour.h"

// The delay is game time, so a paused game holds the effect where it is.
class Auto_Destroy_Script : public engine::Behaviour {
public:
    // Seconds; set per effect by its template.
    float Auto_Destroy_Time = 5;

protected:
    void Start() override;
};
