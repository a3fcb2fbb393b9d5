// Small helpers the HUD scripts share: show an element or write a label when the layout has it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace hud {

// A reference the layout left unset is skipped; the panel reports those once at start.
inline void Show(const engine::Ref<engine::GameObject>& element, bool shown) {
    if (engine::GameObject* object = element.Get()) {
        object->SetActive(shown);
    }
}

inline void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get()) {
        shown->text = std::move(text);
    }
}

}  // namespace hud
