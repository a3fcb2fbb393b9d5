// The sun: a directional light shining along its object's forward axis.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One directional light is drawn, the first enabled one; ambient light is scene-wide, in
// RenderSettings.
class Light : public Component {
public:
    Color color = {1.0f, 0.72f, 0.50f, 1};
    float intensity = 1;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on) { isEnabled = on; }
    bool isActiveAndEnabled() const override { return isEnabled && Component::isActiveAndEnabled(); }

    // The way the light travels, unit length.
    Vector3 direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isEnabled = true;
};

}  // namespace engine
