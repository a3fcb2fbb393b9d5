// A static label whose wording is a text-table entry in the player's current language.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// Sits beside a Text. Every time its object is shown the label is written again from the text
// table, so a language chosen on the option panel reaches every panel that is shown afterwards
// (the option panel hides and shows itself for exactly that).
class LANGUAGE_Script : public engine::Behaviour {
public:
    // -1 leaves the label as the layout wrote it.
    int Text_Index = -1;
    engine::Ref<engine::Text> Language_Text;

protected:
    void Awake() override;
    void OnEnable() override;
};
