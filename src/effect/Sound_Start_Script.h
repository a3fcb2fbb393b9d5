// Plays one clip through its object's Sound_Event when the object starts: a blast, a hit, a spark.
#pragma once

#include "engine/core/Behaviour.h"

// Effect templates carry it beside their Sound_Event and audio source, so the sound starts with
// the burst and dies with the effect.
class Sound_Start_Script : public engine::Behaviour {
public:
    // Set by the template; a negative number plays nothing.
    int Sound_Index = -1;

protected:
    void Start() override;
};
