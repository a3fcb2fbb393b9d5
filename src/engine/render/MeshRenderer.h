// Draws the object's MeshFilter mesh with a material.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Holds its own copy of a material and an enabled flag that isActiveAndEnabled combines with the
// base component's state; SetEnabled only flips the flag, without running OnEnable or OnDisable.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(Material material = {}) : material(material) {}

    Material material;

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
