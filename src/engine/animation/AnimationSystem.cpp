// The animation phase of the frame.
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace engine {
namespace {

// Keeps the lists of animators and clip players and steps them once per frame. Register appends a
// pointer and Unregister only turns it into null, so the indexes that Animate walks stay valid
// while components come and go. Animate sweeps the nulls at the end; until then the counts have to
// skip them.
template <class T>
void Remove(std::vector<T*>& list, T& entry) {
    std::replace(list.begin(), list.end(), &entry, static_cast<T*>(nullptr));
}

template <class T>
int CountLive(const std::vector<T*>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](T* entry) { return entry != nullptr; }));
}

}  // namespace

void AnimationSystem::Register(Animator& animator) {
    // A repeated call adds nothing, since a second entry would step the animator twice in one
    // frame.
    if (std::find(animators.begin(), animators.end(), &animator) == animators.end()) {
        animators.push_back(&animator);
    }
}

void AnimationSystem::Unregister(Animator& animator) {
    Remove(animators, animator);
}

void AnimationSystem::Register(ClipPlayer& player) {
    if (std::find(clipPlayers.begin(), clipPlayers.end(), &player) == clipPlayers.end()) {
        clipPlayers.push_back(&player);
    }
}

void AnimationSystem::Unregister(ClipPlayer& player) {
    Remove(clipPlayers, player);
}

void AnimationSystem::Animate(float deltaTime) {
    // By index up to the count at the start: hooks may enable animators, which wait a frame.
    const size_t animatorTotal = animators.size();
    for (size_t i = 0; i < animatorTotal; ++i) {
        if (Animator* animator = animators[i]) {
            animator->Step(deltaTime);
        }
    }
    const size_t playerTotal = clipPlayers.size();
    for (size_t i = 0; i < playerTotal; ++i) {
        if (ClipPlayer* player = clipPlayers[i]) {
            player->Step(deltaTime);
        }
    }
    // Swept only after both loops, because erasing shifts later entries down and a loop in
    // progress would skip one.
    std::erase(animators, nullptr);
    std::erase(clipPlayers, nullptr);
}

int AnimationSystem::animatorCount() const {
    return CountLive(animators);
}

int AnimationSystem::clipPlayerCount() const {
    return CountLive(clipPlayers);
}

}  // namespace engine
