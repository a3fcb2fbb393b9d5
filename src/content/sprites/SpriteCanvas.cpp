// A small RGBA picture drawn with anti-aliased shapes: what the game's icons are made of.
#include "content/sprites/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Color;
using engine::Vector2;

// Holds the picture as floating-point colours with straight alpha and paints shapes over one
// another in call order. Each shape hands Fill an inside test and a bounding box; Fill turns
// sample hits into coverage, and Blend mixes the colour in. VerticalGradient replaces every pixel
// instead, so a background has to come before the shapes. ToPicture converts the result to bytes
// and leaves the canvas unchanged.
SpriteCanvas::SpriteCanvas(int width, int height)
    : w(width), h(height), pixels(static_cast<size_t>(width) * height, Color::clear()) {}

void SpriteCanvas::Blend(int x, int y, Color colour, float coverage) {
    // There is no bounds check here: Paint tests the coordinates and Fill clips its loops before
    // calling.
    Color& under = pixels[static_cast<size_t>(y) * w + x];
    const float a = colour.a * coverage;
    const float outA = a + under.a * (1 - a);
    // Nothing visible above or below: the pixel stays as it is, and mix does not divide by zero.
    if (outA <= 0) {
        return;
    }
    // Each colour is weighted by its alpha and divided by the result's. Half-covered white over
    // opaque black gives 0.5 grey with alpha 1; over a clear pixel it stays pure white with alpha
    // 0.5, so edges pick up no dark fringe.
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
    under = {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), outA};
}

void SpriteCanvas::Paint(int x, int y, Color colour) {
    if (x >= 0 && y >= 0 && x < w && y < h) {
        Blend(x, y, colour, 1);
    }
}

void SpriteCanvas::Fill(const std::function<bool(Vector2)>& inside, Color colour, float x0, float y0,
                        float x1, float y1) {
    constexpr int kSamples = 4;
    const int xFrom = std::max(0, static_cast<int>(std::floor(x0)));
    const int yFrom = std::max(0, static_cast<int>(std::floor(y0)));
    const int xTo = std::min(w, static_cast<int>(std::ceil(x1)) + 1);
    const int yTo = std::min(h, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = yFrom; y < yTo; ++y) {
        for (int x = xFrom; x < xTo; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly spread
                    // about its centre.
                    const Vector2 p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                                    static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples};
                    hits += inside(p) ? 1 : 0;
                }
            }
            if (hits > 0) {
                // A pixel is blended once per shape, with 8 hits of 16 giving coverage 0.5.
                // Overlapping segments of one translucent stroke therefore do not darken where
                // they meet.
                Blend(x, y, colour, static_cast<float>(hits) / (kSamples * kSamples));
            }
        }
    }
}

void SpriteCanvas::Rect(float x0, float y0, float x1, float y1, Color colour, float radius) {
    Fill(
        [=](Vector2 p) {
            if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) {
                return false;
            }
            // The nearest point of the rectangle shrunk by radius; only the corners end up farther
            // than radius from it. With corners (0,0) and (10,10) and radius 3, the point (1,1)
            // has squared distance 8 and is in, (0.5,0.5) has 12.5 and is out. The radius must be
            // at most half of either side, as std::clamp needs its bounds in order.
            const float cx = std::clamp(p.x, x0 + radius, x1 - radius);
            const float cy = std::clamp(p.y, y0 + radius, y1 - radius);
            return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= radius * radius;
        },
        colour, x0, y0, x1, y1);
}

void SpriteCanvas::Circle(Vector2 centre, float radius, Color colour) {
    // An inner radius of 0 excludes no point, so the ring is a full disc.
    Ring(centre, radius, 0, colour);
}

void SpriteCanvas::Ring(Vector2 centre, float outer, float inner, Color colour) {
    Fill(
        [=](Vector2 p) {
            const float d = (p - centre).sqrMagnitude();
            return d <= outer * outer && d >= inner * inner;
        },
        colour, centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer);
}

void SpriteCanvas::Polygon(const std::vector<Vector2>& points, Color colour) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    Fill(
        [&](Vector2 p) {
            bool in = false;
            // j trails i and starts at the last point, so the closing edge is tested too.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vector2 a = points[i], b = points[j];
                // Counts edges crossed by a ray going right from p. Comparing the ends with > on
                // both sides counts a shared corner once, and skips horizontal edges, which would
                // divide by zero.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                    in = !in;
                }
            }
            return in;
        },
        colour, x0, y0, x1, y1);
}

void SpriteCanvas::Stroke(const std::vector<Vector2>& points, float width, Color colour) {
    const float r2 = width * width * 0.25f;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const float half = width * 0.5f;
    Fill(
        [&](Vector2 p) {
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                const Vector2 a = points[i], ab = points[i + 1] - points[i];
                const float length2 = Vector2::Dot(ab, ab);
                // Clamping to the segment's ends makes the round caps: from (0,0) to (10,0), the
                // point (12,0) gives t = 1.2, held to 1, and lies 2 away, just inside a width of
                // 4. A segment of zero length uses t = 0 and draws a dot.
                const float t =
                    length2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
                if ((p - (a + ab * t)).sqrMagnitude() <= r2) {
                    return true;
                }
            }
            // One point alone has no segment for the loop, so it is drawn as a disc.
            return points.size() == 1 && (p - points[0]).sqrMagnitude() <= r2;
        },
        colour, x0 - half, y0 - half, x1 + half, y1 + half);
}

void SpriteCanvas::VerticalGradient(Color bottom, Color top) {
    for (int y = 0; y < h; ++y) {
        const Color colour =
            Color::Lerp(bottom, top, h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0);
        for (int x = 0; x < w; ++x) {
            pixels[static_cast<size_t>(y) * w + x] = colour;
        }
    }
}

Color SpriteCanvas::At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * w + x];
}

engine::SpriteSheet::Picture SpriteCanvas::ToPicture(std::string name) const {
    engine::SpriteSheet::Picture picture{std::move(name), w, h, std::vector<uint8_t>(pixels.size() * 4)};
    // Clamping comes first so that 1.2 becomes 255 and does not wrap round; 0.5 rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (size_t i = 0; i < pixels.size(); ++i) {
        picture.rgba[i * 4 + 0] = byte(pixels[i].r);
        picture.rgba[i * 4 + 1] = byte(pixels[i].g);
        picture.rgba[i * 4 + 2] = byte(pixels[i].b);
        picture.rgba[i * 4 + 3] = byte(pixels[i].a);
    }
    return picture;
}

}  // namespace content
