// What the last frame drew, summed over its cameras; the null backend keeps the same counts.
#pragma once

namespace engine {

struct RenderStats {
    int frames = 0;
    int cameras = 0;
    // Mesh renderers drawn, opaque and translucent; an object seen by two cameras counts twice.
    int objects = 0;
    int shadows = 0;
    int lines = 0;
    int particles = 0;
};

}  // namespace engine
