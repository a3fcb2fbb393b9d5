// Base of the controls a finger can operate: the interactable flag and canvas group rules.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class Selectable : public Behaviour {
public:
    bool interactable = true;

    // Interactable, active and enabled, and no enclosing canvas group forbids interaction.
    bool IsInteractable() const;
    RectTransform* rectTransform() const;

protected:
    Selectable() = default;
};

}  // namespace engine
