// Procedural low-poly meshes the content is built from: boxes and flat ground.
#pragma once

#include <memory>

#include "engine/core/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace content {

// A box centred on the origin with four vertices per face, so each face is flat-shaded with its own
// normal; every vertex carries the colour.
std::shared_ptr<const engine::Mesh> BoxMesh(engine::Vector3 size,
                                            engine::Color color = engine::Color::white());

}  // namespace content
