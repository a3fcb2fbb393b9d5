// A sprite drawn in a rectangle: colour, fill amount with a fill method, nine-slice stretching, native size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    // Sliced keeps the sprite's border at its size and stretches the middle; a sprite without a
    // border draws as Simple.
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left or Right; vertical: Bottom or Top; radial: where the sweep starts.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    // Radial only.
    bool fillClockwise = true;

    // By name from the sprite atlas. An unknown name leaves the image without a sprite (drawn as a
    // plain coloured rectangle) and logs an error; an empty name clears the sprite.
    void SetSprite(std::string_view name);
    const std::string& spriteName() const { return spriteKey; }
    // Null while the image has no sprite or the atlas no longer holds it.
    const Sprite* sprite() const;

    float fillAmount() const { return fill; }
    // Clamped to 0..1; a NaN counts as 0.
    void SetFillAmount(float amount);

    // Makes the rectangle the sprite's native size, anchors collapsed to anchorMin. No sprite, no change.
    void SetNativeSize();

    // What the renderer draws, in the object's own space: for a simple image or a linear fill, one
    // quad and its texture area; for a sliced image, its pieces; for a radial fill, a polygon fanned from the
    // centre (texture coordinates follow from the positions). An empty fill gives no geometry.
    struct Slice {
        Rect quad;
        Rect uv;
    };
    struct FillGeometry {
        Rect quad;
        Rect uv;
        std::vector<Vector2> polygon;
        // A sliced image's pieces (up to nine, empty ones left out), drawn in place of the quad.
        std::vector<Slice> slices;
        bool empty = false;
    };
    FillGeometry ComputeFillGeometry() const;

private:
    std::string spriteKey;
    float fill = 1;
};

}  // namespace engine
