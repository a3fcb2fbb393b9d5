// The audio module of the frame: decides what plays on every source and mixes through a backend.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

float MixedVolume(const AudioSource& source, float volumeScale) {
    return std::clamp(std::clamp(source.volume, 0.0f, 1.0f) * volumeScale, 0.0f, 1.0f);
}

}  // namespace

AudioSystem::AudioSystem() : device(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    // The device must not keep playing clips that nobody can stop any more.
    for (const Voice& voice : voices) {
        if (voice.onDevice) {
            device->StopVoice(voice.id);
        }
    }
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> replacement) {
    if (!replacement) {
        replacement = std::make_unique<NullAudioBackend>();
    }
    for (const Voice& voice : voices) {
        if (voice.onDevice) {
            device->StopVoice(voice.id);
        }
    }
    voices.clear();
    device = std::move(replacement);
}

void AudioSystem::SetMasterVolume(float volume) {
    master = std::clamp(volume, 0.0f, 1.0f);
}

int AudioSystem::activeVoiceCount() const {
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.ended; }));
}

void AudioSystem::StartVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                             float volumeScale, bool loop, bool main) {
    if (main) {
        for (Voice& voice : voices) {
            if (voice.main && voice.source == source.id()) {
                voice.ended = true;
            }
        }
    }
    if (activeVoiceCount() >= device->maxVoices() && !FreeVoiceSlot()) {
        Log::Warning("audio: every voice is held by a looping clip; " + clip->name() + " not played");
        return;
    }
    Voice voice;
    voice.id = ++lastVoiceId;
    voice.source = source.id();
    voice.clip = std::move(clip);
    voice.volumeScale = std::max(volumeScale, 0.0f);
    voice.loop = loop;
    voice.main = main;
    voices.push_back(std::move(voice));
}

bool AudioSystem::FreeVoiceSlot() {
    // Voices are kept in start order, so the first match is the oldest.
    for (Voice& voice : voices) {
        if (!voice.ended && !voice.loop) {
            voice.ended = true;
            return true;
        }
    }
    return false;
}

void AudioSystem::StopVoices(ObjectId source) {
    for (Voice& voice : voices) {
        if (voice.source == source) {
            voice.ended = true;
        }
    }
}

bool AudioSystem::IsPlaying(ObjectId source) const {
    return std::any_of(voices.begin(), voices.end(),
                       [source](const Voice& v) { return !v.ended && v.source == source; });
}

float AudioSystem::MainVoiceTime(ObjectId source) const {
    for (const Voice& voice : voices) {
        if (!voice.ended && voice.main && voice.source == source) {
            return static_cast<float>(voice.position);
        }
    }
    return 0;
}

void AudioSystem::Render() {
    // Sound runs on real time: a paused game (time scale 0) still hears its menu clicks.
    const double seconds = Context::Current().time.unscaledDeltaTime;
    std::erase_if(voices, [&](Voice& voice) { return !MixVoice(voice, seconds); });
    device->EndFrame();
}

bool AudioSystem::MixVoice(Voice& voice, double seconds) {
    const auto* source = dynamic_cast<const AudioSource*>(ResolveObject(voice.source));
    if (source == nullptr) {
        voice.ended = true;
    }
    if (!voice.ended && voice.onDevice) {
        // A voice reaches the device in the frame it was asked for and is heard from then on, so
        // its position starts moving in the next frame.
        voice.position += seconds;
        const double length = voice.clip->length();
        if (voice.position >= length) {
            if (voice.loop) {
                voice.position = std::fmod(voice.position, length);
            } else {
                voice.ended = true;
            }
        }
    }
    if (voice.ended) {
        if (voice.onDevice) {
            device->StopVoice(voice.id);
        }
        return false;
    }
    const float volume = MixedVolume(*source, voice.volumeScale) * master;
    if (!voice.onDevice) {
        device->StartVoice(voice.id, voice.clip, volume, voice.loop);
        voice.onDevice = true;
    } else if (volume != voice.sentVolume) {
        device->SetVoiceVolume(voice.id, volume);
    }
    voice.sentVolume = volume;
    return true;
}

}  // namespace engine
