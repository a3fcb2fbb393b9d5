// A component that plays clips: one main clip (Play, optionally looping) and any number of one-shots.
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Queries and stops must not make the system: a source destroyed with its scene at shutdown
// should not bring up audio just to say nothing is playing.
AudioSystem* ExistingSystem() {
    return Context::HasCurrent() ? Context::Current().FindSystem<AudioSystem>() : nullptr;
}

bool Playable(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || clip->samplesPerChannel() == 0) {
        return false;
    }
    if (!source.isActiveAndEnabled()) {
        Log::Warning("AudioSource on " + source.name() + ": cannot play while the object is inactive");
        return false;
    }
    return true;
}

}  // namespace

void AudioSource::Play() {
    if (!Playable(*this, clip)) {
        return;
    }
    Context::Current().System<AudioSystem>().StartVoice(*this, clip, 1, loop, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!Playable(*this, oneShot)) {
        return;
    }
    Context::Current().System<AudioSystem>().StartVoice(*this, std::move(oneShot), volumeScale, false, false);
}

void AudioSource::Stop() {
    if (AudioSystem* system = ExistingSystem()) {
        system->StopVoices(id());
    }
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = ExistingSystem();
    return system != nullptr && system->IsPlaying(id());
}

float AudioSource::time() const {
    const AudioSystem* system = ExistingSystem();
    return system != nullptr ? system->MainVoiceTime(id()) : 0.0f;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
