// The loading panel shown during a scene change: its progress text.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Loading_Panel_Script : public engine::Behaviour {
public:
    // Set by the panel's template.
    engine::Ref<engine::Text> Progress_Text;

    // Writes the text when the panel has one.
    void Set_Progress_Text(const std::string& text);
};
