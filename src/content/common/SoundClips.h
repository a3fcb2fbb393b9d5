// The sound manager's clip list, made by code at bake time: interface, weapons, enemies, rewards and music.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

inline constexpr int kSoundSampleRate = 22050;

// Clip n is the sound numbered n in sound/SoundIndex.h; each call makes them anew, the same every
// time (fixed seeds). The bake runs this and writes the clips out; the game loads what it wrote.
std::vector<std::shared_ptr<const engine::AudioClip>> MakeSoundClips();

}  // namespace content
