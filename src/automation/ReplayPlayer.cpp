// Plays a recorded run back: the recorded events before each frame, the hashes checked after.
#include "automation/ReplayPlayer.h"

#include "automation/StateHash.h"
#include "automation/StateHasher.h"
#include "engine/input/Input.h"

namespace automation {

// Each RunFrame call moves to the next frame, injects that frame's recorded events, runs the
// caller's function and then compares state totals if the next recorded hash belongs to that
// frame. The nextHash iterator only moves forward, so the hashes must ascend by frame. A mismatch
// fills divergence, which makes finished() true and ends the loop in RunToEnd.
std::string ReplayDivergence::Line() const {
    return "replay diverged at frame " + std::to_string(frame) + ": expected " + StateHash::Hex(expected) +
           ", got " + StateHash::Hex(got);
}

// Keeps references and an iterator into the file's hashes, so the file and hasher must outlive the
// player.
ReplayPlayer::ReplayPlayer(const ReplayFile& file, const StateHasher& hasher)
    : file(file), hasher(hasher), nextHash(file.hashes.begin()) {}

bool ReplayPlayer::RunFrame(const std::function<void()>& runFrame) {
    if (finished()) {
        return false;
    }
    ++frame;
    if (auto events = file.events.find(frame); events != file.events.end()) {
        for (const InputEvent& event : events->second) {
            std::visit([](const auto& each) { engine::Input::Inject(each); }, event);
        }
    }
    runFrame();
    if (nextHash != file.hashes.end() && nextHash->frame == frame) {
        const StateDigest now = hasher.Digest();
        if (now.total != nextHash->digest.total) {
            // A file without parts names none; the totals alone still show the divergence.
            std::vector<std::string> parts;
            // Without this check, a file that recorded only totals would have its empty list
            // compared with the full one.
            if (!nextHash->digest.parts.empty()) {
                parts = now.DifferingParts(nextHash->digest);
            }
            divergence = ReplayDivergence{frame, nextHash->digest.total, now.total, std::move(parts)};
        }
        ++nextHash;
    }
    return !finished();
}

std::optional<ReplayDivergence> ReplayPlayer::RunToEnd(const std::function<void()>& runFrame) {
    while (RunFrame(runFrame)) {
    }
    return divergence;
}

}  // namespace automation
