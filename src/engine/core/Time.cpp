// Frame time of the current engine context.
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Context.h"

namespace engine {

// Advances the current context's frame clock once per BeginFrame, and the static Time accessors
// read it back. Totals are summed in double and narrowed to float only when read. Without a fixed
// frame time, a 0.25 second frame at scale 0.5 counts as 0.1 unscaled and 0.05 scaled.
void TimeState::BeginFrame(float realSeconds) {
    const float frame =
        fixedFrameTime > 0 ? fixedFrameTime : std::clamp(realSeconds, 0.0f, kMaximumDeltaTime);
    unscaledDeltaTime = std::min(frame, kMaximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

namespace {
TimeState& State() {
    return Context::Current().time;
}
}  // namespace

float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
// A negative scale becomes 0, which freezes scaled time while unscaled time runs on.
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
float Time::time() {
    return static_cast<float>(State().time);
}
double Time::timeAsDouble() {
    return State().time;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
int Time::frameCount() {
    return State().frameCount;
}

}  // namespace engine
