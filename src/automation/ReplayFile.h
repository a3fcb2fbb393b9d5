// A recorded run: its start, the input events of each frame, and state hashes at intervals.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "automation/ReplayHeader.h"
#include "automation/StateDigest.h"
#include "engine/input/InputSystem.h"

namespace automation {

using InputEvent = engine::InputSystem::QueuedEvent;

struct RecordedHash {
    int frame = 0;
    StateDigest digest;
};

// Frame N is the Nth frame the run ran, counted from 1; its events are the ones queued before it
// ran. The text form is JSON lines (docs/automation.md): the header, a line per frame that had
// events, a hash line every hashEvery frames and after the last frame, and an end line.
class ReplayFile {
public:
    ReplayHeader header;
    std::map<int, std::vector<InputEvent>> events;
    // Ascending by frame.
    std::vector<RecordedHash> hashes;
    int frames = 0;

    std::string Write() const;
    // Nothing, with the reason in error ("line 3: ..."), unless the text is a complete file.
    static std::optional<ReplayFile> Parse(std::string_view text, std::string* error);

    bool Save(const std::string& path, std::string* error) const;
    static std::optional<ReplayFile> Load(const std::string& path, std::string* error);
};

}  // namespace automation
