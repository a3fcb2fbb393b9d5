// The device backend: voices on SDL_mixer channels, clips converted once to the device's format.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
public:
    struct OpenResult {
        std::unique_ptr<MixerAudioBackend> backend;
        std::string error;  // why the device could not be opened
    };
    // Opens the default output device with one mixer channel per voice.
    static OpenResult Open(int voices = 32);

    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view name() const override { return "sdl_mixer"; }
    int maxVoices() const override;
    void StartVoice(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                    bool loop) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void StopVoice(VoiceId voice) override;
    void EndFrame() override;

    // Clips converted for the device and still held; for tests of the cache.
    int cachedClipCount() const;

private:
    struct Device;
    explicit MixerAudioBackend(std::unique_ptr<Device> opened);

    std::unique_ptr<Device> device;
};

}  // namespace engine
