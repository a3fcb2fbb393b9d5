// A floating damage number: rises from the hit point, fades out and removes itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

// Lives under the HUD root. The motion is worked out in screen pixels, as the hit point arrives,
// and the label placed in canvas units through the root canvas's scale. The label is its own
// object's Text unless the template set another.
class DAMAGE_NUM_Script : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Damage_Num;
    bool Operation_Check = false;
    // Screen points in pixels; the label follows Now_Pos.
    engine::Vector2 Now_Pos;
    engine::Vector2 Target_Pos;
    float Color_Alpha = 1;
    bool Critical_Check = false;

    static constexpr float Rise_Height = 10;
    static constexpr float Spread_Width = 20;
    static constexpr float Target_Height = 200;
    static constexpr float Fade_Speed = 1.5f;
    static constexpr float Life_Time = 1.5f;

    // Start_Pos is a screen point in pixels.
    void Damage_Num_Init(engine::Vector2 Start_Pos, int _Damage_Num, bool _Critical_Check);

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply_Color();
    void Apply_Position();
};
