// A shot's tracer: a line from muzzle to hit whose tail chases its head, then vanishes.
#include "gameplay/LASERSHOT_Script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

void LASERSHOT_Script::Awake() {
    Line_Renderer = GetComponent<engine::LineRenderer>();
    if (!Line_Renderer) {
        engine::Log::Warning("LASERSHOT_Script on " + name() + ": the object has no line renderer");
    }
}

void LASERSHOT_Script::Laser_Shot_Init(engine::Vector3 Start_Pos, engine::Vector3 Target_Pos, float _Speed) {
    Ani_Check = true;
    // Hidden until the first frame draws it, so it never shows points from before this call.
    if (engine::LineRenderer* line = Line_Renderer.Get()) {
        line->SetEnabled(false);
    }
    Line_Pos[0] = Start_Pos;
    Line_Pos[1] = Target_Pos;
    Speed = _Speed;
}

void LASERSHOT_Script::Update() {
    if (!Ani_Check) {
        return;
    }
    if (engine::LineRenderer* line = Line_Renderer.Get()) {
        line->SetEnabled(true);
        line->SetPositions({Line_Pos[0], Line_Pos[1]});
    }
    Line_Pos[0] = engine::Vector3::Lerp(Line_Pos[0], Line_Pos[1], engine::Mathf::Clamp01(Speed));
    if (engine::Vector3::Distance(Line_Pos[0], Line_Pos[1]) < End_Distance) {
        Ani_Check = false;
        engine::Destroy(&gameObject());
    }
}
