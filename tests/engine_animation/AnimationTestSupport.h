// Shared pieces of the animation tests: frame stepping and a state behaviour that keeps a journal.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Context.h"
#include "engine/core/Time.h"

namespace animationtest {

constexpr float kFrame = 1.0f / 60.0f;

inline void RunFrames(engine::Context& context, int frames) {
    for (int i = 0; i < frames; ++i) {
        context.RunFrame(kFrame);
    }
}

using Journal = std::vector<std::string>;

// Writes "enter X", "exit X" to a journal and counts updates, as the game's state scripts would
// see them.
class JournalBehaviour : public engine::StateMachineBehaviour {
public:
    explicit JournalBehaviour(Journal* journal) : journal(journal) {}

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info) override {
        journal->push_back("enter " + std::string(info.name));
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info) override {
        ++updates;
        last = info;
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info) override {
        journal->push_back("exit " + std::string(info.name));
    }

    Journal* journal;
    int updates = 0;
    engine::AnimatorStateInfo last;
};

}  // namespace animationtest
