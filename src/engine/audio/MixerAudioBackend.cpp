// The device backend: voices on SDL_mixer channels, clips converted once to the device's format.
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// What Open asks for, not necessarily what it gets: ChunkFor converts to the format that
// Mix_QuerySpec reports.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChunkBytes = 1024;
// Unused converted clips are looked for about once a second, not every frame.
constexpr int kCacheSweepFrames = 60;

// Maps 0 to 1 onto SDL_mixer's integer scale, where MIX_MAX_VOLUME is 128, so 0.5 becomes 64. The
// clamp also matters below zero, because Mix_Volume treats a negative value as a query and sets
// nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Built by Open only after both the SDL audio subsystem and the mixer have opened, so the
// destructor can close both without checking.
struct MixerAudioBackend::Device {
    struct Converted {
        // Held so that the clip, and so the cache key, cannot be freed and reused while cached.
        std::shared_ptr<const AudioClip> clip;
        // The samples in the device's format. chunk points into this buffer, so it has to outlive
        // the chunk.
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    int channelCount = 0;
    // Filled from Mix_QuerySpec once the device is open; these can differ from the requested rate
    // and layout.
    int deviceFrequency = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    std::map<const AudioClip*, Converted> cache;
    // Channel by voice and voice by channel (0 for a free channel).
    std::map<VoiceId, int> channelOf;
    // Indexed by channel and sized to channelCount. An entry stays set until StopVoice, even when
    // the sound has already run out.
    std::vector<VoiceId> voiceOn;
    int framesSinceSweep = 0;

    // The order matters: channels halt before their chunks are freed, and the chunks go while the
    // mixer is still open. The byte buffers die with cache, after this body has run.
    ~Device() {
        Mix_HaltChannel(-1);
        for (auto& [key, entry] : cache) {
            Mix_FreeChunk(entry.chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Returns the cached chunk or converts the clip on first use. A failed conversion gives null
    // and caches nothing, so the next start of that clip tries again.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        if (auto found = cache.find(clip.get()); found != cache.end()) {
            return found->second.chunk;
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                              deviceFormat, static_cast<Uint8>(deviceChannels), deviceFrequency) < 0) {
            SDL_Log("audio: cannot convert %s: %s", clip->name().c_str(), SDL_GetError());
            return nullptr;
        }
        const auto& samples = clip->samples();
        const int sourceBytes = static_cast<int>(samples.size() * sizeof(float));
        Converted entry;
        entry.clip = clip;
        // SDL converts in place, so the buffer needs room for the largest intermediate size, not
        // just the input. For example, 1000 mono float samples at 22050 Hz are 4000 bytes, but as
        // 16-bit stereo at 44100 Hz they take about 8000.
        entry.bytes.resize(static_cast<size_t>(sourceBytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(entry.bytes.data(), samples.data(), static_cast<size_t>(sourceBytes));
        cvt.buf = entry.bytes.data();
        cvt.len = sourceBytes;
        if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
            SDL_Log("audio: cannot convert %s: %s", clip->name().c_str(), SDL_GetError());
            return nullptr;
        }
        // len_cvt is set by SDL_ConvertAudio, so a clip already in the device's format keeps its
        // source length.
        const int convertedBytes = cvt.needed != 0 ? cvt.len_cvt : sourceBytes;
        // Cuts off the leftover work space, which would otherwise play as noise after the clip. It
        // comes before the chunk is made, because the chunk records this pointer and length.
        entry.bytes.resize(static_cast<size_t>(convertedBytes));
        // QuickLoad keeps a pointer into bytes; the vector is not touched again while cached.
        entry.chunk = Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size()));
        if (entry.chunk == nullptr) {
            return nullptr;
        }
        // Moving the entry hands over the vector's heap buffer without relocating it, so the
        // chunk's pointer stays valid in the map.
        return cache.emplace(clip.get(), std::move(entry)).first->second.chunk;
    }

