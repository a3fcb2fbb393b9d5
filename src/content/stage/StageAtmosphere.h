// Carries a stage's look on the stage root, where the renderer and effects can find it.
#pragma once

#include "content/stage/StageLook.h"
#include "engine/core/Component.h"

namespace content {

class StageAtmosphere : public engine::Component {
public:
    explicit StageAtmosphere(const StageLook& look = {}) : look(look) {}

    StageLook look;
};

}  // namespace content
