// What a camera clears before it draws: the whole view to the sky, or depth only.
#pragma once

namespace engine {

// Depth keeps the colour of the cameras drawn before, so a weapon camera draws over the play camera
// without its geometry cutting into the world's.
enum class CameraClearFlags { Skybox, Depth };

}  // namespace engine
