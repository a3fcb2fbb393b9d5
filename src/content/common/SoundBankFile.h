// The sound manager's clips as the bake writes them and the game reads them: one WAV a clip and a list.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// Under the asset root: "Sounds/<nn>_<name>.wav" for clip nn and the list "Sounds/SoundClips.json",
// {"clips": [{"index": n, "name": "...", "file": "<nn>_<name>.wav"}, ...]}.
inline constexpr std::string_view kSoundFolder = "Sounds/";
inline constexpr std::string_view kSoundListFile = "Sounds/SoundClips.json";

class SoundBankFile {
public:
    // Writes every clip (a null one is left out of the list) into assetRoot, making the folder.
    static bool Write(const std::vector<std::shared_ptr<const engine::AudioClip>>& clips,
                      const std::filesystem::path& assetRoot, std::string& error);

    // Reads the list and its clips from the current context's asset root into count slots. A
    // missing or damaged file leaves its slots empty (the manager plays nothing for them) with one
    // error line naming the file; so does a number the list does not give.
    static std::vector<std::shared_ptr<const engine::AudioClip>> Load(int count);
};

}  // namespace content
