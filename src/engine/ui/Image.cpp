// A sprite drawn in a rectangle: colour, fill amount with a fill method, nine-slice stretching, native size.
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {
namespace {

// The point where a ray from the centre of the square [-1, 1]² at this angle leaves it.
Vector2 SquareBoundary(float angle) {
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    // Dividing by the larger component puts the point on the square's edge: 45 degrees gives (1,
    // 1), 0 degrees gives (1, 0). Sine and cosine are never both zero, so neither is the divisor.
    const float reach = Mathf::Max(Mathf::Abs(direction.x), Mathf::Abs(direction.y));
    return direction / reach;
}

// Angles run counterclockwise from the right with y upwards, matching the cosine and sine in
// SquareBoundary.
float StartAngle(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Bottom:
            return -Mathf::PI * 0.5f;
        case Image::FillOrigin::Right:
            return 0;
        case Image::FillOrigin::Top:
            return Mathf::PI * 0.5f;
        case Image::FillOrigin::Left:
            return Mathf::PI;
    }
    return 0;
}

// Three spans along one axis: the low edge, the middle and the high edge. When the rectangle is
// narrower than both edges together they shrink in proportion, so the corners never overlap.
std::array<float, 4> SliceStops(float start, float length, float low, float high) {
    // Edges of 30 and 50 in a length of 40 shrink by 0.5 to 15 and 25, leaving a middle of zero
    // width.
    const float total = low + high;
    const float shrink = total > length && total > 0 ? length / total : 1.0f;
    return {start, start + low * shrink, start + length - high * shrink, start + length};
}

}  // namespace

void Image::SetSprite(std::string_view name) {
    spriteKey = std::string(name);
    // An empty name skips the lookup, so clearing the sprite logs nothing.
    if (!spriteKey.empty() && SpriteAtlas::Current().Find(spriteKey) == nullptr) {
        Log::Error("Image on '" + this->name() + "': no sprite named '" + spriteKey + "'");
        spriteKey.clear();
    }
}

const Sprite* Image::sprite() const {
    // Looked up by name on each call and not kept as a pointer, so a sprite that leaves the atlas
    // reads as null.
    return spriteKey.empty() ? nullptr : SpriteAtlas::Current().Find(spriteKey);
}

void Image::SetFillAmount(float amount) {
    // NaN is caught first because comparisons with it are false and a clamp may let it through.
    fill = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    const Sprite* shown = sprite();
    RectTransform* rect = rectTransform();
    if (shown == nullptr || rect == nullptr) {
        return;
    }
    // The size delta is added to the span between the anchors, so that span must be zero for the
    // delta to be the full size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(shown->nativeSize());
}

Image::FillGeometry Image::ComputeFillGeometry() const {
    FillGeometry geometry;
    const RectTransform* rectTransform = this->rectTransform();
    const Rect area = rectTransform ? rectTransform->rect() : Rect{};
    const Sprite* shown = sprite();
    const Rect uv = shown ? shown->uvRect() : Rect{0, 0, 1, 1};
    geometry.quad = area;
    geometry.uv = uv;
    // The size checks guard the divisions below. When a condition fails, a sliced image falls
    // through to the single quad already set.
    if (type == Type::Sliced && shown != nullptr && shown->border != Vector4::zero() &&
        shown->rect.width > 0 && shown->rect.height > 0) {
        // The border is read as x left, y bottom, z right, w top.
        const Vector4 b = shown->border;
        const auto xs = SliceStops(area.x, area.width, b.x, b.z);
        const auto ys = SliceStops(area.y, area.height, b.y, b.w);
        // Turns border pixels into a share of the sprite's texture area: 16 of 64 pixels with a uv
        // width of 0.5 gives 0.125. Positions and texture stops shrink separately, so in a small
        // rectangle the edges are squeezed, not cropped.
        const auto us = SliceStops(uv.x, uv.width, b.x / shown->rect.width * uv.width,
                                   b.z / shown->rect.width * uv.width);
        const auto vs = SliceStops(uv.y, uv.height, b.y / shown->rect.height * uv.height,
                                   b.w / shown->rect.height * uv.height);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Rect quad = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
                // Drops pieces without area, such as the middle when the edges fill the rectangle
                // or a column whose border is 0.
                if (quad.width > 0 && quad.height > 0) {
                    geometry.slices.push_back(
                        {quad, Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1])});
                }
            }
        }
        return geometry;
    }
    if (type != Type::Filled) {
        return geometry;
    }
    if (fill <= 0) {
        geometry.empty = true;
        geometry.quad = {};
        geometry.uv = {};
        return geometry;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // Top counts as Right here, and Right as Top in the vertical case, so an origin set
            // for the other direction still picks the far end.
            const bool fromRight = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top;
            // Quad and texture are cut by the same fraction, so the sprite is revealed and not
            // squeezed: 200 wide at 0.25 draws a 50 wide strip with a quarter of the texture.
            geometry.quad.width = area.width * fill;
            geometry.uv.width = uv.width * fill;
            if (fromRight) {
                geometry.quad.x = area.xMax() - geometry.quad.width;
                geometry.uv.x = uv.xMax() - geometry.uv.width;
            }
            return geometry;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fillOrigin == FillOrigin::Top || fillOrigin == FillOrigin::Right;
            geometry.quad.height = area.height * fill;
            geometry.uv.height = uv.height * fill;
            if (fromTop) {
                geometry.quad.y = area.yMax() - geometry.quad.height;
                geometry.uv.y = uv.yMax() - geometry.uv.height;
            }
            return geometry;
        }
        case FillMethod::Radial360:
            break;
    }
    // The sweep is measured in the unit square and stretched to the rectangle, so a quarter fill
    // covers a quarter of any rectangle, square or not.
    const float start = StartAngle(fillOrigin);
    const float sweep = fill * 2 * Mathf::PI;
    // Angles grow counterclockwise, so a clockwise sweep runs negative.
    const float turn = fillClockwise ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> corners;
    for (int k = 0; k < 4; ++k) {
        const float cornerAngle = Mathf::PI * 0.25f + static_cast<float>(k) * Mathf::PI * 0.5f;
        // The corner's distance from the start in the sweep direction, wrapped into one turn.
        // Clockwise from the bottom, the lower-left corner at 225 degrees lies 45 along, so a
        // quarter fill includes it; the upper-left one lies 135 along and stays out.
        const float along = Mathf::Repeat(turn * (cornerAngle - start), 2 * Mathf::PI);
        // A corner within rounding of either end is that end's point already.
        constexpr float kSlack = 1e-4f;
        if (along > kSlack && along < sweep - kSlack) {
            corners.emplace_back(along, SquareBoundary(cornerAngle));
        }
    }
    // The loop visits corners by angle, not in sweep order, and unsorted points would make the
    // outline cross itself.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Vector2 centre = area.center();
    auto place = [&](Vector2 unit) {
        return Vector2{centre.x + unit.x * area.width * 0.5f, centre.y + unit.y * area.height * 0.5f};
    };
    geometry.polygon.push_back(centre);
    geometry.polygon.push_back(place(SquareBoundary(start)));
    for (const auto& [along, corner] : corners) {
        geometry.polygon.push_back(place(corner));
    }
    // A full fill ends where it began, closing the fan with seven points: the centre, the start,
    // four corners and the start again.
    geometry.polygon.push_back(place(SquareBoundary(start + turn * sweep)));
    return geometry;
}

}  // namespace engine
