// Procedural sound: tones, sweeps, noise bursts, envelopes and mixing, made into mono clips.
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One cycle of sine, sampled finely enough that linear interpolation is exact to about 1e-6: the
// clip list is made at start-up, and std::sin per sample was most of its cost.
constexpr int kSineTableSize = 4096;

const std::array<float, kSineTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> values{};
        for (int i = 0; i <= kSineTableSize; ++i) {
            values[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
        }
        return values;
    }();
    return table;
}

float TableSine(double phase) {
    const double position = phase * kSineTableSize;
    const auto index = static_cast<size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// phase is in cycles, [0, 1).
float Oscillate(Waveform waveform, double phase) {
    switch (waveform) {
        case Waveform::Sine:
            return TableSine(phase);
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
    // Above half the sample rate a pitch folds back as a lower one; below 1 Hz it is not a tone.
    const double nyquist = sampleRate / 2.0;
    const double from = std::clamp<double>(fromHertz, 1.0, nyquist);
    const double to = std::clamp<double>(toHertz, 1.0, nyquist);
    // The frequency grows by the same factor each sample; integrating it sample by sample keeps
    // the wave continuous while the pitch moves.
    const double step = std::pow(to / from, 1.0 / std::max<double>(static_cast<double>(signal.size()), 1.0));
    // One loop per waveform, so the choice is made once rather than per sample.
    auto render = [&](auto oscillate) {
        double increment = from / sampleRate;
        double phase = 0;
        for (float& sample : signal) {
            sample = amplitude * oscillate(phase);
            phase += increment;
            // increment is at most half a cycle, so one subtraction keeps the phase in [0, 1).
            if (phase >= 1.0) {
                phase -= 1.0;
            }
            increment *= step;
        }
    };
    switch (waveform) {
        case Waveform::Sine:
            render([](double phase) { return Oscillate(Waveform::Sine, phase); });
            break;
        case Waveform::Square:
            render([](double phase) { return Oscillate(Waveform::Square, phase); });
            break;
        case Waveform::Triangle:
            render([](double phase) { return Oscillate(Waveform::Triangle, phase); });
            break;
        case Waveform::Saw:
            render([](double phase) { return Oscillate(Waveform::Saw, phase); });
            break;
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
    // The falls are products by a constant factor per sample rather than an exp per sample.
    const float decayFactor = decay > 0 ? std::exp(-kFallRate / static_cast<float>(decay)) : 0.0f;
    const float releaseFactor = release > 0 ? std::exp(-kFallRate / static_cast<float>(release)) : 0.0f;
    float fall = 1;
    float level = 0;
    for (int i = 0; i < attack; ++i) {
        signal[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(attack);
    }
    for (int i = attack; i < releaseStart; ++i) {
        level = sustain + (1.0f - sustain) * fall;
        fall *= decayFactor;
        signal[static_cast<size_t>(i)] *= level;
    }
    if (releaseStart == attack) {
        level = 1;  // no hold: the release starts from the top of the attack
    }
    // Ends on exact silence, so a loop or a cut-off never clicks.
    float releaseFall = level;
    for (int i = releaseStart; i < total; ++i) {
        const float t = static_cast<float>(i - releaseStart) / static_cast<float>(release);
        signal[static_cast<size_t>(i)] *= releaseFall * (1.0f - t);
        releaseFall *= releaseFactor;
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
