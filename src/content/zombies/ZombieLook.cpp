// How each enemy kind looks: a readable silhouette and colour per kind.
#include "content/zombies/ZombieLook.h"

#include <array>

namespace content {
namespace {

using Body = ZombieLook::Body;
using Held = ZombieLook::Held;
using engine::Color;

// Only kind and clothes are set; height, girth, skin and agent radius keep the defaults of
// ZombieLook. MakeLooks adjusts the returned copy where a kind differs.
ZombieLook Walker(int kind, Color shirt, Color trousers) {
    ZombieLook look;
    look.kind = kind;
    look.shirt = shirt;
    look.trousers = trousers;
    return look;
}

// Height is a parameter so that runners can differ in size, while girth is fixed at 0.78, which
// makes the torso 0.5 * 0.78 = 0.39 wide.
ZombieLook Runner(int kind, Color shirt, float height) {
    ZombieLook look;
    look.kind = kind;
    look.height = height;
    look.girth = 0.78f;
    look.skin = {0.62f, 0.66f, 0.58f, 1};
    look.shirt = shirt;
    look.trousers = {0.18f, 0.20f, 0.30f, 1};
    return look;
}

// The larger agent radius goes with the girth and also widens the obstacle, to 0.6 * 0.8 = 0.48.
// The helmet colour is set either way, as the helmet's boxes are built from it for every human.
ZombieLook Heavy(int kind, Color shirt, bool helmet) {
    ZombieLook look;
    look.kind = kind;
    look.height = 1.15f;
    look.girth = 1.45f;
    look.skin = {0.38f, 0.46f, 0.34f, 1};
    look.shirt = shirt;
    look.helmet = helmet;
    look.helmetColor = {0.30f, 0.32f, 0.34f, 1};
    look.agentRadius = 0.6f;
    return look;
}

ZombieLook Thrower(int kind, Held held, Color shirt) {
    ZombieLook look;
    look.kind = kind;
    look.held = held;
    look.shirt = shirt;
    look.trousers = {0.30f, 0.24f, 0.16f, 1};
    return look;
}

// DogBody scales by height and paints the legs with the trousers colour. The legs are therefore
// the fur at 0.7: a red of 0.36 becomes 0.252.
ZombieLook Dog(int kind, float size, Color fur) {
    ZombieLook look;
    look.kind = kind;
    look.body = Body::Dog;
    look.height = size;
    look.girth = size;
    look.skin = fur;
    look.shirt = fur;
    look.trousers = {fur.r * 0.7f, fur.g * 0.7f, fur.b * 0.7f, 1};
    look.agentRadius = 0.4f;
    return look;
}

// Uses the human skeleton and boxes at a much larger scale; Body::Boss also selects the higher
// agent acceleration in BuildZombie.
ZombieLook Boss(int kind, Color shirt, Held held) {
    ZombieLook look;
    look.kind = kind;
    look.body = Body::Boss;
    look.height = 1.7f;
    look.girth = 1.9f;
    look.skin = {0.40f, 0.44f, 0.36f, 1};
    look.shirt = shirt;
    look.trousers = {0.16f, 0.14f, 0.14f, 1};
    look.held = held;
    look.agentRadius = 1.0f;
    return look;
}

// The size 22 must equal the number of entries and is repeated in FindZombieLook. Too many entries
// fail to compile, but too few compile and leave default looks at the end. Kinds that need more
// than their preset are prepared as locals first.
std::array<ZombieLook, 22> MakeLooks() {
    ZombieLook helmetWalker = Walker(30005, {0.85f, 0.45f, 0.10f, 1}, {0.20f, 0.24f, 0.40f, 1});
    helmetWalker.helmet = true;
    ZombieLook biker = Runner(31003, {0.12f, 0.12f, 0.12f, 1}, 1.0f);
    biker.helmet = true;
    biker.helmetColor = {0.08f, 0.08f, 0.10f, 1};
    ZombieLook riot = Walker(30006, {0.10f, 0.14f, 0.28f, 1}, {0.08f, 0.10f, 0.20f, 1});
    riot.helmet = true;
    riot.helmetColor = {0.12f, 0.16f, 0.30f, 1};
    riot.shield = true;
    ZombieLook helmetThrower = Thrower(35002, Held::Brick, {0.55f, 0.50f, 0.20f, 1});
    helmetThrower.helmet = true;
    ZombieLook armouredThrower = Thrower(35003, Held::Bottle, {0.10f, 0.14f, 0.28f, 1});
    armouredThrower.helmet = true;
    armouredThrower.helmetColor = {0.12f, 0.16f, 0.30f, 1};
    armouredThrower.shield = true;
    ZombieLook womanWalker = Walker(30001, {0.60f, 0.25f, 0.35f, 1}, {0.30f, 0.20f, 0.25f, 1});
    womanWalker.height = 0.94f;
    womanWalker.girth = 0.9f;
    ZombieLook nurse = Walker(30004, {0.85f, 0.88f, 0.90f, 1}, {0.80f, 0.84f, 0.86f, 1});
    nurse.height = 0.94f;
    nurse.girth = 0.9f;
    // Built without a preset. The shirt colour paints the wings and ears, and height and girth
    // stay at their defaults because BatBody does not read them.
    ZombieLook bat;
    bat.kind = 33000;
    bat.body = Body::Bat;
    bat.skin = {0.28f, 0.16f, 0.30f, 1};
    bat.shirt = {0.20f, 0.10f, 0.22f, 1};
    bat.trousers = {0.45f, 0.10f, 0.12f, 1};
    bat.agentRadius = 0.35f;
    return {{
        Walker(30000, {0.35f, 0.30f, 0.28f, 1}, {0.22f, 0.22f, 0.26f, 1}),
        womanWalker,
        Heavy(30002, {0.42f, 0.20f, 0.16f, 1}, false),
        Walker(30003, {0.80f, 0.80f, 0.76f, 1}, {0.14f, 0.14f, 0.18f, 1}),
        nurse,
        helmetWalker,
        riot,
        Heavy(30007, {0.26f, 0.28f, 0.22f, 1}, true),
        Runner(31000, {0.55f, 0.18f, 0.14f, 1}, 1.02f),
        Runner(31001, {0.70f, 0.55f, 0.15f, 1}, 0.96f),
        Runner(31002, {0.20f, 0.45f, 0.55f, 1}, 0.9f),
        biker,
        Dog(32000, 1.0f, {0.36f, 0.26f, 0.18f, 1}),
        Dog(32001, 1.3f, {0.20f, 0.18f, 0.17f, 1}),
        bat,
        Boss(34000, {0.62f, 0.10f, 0.08f, 1}, Held::Cleaver),
        Boss(34001, {0.18f, 0.48f, 0.20f, 1}, Held::Jar),
        Boss(34002, {0.85f, 0.70f, 0.10f, 1}, Held::Girder),
        Thrower(35000, Held::Brick, {0.40f, 0.36f, 0.30f, 1}),
        Thrower(35001, Held::Bottle, {0.50f, 0.30f, 0.45f, 1}),
        helmetThrower,
        armouredThrower,
    }};
}

}  // namespace

// The table is built once, on the first call, and searched in order, so with a duplicate kind the
// earlier entry would win. The caller gets its own copy and can change it without touching the
// table; an unknown kind gives nullopt, which must be checked before use.
std::optional<ZombieLook> FindZombieLook(int kind) {
    static const std::array<ZombieLook, 22> looks = MakeLooks();
    for (const ZombieLook& look : looks) {
        if (look.kind == kind) {
            return look;
        }
    }
    return std::nullopt;
}

}  // namespace content
