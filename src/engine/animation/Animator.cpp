// Runs an animator controller: parameters, state time, transitions, hooks and the pose.
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Runs the state machine of an animator controller one step at a time. Setters and Play only
// record values or a pending state; Step then applies a waiting controller or Play, advances time,
// evaluates transitions, runs hooks, samples the pose and sends the queued events. Two playheads,
// current and next, carry the state, and next.state is -1 outside a transition. The parameter and
// behaviour tables are indexed like the controller's lists, so they are brought up to its size
// before a step uses them.
std::string Describe(int id) {
    return std::to_string(id);
}

// The point in [0, 1] of one loop that the pose is sampled at.
float Phase(float normalizedTime, bool loop) {
    if (!loop) {
        return std::min(normalizedTime, 1.0f);
    }
    // Time keeps its whole loops, so only the fraction selects the pose: 2.25 gives 0.25, and
    // exactly 1 gives 0.
    return normalizedTime - std::floor(normalizedTime);
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    ApplyController(std::move(controller));
}

Animator::~Animator() {
    // The context may be gone by the time the object is destroyed, so it is checked before the
    // lookup. An animator destroyed while registered would otherwise leave its pointer in the
    // system.
    if (registered && Context::HasCurrent()) {
        if (auto* system = Context::Current().FindSystem<AnimationSystem>()) {
            system->Unregister(*this);
        }
    }
}

void Animator::OnEnable() {
    Context::Current().System<AnimationSystem>().Register(*this);
    registered = true;
}

void Animator::OnDisable() {
    if (auto* system = Context::Current().FindSystem<AnimationSystem>()) {
        system->Unregister(*this);
    }
    registered = false;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> replacement) {
    if (stepping) {
        // The step in progress holds on to the old states; swap once it is over.
        controllerPending = true;
        pendingController = std::move(replacement);
        return;
    }
    ApplyController(std::move(replacement));
}

// Resets what is indexed by the old controller, a pending Play included, before filling it from
// the new one. A null replacement leaves no current state, so Step returns early. The output pose
// is not cleared, so bones that the new states do not animate keep their last value.
void Animator::ApplyController(std::shared_ptr<const AnimatorController> replacement) {
    controller = std::move(replacement);
    values.clear();
    stateBehaviours.clear();
    current = Playhead{};
    next = Playhead{};
    currentEntered = false;
    pendingPlayState = -1;
    currentPose.Clear();
    nextPose.Clear();
    if (!controller) {
        return;
    }
    SyncParameters();
    SyncStates();
    current = Playhead::At(controller->defaultState(), 0);
}

Animator::Value Animator::DefaultValue(const AnimatorControllerParameter& parameter) {
    Value value;
    value.number = parameter.defaultFloat;
    value.integer = parameter.defaultInt;
    value.flag = parameter.type != Type::Trigger && parameter.defaultBool;
    return value;
}

void Animator::SyncParameters() {
    // Controllers are meant to be complete before use, but one that grew afterwards must not send
    // an index past the end of this animator's tables.
    const auto& parameters = controller->parameters();
    for (size_t i = values.size(); i < parameters.size(); ++i) {
        values.push_back(DefaultValue(parameters[i]));
    }
}

void Animator::SyncStates() {
    // Only between steps: hooks run over these lists.
    const auto& states = controller->states();
    // Starts at the current size, so behaviours that already exist keep their instances and data.
    // A state gets an entry even when its factories yield nothing, as the lists are looked up by
    // state index.
    for (size_t i = stateBehaviours.size(); i < states.size(); ++i) {
        auto& list = stateBehaviours.emplace_back();
        for (const auto& factory : states[i].behaviours) {
            if (auto behaviour = factory ? factory() : nullptr) {
                list.push_back(std::move(behaviour));
            }
        }
    }
}

Animator::Value Animator::ValueOf(int index) const {
    if (index < static_cast<int>(values.size())) {
        return values[index];
    }
    return DefaultValue(controller->parameters()[index]);
}

int Animator::ParameterIndex(int id, Type type) const {
    const int index = controller ? controller->FindParameter(id) : -1;
    if (index < 0) {
        Log::Warning("Animator on \"" + gameObject().name() + "\": no parameter with id " + Describe(id));
        return -1;
    }
    const Type actual = controller->parameters()[index].type;
    // Bool accepts a trigger because both live in flag; the reverse does not hold, so SetTrigger
    // on a bool is refused.
    const bool fits = actual == type || (type == Type::Bool && actual == Type::Trigger);
    if (!fits) {
        Log::Warning("Animator on \"" + gameObject().name() + "\": parameter \"" +
                     controller->parameters()[index].name + "\" is of another kind");
        return -1;
    }
    return index;
}

