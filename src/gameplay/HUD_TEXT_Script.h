// A fixed label of a stage panel whose wording comes from the text table by number.
#pragma once

#include "engine/core/Behaviour.h"

// Sits beside a Text; the layout gives the number, the label is written in the player's language
// when the panel wakes, so a language change shows in the next game scene.
class HUD_TEXT_Script : public engine::Behaviour {
public:
    int Text_Index = 0;

protected:
    void Awake() override;
};
