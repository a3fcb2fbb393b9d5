// Marks an object whose mesh casts a shadow on the ground along the sun.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// The shadow is the object's MeshRenderer mesh flattened onto the ground plane of RenderSettings,
// so the object needs a MeshRenderer; children with their own meshes need their own caster.
class ShadowCaster : public Component {
public:
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on) { isEnabled = on; }
    bool isActiveAndEnabled() const override { return isEnabled && Component::isActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isEnabled = true;
};

}  // namespace engine
