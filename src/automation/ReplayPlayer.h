// Plays a recorded run back: the recorded events before each frame, the hashes checked after.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "automation/ReplayFile.h"

namespace automation {

class StateHasher;

struct ReplayDivergence {
    int frame = 0;
    std::uint64_t expected = 0;
    std::uint64_t got = 0;
    // The parts whose hashes differ, when the file has the parts.
    std::vector<std::string> parts;

    // "replay diverged at frame N: expected H1, got H2".
    std::string Line() const;
};

// The caller starts the run as the header says (seed, scene, step, store, clock); the player then
// feeds it frame by frame and stops at the first frame whose hash differs.
class ReplayPlayer {
public:
    ReplayPlayer(const ReplayFile& file, const StateHasher& hasher);

    // Queues the next frame's recorded events, runs the frame and checks its hash if one was
    // recorded for it. False once the run diverged or every recorded frame has run.
    bool RunFrame(const std::function<void()>& runFrame);
    // Runs frames until the end of the recording or the first divergence.
    std::optional<ReplayDivergence> RunToEnd(const std::function<void()>& runFrame);

    bool finished() const { return frame >= file.frames || divergence.has_value(); }
    int framesRun() const { return frame; }
    const std::optional<ReplayDivergence>& diverged() const { return divergence; }

private:
    const ReplayFile& file;
    const StateHasher& hasher;
    std::vector<RecordedHash>::const_iterator nextHash;
    int frame = 0;
    std::optional<ReplayDivergence> divergence;
};

}  // namespace automation
