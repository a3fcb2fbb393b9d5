// Which sounds each enemy kind makes from its animation states: groans, attacks, throws, deaths.
#include "content/zombies/ZombieSounds.h"

#include "effect/Sound_Event.h"
#include "sound/SoundIndex.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using Body = ZombieLook::Body;
using engine::AnimationEvent;

// Seconds between two groans of one walker, near enough: a loop is sent on every n-th pass.
constexpr float kGroanEvery = 5;
// Turns a look, a state name and a state length into the timed sound events of that state.
// ZombieStateSounds picks a helper by body plan; the helper matches the state name, often by
// prefix, and builds events with At, or with Now_And_Then for cycles that sound on some loops
// only. The events carry the message Sound_Event answers, with the clip number as argument. A
// state without a match gets an empty list.
constexpr float kBarkEvery = 3;
constexpr float kBatCallEvery = 2.5f;

// The attack clips' hit moments in seconds, by variant ("attack1" ... "attack4").
constexpr float kHitMoment[] = {1.0f, 0.9f, 1.4f, 0.6f};

AnimationEvent At(float seconds, int clip) {
    AnimationEvent event;
    event.time = seconds;
    event.message = Sound_Event::One_Play_Message;
    event.argument = clip;
    return event;
}

// A sound on some loops only: about every `every` seconds, the first loop picked by the kind.
AnimationEvent Now_And_Then(float seconds, int clip, float loopLength, float every, int kind) {
    AnimationEvent event = At(seconds, clip);
    // Turns seconds into whole loops: a 1.2 s cycle with every = 5 gives 4.17, rounded to 4. The
    // floor of 1 covers cycles more than twice as long as the interval, where 0 would break the
    // remainder below.
    event.everyLoops = std::max(1, static_cast<int>(std::lround(every / loopLength)));
    // With 4 loops, kind 30001 starts at loop 1 and kind 30002 at loop 2.
    event.firstLoop = kind % event.everyLoops;
    return event;
}

bool Named(std::string_view state, std::string_view prefix) {
    return state.substr(0, prefix.size()) == prefix;
}

int AttackVariant(std::string_view state) {
    // "attack3" gives 3. A seventh character that is no digit gives a number outside 0 to 9, so
    // the result needs a range check before it is used as an index.
    return Named(state, "attack") && state.size() == 7 ? state[6] - '0' : 0;
}

bool Thrower(const ZombieLook& look) {
    return look.body == Body::Human && look.held != ZombieLook::Held::None;
}

int BossRoar(const ZombieLook& look) {
    switch (look.kind) {
        case 34001:
            return SoundIndex::Boss2_Roar;
        case 34002:
            return SoundIndex::Boss3_Roar;
        default:
            return SoundIndex::Boss1_Roar;
    }
}

std::vector<AnimationEvent> HumanSounds(const ZombieLook& look, std::string_view state, float length) {
    const int groan = ZombieGroanSound(look);
    if (Named(state, "move")) {
        return {Now_And_Then(length * 0.3f, groan, length, kGroanEvery, look.kind)};
    }
    if (Named(state, "idle")) {
        // With equal loop counts, kind + 1 puts the idle groan one loop after the walk's, wrapping
        // round at the count.
        return {Now_And_Then(length * 0.5f, groan, length, kGroanEvery, look.kind + 1)};
    }
    if (state == "rise" || state == "damage2") {
        // Held to the length because an event past the end of its clip fails
        // IsValidAnimationEvent.
        return {At(std::min(0.2f, length), groan)};
    }
    if (Named(state, "die")) {
        return {At(0, SoundIndex::Zombie_Die)};
    }
    if (const int variant = AttackVariant(state); variant >= 1 && variant <= 4) {
        // For attack3 in a 2 s clip the hit is at 1.4 s: a thrower sounds there, the others at
        // 0.98 s. In a 1 s clip the hit moves to 1 s and the snarl to 0.7 s.
        const float hit = std::min(kHitMoment[variant - 1], length);
        // The snarl builds up to the swing; a throw is heard as the hand lets go.
        return Thrower(look) ? std::vector{At(hit, SoundIndex::Zombie_Throw)}
                             : std::vector{At(hit * 0.7f, SoundIndex::Zombie_Attack)};
    }
    return {};
}

