// A small RGBA picture drawn with anti-aliased shapes: what the game's icons are made of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/uirender/SpriteSheet.h"

namespace content {

// Pixel coordinates with the origin at the lower-left corner, y up, as sprites are stored.
class SpriteCanvas {
public:
    SpriteCanvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }

    // Covers each pixel of the bounds (x0, y0, x1, y1) by the share of its 4x4 samples inside the
    // shape, painting over what is there.
    void Fill(const std::function<bool(engine::Vector2)>& inside, engine::Color colour, float x0, float y0,
              float x1, float y1);
    // One pixel painted over with a colour, as a copy from another canvas does.
    void Paint(int x, int y, engine::Color colour);

    void Rect(float x0, float y0, float x1, float y1, engine::Color colour, float radius = 0);
    void Circle(engine::Vector2 centre, float radius, engine::Color colour);
    void Ring(engine::Vector2 centre, float outer, float inner, engine::Color colour);
    // Any simple polygon, by the even-odd rule.
    void Polygon(const std::vector<engine::Vector2>& points, engine::Color colour);
    // A line of round-ended segments through the points.
    void Stroke(const std::vector<engine::Vector2>& points, float width, engine::Color colour);
    // Top to bottom, the whole picture.
    void VerticalGradient(engine::Color bottom, engine::Color top);

    engine::Color At(int x, int y) const;
    engine::SpriteSheet::Picture ToPicture(std::string name) const;

private:
    void Blend(int x, int y, engine::Color colour, float coverage);

    int w;
    int h;
    std::vector<engine::Color> pixels;
};

}  // namespace content
