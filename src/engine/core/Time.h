// Frame time of the current engine context: scaled and unscaled, time scale, frame count.
#pragma once

namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    int frameCount = 0;
    // Set for headless runs: every frame lasts exactly this long, whatever the wall clock says.
    float fixedFrameTime = 0;
    static constexpr float kMaximumDeltaTime = 0.1f;
    static constexpr float kPhysicsStep = 1.0f / 60.0f;

    // Starts a frame that lasted realSeconds of wall time (ignored in fixed-step mode).
    void BeginFrame(float realSeconds);
};

// Static accessors in the vocabulary game code is written in. deltaTime is the frame time, clamped
// to kMaximumDeltaTime, times the time scale; unscaledDeltaTime is the clamped frame time alone.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static int frameCount();
    static float fixedDeltaTime() { return TimeState::kPhysicsStep; }
};

}  // namespace engine
