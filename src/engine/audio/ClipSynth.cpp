// Procedural sound: tones, sweeps, noise bursts, envelopes and mixing, made into mono clips.
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// phase is in cycles, [0, 1).
float Oscillate(Waveform waveform, double phase) {
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
    }
    return 0;
}

// An exponential fall reaches e^-5 (under 1%) at the end of its segment.
constexpr float kFallRate = 5.0f;

}  // namespace

ClipSynth::ClipSynth(int frequency, uint64_t seed) : sampleRate(std::max(frequency, 1)), noise(seed) {}

int ClipSynth::SampleCount(float seconds) const {
    return std::max(0, static_cast<int>(std::lround(static_cast<double>(seconds) * sampleRate)));
}

ClipSynth::Signal ClipSynth::Silence(float seconds) const {
    return Signal(static_cast<size_t>(SampleCount(seconds)), 0.0f);
}

ClipSynth::Signal ClipSynth::Tone(float hertz, float seconds, Waveform waveform, float amplitude) const {
    return Sweep(hertz, hertz, seconds, waveform, amplitude);
}

ClipSynth::Signal ClipSynth::Sweep(float fromHertz, float toHertz, float seconds, Waveform waveform,
                                   float amplitude) const {
    Signal signal(static_cast<size_t>(SampleCount(seconds)));
    const double from = std::max(fromHertz, 1.0f);
    const double to = std::max(toHertz, 1.0f);
    const double count = static_cast<double>(signal.size());
    const double ratio = std::log(to / from);
    // Integrating the frequency sample by sample keeps the wave continuous while the pitch moves.
    double phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] = amplitude * Oscillate(waveform, phase);
        const double hertz = from * std::exp(ratio * static_cast<double>(i) / count);
        phase += hertz / sampleRate;
        phase -= std::floor(phase);
    }
    return signal;
}

ClipSynth::Signal ClipSynth::Noise(float seconds, float amplitude, float brightness) {
    Signal signal(static_cast<size_t>(SampleCount(seconds)));
    const float keep = std::clamp(brightness, 0.0f, 1.0f);
    float smoothed = 0;
    for (float& sample : signal) {
        const float white = noise.Range(-1.0f, 1.0f);
        smoothed += (white - smoothed) * std::max(keep, 0.01f);
        sample = amplitude * smoothed;
    }
    return signal;
}

void ClipSynth::ApplyEnvelope(Signal& signal, const Envelope& envelope) const {
    const int total = static_cast<int>(signal.size());
    int attack = SampleCount(envelope.attack);
    int release = SampleCount(envelope.release);
    // On a signal shorter than attack and release together both shrink in proportion, so the
    // signal still ends in silence instead of being cut off at full level.
    if (attack + release > total) {
        const double scale = static_cast<double>(total) / static_cast<double>(attack + release);
        attack = static_cast<int>(attack * scale);
        release = total - attack;
    }
    const int decay = SampleCount(envelope.decay);
    const int releaseStart = total - release;
    const float sustain = std::clamp(envelope.sustain, 0.0f, 1.0f);
    float level = 0;
    float releaseFrom = 0;
    for (int i = 0; i < total; ++i) {
        if (i < attack) {
            level = static_cast<float>(i) / static_cast<float>(attack);
        } else if (i < releaseStart) {
            const float t = decay > 0 ? static_cast<float>(i - attack) / static_cast<float>(decay) : 1e9f;
            level = sustain + (1.0f - sustain) * std::exp(-kFallRate * t);
            releaseFrom = level;
        } else {
            const float t = static_cast<float>(i - releaseStart) / static_cast<float>(release);
            // Ends on exact silence, so a loop or a cut-off never clicks.
            level = releaseFrom * std::exp(-kFallRate * t) * (1.0f - t);
        }
        signal[static_cast<size_t>(i)] *= level;
    }
}

void ClipSynth::LowPass(Signal& signal, float cutoffHertz) const {
    const double rc = 1.0 / (kTwoPi * std::max(cutoffHertz, 1.0f));
    const double dt = 1.0 / sampleRate;
    const auto alpha = static_cast<float>(dt / (rc + dt));
    float state = 0;
    for (float& sample : signal) {
        state += alpha * (sample - state);
        sample = state;
    }
}

void ClipSynth::MixInto(Signal& target, const Signal& source, float atSeconds, float gain) const {
    const size_t offset = static_cast<size_t>(SampleCount(std::max(atSeconds, 0.0f)));
    if (target.size() < offset + source.size()) {
        target.resize(offset + source.size(), 0.0f);
    }
    for (size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += gain * source[i];
    }
}

void ClipSynth::Normalize(Signal& signal, float peak) {
    float loudest = 0;
    for (float sample : signal) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest <= 0) {
        return;
    }
    const float scale = peak / loudest;
    for (float& sample : signal) {
        sample *= scale;
    }
}

std::shared_ptr<const AudioClip> ClipSynth::MakeClip(std::string name, const Signal& signal) const {
    return AudioClip::Create(std::move(name), 1, sampleRate, signal);
}

float ClipSynth::NoteHertz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace engine
