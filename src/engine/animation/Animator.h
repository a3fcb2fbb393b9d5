// Plays an animator controller on a game object: parameters, current state, transitions, pose.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/Pose.h"
#include "engine/animation/PoseBinding.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Every active and enabled animator advances once per frame, in the animation phase, in the order
// the animators were enabled. One step: a Play asked for since the last step takes effect (exit
// hooks of the old state, enter hooks of the new), time advances by deltaTime × speed × the
// state's speed × its speed parameter, then at most one transition fires (those from any state
// first, then those of the current state, each list in the order added), update hooks run, and the
// pose is sampled and written to the bones under this object; last, the events that the step's
// state time crossed are sent to this object (AnimationEvent), those of a state left during the
// step included up to the moment it was left. A disabled animator keeps its state and parameters
// and leaves the bones where they are.
class Animator final : public Behaviour {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

    // Parameters take their defaults, the default state starts afresh, and every state gets new
    // behaviours from its factories. Inside a state behaviour's hook it waits for the next step.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller; }

    // An unknown parameter or one of another kind is reported in the log and changes nothing; its
    // getter reads 0 or false. SetBool and GetBool also reach triggers.
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    // Switches to the state at the given normalized time at the start of the next step, cutting
    // any transition short; playing the current state restarts it. An unknown state is reported in
    // the log and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0) {
        Play(StringToHash(stateName), normalizedTime);
    }
    void Play(int stateNameHash, float normalizedTime = 0);
    bool HasState(int stateNameHash) const;

    // Multiplies the time of every state; 0 freezes the animator (transitions by parameters still
    // fire).
    float speed = 1;

    // During a transition the current state is the one being left and the next one the one being
    // entered; outside a transition the next state info is empty.
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return next.state >= 0; }

    template <class T>
    T* GetBehaviour() const {
        for (const auto& list : stateBehaviours) {
            for (const auto& behaviour : list) {
                if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                    return match;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& list : stateBehaviours) {
            for (const auto& behaviour : list) {
                if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }

    // The pose written to the bones in the last step (bones the current motion does not animate
    // keep the value they last had); ragdolls start from it and the renderer sees it on the bones.
    const Pose& pose() const { return output; }
    // Looks the bones up again, after bones were added under the object.
    void Rebind() { binding.Rebind(); }

    // One step of deltaTime seconds. The animation phase calls it; tests and tools may too.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playhead {
        int state = -1;
        float normalizedTime = 0;
        float previousTime = 0;  // normalizedTime before this step's advance
        // Events are sent up to here; on a fresh visit the moment itself is still to be sent.
        float eventsSentTo = 0;
        bool eventsFromStart = true;

        static Playhead At(int state, float normalizedTime) {
            return Playhead{state, normalizedTime, normalizedTime, normalizedTime, true};
        }
    };
    struct Value {
        float number = 0;
        int integer = 0;
        bool flag = false;
    };

    static Value DefaultValue(const AnimatorControllerParameter& parameter);
    void ApplyController(std::shared_ptr<const AnimatorController> replacement);
    void SyncParameters();
    void SyncStates();
    Value ValueOf(int index) const;
    int ParameterIndex(int id, AnimatorControllerParameterType type) const;
    float SpeedMultiplier(int state) const;
    AnimatorStateInfo Info(const Playhead& playhead) const;
    void Advance(Playhead& playhead, float animatorSeconds);
    void Enter(const Playhead& playhead);
    void Exit(const Playhead& playhead);
    void UpdateHooks(const Playhead& playhead);
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    bool ExitTimeReached(const AnimatorController::Transition& transition) const;
    void ConsumeTriggers(const AnimatorController::Transition& transition);
    void EvaluateTransitions();
    void StartTransition(const AnimatorController::Transition& transition);
    void SamplePose();
    // Queues the events of the playhead's state between the last point sent and where it is now.
    void CollectEvents(Playhead& playhead);
    void SendEvents();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Value> values;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> stateBehaviours;
    Playhead current;
    Playhead next;  // the destination while a transition runs, else state -1
    float transitionElapsed = 0;
    float transitionDuration = 0;
    bool currentEntered = false;

    int pendingPlayState = -1;
    float pendingPlayTime = 0;
    bool stepping = false;
    bool controllerPending = false;
    std::shared_ptr<const AnimatorController> pendingController;
    bool registered = false;

    std::vector<const AnimationEvent*> crossedEvents;
    struct QueuedEvent {
        std::string message;
        int argument = 0;
    };
    std::vector<QueuedEvent> queuedEvents;

    Pose currentPose;
    Pose nextPose;
    Pose output;
    PoseBinding binding;
};

}  // namespace engine