void Animator::SetInteger(int id, int value) {
    if (int index = ParameterIndex(id, Type::Int); index >= 0) {
        SyncParameters();
        values[index].integer = value;
    }
}

int Animator::GetInteger(int id) const {
    const int index = ParameterIndex(id, Type::Int);
    return index >= 0 ? ValueOf(index).integer : 0;
}

void Animator::SetFloat(int id, float value) {
    if (int index = ParameterIndex(id, Type::Float); index >= 0) {
        SyncParameters();
        values[index].number = value;
    }
}

float Animator::GetFloat(int id) const {
    const int index = ParameterIndex(id, Type::Float);
    return index >= 0 ? ValueOf(index).number : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    if (int index = ParameterIndex(id, Type::Bool); index >= 0) {
        SyncParameters();
        values[index].flag = value;
    }
}

bool Animator::GetBool(int id) const {
    const int index = ParameterIndex(id, Type::Bool);
    return index >= 0 && ValueOf(index).flag;
}

void Animator::SetTrigger(int id) {
    if (int index = ParameterIndex(id, Type::Trigger); index >= 0) {
        SyncParameters();
        values[index].flag = true;
    }
}

void Animator::ResetTrigger(int id) {
    if (int index = ParameterIndex(id, Type::Trigger); index >= 0) {
        SyncParameters();
        values[index].flag = false;
    }
}

// Stores the state index and start time for the next Step; a later call before then replaces an
// earlier one. Negative and non-finite times become 0, while 1.5 is kept and starts a looping
// state halfway through its second loop.
void Animator::Play(int stateNameHash, float normalizedTime) {
    const int state = controller ? controller->FindState(stateNameHash) : -1;
    if (state < 0) {
        Log::Error("Animator on \"" + gameObject().name() + "\": Play of unknown state " +
                   Describe(stateNameHash));
        return;
    }
    pendingPlayState = state;
    pendingPlayTime = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
}

bool Animator::HasState(int stateNameHash) const {
    return controller && controller->FindState(stateNameHash) >= 0;
}

float Animator::SpeedMultiplier(int state) const {
    const int parameter = controller->speedParameters()[state];
    return parameter >= 0 ? ValueOf(parameter).number : 1.0f;
}