    void SweepCache() {
        for (auto it = cache.begin(); it != cache.end();) {
            // Only the cache holds the clip, so nothing can ask for it again; the chunk may go once
            // no reserved channel still has it.
            if (it->second.clip.use_count() == 1 && !ChunkPlaying(it->second.chunk)) {
                // The chunk goes first, since erasing the entry releases the bytes it points into.
                Mix_FreeChunk(it->second.chunk);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }

    bool ChunkPlaying(Mix_Chunk* chunk) const {
        for (int channel = 0; channel < channelCount; ++channel) {
            // Mix_GetChunk reports the last chunk a channel was given, even after it finished, so
            // only channels with a voice count.
            if (voiceOn[static_cast<size_t>(channel)] != 0 && Mix_GetChunk(channel) == chunk) {
                return true;
            }
        }
        return false;
    }
};

// On failure the backend is null and error says why, with whatever was already opened closed
// again.
MixerAudioBackend::OpenResult MixerAudioBackend::Open(int voices) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {nullptr, std::string("no audio subsystem: ") + SDL_GetError()};
    }
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kDeviceChunkBytes) != 0) {
        // Copied before the subsystem shuts down, as later SDL calls may replace the message.
        std::string error = std::string("no audio device: ") + Mix_GetError();
        // No Device exists yet to balance SDL_InitSubSystem in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {nullptr, error};
    }
    auto device = std::make_unique<Device>();
    device->channelCount = Mix_AllocateChannels(std::max(voices, 1));
    device->voiceOn.assign(static_cast<size_t>(device->channelCount), 0);
    Mix_QuerySpec(&device->deviceFrequency, &device->deviceFormat, &device->deviceChannels);
    // The constructor is private, so std::make_unique cannot reach it.
    return {std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(device))), {}};
}

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<Device> opened) : device(std::move(opened)) {}

// Defaulted here because destroying the unique_ptr needs the complete Device type, which the
// header only declares.
MixerAudioBackend::~MixerAudioBackend() = default;

int MixerAudioBackend::maxVoices() const {
    return device->channelCount;
}

// Takes the lowest free channel. When there is none, or no playable chunk, the voice is dropped
// without an entry in channelOf, so later volume and stop calls for it do nothing.
void MixerAudioBackend::StartVoice(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                                   bool loop) {
    auto freeChannel = std::find(device->voiceOn.begin(), device->voiceOn.end(), VoiceId{0});
    if (freeChannel == device->voiceOn.end() || !clip) {
        return;
    }
    Mix_Chunk* chunk = device->ChunkFor(clip);
    if (chunk == nullptr) {
        return;
    }
    const int channel = static_cast<int>(freeChannel - device->voiceOn.begin());
    // The volume goes first so the first samples are already at the right level.
    Mix_Volume(channel, MixerVolume(volume));
    // The loop argument counts repeats: -1 goes on until halted, 0 plays once. The channel is
    // reserved only after this succeeds, so a failed start leaves it free.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        return;
    }
    *freeChannel = voice;
    device->channelOf[voice] = channel;
}

void MixerAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (auto found = device->channelOf.find(voice); found != device->channelOf.end()) {
        Mix_Volume(found->second, MixerVolume(volume));
    }
}

// This is the only place a channel becomes free again, so a one-shot that has run out still needs
// its stop. Unknown voices are ignored.
void MixerAudioBackend::StopVoice(VoiceId voice) {
    auto found = device->channelOf.find(voice);
    if (found == device->channelOf.end()) {
        return;
    }
    Mix_HaltChannel(found->second);
    device->voiceOn[static_cast<size_t>(found->second)] = 0;
    device->channelOf.erase(found);
}

void MixerAudioBackend::EndFrame() {
    if (++device->framesSinceSweep >= kCacheSweepFrames) {
        device->framesSinceSweep = 0;
        device->SweepCache();
    }
}

// Includes clips nobody uses any more until a sweep removes them.
int MixerAudioBackend::cachedClipCount() const {
    return static_cast<int>(device->cache.size());
}

}  // namespace engine
