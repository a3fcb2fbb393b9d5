// Records a run for a replay: every input event queued between frames, and state hashes.
#pragma once

#include <functional>
#include <vector>

#include "automation/ReplayFile.h"

namespace automation {

class StateHasher;

// Listens to the current context's input queue while it lives. Events queued between frames (by
// the window layer, the driver, a test) belong to the frame that runs next; events the game
// queues while a frame runs are not recorded, because the replayed game queues them again itself.
class RunRecorder {
public:
    RunRecorder(ReplayHeader header, const StateHasher& hasher);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Runs one frame through runFrame and files the events queued since the last one under it;
    // after every hashEvery-th frame records the state hash.
    void RunFrame(const std::function<void()>& runFrame);

    // The file so far, with a closing hash after the last frame; recording may go on after it.
    ReplayFile Finish() const;
    int framesRun() const { return file.frames; }

private:
    const StateHasher& hasher;
    ReplayFile file;
    std::vector<InputEvent> queued;
    bool inFrame = false;
};

}  // namespace automation