AnimatorStateInfo Animator::Info(const Playhead& playhead) const {
    AnimatorStateInfo info;
    if (!controller || playhead.state < 0) {
        return info;
    }
    const AnimatorState& state = controller->states()[playhead.state];
    info.name = state.name;
    info.shortNameHash = controller->stateHashes()[playhead.state];
    info.normalizedTime = playhead.normalizedTime;
    // The state's own speed is included but the multiplier is not: a length of 3 at speed 2
    // reports 1.5 seconds, and a normalizedTime of 0.5 then gives an elapsedTime of 0.75.
    info.length = state.length / state.speed;
    info.elapsedTime = playhead.normalizedTime * info.length;
    info.speed = state.speed;
    info.speedMultiplier = SpeedMultiplier(playhead.state);
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    return Info(current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    return Info(next);
}

void Animator::Advance(Playhead& playhead, float animatorSeconds) {
    const AnimatorState& state = controller->states()[playhead.state];
    // Loops per second: length 2, speed 1.5 and multiplier 1 give 0.75, so a step of 0.1 seconds
    // adds 0.075. AddState refuses a length that is not positive, which keeps the division valid.
    const float rate = state.speed * SpeedMultiplier(playhead.state) / state.length;
    playhead.previousTime = playhead.normalizedTime;
    const float advanced = playhead.normalizedTime + animatorSeconds * rate;
    // A negative multiplier plays backwards down to the start, never before it.
    playhead.normalizedTime = std::isfinite(advanced) ? std::max(advanced, 0.0f) : playhead.normalizedTime;
}

void Animator::Enter(const Playhead& playhead) {
    // A controller that gained states during the step has no behaviour list for them until the
    // next SyncStates.
    if (playhead.state >= static_cast<int>(stateBehaviours.size())) {
        return;
    }
    const AnimatorStateInfo info = Info(playhead);
    for (const auto& behaviour : stateBehaviours[playhead.state]) {
        behaviour->OnStateEnter(*this, info);
    }
}

void Animator::Exit(const Playhead& playhead) {
    if (playhead.state >= static_cast<int>(stateBehaviours.size())) {
        return;
    }
    const AnimatorStateInfo info = Info(playhead);
    for (const auto& behaviour : stateBehaviours[playhead.state]) {
        behaviour->OnStateExit(*this, info);
    }
}

void Animator::UpdateHooks(const Playhead& playhead) {
    if (playhead.state >= static_cast<int>(stateBehaviours.size())) {
        return;
    }
    const AnimatorStateInfo info = Info(playhead);
    for (const auto& behaviour : stateBehaviours[playhead.state]) {
        behaviour->OnStateUpdate(*this, info);
    }
}

// The first condition that fails ends the test. An empty list counts as holding, which lets a
// transition run on exit time alone. The index in parameters[i] is the one Resolve stored for
// conditions[i].
bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    const auto& conditions = transition.definition.conditions;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const AnimatorCondition& condition = conditions[i];
        const int parameter = transition.parameters[i];
        const Value value = ValueOf(parameter);
        const bool isInt = controller->parameters()[parameter].type == Type::Int;
        const float number = isInt ? static_cast<float>(value.integer) : value.number;
        bool holds = false;
        switch (condition.mode) {
            case Mode::If:
                holds = value.flag;
                break;
            case Mode::IfNot:
                holds = !value.flag;
                break;
            case Mode::Greater:
                holds = number > condition.threshold;
                break;
            case Mode::Less:
                holds = number < condition.threshold;
                break;
            case Mode::Equals:
                // lround rounds halves away from zero, so a threshold of 2.5 is tested as 3.
                holds = value.integer == static_cast<int>(std::lround(condition.threshold));
                break;
            case Mode::NotEqual:
                holds = value.integer != static_cast<int>(std::lround(condition.threshold));
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorController::Transition& transition) const {
    const AnimatorStateTransition& definition = transition.definition;
    if (!definition.hasExitTime) {
        return true;
    }
    const bool loop = controller->states()[current.state].loop;
    if (loop && definition.exitTime < 1) {
        // The exit point recurs in every loop: open once this loop has passed it, or when the step
        // wrapped into a new loop (and so passed it at the end of the last one).
        const float loopStart = std::floor(current.normalizedTime);
        // With exitTime 0.9, a step from 0.85 to 1.05 leaves a fraction of 0.05, which is below
        // the exit point, but floor(0.85) is 0 and loopStart is 1, so the transition opens.
        return current.normalizedTime - loopStart >= definition.exitTime ||
               std::floor(current.previousTime) < loopStart;
    }
    return current.normalizedTime >= definition.exitTime;
}

void Animator::ConsumeTriggers(const AnimatorController::Transition& transition) {
    for (int parameter : transition.parameters) {
        if (controller->parameters()[parameter].type == Type::Trigger) {
            values[parameter].flag = false;
        }
    }
}

void Animator::StartTransition(const AnimatorController::Transition& transition) {
    ConsumeTriggers(transition);
    const Playhead destination = Playhead::At(transition.destination, 0);
    // A duration of 0 swaps at once without using next, which also keeps SamplePose from dividing
    // by 0. The exit hooks still see the old state as current, the enter hooks the new one.
    if (transition.definition.duration <= 0) {
        Exit(current);
        current = destination;
        Enter(current);
        return;
    }
    next = destination;
    transitionElapsed = 0;
    transitionDuration = transition.definition.duration;
    // Only the destination is entered here; the old state stays current and gets its exit hooks
    // when Step ends the blend or a Play cuts it short.
    Enter(next);
}

// Step calls this only outside a transition, so another transition cannot interrupt a running
// blend. The first match ends the search, so list order is priority, and a match from any state
// hides those of the current state.
void Animator::EvaluateTransitions() {
    for (const auto& transition : controller->anyStateTransitions()) {
        if (!transition.definition.canTransitionToSelf && transition.destination == current.state) {
            continue;
        }
        if (ConditionsHold(transition)) {
            StartTransition(transition);
            return;
        }
    }
    for (const auto& transition : controller->transitionsFrom(current.state)) {
        if (ExitTimeReached(transition) && ConditionsHold(transition)) {
            StartTransition(transition);
            return;
        }
    }
}

void Animator::SamplePose() {
    const auto& states = controller->states();
    currentPose.Clear();
    if (const auto& motion = states[current.state].motion) {
        motion->Sample(Phase(current.normalizedTime, states[current.state].loop), currentPose);
    }
    if (next.state < 0) {
        for (const BonePose& bone : currentPose.bones()) {
            output.Set(bone.bone, bone.localPosition, bone.localRotation);
        }
        return;
    }
    nextPose.Clear();
    if (const auto& motion = states[next.state].motion) {
        motion->Sample(Phase(next.normalizedTime, states[next.state].loop), nextPose);
    }
    // A state without a motion blends from (or towards) the pose the bones had.
    Pose from = output;
    for (const BonePose& bone : currentPose.bones()) {
        from.Set(bone.bone, bone.localPosition, bone.localRotation);
    }
    // The weight is 0 in the step that starts the transition and stays below 1, since Step ends
    // the blend once the elapsed time reaches the duration. With 0.1 of 0.4 seconds elapsed it is
    // 0.25.
    Pose::Blend(from, nextPose, transitionElapsed / transitionDuration, output);
}

void Animator::Step(float deltaTime) {
    if (controllerPending) {
        controllerPending = false;
        ApplyController(std::move(pendingController));
    }
    if (!controller || current.state < 0) {
        return;
    }
    SyncParameters();
    SyncStates();
    stepping = true;
    if (pendingPlayState >= 0) {
        // A state whose enter hooks have not run gets no exit hooks, so a Play before the first
        // step replaces the default state silently. During a transition both states have been
        // entered, so both are exited.
        if (currentEntered) {
            Exit(current);
            if (next.state >= 0) {
                Exit(next);
            }
        }
        next = Playhead{};
        current = Playhead::At(pendingPlayState, pendingPlayTime);
        // Cleared before Enter, so that a Play made from an enter hook is kept for the next step.
        pendingPlayState = -1;
        currentEntered = true;
        Enter(current);
    } else if (!currentEntered) {
        currentEntered = true;
        Enter(current);
    }

    const float animatorSeconds = std::isfinite(deltaTime) ? deltaTime * speed : 0.0f;
    Advance(current, animatorSeconds);
    CollectEvents(current);
    if (next.state >= 0) {
        Advance(next, animatorSeconds);
        CollectEvents(next);
        transitionElapsed += animatorSeconds;
        // Elapsed 0.24 plus a step of 0.02 passes a duration of 0.25 and ends the blend. The next
        // state becomes current with its time intact and without Enter, which already ran when the
        // transition began.
        if (transitionElapsed >= transitionDuration) {
            Exit(current);
            current = next;
            next = Playhead{};
        }
    } else {
        EvaluateTransitions();
    }

    // A state entered by this step's transition sends its events at its starting moment.
    CollectEvents(current);
    if (next.state >= 0) {
        CollectEvents(next);
    }

    UpdateHooks(current);
    if (next.state >= 0) {
        UpdateHooks(next);
    }
    SamplePose();
    if (!output.empty()) {
        binding.Apply(transform(), output);
    }
    // Cleared before the events go out, so a handler that calls SetController swaps at once
    // instead of waiting for the next step.
    stepping = false;
    SendEvents();
}

void Animator::CollectEvents(Playhead& playhead) {
    if (playhead.state < 0) {
        return;
    }
    const AnimatorState& state = controller->states()[playhead.state];
    crossedEvents.clear();
    CollectAnimationEvents(state.events, state.length, state.loop, playhead.eventsSentTo,
                           playhead.normalizedTime, playhead.eventsFromStart, crossedEvents);
    // The next call continues from here, and the starting moment counts once per visit, so an
    // event at the entry time is not queued again.
    playhead.eventsSentTo = playhead.normalizedTime;
    playhead.eventsFromStart = false;
    for (const AnimationEvent* event : crossedEvents) {
        // Copies the message, since crossedEvents points into the controller's states, which a
        // handler may release by swapping the controller.
        queuedEvents.push_back({event->message, event->argument});
    }
}

void Animator::SendEvents() {
    if (queuedEvents.empty()) {
        return;
    }
    // Handlers may play states or set parameters; those wait for the next step as hooks' calls do.
    std::vector<QueuedEvent> sending;
    // The queue is empty before the first handler runs, so a handler that steps the animator again
    // neither disturbs this loop nor sends these events twice.
    sending.swap(queuedEvents);
    for (const QueuedEvent& event : sending) {
        gameObject().SendMessage(event.message, event.argument);
    }
}

}  // namespace engine
