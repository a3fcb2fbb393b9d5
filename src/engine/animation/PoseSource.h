// Where a state or a clip takes its pose from: a function of normalized time.
#pragma once

#include "engine/animation/Pose.h"

namespace engine {

// Shared between every animator and clip player that shows it, so sampling must not change it.
class PoseSource {
public:
    virtual ~PoseSource() = default;

    // phase runs from 0 (start) to 1 (end); callers fold looping time into that range. Writes the
    // bones this source animates into out and leaves the others as they are.
    virtual void Sample(float phase, Pose& out) const = 0;
};

}  // namespace engine