std::vector<AnimationEvent> BossSounds(const ZombieLook& look, std::string_view state, float length) {
    if (Named(state, "move")) {
        // Each foot lands once per cycle.
        return {At(0, SoundIndex::Boss_Stomp), At(length * 0.5f, SoundIndex::Boss_Stomp)};
    }
    if (state == "anger" || state == "rise") {
        return {At(std::min(0.3f, length), BossRoar(look))};
    }
    // The prefix test is case-sensitive and looks at the start only, so "Boss_Die" needs its own
    // comparison.
    if (state == "Boss_Die" || Named(state, "die")) {
        return {At(0, SoundIndex::Boss_Die)};
    }
    if (state == "attack1") {
        // The melee slam lands with a stomp.
        return {At(std::min(0.5f, length), SoundIndex::Boss_Stomp)};
    }
    if (state == "attack2") {
        return {At(std::min(0.25f, length), SoundIndex::Boss_Throw)};
    }
    return {};
}

std::vector<AnimationEvent> DogSounds(const ZombieLook& look, std::string_view state, float length) {
    if (Named(state, "move") || Named(state, "idle")) {
        return {Now_And_Then(length * 0.2f, SoundIndex::Dog_Bark, length, kBarkEvery, look.kind)};
    }
    if (Named(state, "attack")) {
        // The growl runs up to the snap at 0.5 s.
        return {At(std::min(0.25f, length), SoundIndex::Dog_Attack)};
    }
    return {};
}

std::vector<AnimationEvent> BatSounds(const ZombieLook& look, std::string_view state, float length) {
    if (Named(state, "move") || Named(state, "idle")) {
        AnimationEvent screech =
            Now_And_Then(0, SoundIndex::Bat_Screech, length, kBatCallEvery * 2, look.kind);
        AnimationEvent flap =
            Now_And_Then(length * 0.5f, SoundIndex::Bat_Flap, length, kBatCallEvery, look.kind);
        // Replaces the start taken from the kind with one tied to the flap. For a 0.5 s cycle and
        // kind 35001, the flap comes every 5 loops from loop 1 and the screech every 10 from (1 +
        // 5) % 10 = 6.
        screech.firstLoop = (flap.firstLoop + flap.everyLoops) % screech.everyLoops;
        return {flap, screech};
    }
    if (Named(state, "attack")) {
        return {At(0, SoundIndex::Bat_Screech)};
    }
    return {};
}

}  // namespace

int ZombieGroanSound(const ZombieLook& look) {
    // The order of the tests decides when several fit: a thrower keeps its own groan whatever its
    // girth, and a helmeted look of girth 1.3 groans as a heavy.
    if (Thrower(look)) {
        return SoundIndex::Thrower_Groan;
    }
    if (look.girth >= 1.3f) {
        return SoundIndex::Heavy_Groan;
    }
    if (look.helmet || look.shield) {
        return SoundIndex::Armoured_Groan;
    }
    if (look.girth < 0.85f) {
        return SoundIndex::Runner_Groan;
    }
    return SoundIndex::Walker_Groan;
}

int ZombieDieSound(const ZombieLook& look) {
    switch (look.body) {
        case Body::Dog:
            return SoundIndex::Dog_Die;
        case Body::Bat:
            return SoundIndex::Bat_Die;
        case Body::Boss:
            return SoundIndex::Boss_Die;
        case Body::Human:
            break;
    }
    return SoundIndex::Zombie_Die;
}

std::vector<AnimationEvent> ZombieStateSounds(const ZombieLook& look, std::string_view state, float length) {
    switch (look.body) {
        case Body::Human:
            return HumanSounds(look, state, length);
        case Body::Boss:
            return BossSounds(look, state, length);
        case Body::Dog:
            return DogSounds(look, state, length);
        case Body::Bat:
            return BatSounds(look, state, length);
    }
    return {};
}

}  // namespace content
