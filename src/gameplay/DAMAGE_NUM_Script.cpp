// A floating damage number: placed above the hit, eased upwards, faded, removed after its life.
#include "gameplay/DAMAGE_NUM_Script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

// Shows one damage number from hit to removal. Damage_Num_Init sets the text, start and target and
// schedules the object's destruction; until it has run, Update does nothing. After that each frame
// moves and fades the label. Awake falls back to the object's own Text.
void DAMAGE_NUM_Script::Awake() {
    if (!Damage_Num) {
        Damage_Num = GetComponent<engine::Text>();
    }
}

void DAMAGE_NUM_Script::Damage_Num_Init(engine::Vector2 Start_Pos, int _Damage_Num, bool _Critical_Check) {
    // A hit at (100, 100) starts between x 80 and 120 at y 110, and heads for y 310. The random
    // spread keeps repeated hits from stacking exactly.
    Now_Pos = Start_Pos + engine::Vector2{engine::Random::Range(-Spread_Width, Spread_Width), Rise_Height};
    Target_Pos = Now_Pos + engine::Vector2{0, Target_Height};
    Critical_Check = _Critical_Check;
    Color_Alpha = 1;
    if (Damage_Num) {
        Damage_Num->text = std::to_string(_Damage_Num);
    }
    Apply_Position();
    Apply_Color();
    Operation_Check = true;
    engine::Destroy(&gameObject(), Life_Time);
}

void DAMAGE_NUM_Script::Update() {
    if (!Operation_Check) {
        return;
    }
    const float frameTime = engine::Time::deltaTime();
    // Covers a share of the remaining way equal to the frame time, so it slows as it nears; the
    // clamp stops a frame over one second from overshooting.
    Now_Pos = Now_Pos + (Target_Pos - Now_Pos) * engine::Mathf::Clamp(frameTime, 0.0f, 1.0f);
    // At 1.5 per second the label is invisible after about 0.67 seconds, well before its 1.5
    // second life ends.
    Color_Alpha = std::max(0.0f, Color_Alpha - Fade_Speed * frameTime);
    Apply_Position();
    Apply_Color();
}

void DAMAGE_NUM_Script::Apply_Color() {
    if (Damage_Num) {
        // Dropping green and blue turns a critical hit red; others stay white.
        const float c = Critical_Check ? 0.0f : 1.0f;
        Damage_Num->color = engine::Color{1, c, c, Color_Alpha};
    }
}

void DAMAGE_NUM_Script::Apply_Position() {
    // Positions are kept in screen pixels, as the hit point arrives; the label sits in canvas units.
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    const engine::Vector2 place = canvas ? canvas->ScreenToCanvasPoint(Now_Pos) : Now_Pos;
    transform().SetPosition({place.x, place.y, 0});
}
