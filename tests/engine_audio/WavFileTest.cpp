// WAV files: clips survive the round trip to 16-bit PCM, and damaged or foreign files are refused.
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Encodes generated clips to WAV bytes and decodes them again, comparing format and samples, then
// damages one valid file in several ways and expects each variant to be refused. Bytes turns the
// encoder's byte vector into the string that Decode takes. A refusal shows as a null clip together
// with a non-empty error text.
std::string Bytes(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(WavFileTest, MonoAndStereoClipsComeBackToTheNearestStep) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        std::vector<float> samples;
        for (int i = 0; i < 200 * channels; ++i) {
            samples.push_back(std::sin(static_cast<float>(i) * 0.1f) * 0.8f);
        }
        // Full-scale values test both ends of the range, which the sine at 0.8 does not reach.
        // Index 1 is the second frame in mono but the second channel of the first frame in stereo.
        samples[0] = 1.0f;
        samples[1] = -1.0f;
        const auto clip = AudioClip::Create("tone", channels, 22050, samples);
        const std::string file = Bytes(WavFile::Encode(*clip));
        // A 44-byte header plus two bytes per sample: 444 bytes for 200 mono samples, 844 for 400
        // stereo ones.
        EXPECT_EQ(file.size(), 44 + samples.size() * 2);
        std::string error;
        const auto back = WavFile::Decode("tone", file, error);
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->channels(), channels);
        EXPECT_EQ(back->frequency(), 22050);
        ASSERT_EQ(back->samples().size(), samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            // Rounding to the nearest 16-bit step is off by at most half a step; the extra 0.01
            // leaves room for float error.
            EXPECT_NEAR(back->samples()[i], samples[i], 0.51f / 32767.0f) << i;
        }
    }
}

TEST(WavFileTest, DamagedOrForeignFilesAreRefusedWithAReason) {
    const auto clip = AudioClip::Create("tone", 2, 22050, std::vector<float>(64, 0.25f));
    const std::string good = Bytes(WavFile::Encode(*clip));
    // Overwrites bytes in place, so the length and the other fields stay valid and only the named
    // fault can cause the refusal.
    auto patched = [&](size_t at, std::string with) {
        std::string bytes = good;
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    // Little-endian fields of the canonical header: format at 20, bits at 34, data size at 40.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", patched(0, "RIFX")},
        {"cut inside the samples", good.substr(0, good.size() - 10)},
        {"cut inside the header", good.substr(0, 30)},
        {"float samples", patched(20, std::string("\x03\x00", 2))},
        {"8-bit samples", patched(34, std::string("\x08\x00", 2))},
        {"half a stereo frame", patched(40, std::string("\x02\x00\x00\x00", 4))},
        {"no samples", patched(40, std::string("\x00\x00\x00\x00", 4))},
        {"data before format", patched(12, "data")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared afresh for each case, so a reason left by an earlier case cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(WavFile::Decode("bad", c.bytes, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine
