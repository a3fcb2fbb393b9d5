// The three looping tracks: a calm main-menu phrase, a tense stage loop and a boss loop.
#pragma once

#include "content/common/SoundRecipes.h"

namespace content::sound {

// Each returns exactly a whole number of bars with the ringing tails folded onto the start, so
// the end runs into the beginning without a gap or a click.
Signal MainMenuTrack(ClipSynth& synth);
Signal StageTrack(ClipSynth& synth);
Signal BossTrack(ClipSynth& synth);

}  // namespace content::sound
