// A small CPU triangle rasteriser with a depth buffer, for pictures drawn from 3D models at bake time.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace content {

// Pixel coordinates with the origin at the lower-left corner, y up, as sprites are stored. Each
// pixel takes one sample at its centre; callers that want smooth edges render larger and reduce.
class SoftRasterizer {
public:
    static constexpr int kNoFace = -1;

    SoftRasterizer(int width, int height);

    int width() const { return w; }
    int height() const { return h; }

    // Corners in pixels (x, y) with z the distance from the eye: the nearest face covering a pixel
    // wins, the first drawn on a tie. Either winding is drawn; a face seen edge-on covers nothing.
    // The face id tells the edges between faces apart afterwards.
    void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color colour, int face);

    bool Covered(int x, int y) const { return FaceAt(x, y) != kNoFace; }
    int FaceAt(int x, int y) const { return faces[Index(x, y)]; }
    float DepthAt(int x, int y) const { return depths[Index(x, y)]; }
    engine::Color ColourAt(int x, int y) const { return colours[Index(x, y)]; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(w) + x; }

    int w;
    int h;
    std::vector<float> depths;
    std::vector<int> faces;
    std::vector<engine::Color> colours;
};

}  // namespace content
