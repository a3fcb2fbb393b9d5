// A pose source computed by code, for motions that are easier to write than to keyframe.
#pragma once

#include <functional>
#include <utility>

#include "engine/animation/PoseSource.h"

namespace engine {

class PoseFunction final : public PoseSource {
public:
    using Function = std::function<void(float phase, Pose& out)>;

    explicit PoseFunction(Function function) : function(std::move(function)) {}

    void Sample(float phase, Pose& out) const override {
        if (function) {
            function(phase, out);
        }
    }

private:
    Function function;
};

}  // namespace engine
