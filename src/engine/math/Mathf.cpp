// Scalar helpers that need more than a line: the damped spring and the integer conversions.
#include "engine/math/Mathf.h"

namespace engine::Mathf {
namespace {

int SaturatingToInt(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    // 2^31 is exactly representable as a float; INT_MAX is not, so compare against the power of two.
    if (whole >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (whole <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

}  // namespace

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // A cheap Padé-style approximation of exp(-omega * dt), accurate for the step sizes of a frame.
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;

    // Never overshoot the real target: land on it and stop.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

float Round(float v) {
    if (!std::isfinite(v)) {
        return v;
    }
    const float lower = std::floor(v);
    const float fraction = v - lower;
    if (fraction < 0.5f) {
        return lower;
    }
    if (fraction > 0.5f) {
        return lower + 1.0f;
    }
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int RoundToInt(float v) {
    return SaturatingToInt(Round(v));
}
int FloorToInt(float v) {
    return SaturatingToInt(std::floor(v));
}
int CeilToInt(float v) {
    return SaturatingToInt(std::ceil(v));
}

}  // namespace engine::Mathf
