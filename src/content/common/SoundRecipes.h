// Building blocks of the game's sounds on top of the engine's clip synth: shots, voices, chimes.
#pragma once

#include <initializer_list>

#include "engine/audio/ClipSynth.h"

namespace content::sound {

using Signal = engine::ClipSynth::Signal;
using engine::ClipSynth;
using engine::Waveform;

// A gunshot: a noise crack for the muzzle, a falling sine for the body, a dark tail for the room.
struct ShotShape {
    float crackSeconds = 0.08f;
    float crackBrightness = 0.8f;
    float bodyFromHertz = 180;
    float bodyToHertz = 60;
    float bodySeconds = 0.12f;
    float bodyLevel = 0.8f;
    float tailSeconds = 0.15f;
};

// A throat: detuned saws gliding in pitch, darkened, with breath noise.
struct VoiceShape {
    float fromHertz = 110;
    float toHertz = 85;
    float seconds = 1.0f;
    float cutoffHertz = 900;
    float breath = 0.3f;
    Waveform waveform = Waveform::Saw;
};

class SoundRecipes {
public:
    explicit SoundRecipes(ClipSynth& synth) : synth(synth) {}

    // Sharp attack, exponential fall over decaySeconds, silent at the end.
    Signal Percussive(Signal signal, float decaySeconds) const;
    Signal Click(float hertz, float seconds, float level = 0.6f);
    Signal Shot(const ShotShape& shape);
    Signal Voice(const VoiceShape& shape);
    // Struck metal: inharmonic partials over the base pitch.
    Signal Metal(float baseHertz, float seconds, float level = 0.6f) const;
    Signal Whoosh(float seconds, float brightness, float level = 0.7f);
    // Notes (MIDI numbers) one after another, each ringing noteSeconds.
    Signal Notes(std::initializer_list<int> notes, float spacing, float noteSeconds,
                 Waveform waveform = Waveform::Triangle, float level = 0.5f) const;
    // Several signals, each at its start time.
    Signal Layer(std::initializer_list<std::pair<float, const Signal*>> parts) const;

private:
    ClipSynth& synth;
};

}  // namespace content::sound
