// The three looping tracks: a calm main-menu phrase, a tense stage loop and a boss loop.
#include "content/common/SoundMusic.h"

#include <array>

namespace content::sound {
namespace {

// Whatever rings past the end of the loop is added to its beginning, where a repeat would hear it.
Signal FoldToLoop(Signal signal, size_t loopSamples) {
    for (size_t i = loopSamples; i < signal.size(); ++i) {
        signal[i % loopSamples] += signal[i];
    }
    signal.resize(loopSamples, 0.0f);
    ClipSynth::Normalize(signal, 0.8f);
    return signal;
}

Signal Note(ClipSynth& synth, int midi, float seconds, Waveform waveform, float level,
            const engine::Envelope& shape) {
    Signal tone = synth.Tone(ClipSynth::NoteHertz(midi), seconds, waveform, level);
    synth.ApplyEnvelope(tone, shape);
    return tone;
}

}  // namespace

Signal MainMenuTrack(ClipSynth& synth) {
    // Four bars at 84 beats a minute over A minor, F, C and G: a soft pad, a plucked arpeggio in
    // eighths and a bass on beats one and three.
    constexpr float beat = 60.0f / 84.0f;
    constexpr std::array<std::array<int, 3>, 4> chords = {
        {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};
    constexpr std::array<int, 8> arpeggio = {0, 1, 2, 1, 0, 2, 1, 2};
    const engine::Envelope pad{.attack = 0.6f, .decay = 1.0f, .sustain = 0.8f, .release = 0.8f};
    const engine::Envelope pluck{.attack = 0.004f, .decay = 0.35f, .sustain = 0.15f, .release = 0.3f};
    const engine::Envelope bass{.attack = 0.01f, .decay = 0.5f, .sustain = 0.5f, .release = 0.3f};
    Signal track;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const float barStart = static_cast<float>(bar) * 4 * beat;
        for (int note : chords[bar]) {
            synth.MixInto(track, Note(synth, note, 4 * beat + 0.6f, Waveform::Triangle, 0.12f, pad),
                          barStart);
        }
        for (size_t step = 0; step < arpeggio.size(); ++step) {
            const int note = chords[bar][static_cast<size_t>(arpeggio[step])] + 12;
            synth.MixInto(track, Note(synth, note, 0.7f, Waveform::Sine, 0.22f, pluck),
                          barStart + static_cast<float>(step) * beat / 2);
        }
        for (int half = 0; half < 2; ++half) {
            synth.MixInto(track, Note(synth, chords[bar][0] - 12, 1.6f * beat, Waveform::Sine, 0.35f, bass),
                          barStart + static_cast<float>(half) * 2 * beat);
        }
    }
    return FoldToLoop(std::move(track), static_cast<size_t>(synth.SampleCount(16 * beat)));
}

Signal StageTrack(ClipSynth& synth) {
    // Two bars at 120: a low pulse in eighths on E, a thump on every beat, a high drone a minor
    // second above the octave that never resolves.
    constexpr float beat = 0.5f;
    const engine::Envelope pulse{.attack = 0.005f, .decay = 0.15f, .sustain = 0.2f, .release = 0.08f};
    const engine::Envelope drone{.attack = 1.0f, .decay = 1.0f, .sustain = 0.9f, .release = 1.0f};
    SoundRecipes recipes(synth);
    Signal track;
    constexpr std::array<int, 16> line = {40, 40, 40, 43, 40, 40, 46, 45, 40, 40, 40, 43, 40, 40, 47, 46};
    for (size_t step = 0; step < line.size(); ++step) {
        Signal note = Note(synth, line[step], beat / 2, Waveform::Saw, 0.3f, pulse);
        synth.LowPass(note, 700);
        synth.MixInto(track, note, static_cast<float>(step) * beat / 2);
    }
    const Signal thump = recipes.Percussive(synth.Sweep(110, 45, 0.25f, Waveform::Sine, 0.6f), 0.12f);
    for (int b = 0; b < 8; ++b) {
        synth.MixInto(track, thump, static_cast<float>(b) * beat);
    }
    synth.MixInto(track, Note(synth, 65, 8 * beat, Waveform::Triangle, 0.06f, drone), 0);
    return FoldToLoop(std::move(track), static_cast<size_t>(synth.SampleCount(8 * beat)));
}

Signal BossTrack(ClipSynth& synth) {
    // Two bars at 140 on D with the tritone: heavier drums, a square-wave riff, a low sub under it.
    constexpr float beat = 60.0f / 140.0f;
    const engine::Envelope stab{.attack = 0.003f, .decay = 0.12f, .sustain = 0.3f, .release = 0.05f};
    SoundRecipes recipes(synth);
    Signal track;
    constexpr std::array<int, 16> riff = {38, 38, 44, 38, 38, 41, 44, 43, 38, 38, 44, 38, 45, 44, 41, 40};
    for (size_t step = 0; step < riff.size(); ++step) {
        Signal note = Note(synth, riff[step], beat / 2, Waveform::Square, 0.22f, stab);
        synth.LowPass(note, 1100);
        synth.MixInto(track, note, static_cast<float>(step) * beat / 2);
    }
    const Signal kick = recipes.Percussive(synth.Sweep(140, 40, 0.3f, Waveform::Sine, 0.8f), 0.15f);
    Signal snare = recipes.Percussive(synth.Noise(0.2f, 0.45f, 0.7f), 0.08f);
    for (int b = 0; b < 8; ++b) {
        synth.MixInto(track, kick, static_cast<float>(b) * beat);
        if (b % 2 == 1) {
            synth.MixInto(track, snare, static_cast<float>(b) * beat);
        }
    }
    Signal sub = Note(synth, 26, 8 * beat, Waveform::Sine, 0.25f,
                      {.attack = 0.3f, .decay = 1, .sustain = 1, .release = 0.3f});
    synth.MixInto(track, sub, 0);
    return FoldToLoop(std::move(track), static_cast<size_t>(synth.SampleCount(8 * beat)));
}

}  // namespace content::sound
