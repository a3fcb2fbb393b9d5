// Moves a UI object under the scene's "Canvas" at creation, keeping the size it was made with.
#pragma once

#include "engine/core/Behaviour.h"

// For objects made outside the canvas (a template instantiated elsewhere): under "Canvas" they
// take part in its layout and its adaptation to the screen, at the origin and unit scale.
class SIZE_DELTA_Script : public engine::Behaviour {
public:
    static constexpr const char* Canvas_Name = "Canvas";

protected:
    void Awake() override;
};
