// The screen's size, density and safe area of the current context.
#include "engine/ui/Screen.h"

#include "engine/core/Context.h"

namespace engine {
namespace {
// Each getter and setter asks the current context for its ScreenState again and keeps no copy, so
// switching contexts switches the screen.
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
    // Built from the size at call time: after SetResolution(800, 600) with no area set, this is
    // (0, 0, 800, 600).
    if (state.safeArea) {
        return *state.safeArea;
    }
    return {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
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
void Screen::ResetSafeArea() {
    State().safeArea.reset();
}

}  // namespace engine
