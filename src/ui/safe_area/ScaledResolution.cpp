// The reference resolution a canvas scaler needs on a screen of another shape and safe area.
#include "ui/safe_area/ScaledResolution.h"

#include <algorithm>

namespace safe_area {

// Only the axis on which the screen is relatively longer grows; the other keeps its reference
// value. A 1920x1080 reference on a 2400x1080 screen with scale (0.8, 1) takes the second branch:
// 1.25 for the shape times 1.25 for the safe area gives 3000x1080. Equal shapes also take it, with
// a shape factor of 1.
engine::Vector2 ScaledResolution(engine::Vector2 reference, engine::Vector2 screen, engine::Vector2 scale) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) {
        return reference;
    }
    const float aspect = screen.y / screen.x;
    const float referenceAspect = reference.y / reference.x;
    const float grow = std::max(1 / scale.x, 1 / scale.y);
    engine::Vector2 scaled = reference;
    if (referenceAspect < aspect) {
        scaled.y = grow * reference.y * (aspect / referenceAspect);
    } else {
        scaled.x = grow * reference.x * (referenceAspect / aspect);
    }
    return scaled;
}

// The missing share is split evenly between both sides: scale 0.8 on a width of 3000 gives 300
// each.
engine::Vector2 ShiftValue(engine::Vector2 scale, engine::Vector2 scaledResolution) {
    return {(1 - scale.x) * scaledResolution.x * 0.5f, (1 - scale.y) * scaledResolution.y * 0.5f};
}

// Dividing by the screen size turns pixels into a share, which the scaled resolution turns into
// canvas units.
EdgeShift EdgeShiftValue(engine::Rect safeArea, engine::Vector2 screen, engine::Vector2 scaledResolution) {
    EdgeShift shift{{0, 0}, {0, 0}};
    if (screen.x > 0 && safeArea.width > 0) {
        shift.min.x = safeArea.xMin() / screen.x * scaledResolution.x;
        shift.max.x = (screen.x - safeArea.xMax()) / screen.x * scaledResolution.x;
    }
    if (screen.y > 0 && safeArea.height > 0) {
        shift.min.y = safeArea.yMin() / screen.y * scaledResolution.y;
        shift.max.y = (screen.y - safeArea.yMax()) / screen.y * scaledResolution.y;
    }
    return shift;
}

}  // namespace safe_area
