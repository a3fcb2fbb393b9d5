// One entry of the survival weapon chooser: a weapon picture whose button reports the weapon index.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class CONTROL_Panel_Script;

// The entry's object is named with the weapon index in decimal; its button relays that name to the
// control panel, which reads it back as the index.
class SERVIVAL_WEAPON_UI_Script : public engine::Behaviour {
public:
    int Index = 0;
    engine::Ref<engine::Image> Weapon_Img;
    engine::Ref<CONTROL_Panel_Script> Control_Panel_Script;

    static constexpr float Unusable_Alpha = 0.2f;

    // Full colour when the weapon is owned and has a bullet left in magazine or reserve.
    void Weapon_Img_Init(bool Usable_Check);

protected:
    void Awake() override;
};
