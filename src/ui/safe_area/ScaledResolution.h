// The reference resolution a canvas scaler needs on a screen of another shape and safe area.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace safe_area {

// The reference grows along one axis until it has the screen's shape, then by the safe area's
// largest shortfall (scale is the safe area's share of the screen on each axis, both above 0). A
// screen of no size keeps the reference as it is: there is no shape to follow.
engine::Vector2 ScaledResolution(engine::Vector2 reference, engine::Vector2 screen, engine::Vector2 scale);
// How far a panel moves in on each side so that it fits the safe area: half the missing share.
engine::Vector2 ShiftValue(engine::Vector2 scale, engine::Vector2 scaledResolution);

// How far a panel moves in from each edge: that edge's own inset as a share of the screen, in the
// same units as ShiftValue. Even insets give ShiftValue on both sides; a notch on one side only
// moves the panel off centre, away from the notch. A screen or safe area of no size moves nothing.
struct EdgeShift {
    engine::Vector2 min;  // left and bottom
    engine::Vector2 max;  // right and top
};
EdgeShift EdgeShiftValue(engine::Rect safeArea, engine::Vector2 screen, engine::Vector2 scaledResolution);

}  // namespace safe_area
