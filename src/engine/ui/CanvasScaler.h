// How a canvas's units relate to screen pixels: constant, or scaled from a reference resolution.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Used with ConstantPixelSize.
    float scaleFactor = 1;
    // Used with ScaleWithScreenSize.
    Vector2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height; between, the scales blend on a logarithmic scale so that
    // 0.5 treats doubling one side and halving the other alike.
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit for a screen of the given size; always positive. A screen or
    // reference of no size gives 1 rather than a zero or infinite scale.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // The same for the current Screen.
    float CurrentScaleFactor() const;
};

}  // namespace engine
