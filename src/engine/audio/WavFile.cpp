// RIFF/WAVE files of 16-bit PCM: how baked sound clips are stored and read back.
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Used in both directions, so 1.0 is stored as 32767 and reads back as exactly 1.0. A stored
// -32768 reads back just below -1.
constexpr float kFullScale = 32767.0f;

// RIFF numbers are little-endian; shifting the low byte out first gives that order on any host. 36
// becomes the bytes 36, 0, 0, 0.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Starts at the highest byte and shifts down to the lowest. The caller must make sure four bytes
// exist at that offset. The uint8_t cast stops bytes above 127 from being sign-extended into the
// rest.
uint32_t GetU32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}

uint16_t GetU16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                 (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

}  // namespace

// Writes a fixed 44-byte header followed by the samples: 12 bytes of RIFF/WAVE, 24 of format chunk
// and 8 of data chunk header.
std::vector<uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto& samples = clip.samples();
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto channels = static_cast<uint16_t>(clip.channels());
    const auto rate = static_cast<uint32_t>(clip.frequency());
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after this field: the 44 header bytes less the first 8, plus the samples.
    PutU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    // Format 1 is uncompressed PCM, the only one Decode accepts.
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second: 22050 Hz mono gives 44100. The next field is bytes per frame, 2 for mono
    // and 4 for stereo.
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    for (float sample : samples) {
        // The clamp keeps the product within int16_t; 0.5 scales to 16383.5 and rounds to 16384.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
        PutU16(out, static_cast<uint16_t>(value));
    }
    return out;
}

// Walks the chunks in file order, skips those it does not know and builds the clip from the first
// data chunk. On failure it returns null and sets error; on success error is left as it was.
std::shared_ptr<const AudioClip> WavFile::Decode(std::string name, std::string_view bytes,
                                                 std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    size_t at = 12;
    // Each pass needs a full 8-byte chunk header; a shorter tail ends the walk.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = GetU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body is within the file, so this subtraction cannot wrap.
        // Passing it makes every read inside the chunk body stay in bounds.
        if (size > bytes.size() - body) {
            error = "chunk \"" + std::string(id) + "\" runs past the end of the file (truncated?)";
            return nullptr;
        }
        if (id == "fmt ") {
            // The fields read below end at byte 16 of the body; a longer format chunk is fine and
            // its extra bytes are ignored.
            if (size < 16) {
                error = "format chunk too short";
                return nullptr;
            }
            format = GetU16(bytes, body);
            channels = GetU16(bytes, body + 2);
            rate = GetU32(bytes, body + 4);
            bits = GetU16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "sample data before the format chunk";
                return nullptr;
            }
            if (format != 1 || bits != 16 || (channels != 1 && channels != 2) || rate == 0 || rate > 384000) {
                error = "not 16-bit PCM with one or two channels (format " + std::to_string(format) + ", " +
                        std::to_string(bits) + " bits, " + std::to_string(channels) + " channels, " +
                        std::to_string(rate) + " Hz)";
                return nullptr;
            }
            // A frame is 2 bytes in mono and 4 in stereo, so 6 bytes make three mono frames but
            // are refused as stereo.
            if (size == 0 || size % (2u * channels) != 0) {
                error = "sample data is empty or not a whole number of frames";
                return nullptr;
            }
            std::vector<float> samples(size / 2);
            for (size_t i = 0; i < samples.size(); ++i) {
                samples[i] =
                    static_cast<float>(static_cast<int16_t>(GetU16(bytes, body + i * 2))) / kFullScale;
            }
            auto clip =
                AudioClip::Create(std::move(name), channels, static_cast<int>(rate), std::move(samples));
            if (!clip) {
                error = "the samples do not make a clip";
            }
            return clip;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    // Reached when the walk ends without meeting a data chunk.
    error = "no sample data (truncated?)";
    return nullptr;
}

}  // namespace engine
