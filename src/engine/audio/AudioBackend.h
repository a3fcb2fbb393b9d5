// The device side of audio: starts, re-levels and stops voices that the audio system decides on.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

using VoiceId = uint32_t;

// The audio system owns the rules (what plays, for how long, how loud) and tells a backend only
// what changed, once per frame in the render phase. A backend never ends a voice by itself: the
// system ends it when the clip's length has passed in game frames, so headless and device runs
// agree on isPlaying.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // Voices the device can play at once; the system never asks for more.
    virtual int maxVoices() const = 0;

    // volume is the final gain in [0, 1]; a looping voice repeats until stopped.
    virtual void StartVoice(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                            bool loop) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    // After the frame's changes: whatever the device does once a frame (freeing unused buffers).
    virtual void EndFrame() {}
};

}  // namespace engine
