// Building blocks of the game's sounds on top of the engine's clip synth: shots, voices, chimes.
#include "content/common/SoundRecipes.h"

#include <algorithm>
#include <utility>

namespace content::sound {

// Builds sounds as sample buffers: the synth supplies tones, sweeps and noise, an envelope shapes
// each one, and the layers are mixed at their start times. Percussive is the shaper shared by
// clicks, shots and struck metal, while Voice, Whoosh and Notes set envelopes of their own. Shot
// and Voice finish by normalizing, so their layer levels matter only relative to each other. All
// of it runs on the one synth held by reference, which must outlive the recipes object.
Signal SoundRecipes::Percussive(Signal signal, float decaySeconds) const {
    const float length = static_cast<float>(signal.size()) / static_cast<float>(synth.frequency());
    // The release never takes more than a quarter of the signal: a 0.04 s click gets 0.01 s, and
    // anything from 0.08 s up gets the full 0.02 s.
    synth.ApplyEnvelope(signal, {.attack = 0.001f,
                                 .decay = decaySeconds,
                                 .sustain = 0.0f,
                                 .release = std::min(0.02f, length * 0.25f)});
    return signal;
}

// The noise lasts half as long as the tone, so it roughens only the onset; the shared decay is
// applied after mixing and covers both.
Signal SoundRecipes::Click(float hertz, float seconds, float level) {
    Signal tone = synth.Tone(hertz, seconds, Waveform::Square, level * 0.6f);
    synth.MixInto(tone, synth.Noise(seconds * 0.5f, level * 0.5f, 1.0f), 0);
    return Percussive(std::move(tone), seconds * 0.4f);
}

Signal SoundRecipes::Shot(const ShotShape& shape) {
    Signal crack =
        Percussive(synth.Noise(shape.crackSeconds, 1.0f, shape.crackBrightness), shape.crackSeconds * 0.35f);
    Signal body = Percussive(synth.Sweep(shape.bodyFromHertz, shape.bodyToHertz, shape.bodySeconds,
                                         Waveform::Sine, shape.bodyLevel),
                             shape.bodySeconds * 0.5f);
    Signal tail = synth.Noise(shape.tailSeconds, 0.35f, 0.15f);
    synth.ApplyEnvelope(
        tail, {.attack = 0.01f, .decay = shape.tailSeconds * 0.4f, .sustain = 0.0f, .release = 0.02f});
    // The tail enters while the crack is still fading: with the default shape it starts at 0.08 *
    // 0.3 = 0.024 s and ends at 0.174 s, after the 0.12 s body.
    Signal shot = Layer({{0.0f, &crack}, {0.0f, &body}, {shape.crackSeconds * 0.3f, &tail}});
    ClipSynth::Normalize(shot, 0.95f);
    return shot;
}

Signal SoundRecipes::Voice(const VoiceShape& shape) {
    Signal throat = synth.Sweep(shape.fromHertz, shape.toHertz, shape.seconds, shape.waveform, 0.5f);
    // A second, slightly detuned voice gives the rough beating of a damaged throat.
    synth.MixInto(
        throat,
        synth.Sweep(shape.fromHertz * 1.03f, shape.toHertz * 0.98f, shape.seconds, shape.waveform, 0.4f), 0);
    synth.MixInto(throat, synth.Noise(shape.seconds, shape.breath, 0.4f), 0);
    synth.LowPass(throat, shape.cutoffHertz);
    // The second, higher pass steepens the cut: with the default 900 Hz it works at 1350 Hz. Both
    // come after the breath is mixed in, so the noise is darkened too.
    synth.LowPass(throat, shape.cutoffHertz * 1.5f);
    synth.ApplyEnvelope(throat, {.attack = shape.seconds * 0.15f,
                                 .decay = shape.seconds * 0.5f,
                                 .sustain = 0.6f,
                                 .release = shape.seconds * 0.3f});
    ClipSynth::Normalize(throat, 0.9f);
    return throat;
}

Signal SoundRecipes::Metal(float baseHertz, float seconds, float level) const {
    Signal ring;
    // Ratios of a struck bar's partials: not whole numbers, which is what makes it sound like metal.
    const std::pair<float, float> partials[] = {{1.0f, 1.0f}, {2.76f, 0.6f}, {5.40f, 0.35f}, {8.93f, 0.2f}};
    for (const auto& [ratio, gain] : partials) {
        // Higher partials are quieter and die sooner, as in real metal: the base decays over 0.6
        // of the length, the 5.40 partial over about 0.19.
        synth.MixInto(ring,
                      Percussive(synth.Tone(baseHertz * ratio, seconds), seconds * (0.5f / ratio + 0.1f)), 0,
                      gain * level * 0.5f);
    }
    return ring;
}

Signal SoundRecipes::Whoosh(float seconds, float brightness, float level) {
    Signal air = synth.Noise(seconds, level, brightness);
    synth.ApplyEnvelope(
        air, {.attack = seconds * 0.4f, .decay = seconds * 0.3f, .sustain = 0.5f, .release = seconds * 0.4f});
    return air;
}

// Start times advance by spacing alone, so notes overlap when they ring longer than that: three
// notes spaced 0.1 s and ringing 0.3 s start at 0, 0.1 and 0.2 and end at 0.5 s. An empty list
// gives an empty signal.
Signal SoundRecipes::Notes(std::initializer_list<int> notes, float spacing, float noteSeconds,
                           Waveform waveform, float level) const {
    Signal line;
    float at = 0;
    for (int note : notes) {
        Signal tone = synth.Tone(ClipSynth::NoteHertz(note), noteSeconds, waveform, level);
        synth.ApplyEnvelope(
            tone,
            {.attack = 0.004f, .decay = noteSeconds * 0.5f, .sustain = 0.3f, .release = noteSeconds * 0.4f});
        synth.MixInto(line, tone, at);
        at += spacing;
    }
    return line;
}

Signal SoundRecipes::Layer(std::initializer_list<std::pair<float, const Signal*>> parts) const {
    Signal mixed;
    for (const auto& [at, part] : parts) {
        synth.MixInto(mixed, *part, at);
    }
    return mixed;
}

}  // namespace content::sound
