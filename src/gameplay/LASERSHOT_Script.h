// A shot's tracer: a line from muzzle to hit whose tail chases its head, then vanishes.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

#include <array>

// Lives on the root of "10_Effect_Prefab/Shot_Laser" with the object's LineRenderer. It counts in
// frames, not seconds: the tail closes the same fraction of the gap every frame.
class LASERSHOT_Script : public engine::Behaviour {
public:
    static constexpr const char* Shot_Laser_Path =
        TemplateFolders::Path<TemplateFolders::Effect, "Shot_Laser">.data();
    // Scene units between tail and head at which the tracer is done.
    static constexpr float End_Distance = 0.1f;

    engine::Ref<engine::LineRenderer> Line_Renderer;
    bool Ani_Check = false;
    // 0 is the tail (starts at the muzzle), 1 the head (the hit point).
    std::array<engine::Vector3, 2> Line_Pos{};
    // Fraction of the remaining gap the tail closes per frame, clamped to [0, 1] when used.
    float Speed = 0;

    void Laser_Shot_Init(engine::Vector3 Start_Pos, engine::Vector3 Target_Pos, float _Speed);

protected:
    void Awake() override;
    void Update() override;
};
