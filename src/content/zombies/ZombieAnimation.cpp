// The enemies' animator controllers: parameters, states with keyframed poses, and request transitions.
#include "content/zombies/ZombieAnimation.h"

#include "common/AnimatorNames.h"
#include "content/zombies/ZombieRig.h"
#include "content/zombies/ZombieSounds.h"
#include "engine/animation/AnimationClip.h"
#include "gameplay/ANIMATOR_Script.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace content {
namespace {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;
using engine::Quaternion;
using engine::Vector3;
using SM = ANIMATOR_Script::STATE_MACHINE;

// One key: at time t the bone is turned by these Euler degrees and moved by offset from its rest.
struct PoseKey {
    // Seconds from the start of the clip. The keys of several bones may be mixed in one list,
    // since each key names its own bone.
    float time;
    const char* bone;
    // This is the whole rotation given to the key: unlike offset, it is not added to anything
    // taken from the rig.
    Vector3 euler;
    Vector3 offset{};
};

// Turns a pose list into a clip for one rig. Positions are written as rest plus offset, so the
// same list fits bodies of different sizes. A key that only turns a bone still writes a position,
// which pins the bone to its rest place at that time. Any movement must therefore be repeated on
// each key that should keep it, as the last two hip keys in fall do.
std::shared_ptr<const AnimationClip> MakeClip(const ZombieRig& rig, float length,
                                              const std::vector<PoseKey>& keys) {
    auto clip = std::make_shared<AnimationClip>(length);
    for (const PoseKey& key : keys) {
        clip->AddKey(key.bone, key.time, rig.Rest(key.bone) + key.offset, Quaternion::Euler(key.euler));
    }
    return clip;
}

// How a state is asked for: an int parameter set to a value, or a bool set true. A state with no
// request is only reached by playing it by name.
struct StateSpec {
    std::string name;
    // Seconds. The clip carries a length of its own, so both must be given the same number
    // wherever a state is declared.
    float length = 1;
    bool loop = false;
    std::shared_ptr<const AnimationClip> clip;
    // Does two jobs in Assemble: it gives the state an ANIMATOR_Script, and it lets requests lead
    // out of the state. Left false, the state has no transition out at all, which is how the
    // deaths stay final.
    bool scripted = false;
    // Read only when scripted is true.
    SM script = SM::IDLE_ANI_SET;
    // Empty means that no transition leads to this state.
    std::string requestParameter;
    // Compared only for int requests. The states here use values from 1 up, so a parameter at 0
    // asks for none of them.
    int requestValue = 0;
    bool boolRequest = false;
    // Filled by WithSounds after the state lists are made, so the factories below leave it empty.
    std::vector<engine::AnimationEvent> events;
};

// Makes a state that requests can both enter and leave: it always sets scripted, and it names the
// int parameter and the value that ask for it.
StateSpec Requested(std::string name, float length, bool loop, std::shared_ptr<const AnimationClip> clip,
                    SM script, std::string parameter, int value) {
    StateSpec spec;
    spec.name = std::move(name);
    spec.length = length;
    spec.loop = loop;
    spec.clip = std::move(clip);
    spec.scripted = true;
    spec.script = script;
    spec.requestParameter = std::move(parameter);
    spec.requestValue = value;
    return spec;
}

// Leaves requestParameter empty, so no transition leads here. With the defaults there is no way
// out either, which suits a death. Passing scripted as true, as the boss's setback does, keeps the
// entry by name but lets any request end the state.
StateSpec Played(std::string name, float length, std::shared_ptr<const AnimationClip> clip,
                 bool scripted = false, SM script = SM::SET_BACK, bool loop = false) {
    StateSpec spec;
    spec.name = std::move(name);
    spec.length = length;
    spec.loop = loop;
    spec.clip = std::move(clip);
    spec.scripted = scripted;
    spec.script = script;
    return spec;
}

// Works in two passes: first the parameters and all the states, then the transitions, which refer
// to states by name. Each scripted state gets one transition per requestable state. A plain human
// has 14 of each, which makes 196; the boss has 16 scripted and 15 requestable states, which makes
// 240; a dog has 5 and 5, a bat 3 and 3.
std::shared_ptr<const engine::AnimatorController> Assemble(const std::vector<std::string>& intParameters,
                                                           const std::vector<std::string>& boolParameters,
                                                           const std::vector<StateSpec>& states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerParameter speed{AnimatorNames::Ani_Speed,
                                              AnimatorControllerParameterType::Float};
    // Every state below takes its speed from this parameter, so it starts at 1 to play the clips
    // at the pace they were written for.
    speed.defaultFloat = 1;
    controller->AddParameter(speed);
    for (const std::string& name : intParameters) {
        controller->AddParameter(name, AnimatorControllerParameterType::Int);
    }
    for (const std::string& name : boolParameters) {
        controller->AddParameter(name, AnimatorControllerParameterType::Bool);
    }
    for (const StateSpec& spec : states) {
        engine::AnimatorState state;
        state.name = spec.name;
        state.length = spec.length;
        state.loop = spec.loop;
        state.speedParameter = AnimatorNames::Ani_Speed;
        state.motion = spec.clip;
        state.events = spec.events;
        if (spec.scripted) {
            // Copied into a local so the factory holds the value itself. The controller outlives
            // the specs, and a reference to spec would dangle by the time a behaviour is made.
            const SM script = spec.script;
            state.behaviours.push_back([script] { return std::make_unique<ANIMATOR_Script>(script); });
        }
        // Only the local state is moved from. The specs stay whole, because the transition pass
        // reads them again.
        controller->AddState(std::move(state));
    }
    // Requests lead from every state that is not a death, never from a death: a request left set
    // when the enemy died must not stand the body up again. Attacks come first, so an attack asked
    // for in the frame an idle request is still set is not lost.
    for (const StateSpec& from : states) {
        // The missing script is what marks a death here. A new state that is not a death but has
        // no script would trap the enemy once played, as no request could lead out of it.
        if (!from.scripted) {
            continue;
        }
        // The source state is not skipped, so a requestable state also gets a transition to
        // itself.
        for (const StateSpec& to : states) {
            if (to.requestParameter.empty()) {
                continue;
            }
            engine::AnimatorStateTransition transition;
            transition.destination = to.name;
            // No blend: a blend takes no other transition until it ends, which would put off
            // an attack asked for just after an idle request and shift its hit moment.
            transition.duration = 0;
            // One condition is enough for each transition. A bool request only needs the flag set,
            // and its 0 is a filler. An int request is compared as a float, which is exact for the
            // small values used here.
            transition.conditions.push_back(
                to.boolRequest ? engine::AnimatorCondition{AnimatorConditionMode::If, to.requestParameter, 0}
                               : engine::AnimatorCondition{AnimatorConditionMode::Equals, to.requestParameter,
                                                           static_cast<float>(to.requestValue)});
            controller->AddTransition(from.name, transition);
        }
    }
    return controller;
}

// The 1 passed on only fills the value slot: boolRequest makes Assemble test the flag instead.
// Such a state does not loop, and its parameter has to be in the bool list given to Assemble, not
// the int list.
StateSpec BoolRequested(std::string name, float length, std::shared_ptr<const AnimationClip> clip, SM script,
                        std::string parameter) {
    StateSpec spec =
        Requested(std::move(name), length, false, std::move(clip), script, std::move(parameter), 1);
    spec.boolRequest = true;
    return spec;
}

// Zombie arms reach forward; a thrower holds its right arm up with the thing it will throw.
std::vector<PoseKey> Arms(float t, float left, float right) {
    // Both arms get a key at the same time t. The angles are turns about x: around -75 the arm
    // reaches forward, and towards -150 and beyond it is raised.
    return {{t, "Arm_L", {left, 0, 0}}, {t, "Arm_R", {right, 0, 0}}};
}

// The two vectors must be different ones, since inserting a vector's own range into itself is not
// allowed. The callers pass the fresh result of Arms.
void Append(std::vector<PoseKey>& to, const std::vector<PoseKey>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Builds the states of both the human and the boss body, which share bones and request parameters;
// the boss gets three more at the end. The lambdas capture locals by reference, which holds
// because every clip is finished before the function returns.
std::vector<StateSpec> HumanStates(const ZombieLook& look, const ZombieRig& rig) {
    const bool boss = look.body == ZombieLook::Body::Boss;
    // A boss keeps the forward reach of -75 even when its look holds something; only other bodies
    // raise the right arm to -150.
    const float rightRest = look.held != ZombieLook::Held::None && !boss ? -150.0f : -75.0f;
    // Falls and the rise move the hips by a share of this height, so tall and short bodies end
    // equally close to the ground. A drop of 0.8 leaves the hips at a fifth of their rest height.
    const float hipsY = rig.Rest("Hips").y;
    auto clip = [&rig](float length, std::vector<PoseKey> keys) { return MakeClip(rig, length, keys); };
    // One cycle of two steps. The first and last keys match, so the loop closes without a jump.
    // The legs swing against each other and the hips lift 0.03 once per step. A limp above 0 rolls
    // the spine from side to side and cuts the left leg's back swing to 40 percent: move2, with a
    // stride of 20, takes it from 20 to -8 while the right leg goes the full -20 to 20.
    auto walk = [&](float length, float stride, float lean, float armSwing, float limp) {
        std::vector<PoseKey> keys = {
            {0, "Spine", {lean, 0, limp}},
            {length * 0.5f, "Spine", {lean, 0, -limp}},
            {length, "Spine", {lean, 0, limp}},
            {0, "Leg_L", {stride, 0, 0}},
            {length * 0.5f, "Leg_L", {-stride * (limp > 0 ? 0.4f : 1.0f), 0, 0}},
            {length, "Leg_L", {stride, 0, 0}},
            {0, "Leg_R", {-stride, 0, 0}},
            {length * 0.5f, "Leg_R", {stride, 0, 0}},
            {length, "Leg_R", {-stride, 0, 0}},
            {0, "Hips", {0, 0, 0}},
            {length * 0.25f, "Hips", {0, 0, 0}, {0, 0.03f, 0}},
            {length * 0.5f, "Hips", {0, 0, 0}},
            {length * 0.75f, "Hips", {0, 0, 0}, {0, 0.03f, 0}},
            {length, "Hips", {0, 0, 0}},
        };
        // Only move3 passes a swing, 40, so its arms pump from -40 to 40 in opposite phase. If the
        // look holds something, the right arm stays at its rest angle through the whole cycle and
        // only the left one swings.
        if (armSwing > 0) {
            Append(keys, Arms(0, -armSwing, look.held != ZombieLook::Held::None ? rightRest : armSwing));
            Append(keys, Arms(length * 0.5f, armSwing,
                              look.held != ZombieLook::Held::None ? rightRest : -armSwing));
            Append(keys, Arms(length, -armSwing, look.held != ZombieLook::Held::None ? rightRest : armSwing));
        } else {
            // Without a swing the arms stay out in front and dip by 10 degrees halfway: the left
            // goes from -75 to -65, and a raised right arm from -150 to -140.
            Append(keys, Arms(0, -75, rightRest));
            Append(keys, Arms(length * 0.5f, -65, rightRest + 10));
            Append(keys, Arms(length, -75, rightRest));
        }
        return clip(length, keys);
    };
    // The drop is given as a positive distance and applied downwards. The hips land at 80 percent
    // of the length and repeat that pose at the end, so the body lies still for the rest: 0.96 s
    // into a 1.2 s death. The head gets there sooner, at 30 percent, while legs and arms keep
    // moving to the last moment.
    auto fall = [&](float length, Vector3 hipsTurn, float drop, Vector3 headTurn) {
        std::vector<PoseKey> keys = {
            {0, "Hips", {0, 0, 0}},
            {length * 0.8f, "Hips", hipsTurn, {0, -drop, 0}},
            {length, "Hips", hipsTurn, {0, -drop, 0}},
            {0, "Head", {0, 0, 0}},
            {length * 0.3f, "Head", headTurn},
            {0, "Leg_L", {0, 0, 0}},
            {length, "Leg_L", {-20, 0, 0}},
            {0, "Leg_R", {0, 0, 0}},
            {length, "Leg_R", {10, 0, 0}},
        };
        Append(keys, Arms(0, -75, rightRest));
        Append(keys, Arms(length, -160, -170));
        return clip(length, keys);
    };
    // Three phases: wind up until 70 percent of hit, strike at hit, recover by length. For attack1
    // the spine leans back 7.5 degrees and the arms peak at 0.7 s, the strike lands at 1.0 s with
    // a lean of 15, and the rest pose is back at 1.4 s. hit must lie above 0 and below length, or
    // the keys fall out of time order.
    auto attack = [&](float length, float hit, float leftPeak, float rightPeak, float lean) {
        std::vector<PoseKey> keys = {
            {0, "Spine", {0, 0, 0}},
            {hit * 0.7f, "Spine", {-lean * 0.5f, 0, 0}},
            {hit, "Spine", {lean, 0, 0}},
            {length, "Spine", {0, 0, 0}},
        };
        Append(keys, Arms(0, -75, rightRest));
        Append(keys, Arms(hit * 0.7f, leftPeak, rightPeak));
        Append(keys, Arms(hit, -40, -40));
        Append(keys, Arms(length, -75, rightRest));
        return clip(length, keys);
    };
    // The jolt is quick and the return slow: a 0.6 s flinch peaks at 0.18 s and takes the other
    // 0.42 s to settle. Spine and head get the same turn, and both arms drop to -30 at the peak, a
    // raised throwing arm included.
    auto flinch = [&](float length, Vector3 turn) {
        std::vector<PoseKey> keys = {
            {0, "Spine", {0, 0, 0}}, {length * 0.3f, "Spine", turn}, {length, "Spine", {0, 0, 0}},
            {0, "Head", {0, 0, 0}},  {length * 0.3f, "Head", turn},  {length, "Head", {0, 0, 0}},
        };
        Append(keys, Arms(0, -75, rightRest));
        Append(keys, Arms(length * 0.3f, -30, -30));
        Append(keys, Arms(length, -75, rightRest));
        return clip(length, keys);
    };
    // The head rolls against the spine, so a larger sway bends the body more: idle1 uses 2 degrees
    // and idle2 uses 9. The last key repeats the first because these states loop.
    auto idle = [&](float length, float sway) {
        std::vector<PoseKey> keys = {
            {0, "Spine", {8, 0, sway}},
            {length * 0.5f, "Spine", {12, 0, -sway}},
            {length, "Spine", {8, 0, sway}},
            {0, "Head", {0, 0, -sway}},
            {length * 0.5f, "Head", {10, 0, sway}},
            {length, "Head", {0, 0, -sway}},
        };
        Append(keys, Arms(0, -75, rightRest));
        Append(keys, Arms(length * 0.5f, -70, rightRest + 5));
        Append(keys, Arms(length, -75, rightRest));
        return clip(length, keys);
    };

    // Each length appears twice, once for the state and once for its clip, and the two must change
    // together; for attacks the hit moment must stay inside them. States that share an int
    // parameter need different values, as the value alone picks between them. The rise starts with
    // the hips 55 percent down and the legs folded, and ends in the rest pose. The deaths are
    // unscripted and so final; die5 sinks only 55 percent with a slight turn, leaving the body
    // slumped instead of flat.
    std::vector<StateSpec> states = {
        Requested("idle1", 2.0f, true, idle(2.0f, 2), SM::IDLE_ANI_SET, AnimatorNames::Idel_Index, 1),
        Requested("idle2", 2.4f, true, idle(2.4f, 9), SM::IDLE_ANI_SET, AnimatorNames::Idel_Index, 2),
        Requested("move1", 1.2f, true, walk(1.2f, 25, 10, 0, 0), SM::MOVE_ANI_SET, AnimatorNames::Move_Index,
                  1),
        Requested("move2", 1.4f, true, walk(1.4f, 20, 12, 0, 8), SM::MOVE_ANI_SET, AnimatorNames::Move_Index,
                  2),
        Requested("move3", 0.6f, true, walk(0.6f, 45, 22, 40, 0), SM::MOVE_ANI_SET, AnimatorNames::Move_Index,
                  3),
        Requested("move4", 1.6f, true, walk(1.6f, 18, 6, 0, 6), SM::MOVE_ANI_SET, AnimatorNames::Move_Index,
                  4),
        // Lengths leave room after each hit moment (1.0, 0.9, 1.4, 0.6 s) for the follow-through.
        Requested("attack1", 1.4f, false, attack(1.4f, 1.0f, -60, -160, 15), SM::ATTACK_ANI_SET,
                  AnimatorNames::Atk_Index, 1),
        Requested("attack2", 1.3f, false, attack(1.3f, 0.9f, -170, -170, 20), SM::ATTACK_ANI_SET,
                  AnimatorNames::Atk_Index, 2),
        Requested("attack3", 1.9f, false, attack(1.9f, 1.4f, -175, -175, 35), SM::ATTACK_ANI_SET,
                  AnimatorNames::Atk_Index, 3),
        Requested("attack4", 0.9f, false, attack(0.9f, 0.6f, -90, -90, 35), SM::ATTACK_ANI_SET,
                  AnimatorNames::Atk_Index, 4),
        Requested("damage1", 0.6f, false, flinch(0.6f, {-20, 0, 0}), SM::DAMAGE_ANI_SET,
                  AnimatorNames::Damage_Index, 1),
        Requested("damage2", 0.6f, false, flinch(0.6f, {-10, 0, 15}), SM::DAMAGE_ANI_SET,
                  AnimatorNames::Damage_Index, 2),
        Requested("damage3", 0.6f, false, flinch(0.6f, {-10, 0, -15}), SM::DAMAGE_ANI_SET,
                  AnimatorNames::Damage_Index, 3),
        BoolRequested("rise", 1.5f,
                      clip(1.5f,
                           {
                               {0, "Hips", {40, 0, 0}, {0, -hipsY * 0.55f, 0}},
                               {1.0f, "Hips", {15, 0, 0}, {0, -hipsY * 0.2f, 0}},
                               {1.5f, "Hips", {0, 0, 0}},
                               {0, "Leg_L", {-80, 0, 0}},
                               {1.5f, "Leg_L", {0, 0, 0}},
                               {0, "Leg_R", {-70, 0, 0}},
                               {1.5f, "Leg_R", {0, 0, 0}},
                           }),
                      SM::RISE, AnimatorNames::Rise_Check),
        Played(AnimatorNames::die1, 1.2f, fall(1.2f, {-85, 0, 0}, hipsY * 0.8f, {-20, 0, 0})),
        Played(AnimatorNames::die2, 1.2f, fall(1.2f, {85, 0, 0}, hipsY * 0.8f, {20, 0, 0})),
        Played(AnimatorNames::die3, 1.2f, fall(1.2f, {0, 0, 85}, hipsY * 0.8f, {0, 0, 20})),
        Played(AnimatorNames::die4, 1.0f, fall(1.0f, {-88, 0, 0}, hipsY * 0.8f, {-50, 0, 0})),
        Played(AnimatorNames::die5, 1.4f, fall(1.4f, {30, 0, 10}, hipsY * 0.55f, {40, 0, 0})),
    };
    if (boss) {
        // The arms are up by 0.5 s and stay there until 1.5 s while the spine rocks 5 degrees to
        // each side. Spine and arms begin and end in the same pose. Its bool is declared only in
        // the boss case of Build.
        states.push_back(BoolRequested("anger", 2.0f,
                                       clip(2.0f,
                                            {
                                                {0, "Spine", {0, 0, 0}},
                                                {0.5f, "Spine", {-15, 0, 0}},
                                                {1.0f, "Spine", {-15, 0, 5}},
                                                {1.5f, "Spine", {-15, 0, -5}},
                                                {2.0f, "Spine", {0, 0, 0}},
                                                {0, "Arm_L", {-75, 0, 0}},
                                                {0.5f, "Arm_L", {-170, 0, -30}},
                                                {1.5f, "Arm_L", {-170, 0, -30}},
                                                {2.0f, "Arm_L", {-75, 0, 0}},
                                                {0, "Arm_R", {-75, 0, 0}},
                                                {0.5f, "Arm_R", {-170, 0, 30}},
                                                {1.5f, "Arm_R", {-170, 0, 30}},
                                                {2.0f, "Arm_R", {-75, 0, 0}},
                                            }),
                                       SM::ANGER, AnimatorNames::Anger_Check));
        // Loops for as long as the boss is held in it, so the spine's first and last keys match;
        // the arms need one key each, as they do not move. It is scripted, so a request can end
        // it.
        states.push_back(Played(AnimatorNames::setback, 0.8f,
                                clip(0.8f, {{0, "Spine", {-25, 0, 0}},
                                            {0.4f, "Spine", {-30, 0, 0}},
                                            {0.8f, "Spine", {-25, 0, 0}},
                                            {0, "Arm_L", {-20, 0, -40}},
                                            {0, "Arm_R", {-20, 0, 40}}}),
                                true, SM::SET_BACK, true));
        // Left unscripted like the other deaths, so no request leads out of it. The boss still has
        // die1 to die5 as well, since those are in the shared list.
        states.push_back(
            Played(AnimatorNames::Boss_Die, 2.0f, fall(2.0f, {-88, 0, 0}, hipsY * 0.85f, {-30, 0, 0})));
    }
    return states;
}

// The dog has its own bones and its own request parameters, so nothing from the human list
// applies. There is no death among these states: all five are requestable and scripted, and each
// can lead to any other.
std::vector<StateSpec> DogStates(const ZombieRig& rig) {
    auto clip = [&rig](float length, std::vector<PoseKey> keys) { return MakeClip(rig, length, keys); };
    // The front pair swings against the back pair. On one end of the swing the right leg of each
    // pair goes only 60 percent as far, so the two do not move as one: with a stride of 40, Leg_FL
    // runs from 40 to -40 and Leg_FR from 24 to -40.
    auto gallop = [&](float length, float stride) {
        return clip(length, {
                                {0, "Leg_FL", {stride, 0, 0}},
                                {length * 0.5f, "Leg_FL", {-stride, 0, 0}},
                                {length, "Leg_FL", {stride, 0, 0}},
                                {0, "Leg_FR", {stride * 0.6f, 0, 0}},
                                {length * 0.5f, "Leg_FR", {-stride, 0, 0}},
                                {length, "Leg_FR", {stride * 0.6f, 0, 0}},
                                {0, "Leg_BL", {-stride, 0, 0}},
                                {length * 0.5f, "Leg_BL", {stride, 0, 0}},
                                {length, "Leg_BL", {-stride, 0, 0}},
                                {0, "Leg_BR", {-stride * 0.6f, 0, 0}},
                                {length * 0.5f, "Leg_BR", {stride, 0, 0}},
                                {length, "Leg_BR", {-stride * 0.6f, 0, 0}},
                                {0, "Tail", {-20, 0, 0}},
                                {length * 0.5f, "Tail", {-40, 0, 0}},
                                {length, "Tail", {-20, 0, 0}},
                            });
    };
    // The sign of turn picks the side, so damage1 and damage2 mirror each other. The hips roll by
    // half of it: 12.5 degrees for a turn of 25. The length is fixed at 0.5 s, which the two
    // states using it must match.
    auto flinch = [&](float turn) {
        return clip(0.5f, {{0, "Head", {0, 0, 0}},
                           {0.15f, "Head", {-30, turn, 0}},
                           {0.5f, "Head", {0, 0, 0}},
                           {0, "Hips", {0, 0, 0}},
                           {0.15f, "Hips", {0, 0, turn * 0.5f}},
                           {0.5f, "Hips", {0, 0, 0}}});
    };
    // The lunge is measured from how far forward the head sits, so larger dogs leap further. With
    // the head at 0.5 the reach is 0.3: the hips first draw back 0.09 and then shoot forward 0.3
    // for the bite.
    const float reach = rig.Rest("Head").z * 0.6f;
    return {
        Requested("idle1", 1.5f, true,
                  clip(1.5f, {{0, "Tail", {-30, -25, 0}},
                              {0.75f, "Tail", {-30, 25, 0}},
                              {1.5f, "Tail", {-30, -25, 0}},
                              {0, "Head", {10, 0, 0}},
                              {0.75f, "Head", {0, 0, 0}},
                              {1.5f, "Head", {10, 0, 0}}}),
                  SM::IDLE_ANI_SET, AnimatorNames::Dog_Idel_Index, 1),
        Requested("move1", 0.5f, true, gallop(0.5f, 40), SM::MOVE_ANI_SET, AnimatorNames::Dog_Move_Index, 1),
        // The bite lands 0.5 s in.
        Requested("attack1", 0.8f, false,
                  clip(0.8f, {{0, "Hips", {0, 0, 0}},
                              {0.35f, "Hips", {-15, 0, 0}, {0, 0, -reach * 0.3f}},
                              {0.5f, "Hips", {10, 0, 0}, {0, 0.05f, reach}},
                              {0.8f, "Hips", {0, 0, 0}},
                              {0, "Head", {0, 0, 0}},
                              {0.5f, "Head", {-25, 0, 0}},
                              {0.8f, "Head", {0, 0, 0}}}),
                  SM::ATTACK_ANI_SET, AnimatorNames::Dog_Atk_Index, 1),
        Requested("damage1", 0.5f, false, flinch(25), SM::DAMAGE_ANI_SET, AnimatorNames::Dog_Damage_Index, 1),
        Requested("damage2", 0.5f, false, flinch(-25), SM::DAMAGE_ANI_SET, AnimatorNames::Dog_Damage_Index,
                  2),
    };
}

// The bat has three states, all requestable, and neither a flinch nor a death. Its attack moves
// the Body bone 0.4 forward and 0.25 down and then returns it to rest, so the dive is part of the
// pose and ends where it began.
std::vector<StateSpec> BatStates(const ZombieRig& rig) {
    auto clip = [&rig](float length, std::vector<PoseKey> keys) { return MakeClip(rig, length, keys); };
    // The wings mirror each other through opposite signs about z. The body is displaced by bob
    // halfway through the beat, when the wings are at the other end of their swing, and is back at
    // rest when the loop closes.
    auto flap = [&](float length, float beat, float bob) {
        return clip(length, {{0, "Wing_L", {0, 0, beat}},
                             {length * 0.5f, "Wing_L", {0, 0, -beat}},
                             {length, "Wing_L", {0, 0, beat}},
                             {0, "Wing_R", {0, 0, -beat}},
                             {length * 0.5f, "Wing_R", {0, 0, beat}},
                             {length, "Wing_R", {0, 0, -beat}},
                             {0, "Body", {0, 0, 0}},
                             {length * 0.5f, "Body", {0, 0, 0}, {0, bob, 0}},
                             {length, "Body", {0, 0, 0}}});
    };
    return {
        Requested("idle1", 0.3f, true, flap(0.3f, 45, 0.06f), SM::IDLE_ANI_SET, AnimatorNames::Bat_Idel_Index,
                  1),
        Requested("move1", 0.24f, true, flap(0.24f, 55, 0.1f), SM::MOVE_ANI_SET,
                  AnimatorNames::Bat_Move_Index, 1),
        // A dive at the player's face; the bite lands 0.3 s in.
        Requested("attack1", 0.6f, false,
                  clip(0.6f, {{0, "Body", {0, 0, 0}},
                              {0.3f, "Body", {30, 0, 0}, {0, -0.25f, 0.4f}},
                              {0.6f, "Body", {0, 0, 0}},
                              {0, "Wing_L", {0, 0, 60}},
                              {0.3f, "Wing_L", {0, 0, -20}},
                              {0.6f, "Wing_L", {0, 0, 60}},
                              {0, "Wing_R", {0, 0, -60}},
                              {0.3f, "Wing_R", {0, 0, 20}},
                              {0.6f, "Wing_R", {0, 0, -60}}}),
                  SM::ATTACK_ANI_SET, AnimatorNames::Bat_Atk_Index, 1),
    };
}

// Has to run before Assemble, which copies the events into the controller's states. The sounds are
// looked up by state name and length, so renaming a state or changing its length affects them too.
// Any events already in a spec are replaced.
void WithSounds(const ZombieLook& look, std::vector<StateSpec>& states) {
    for (StateSpec& spec : states) {
        spec.events = ZombieStateSounds(look, spec.name, spec.length);
    }
}

// The rig is needed only while the clips are made, as the finished keys hold plain positions and
// rotations. In each case the parameter lists must cover every request parameter its states use,
// because the transitions refer to them by name.
std::shared_ptr<const engine::AnimatorController> Build(const ZombieLook& look) {
    const ZombieRig rig = MakeZombieRig(look);
    switch (look.body) {
        case ZombieLook::Body::Human: {
            std::vector<StateSpec> states = HumanStates(look, rig);
            WithSounds(look, states);
            return Assemble({AnimatorNames::Idel_Index, AnimatorNames::Move_Index, AnimatorNames::Atk_Index,
                             AnimatorNames::Damage_Index},
                            {AnimatorNames::Rise_Check}, states);
        }
        // Shares its states with the human case; the extra bool parameter is there for the anger
        // state, which HumanStates adds only for this body.
        case ZombieLook::Body::Boss: {
            std::vector<StateSpec> states = HumanStates(look, rig);
            WithSounds(look, states);
            return Assemble({AnimatorNames::Idel_Index, AnimatorNames::Move_Index, AnimatorNames::Atk_Index,
                             AnimatorNames::Damage_Index},
                            {AnimatorNames::Rise_Check, AnimatorNames::Anger_Check}, states);
        }
        // The bool list is empty because all the dog's requests are int values; the bat's is empty
        // for the same reason.
        case ZombieLook::Body::Dog: {
            std::vector<StateSpec> states = DogStates(rig);
            WithSounds(look, states);
            return Assemble({AnimatorNames::Dog_Idel_Index, AnimatorNames::Dog_Move_Index,
                             AnimatorNames::Dog_Atk_Index, AnimatorNames::Dog_Damage_Index},
                            {}, states);
        }
        case ZombieLook::Body::Bat: {
            std::vector<StateSpec> states = BatStates(rig);
            WithSounds(look, states);
            return Assemble(
                {AnimatorNames::Bat_Idel_Index, AnimatorNames::Bat_Move_Index, AnimatorNames::Bat_Atk_Index},
                {}, states);
        }
    }
    // Reached only when body matches none of the four cases, so callers can get a null controller.
    return nullptr;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ZombieAnimatorController(const ZombieLook& look) {
    // Controllers are immutable once built and hold no engine objects, so one per kind serves every
    // context and every instance.
    static std::map<int, std::shared_ptr<const engine::AnimatorController>> cache;
    // The kind alone is the key. The first look seen with a given kind decides the body, the rig
    // and the sounds for all later calls with that kind, so looks that should animate differently
    // need different kinds.
    auto found = cache.find(look.kind);
    if (found != cache.end()) {
        return found->second;
    }
    auto controller = Build(look);
    // The cache keeps a reference of its own, so a controller lives on after the last enemy using
    // it is gone. A null result is stored as well, and later calls for that kind return it without
    // building again.
    cache.emplace(look.kind, controller);
    return controller;
}

}  // namespace content
