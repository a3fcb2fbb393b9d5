// Records a run for a replay: every input event queued between frames, and state hashes.
#include "automation/RunRecorder.h"

#include "automation/StateHasher.h"
#include "engine/core/Context.h"

namespace automation {
namespace {

// An observer on the input system collects events in queued while no frame runs, and RunFrame
// files them under the frame it is about to run. The inFrame flag keeps out events queued during
// the frame itself.
engine::InputSystem& Input() {
    return engine::Context::Current().System<engine::InputSystem>();
}

}  // namespace

RunRecorder::RunRecorder(ReplayHeader header, const StateHasher& hasher) : hasher(hasher) {
    file.header = std::move(header);
    // The callback holds this, so the destructor must remove it while a context still exists.
    Input().SetObserver([this](const InputEvent& event) {
        if (!inFrame) {
            queued.push_back(event);
        }
    });
}

RunRecorder::~RunRecorder() {
    if (engine::Context::HasCurrent()) {
        Input().SetObserver({});
    }
}

void RunRecorder::RunFrame(const std::function<void()>& runFrame) {
    const int frame = file.frames + 1;
    if (!queued.empty()) {
        file.events[frame] = std::move(queued);
        queued.clear();
    }
    inFrame = true;
    runFrame();
    inFrame = false;
    file.frames = frame;
    if (frame % file.header.hashEvery == 0) {
        file.hashes.push_back({frame, hasher.Digest()});
    }
}

ReplayFile RunRecorder::Finish() const {
    ReplayFile finished = file;
    // With hashEvery 60, a run of 130 frames has hashes at 60 and 120 and gains one at 130; a run
    // of 120 gains none.
    if (finished.frames > 0 && (finished.hashes.empty() || finished.hashes.back().frame != finished.frames)) {
        finished.hashes.push_back({finished.frames, hasher.Digest()});
    }
    return finished;
}

}  // namespace automation
