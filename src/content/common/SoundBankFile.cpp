// The sound manager's clips as the bake writes them and the game reads them: one WAV a clip and a list.
#include "content/common/SoundBankFile.h"

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace content {
namespace {

using platform::JsonValue;

// Saves a numbered set of clips as WAV files plus a JSON list, and loads them back into slots with
// the same numbers. Write names each file from its slot and records that name, and Load trusts the
// list's number and file name rather than working them out again. Write stops at its first
// failure, while Load logs a problem, leaves that slot empty and carries on. Both build their
// paths from the same folder and list constants, which keeps them in step.
std::string FileName(int index, const std::string& name) {
    char number[16];
    // Pads to two digits: 7 gives "07_" and 123 gives "123_". The longest int takes 11 characters,
    // so with the underscore and the terminator it fits the 16 bytes.
    std::snprintf(number, sizeof number, "%02d_", index);
    return number + name + ".wav";
}

// A list entry names a file in the sound folder itself, never a path elsewhere.
bool PlainFileName(const std::string& file) {
    // Both slash kinds are refused, so "../a.wav" fails and "07_coin.wav" passes.
    return !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
           file != "." && file != "..";
}

void Fail(const std::string& line) {
    engine::Log::Error("SoundClips: " + line);
}

}  // namespace

bool SoundBankFile::Write(const std::vector<std::shared_ptr<const engine::AudioClip>>& clips,
                          const std::filesystem::path& assetRoot, std::string& error) {
    const std::filesystem::path folder = assetRoot / kSoundFolder;
    std::error_code ec;
    // The error code is not looked at here; if the folder could not be made, opening a file in it
    // fails below and that is reported.
    std::filesystem::create_directories(folder, ec);
    JsonValue::Array list;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i]) {
            continue;
        }
        // The number is the slot, not the position in the list: with slot 2 null the list runs 0,
        // 1, 3, and later clips keep their numbers.
        const int index = static_cast<int>(i);
        const std::string file = FileName(index, clips[i]->name());
        const std::vector<uint8_t> bytes = engine::WavFile::Encode(*clips[i]);
        std::ofstream out(folder / file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Tested after close, so a failure while flushing the last bytes is caught too.
        if (!out) {
            error = "could not write " + (folder / file).string();
            return false;
        }
        list.push_back(
            JsonValue(JsonValue::Object{{"index", index}, {"name", clips[i]->name()}, {"file", file}}));
    }
    // Written after the clips, so a clip failure returns before the list is touched; WAV files
    // written up to then stay on disk.
    std::ofstream out(assetRoot / kSoundListFile, std::ios::binary | std::ios::trunc);
    out << JsonValue(JsonValue::Object{{"clips", std::move(list)}}).Write() << "\n";
    out.close();
    if (!out) {
        error = "could not write " + (assetRoot / kSoundListFile).string();
        return false;
    }
    return true;
}

std::vector<std::shared_ptr<const engine::AudioClip>> SoundBankFile::Load(int count) {
    // A negative count becomes zero slots instead of a huge size after the cast.
    std::vector<std::shared_ptr<const engine::AudioClip>> clips(static_cast<size_t>(std::max(count, 0)));
    const std::string listFile(kSoundListFile);
    const auto text = engine::Resources::LoadText(listFile);
    if (!text) {
        Fail(listFile + " is missing from " + engine::Resources::AssetRoot().string() +
             " (the build's bake step writes it); the game runs without sound");
        return clips;
    }
    const auto document = JsonValue::Parse(*text);
    const JsonValue* list = document ? document->Find("clips") : nullptr;
    // Catches text that does not parse, a missing "clips" key and a "clips" value that is not an
    // array.
    if (list == nullptr || list->AsArray() == nullptr) {
        Fail(listFile + " is damaged (no clip list); the game runs without sound");
        return clips;
    }
    for (const JsonValue& entry : *list->AsArray()) {
        const JsonValue* index = entry.Find("index");
        const JsonValue* name = entry.Find("name");
        const JsonValue* file = entry.Find("file");
        // The order matters: each pointer is checked before it is used, and the file name is
        // examined only once it is known to be a string.
        if (index == nullptr || index->AsInteger() == nullptr || name == nullptr ||
            name->AsString() == nullptr || file == nullptr || file->AsString() == nullptr ||
            !PlainFileName(*file->AsString())) {
            Fail(listFile + " has an entry without a number, a name or a plain file name");
            continue;
        }
        const int64_t at = *index->AsInteger();
        // The range test comes first so the slot lookup stays in bounds. Only a filled slot counts
        // as taken: if an entry's file was missing or damaged, a later entry with the same number
        // may still fill it.
        if (at < 0 || at >= count || clips[static_cast<size_t>(at)]) {
            Fail(listFile + " gives clip number " + std::to_string(at) + " out of range or twice");
            continue;
        }
        const std::string path = std::string(kSoundFolder) + *file->AsString();
        const auto bytes = engine::Resources::LoadText(path);
        if (!bytes) {
            Fail(path + " is missing");
            continue;
        }
        std::string error;
        clips[static_cast<size_t>(at)] = engine::WavFile::Decode(*name->AsString(), *bytes, error);
        if (!clips[static_cast<size_t>(at)]) {
            Fail(path + " is damaged: " + error);
        }
    }
    for (int i = 0; i < count; ++i) {
        if (!clips[static_cast<size_t>(i)]) {
            // Failures above already have their line; this names numbers the list never gave.
            bool listed = false;
            for (const JsonValue& entry : *list->AsArray()) {
                const JsonValue* index = entry.Find("index");
                // Only the number is compared, so an entry refused for its name or file still
                // counts as listed and gets no second error line.
                listed =
                    listed || (index != nullptr && index->AsInteger() != nullptr && *index->AsInteger() == i);
            }
            if (!listed) {
                Fail(listFile + " lists no clip number " + std::to_string(i));
            }
        }
    }
    return clips;
}

}  // namespace content
