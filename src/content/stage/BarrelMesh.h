// An upright eight-sided prism: a low-poly barrel, flat-shaded like the boxes.
#pragma once

#include <memory>

#include "engine/core/Mesh.h"
#include "engine/math/Color.h"

namespace content {

// Centred on the origin, its axis along y.
std::shared_ptr<const engine::Mesh> BarrelMesh(float diameter, float height, engine::Color color);

}  // namespace content
