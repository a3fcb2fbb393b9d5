// The screen's size in pixels, its density and its safe area, settable by the window and by tests.
#pragma once

#include <optional>

#include "engine/core/FrameSystem.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace engine {

// Held by the context like every module's state, so every test starts from the default screen.
class ScreenState : public FrameSystem {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 160;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = kDefaultDpi;
    // Unset means the whole screen, so a resize without a safe-area report keeps a full safe area.
    std::optional<Rect> safeArea;
    // Insets from the left, top, right and bottom edges in pixels: a notch that stays where it is
    // while the window is resized. Used when no safe-area rectangle is set.
    std::optional<Vector4> safeAreaInsets;
};

// Screen pixels have the origin at the lower-left corner, y up; the safe area is in the same frame.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();

    // A size below one pixel is stored as given; readers of the size guard against it.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    // Left, top, right and bottom insets in pixels; the safe area follows the screen's size, never
    // smaller than nothing. A safe-area rectangle set later takes precedence.
    static void SetSafeAreaInsets(float left, float top, float right, float bottom);
    // Back to "the whole screen".
    static void ResetSafeArea();
};

}  // namespace engine
