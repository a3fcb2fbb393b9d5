// A survival chooser entry takes its weapon index from its object's name and dims when unusable.
#include "gameplay/SERVIVAL_WEAPON_UI_Script.h"

#include "engine/core/GameObject.h"
#include "gameplay/CONTROL_Panel_Script.h"

#include <charconv>
#include <string>

// Accepts the object's name as the index only when all of it is a decimal number: "12" gives 12,
// while "12a", an empty name or a number too large for an int leaves Index as it was. References
// that are already set are kept.
void SERVIVAL_WEAPON_UI_Script::Awake() {
    const std::string& name = gameObject().name();
    int parsed = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    if (error == std::errc() && end == name.data() + name.size()) {
        Index = parsed;
    }
    if (!Weapon_Img) {
        Weapon_Img = GetComponent<engine::Image>();
    }
    if (!Control_Panel_Script) {
        Control_Panel_Script = gameObject().GetComponentInParent<::CONTROL_Panel_Script>();
    }
}

void SERVIVAL_WEAPON_UI_Script::Weapon_Img_Init(bool Usable_Check) {
    if (Weapon_Img) {
        // Only the alpha is written, so the picture keeps its tint.
        Weapon_Img->color.a = Usable_Check ? 1.0f : Unusable_Alpha;
    }
}
