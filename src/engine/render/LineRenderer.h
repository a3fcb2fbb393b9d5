// A polyline in world space drawn as a camera-facing ribbon: tracers, beams, aim lines.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class LineRenderer : public Component {
public:
    // World positions, drawn in order; fewer than two draw nothing.
    std::vector<Vector3> positions;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Added on top of what is behind instead of covering it: glowing tracers.
    bool additive = true;
    // Seconds of game time over which the line fades out after SetPositions; 0 never fades.
    float fadeTime = 0;

    // Replaces the points and starts the fade again.
    void SetPositions(std::vector<Vector3> points);
    int positionCount() const { return static_cast<int>(positions.size()); }
    // 1 when fresh (or not fading), down to 0 once faded.
    float fade() const;
    bool faded() const { return fadeTime > 0 && age >= fadeTime; }
    // Advances the fade by scaled game time; the renderer calls it each frame.
    void Advance(float deltaTime) { age += deltaTime; }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on) { isEnabled = on; }
    bool isActiveAndEnabled() const override { return isEnabled && Component::isActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float age = 0;
    bool isEnabled = true;
};

}  // namespace engine
