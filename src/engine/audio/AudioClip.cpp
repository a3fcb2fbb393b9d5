// A sound asset: interleaved PCM samples with their channel count and sample rate.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                                   std::vector<float> samples) {
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip " + name + ": " + std::to_string(channels) + " channels; 1 or 2 expected");
        return nullptr;
    }
    if (frequency <= 0) {
        Log::Error("AudioClip " + name + ": sample rate " + std::to_string(frequency));
        return nullptr;
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("AudioClip " + name + ": " + std::to_string(samples.size()) +
                   " samples do not make whole stereo frames");
        return nullptr;
    }
    // A NaN would reach the device as noise at full scale; out-of-range values would wrap when
    // converted to integers. Clamping once here keeps every later stage simple.
    for (float& sample : samples) {
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : clipName(std::move(name)), channelCount(channels), sampleRate(frequency), data(std::move(samples)) {}

}  // namespace engine
