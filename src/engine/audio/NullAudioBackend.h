// The silent backend of headless runs: keeps what is playing and a log of what it was asked.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    struct Request {
        enum class Kind { Start, Volume, Stop };
        Kind kind = Kind::Start;
        VoiceId voice = 0;
        std::string clipName;  // Start only
        float volume = 0;      // Start and Volume
        bool loop = false;     // Start only
    };
    struct Voice {
        VoiceId voice = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 0;
        bool loop = false;
    };

    // A long headless run would otherwise grow the log for ever; the oldest entries go first.
    static constexpr size_t kRequestLogLimit = 4096;

    explicit NullAudioBackend(int voices = 32) : voiceLimit(voices) {}

    std::string_view name() const override { return "null"; }
    int maxVoices() const override { return voiceLimit; }
    void StartVoice(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                    bool loop) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void StopVoice(VoiceId voice) override;

    const std::deque<Request>& requests() const { return log; }
    void ClearRequests() { log.clear(); }
    // What the device would be playing now, in start order.
    const std::vector<Voice>& voices() const { return playing; }
    const Voice* FindVoice(VoiceId voice) const;

private:
    void Record(Request request);

    int voiceLimit;
    std::deque<Request> log;
    std::vector<Voice> playing;
};

}  // namespace engine
