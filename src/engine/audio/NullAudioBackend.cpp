// The silent backend of headless runs: keeps what is playing and a log of what it was asked.
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {

// The entry shares ownership of the clip and stays until StopVoice; nothing here ends by itself. A
// null clip is accepted and logged with an empty name.
void NullAudioBackend::StartVoice(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                                  bool loop) {
    playing.push_back({voice, clip, volume, loop});
    Record({Request::Kind::Start, voice, clip ? clip->name() : std::string(), volume, loop});
}

// A voice that is not playing changes nothing, but the request is still logged.
void NullAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    for (Voice& entry : playing) {
        if (entry.voice == voice) {
            entry.volume = volume;
        }
    }
    Record({Request::Kind::Volume, voice, {}, volume, false});
}

void NullAudioBackend::StopVoice(VoiceId voice) {
    std::erase_if(playing, [voice](const Voice& entry) { return entry.voice == voice; });
    Record({Request::Kind::Stop, voice, {}, 0, false});
}

// The pointer leads into playing, so the next StartVoice or StopVoice may invalidate it. Null when
// the voice is not playing.
const NullAudioBackend::Voice* NullAudioBackend::FindVoice(VoiceId voice) const {
    auto found = std::find_if(playing.begin(), playing.end(),
                              [voice](const Voice& entry) { return entry.voice == voice; });
    return found == playing.end() ? nullptr : &*found;
}

// Drops the oldest entry before adding, so the log never exceeds its limit: request 4097 pushes
// out the first.
void NullAudioBackend::Record(Request request) {
    if (log.size() >= kRequestLogLimit) {
        log.pop_front();
    }
    log.push_back(std::move(request));
}

}  // namespace engine
