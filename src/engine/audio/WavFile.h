// RIFF/WAVE files of 16-bit PCM: how baked sound clips are stored and read back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct WavFile {
    // 16-bit PCM at the clip's rate and channel count; samples are rounded to the nearest step.
    static std::vector<uint8_t> Encode(const AudioClip& clip);
    // Reads 16-bit PCM with one or two channels, skipping chunks it does not need. Null with the
    // reason for anything else: another format, a truncated or inconsistent file.
    static std::shared_ptr<const AudioClip> Decode(std::string name, std::string_view bytes,
                                                   std::string& error);
};

}  // namespace engine
