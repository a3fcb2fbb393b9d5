// A sound asset: interleaved PCM samples with their channel count and sample rate.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Immutable once made, so one clip can be shared by every source and by the device at once.
// Samples are floats in [-1, 1], interleaved when there are two channels.
class AudioClip {
public:
    // Null (and an error line) for a channel count other than 1 or 2, a sample rate that is not
    // positive, or a sample count that is not a whole number of frames.
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int frequency,
                                                   std::vector<float> samples);

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }
    // Sample frames (one sample per channel each).
    int samplesPerChannel() const { return static_cast<int>(data.size()) / channelCount; }
    // Seconds.
    float length() const { return static_cast<float>(samplesPerChannel()) / static_cast<float>(sampleRate); }
    const std::vector<float>& samples() const { return data; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    std::string clipName;
    int channelCount;
    int sampleRate;
    std::vector<float> data;
};

}  // namespace engine
