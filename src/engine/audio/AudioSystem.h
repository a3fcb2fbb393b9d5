// The audio module of the frame: decides what plays on every source and mixes through a backend.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip;
class AudioSource;

// Playback positions advance by the unscaled frame time in the render phase, and a clip that is
// not looping ends once its length has passed; the backend is told only what changed. Starts the
// null backend; the game installs a device backend when it has one.
class AudioSystem final : public FrameSystem {
public:
    FramePlace place() const override { return FramePlace::Audio; }

    AudioSystem();
    ~AudioSystem() override;

    // Ends everything that plays on the old backend; new voices go to the new one.
    void SetBackend(std::unique_ptr<AudioBackend> replacement);
    AudioBackend& backend() const { return *device; }

    void Render() override;

    // Voices that have not ended, on every source.
    int activeVoiceCount() const;

    // Scales every voice, 0 to 1: a game sent to the background is silent without its sources
    // knowing.
    void SetMasterVolume(float volume);
    float masterVolume() const { return master; }

private:
    friend class AudioSource;

    struct Voice {
        VoiceId id = 0;
        ObjectId source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1;
        bool loop = false;
        // Started by Play rather than PlayOneShot; a source has at most one.
        bool main = false;
        double position = 0;
        bool onDevice = false;
        bool ended = false;
        float sentVolume = -1;
    };

    void StartVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                    bool loop, bool main);
    void StopVoices(ObjectId source);
    bool IsPlaying(ObjectId source) const;
    float MainVoiceTime(ObjectId source) const;

    // Makes room for one more voice: the oldest one-shot or non-looping clip gives way. False when
    // every voice loops.
    bool FreeVoiceSlot();
    // Advances one voice by a frame; false once it is over and has left the device.
    bool MixVoice(Voice& voice, double seconds);

    std::unique_ptr<AudioBackend> device;
    std::vector<Voice> voices;
    VoiceId lastVoiceId = 0;
    float master = 1;
};

}  // namespace engine
