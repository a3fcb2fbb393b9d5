// How one enemy kind looks and is built: body plan, proportions, colours, armour and what it throws.
#pragma once

#include "engine/math/Color.h"

#include <optional>

namespace content {

struct ZombieLook {
    enum class Body { Human, Dog, Bat, Boss };
    enum class Held { None, Brick, Bottle, Cleaver, Jar, Girder };

    int kind = 0;
    Body body = Body::Human;
    // Height and girth relative to an ordinary walker; runners are thin, heavies broad.
    float height = 1;
    float girth = 1;
    engine::Color skin{0.45f, 0.55f, 0.40f, 1};
    engine::Color shirt{0.35f, 0.30f, 0.28f, 1};
    engine::Color trousers{0.22f, 0.22f, 0.26f, 1};
    bool helmet = false;
    engine::Color helmetColor{0.95f, 0.75f, 0.10f, 1};
    bool shield = false;
    Held held = Held::None;
    // Navigation radius the zombie table's reach values are tuned for.
    float agentRadius = 0.5f;
};

// The look of a kind of the zombie table; none for an unknown kind.
std::optional<ZombieLook> FindZombieLook(int kind);

}  // namespace content
