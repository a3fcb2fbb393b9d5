// A small CPU triangle rasteriser with a depth buffer, for pictures drawn from 3D models at bake time.
#include "content/sprites/SoftRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

using engine::Color;
using engine::Vector3;

// Draws flat-coloured triangles into three parallel buffers holding depth, face id and colour for
// each pixel. Depth starts at infinity, so the first finite triangle over a pixel wins. Triangle
// writes all three cells together, so they describe the same face. Negative sizes become 0 and
// give empty buffers.
SoftRasterizer::SoftRasterizer(int width, int height)
    : w(std::max(width, 0)),
      h(std::max(height, 0)),
      depths(static_cast<size_t>(w) * h, std::numeric_limits<float>::infinity()),
      faces(static_cast<size_t>(w) * h, kNoFace),
      colours(static_cast<size_t>(w) * h, Color::clear()) {}

void SoftRasterizer::Triangle(Vector3 a, Vector3 b, Vector3 c, Color colour, int face) {
    // Twice the signed area of from, to and the point: positive to the left of the edge. For
    // (0,0), (4,0), (0,4) it gives 16.
    auto edge = [](Vector3 from, Vector3 to, float px, float py) {
        return (to.x - from.x) * (py - from.y) - (to.y - from.y) * (px - from.x);
    };
    const float area = edge(a, b, c.x, c.y);
    // The finite test is needed because NaN passes the first comparison, and non-finite corners
    // must not reach the integer casts below.
    if (std::abs(area) < 1e-9f || !std::isfinite(area)) {
        return;
    }
    const int xFrom = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int yFrom = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int xTo = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int yTo = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    const float inverseArea = 1.0f / area;
    for (int y = yFrom; y <= yTo; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = xFrom; x <= xTo; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // Barycentric weights carry the sign of the area, so dividing by it makes both windings
            // positive inside.
            const float wa = edge(b, c, px, py) * inverseArea;
            const float wb = edge(c, a, px, py) * inverseArea;
            const float wc = edge(a, b, px, py) * inverseArea;
            // Zero counts as inside, so triangles sharing an edge leave no gap; the depth test
            // settles samples both cover.
            if (wa < 0 || wb < 0 || wc < 0) {
                continue;
            }
            const float z = wa * a.z + wb * b.z + wc * c.z;
            const size_t at = Index(x, y);
            if (z < depths[at]) {
                depths[at] = z;
                faces[at] = face;
                colours[at] = colour;
            }
        }
    }
}

}  // namespace content
