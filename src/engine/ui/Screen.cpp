// The screen's size, density and safe area of the current context.
#include "engine/ui/Screen.h"

#include "engine/core/Context.h"

#include <algorithm>

namespace engine {
namespace {
// Looked up on each call, so every getter and setter acts on whichever context is current then.
ScreenState& State() {
    return Context::Current().System<ScreenState>();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
Rect Screen::safeArea() {
    const ScreenState& state = State();
    // An explicit rectangle wins over insets and is returned as set, not cut to the screen's size.
    if (state.safeArea) {
        return *state.safeArea;
    }
    const auto width = static_cast<float>(state.width);
    const auto height = static_cast<float>(state.height);
    if (state.safeAreaInsets) {
        const Vector4 inset = *state.safeAreaInsets;
        // The inner max keeps the upper bound at zero or more, since std::clamp needs low <= high
        // and a stored size may be negative.
        const float left = std::clamp(inset.x, 0.0f, std::max(width, 0.0f));
        const float bottom = std::clamp(inset.w, 0.0f, std::max(height, 0.0f));
        // At 1280x720, insets of left 40, top 20, right 0, bottom 10 give {40, 10, 1240, 690}.
        return {left, bottom, std::max(width - left - inset.z, 0.0f),
                std::max(height - bottom - inset.y, 0.0f)};
    }
    return {0, 0, width, height};
}

void Screen::SetResolution(int width, int height) {
    State().width = width;
    State().height = height;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}
void Screen::SetSafeAreaInsets(float left, float top, float right, float bottom) {
    // Without this an earlier rectangle would keep hiding the new insets.
    State().safeArea.reset();
    State().safeAreaInsets = Vector4{left, top, right, bottom};
}
void Screen::ResetSafeArea() {
    State().safeArea.reset();
    State().safeAreaInsets.reset();
}

}  // namespace engine
