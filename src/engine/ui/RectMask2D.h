// Clips its subtree to its own rectangle, for drawing and for hits (scroll view viewports).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Without a mask, a child reaches outside its parent's rectangle and takes hits there.
class RectMask2D : public Behaviour {};

}  // namespace engine
