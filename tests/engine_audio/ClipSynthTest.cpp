// Procedural clips: pitch, sweeps, envelopes, noise and the checks a clip passes when made.
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"

namespace engine::testing {
namespace {

// Upward zero crossings per second over [from, to) of the signal: the pitch of a plain wave.
float MeasuredHertz(const ClipSynth::Signal& signal, int rate, size_t from, size_t to) {
    int crossings = 0;
    // Starting one past the beginning keeps the look back at the previous sample inside the range.
    for (size_t i = from + 1; i < to; ++i) {
        // A sample of exactly zero belongs to the upper side, so a wave that touches zero on its
        // way up is counted once, not twice or missed.
        if (signal[i - 1] < 0 && signal[i] >= 0) {
            ++crossings;
        }
    }
    // Whole crossings make the result coarse: over 11025 samples at 22050 a second each one is
    // worth 2 Hz, so 220 crossings read as 440 for a 441 Hz tone. Shorter ranges are coarser
    // still, and the tolerances of the callers allow for that.
    return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(to - from);
}

// The mean jump between neighbouring samples, used as a measure of brightness, since high
// frequencies make large jumps. It needs at least two samples, or the divisor is not usable.
float MeanStep(const ClipSynth::Signal& signal) {
    double sum = 0;
    for (size_t i = 1; i < signal.size(); ++i) {
        sum += std::abs(signal[i] - signal[i - 1]);
    }
    return static_cast<float>(sum / static_cast<double>(signal.size() - 1));
}

TEST(ClipSynth, TonesHaveTheirLengthAndPitchForEveryWaveform) {
    ClipSynth synth(22050);
    for (Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        const auto tone = synth.Tone(441, 0.5f, waveform, 0.5f);
        // Half a second at 22050 samples a second.
        ASSERT_EQ(tone.size(), 11025u);
        EXPECT_NEAR(MeasuredHertz(tone, 22050, 0, tone.size()), 441, 3) << static_cast<int>(waveform);
        EXPECT_LE(*std::max_element(tone.begin(), tone.end()), 0.5f);
        EXPECT_GE(*std::min_element(tone.begin(), tone.end()), -0.5f);
    }
}

TEST(ClipSynth, SweepGlidesFromTheFirstPitchToTheSecond) {
    ClipSynth synth(22050);
    const auto sweep = synth.Sweep(200, 800, 1.0f);
    const size_t tenth = sweep.size() / 10;
    // The window covers the first tenth, so its average pitch is that of its middle, at 0.05 of
    // the glide: 200 * 4^0.05, about 214 Hz. The last tenth mirrors this at about 746 Hz. One
    // crossing in a tenth of a second is worth 10 Hz.
    EXPECT_NEAR(MeasuredHertz(sweep, 22050, 0, tenth), 200 * std::pow(4.0f, 0.05f), 20);
    EXPECT_NEAR(MeasuredHertz(sweep, 22050, sweep.size() - tenth, sweep.size()), 800 * std::pow(4.0f, -0.05f),
                40);
    // An exponential glide is at the geometric middle halfway through.
    EXPECT_NEAR(MeasuredHertz(sweep, 22050, 5 * tenth - tenth / 2, 5 * tenth + tenth / 2), 400, 25);
}

TEST(ClipSynth, EnvelopeRisesDecaysToSustainAndEndsInSilence) {
    ClipSynth synth(1000);
    ClipSynth::Signal flat(1000, 1.0f);
    // At 1000 samples a second the attack covers samples 0 to 100, the decay 100 to 300, the
    // sustain 300 to 700 and the release the last 300.
    synth.ApplyEnvelope(flat, {.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f});
    EXPECT_EQ(flat.front(), 0.0f);
    EXPECT_NEAR(flat[50], 0.5f, 0.02f);   // halfway up the attack
    EXPECT_NEAR(flat[100], 1.0f, 0.02f);  // top of the attack
    EXPECT_NEAR(flat[350], 0.5f, 0.02f);  // holding the sustain
    // A straight line from 0.5 would still be at about 0.33 here, so the release has to fall
    // faster at first than a linear one.
    EXPECT_LT(flat[800], 0.1f);           // well into the release
    EXPECT_NEAR(flat.back(), 0.0f, 1e-3f);
    // From the peak at sample 100 to the start of the release the level may fall or hold but not
    // rise; the small allowance is for rounding.
    for (size_t i = 101; i < 700; ++i) {
        EXPECT_LE(flat[i], flat[i - 1] + 1e-6f) << i;
    }
}

TEST(ClipSynth, PercussiveEnvelopeOnAShortSignalStaysInRange) {
    ClipSynth synth(1000);
    // The segments together are longer than the signal: each is cut, none runs past the end.
    ClipSynth::Signal shortOne(20, 1.0f);
    // The attack alone asks for 50 samples and the signal has 20, yet the last sample must still
    // come down to silence.
    synth.ApplyEnvelope(shortOne, {.attack = 0.05f, .decay = 0.5f, .sustain = 0.0f, .release = 0.5f});
    for (float sample : shortOne) {
        EXPECT_GE(sample, 0.0f);
        EXPECT_LE(sample, 1.0f);
    }
    EXPECT_NEAR(shortOne.back(), 0.0f, 1e-3f);
}

TEST(ClipSynth, ReleaseWithoutAttackOrHoldStartsAtFullLevel) {
    ClipSynth synth(1000);
    ClipSynth::Signal flat(100, 1.0f);
    // The release of 0.1 s is exactly the 100 samples of the signal, so it begins at sample 0 and
    // has to start from the sustain level of 1, not from the zero of an attack that has no length.
    synth.ApplyEnvelope(flat, {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.1f});
    EXPECT_FLOAT_EQ(flat.front(), 1.0f);
    EXPECT_GT(flat[10], 0.5f);
    EXPECT_NEAR(flat.back(), 0.0f, 1e-3f);
}

TEST(ClipSynth, PitchesBeyondHalfTheSampleRateAreHeldAtIt) {
    ClipSynth synth(1000);
    // Half the rate is 500 Hz, which the glide passes after about a fifth of the second, so the
    // last 100 samples lie wholly in the held part.
    const auto tone = synth.Sweep(300, 5000, 1.0f, Waveform::Square);
    // Folded back, 5000 Hz at 1000 samples a second would read as a low pitch near the end.
    EXPECT_GT(MeasuredHertz(tone, 1000, 900, 1000), 300);
}

TEST(ClipSynth, NoiseRepeatsForASeedAndDarkensWithLowerBrightness) {
    ClipSynth first(22050, 7);
    ClipSynth second(22050, 7);
    ClipSynth other(22050, 8);
    EXPECT_EQ(first.Noise(0.1f), second.Noise(0.1f));
    // A new synth with seed 7 is made here so that both sides are the first noise of their
    // generator and only the seed differs.
    EXPECT_NE(ClipSynth(22050, 7).Noise(0.1f), other.Noise(0.1f));

    ClipSynth synth(22050, 3);
    auto bright = synth.Noise(0.2f, 1, 1);
    auto dark = synth.Noise(0.2f, 1, 0.1f);
    EXPECT_LT(MeanStep(dark), MeanStep(bright) * 0.3f);
    // The filter works in place, so the unfiltered signal has to be measured against the dark one
    // before this line.
    synth.LowPass(bright, 500);
    EXPECT_LT(MeanStep(bright), MeanStep(synth.Noise(0.2f)) * 0.3f);
}

TEST(ClipSynth, MixIntoGrowsTheTargetAndAddsAtTheOffset) {
    ClipSynth synth(100);
    ClipSynth::Signal target(10, 1.0f);
    // An offset of 0.08 s at 100 samples a second is sample 8, so five samples end at 13 and the
    // target grows by three. The gain of 0.5 turns each 2 into 1: samples 8 and 9 become 1 + 1,
    // and the new ones hold 1 alone.
    synth.MixInto(target, ClipSynth::Signal(5, 2.0f), 0.08f, 0.5f);
    ASSERT_EQ(target.size(), 13u);
    EXPECT_EQ(target[7], 1.0f);
    EXPECT_EQ(target[8], 2.0f);
    EXPECT_EQ(target[9], 2.0f);
    EXPECT_EQ(target[12], 1.0f);
    // The peak is 2 at this point, so the whole signal is scaled by a quarter.
    ClipSynth::Normalize(target, 0.5f);
    EXPECT_FLOAT_EQ(*std::max_element(target.begin(), target.end()), 0.5f);
}

TEST(ClipSynth, NoteNumbersFollowEqualTemperament) {
    EXPECT_FLOAT_EQ(ClipSynth::NoteHertz(69), 440.0f);
    // Twelve notes up doubles the pitch; note 60 lies nine below 69, giving 440 * 2^(-9/12).
    EXPECT_FLOAT_EQ(ClipSynth::NoteHertz(81), 880.0f);
    EXPECT_NEAR(ClipSynth::NoteHertz(60), 261.63f, 0.01f);
}

TEST(AudioClip, RejectsMalformedDataAndCleansSamples) {
    // Three samples would divide evenly among three channels, so the channel count itself is what
    // is refused. The next two cases are a zero rate and a stereo clip whose last sample pair is
    // incomplete; each yields null.
    EXPECT_EQ(AudioClip::Create("c", 3, 22050, {0, 0, 0}), nullptr);
    EXPECT_EQ(AudioClip::Create("c", 1, 0, {0}), nullptr);
    EXPECT_EQ(AudioClip::Create("c", 2, 22050, {0, 0, 0}), nullptr);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto clip = AudioClip::Create("stereo", 2, 100, {nan, 2.0f, -3.0f, 0.5f});
    ASSERT_NE(clip, nullptr);
    // Not-a-number becomes silence and values beyond full scale are cut to 1 or -1, while 0.5
    // passes unchanged.
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.0f, 1.0f, -1.0f, 0.5f}));
    EXPECT_EQ(clip->samplesPerChannel(), 2);
    // Four samples over two channels are two per channel, and at 100 a second these last 0.02 s.
    EXPECT_FLOAT_EQ(clip->length(), 0.02f);

    ClipSynth synth(100);
    auto made = synth.MakeClip("loud", {0.5f, 1.5f});
    EXPECT_EQ(made->samples(), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(made->channels(), 1);
    EXPECT_EQ(made->frequency(), 100);
}

}  // namespace
}  // namespace engine::testing
