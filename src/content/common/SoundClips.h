// The sound manager's clip list, made by code: interface, weapons, enemies, rewards and music.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

inline constexpr int kSoundSampleRate = 22050;

// Clip n is the sound numbered n in sound/SoundIndex.h; each call makes them anew, the same every
// time (fixed seeds).
std::vector<std::shared_ptr<const engine::AudioClip>> MakeSoundClips();

// Made once per process on first use and shared after that: clips are immutable.
const std::vector<std::shared_ptr<const engine::AudioClip>>& SharedSoundClips();

}  // namespace content
