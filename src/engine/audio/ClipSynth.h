// Procedural sound: tones, sweeps, noise bursts, envelopes and mixing, made into mono clips.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace engine {

class AudioClip;

enum class Waveform { Sine, Square, Triangle, Saw };

// Seconds and a level; the decay and release fall exponentially, as struck and plucked sounds do.
// A sustain of 0 makes a percussive sound that dies away within attack + decay.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
};

// Content makes its clips with this at start-up, so the same seed gives the same sound on every
// run; the noise has its own generator and never draws from the game's.
class ClipSynth {
public:
    using Signal = std::vector<float>;

    explicit ClipSynth(int frequency = 22050, uint64_t seed = 1);

    int frequency() const { return sampleRate; }
    int SampleCount(float seconds) const;

    Signal Silence(float seconds) const;
    Signal Tone(float hertz, float seconds, Waveform waveform = Waveform::Sine, float amplitude = 1) const;
    // The pitch glides exponentially (evenly in musical steps) from fromHertz to toHertz.
    Signal Sweep(float fromHertz, float toHertz, float seconds, Waveform waveform = Waveform::Sine,
                 float amplitude = 1) const;
    // White noise at brightness 1; lower brightness (down to 0) darkens it with a low-pass.
    Signal Noise(float seconds, float amplitude = 1, float brightness = 1);

    // Shapes the whole signal: attack, decay to sustain, hold, release over the last release seconds.
    void ApplyEnvelope(Signal& signal, const Envelope& envelope) const;
    // One-pole low-pass at cutoffHertz.
    void LowPass(Signal& signal, float cutoffHertz) const;
    // Adds source × gain starting at atSeconds, growing target as needed.
    void MixInto(Signal& target, const Signal& source, float atSeconds, float gain = 1) const;
    // Scales so the loudest sample is peak.
    static void Normalize(Signal& signal, float peak = 0.9f);

    // A mono clip; samples beyond [-1, 1] are clipped.
    std::shared_ptr<const AudioClip> MakeClip(std::string name, const Signal& signal) const;

    // Equal-tempered pitch of a MIDI note number (69 is A4, 440 Hz).
    static float NoteHertz(int midiNote);

private:
    int sampleRate;
    RandomGenerator noise;
};

}  // namespace engine
