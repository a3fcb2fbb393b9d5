// The notch fix of a panel: on the one notched screen it was made for, the panel shrinks a little.
#pragma once

#include "engine/core/Behaviour.h"

class IPHONE_X_Script : public engine::Behaviour {
public:
    static constexpr int Notch_Screen_Width = 2436;
    static constexpr int Notch_Screen_Height = 1125;
    static constexpr float Notch_Scale = 0.95f;

    // On a 2436 by 1125 screen (height / width below 0.5) the panel's scale becomes 0.95.
    void IPhoneX_Screen_Check();

protected:
    void Awake() override;
};
