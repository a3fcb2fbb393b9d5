// The HUD's sprites drawn by code: panel and button skins, bar parts, the fire button and the icons.
#include "content/hud/HudSpriteArt.h"

#include "content/hud/HudSprites.h"
#include "content/sprites/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float kPi = 3.14159265f;
// The rim every shape gets: dark enough to part a white icon from a pale sky.
constexpr Color kRim{0.02f, 0.02f, 0.03f, 0.80f};
constexpr Color kWhite{0.97f, 0.97f, 0.95f, 1};
// Repeats the numbers of hud::kAccent in HudLook.h, so a change of the accent has to be made in
// both places; the skins in DrawHudSprites carry their own gradients besides.
constexpr Color kAccent{1.00f, 0.55f, 0.12f, 1};
constexpr Color kAccentLight{1.00f, 0.74f, 0.36f, 1};

// Moves p to the nearest point of the box inset by radius, then measures the distance. In a 48
// pixel box with radius 14, (2, 2) moves to (14, 14) and its squared distance 288 exceeds 196, so
// it is outside; (24, 2) moves to (24, 14), and 144 is inside. The radius must not exceed half of
// either side, or the clamp bounds would cross.
bool InRounded(Vector2 p, float x0, float y0, float x1, float y1, float radius) {
    if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) {
        return false;
    }
    const float cx = std::clamp(p.x, x0 + radius, x1 - radius);
    const float cy = std::clamp(p.y, y0 + radius, y1 - radius);
    return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= radius * radius;
}

// A rounded rectangle filled bottom to top with a gradient, row by row.
void RoundedGradient(SpriteCanvas& c, float x0, float y0, float x1, float y1, float radius, Color bottom,
                     Color top) {
    // The row range is rounded outwards so that part rows at either end are painted too. y1 must
    // lie above y0, since the blend divides by their difference.
    for (int row = static_cast<int>(std::floor(y0)); row < static_cast<int>(std::ceil(y1)); ++row) {
        // Measured at the row's middle: from 2.5 to 45.5, row 2 gives 0, row 24 gives about 0.51
        // and row 45 gives 1.
        const float t = std::clamp((static_cast<float>(row) + 0.5f - y0) / (y1 - y0), 0.0f, 1.0f);
        const float r0 = static_cast<float>(row), r1 = r0 + 1;
        // The row test includes its lower edge and excludes its upper one, so a point on a seam
        // belongs to one row and a translucent colour is not laid there twice.
        c.Fill([&](Vector2 p) { return p.y >= r0 && p.y < r1 && InRounded(p, x0, y0, x1, y1, radius); },
               Color::Lerp(bottom, top, t), x0, r0, x1, r1);
    }
}

// The band between a rounded rectangle and the same one inset by width.
void RoundedEdge(SpriteCanvas& c, float x0, float y0, float x1, float y1, float radius, float width,
                 Color colour) {
    // The inner corner radius shrinks by the same width, which keeps both corners on one centre
    // and the band equally thick round the bend. The floor of zero covers a band wider than the
    // radius.
    c.Fill(
        [&](Vector2 p) {
            return InRounded(p, x0, y0, x1, y1, radius) &&
                   !InRounded(p, x0 + width, y0 + width, x1 - width, y1 - width,
                              std::max(0.0f, radius - width));
        },
        colour, x0, y0, x1, y1);
}

// Plain aggregate: the nested braces in DrawHudSprites fill it in this order, so reordering the
// members would swap colours without an error.
struct SkinLook {
    Color bottom, top, edge;
};

// A sliced skin: a dark rim, a thin light edge inside it, the gradient within.
engine::SpriteSheet::Picture Skin(const char* name, const SkinLook& look, int size = 48, float radius = 14) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    // The layers meet without overlapping: the rim takes pixels 0 to 1, the edge 1 to 2.5 and the
    // gradient starts at 2.5. Each radius is reduced by its own inset, so with radius 14 the
    // corners share a centre 14 pixels in. Change one inset and its neighbours must follow, or
    // translucent layers double up or leave a gap.
    RoundedGradient(c, 2.5f, 2.5f, s - 2.5f, s - 2.5f, radius - 2.5f, look.bottom, look.top);
    RoundedEdge(c, 1, 1, s - 1, s - 1, radius - 1, 1.5f, look.edge);
    RoundedEdge(c, 0, 0, s, s, radius, 1, kRim);
    auto picture = c.ToPicture(name);
    // The border must cover the whole rounded corner, or slicing would stretch part of the curve.
    // The default radius 14 gives 16 a side, leaving 16 of the 48 pixels as the stretchable
    // middle.
    const float border = radius + 2;
    picture.border = {border, border, border, border};
    return picture;
}

// The frame is two outlines with an empty middle, so what lies behind it shows; the back is a
// filled box. Both share size, radius and border and therefore line up when stretched to the same
// rectangle.
engine::SpriteSheet::Picture BarPart(const char* name, bool frame) {
    constexpr int kSize = 24;
    constexpr float r = 7;
    SpriteCanvas c(kSize, kSize);
    if (frame) {
        RoundedEdge(c, 0, 0, kSize, kSize, r, 1.2f, kRim);
        RoundedEdge(c, 1.2f, 1.2f, kSize - 1.2f, kSize - 1.2f, r - 1.2f, 1.4f, Color{1, 0.96f, 0.9f, 0.75f});
    } else {
        c.Rect(0, 0, kSize, kSize, Color{0.02f, 0.02f, 0.03f, 0.88f}, r);
        // A shade along the top inside edge, as if the bar were sunk into the panel.
        c.Fill([&](Vector2 p) { return p.y > kSize - 6 && InRounded(p, 0, 0, kSize, kSize, r); },
               Color{0, 0, 0, 0.5f}, 0, kSize - 6, kSize, kSize);
    }
    auto picture = c.ToPicture(name);
    picture.border = {r + 2, r + 2, r + 2, r + 2};
    return picture;
}

// A bar's fill at the bar's own size: a gradient with a gloss across its upper third.
engine::SpriteSheet::Picture BarFill(const char* name, int width, int height, Color bottom, Color top) {
    SpriteCanvas c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The radius follows the height: a bar 20 high gets 6.4, and its gloss runs from 11.6 to 16.
    const float r = h * 0.32f;
    RoundedGradient(c, 1, 1, w - 1, h - 1, r, bottom, top);
    c.Fill(
        [&](Vector2 p) { return p.y > h * 0.58f && p.y < h * 0.80f && InRounded(p, 3, 1, w - 3, h - 1, r); },
        Color{1, 1, 1, 0.22f}, 0, h * 0.58f, w, h * 0.80f);
    // No border is set, unlike the skins, so the picture has no fixed edges for slicing.
    return c.ToPicture(name);
}

// The fire button: a round target, hot orange ring, dark glass inside; pressed it glows.
engine::SpriteSheet::Picture FireButton(const char* name, bool pressed) {
    constexpr int kSize = 192;
    SpriteCanvas c(kSize, kSize);
    // Both states use the same centre and radii; pressing adds the outer glow and changes colours.
    // Keep it so, or the button would seem to jump when the sprites are exchanged.
    const Vector2 o{kSize / 2.0f, kSize / 2.0f};
    if (pressed) {
        c.Ring(o, 96, 90, Color{1, 0.7f, 0.3f, 0.35f});
    }
    // A full disc, not a ring: it leaves 3 pixels of rim outside the coloured ring, which ends at
    // 87, and lies beneath the translucent glass painted later.
    c.Circle(o, 90, kRim);
    const Color ringBottom = pressed ? Color{1.0f, 0.62f, 0.18f, 1} : Color{0.86f, 0.38f, 0.05f, 1};
    const Color ringTop = pressed ? Color{1.0f, 0.88f, 0.55f, 1} : kAccentLight;
    for (int row = 0; row < kSize; ++row) {
        // The blend runs over the whole picture while the ring covers rows 9 to 182, so it goes
        // from about 0.05 to 0.95 and comes close to both end colours.
        const float t = static_cast<float>(row) / kSize;
        const float r0 = static_cast<float>(row), r1 = r0 + 1;
        c.Fill(
            [&](Vector2 p) {
                const float d = (p - o).magnitude();
                return p.y >= r0 && p.y < r1 && d <= 87 && d >= 72;
            },
            Color::Lerp(ringBottom, ringTop, t), 0, r0, kSize, r1);
    }
    c.Circle(o, 72, pressed ? Color{0.45f, 0.17f, 0.03f, 0.80f} : Color{0.09f, 0.06f, 0.05f, 0.62f});
    const Color line = pressed ? Color{1, 0.9f, 0.7f, 0.75f} : Color{1, 0.62f, 0.25f, 0.55f};
    c.Ring(o, 56, 53, line);
    c.Ring(o, 22, 19.5f, line);
    for (int k = 0; k < 4; ++k) {
        // Quarter turns give right, up, left and down. The outer ticks fit between the line ring
        // at 56 and the glass edge at 72, the inner ones between the two line rings.
        const float a = static_cast<float>(k) * kPi / 2;
        const Vector2 d{std::cos(a), std::sin(a)};
        c.Stroke({o + d * 60, o + d * 70}, 4, line);
        c.Stroke({o + d * 30, o + d * 44}, 3, line);
    }
    // A highlight on the ring's upper left, where the light comes from.
    c.Fill(
        [&](Vector2 p) {
            // The band from 80 to 86 stays inside the ring's 72 to 87, and the offsets of 10 end
            // the arc short of the top and the left.
            const float d = (p - o).magnitude();
            return d <= 86 && d >= 80 && p.x < o.x - 10 && p.y > o.y + 10;
        },
        Color{1, 1, 1, 0.25f}, 0, o.y, o.x, kSize);
    return c.ToPicture(name);
}

// Icons are 64 pixels square, drawn twice: a wider dark pass for the rim, then the colours.
SpriteCanvas BulletIcon() {
    SpriteCanvas c(64, 64);
    const std::vector<Vector2> round{{24, 8}, {40, 8}, {40, 38}, {32, 58}, {24, 38}};
    // The first point is repeated to close the outline. The body painted next covers the line's
    // inner half, and the outer half remains as the rim.
    c.Stroke({{24, 8}, {40, 8}, {40, 38}, {32, 58}, {24, 38}, {24, 8}}, 5, kRim);
    c.Polygon(round, Color{0.86f, 0.66f, 0.30f, 1});
    // Laid over the upper part of the body from y 38, where its sides begin to narrow; the points
    // must match those of round. The base band and the narrow gloss follow on top.
    c.Polygon({{24, 38}, {40, 38}, {32, 58}}, Color{0.80f, 0.46f, 0.25f, 1});
    c.Rect(24, 8, 40, 13, Color{0.62f, 0.42f, 0.12f, 1});
    c.Rect(27, 14, 30, 36, Color{1, 0.9f, 0.6f, 0.6f});
    return c;
}

SpriteCanvas GrenadeIcon() {
    SpriteCanvas c(64, 64);
    // The rim shapes of body and neck both precede the colours, so the neck's rim does not darken
    // the finished body. The body shows 3 pixels of rim, the neck 2.
    c.Circle({30, 26}, 21, kRim);
    c.Rect(22, 42, 40, 54, kRim, 3);
    c.Circle({30, 26}, 18, Color{0.34f, 0.46f, 0.24f, 1});
    c.Stroke({{16, 26}, {44, 26}}, 2.5f, Color{0.20f, 0.28f, 0.14f, 1});
    c.Stroke({{30, 10}, {30, 42}}, 2.5f, Color{0.20f, 0.28f, 0.14f, 1});
    c.Circle({24, 32}, 5, Color{1, 1, 1, 0.25f});
    c.Rect(24, 44, 38, 52, Color{0.55f, 0.58f, 0.62f, 1}, 2);
    // The lever's rim comes after the neck is coloured, so the lever stays outlined where it
    // crosses it.
    c.Stroke({{38, 50}, {54, 40}}, 6, kRim);
    c.Stroke({{38, 50}, {54, 40}}, 3.5f, Color{0.75f, 0.78f, 0.82f, 1});
    // The dark ring spans radii 3 to 7 and the coloured one 4 to 6, which leaves one pixel of rim
    // on the outside and one within the hole.
    c.Ring({20, 55}, 7, 3, kRim);
    c.Ring({20, 55}, 6, 4, kAccent);
    return c;
}

SpriteCanvas ShieldIcon() {
    SpriteCanvas c(64, 64);
    const std::vector<Vector2> outer{{32, 4}, {55, 22}, {54, 52}, {32, 60}, {10, 52}, {9, 22}};
    const std::vector<Vector2> inner{{32, 9}, {51, 24}, {50, 49}, {32, 56}, {14, 49}, {13, 24}};
    c.Polygon(outer, kRim);
    c.Polygon(inner, Color{0.28f, 0.56f, 0.92f, 1});
    // The lighter half reuses the left-hand points of inner and splits the shield at x 32, so a
    // change to inner has to be repeated here.
    c.Polygon({{32, 9}, {32, 56}, {14, 49}, {13, 24}}, Color{0.45f, 0.70f, 1.0f, 1});
    c.Stroke({{32, 16}, {32, 50}}, 4, kWhite);
    c.Stroke({{20, 38}, {44, 38}}, 4, kWhite);
    return c;
}

SpriteCanvas QuickReloadIcon() {
    SpriteCanvas c(64, 64);
    const std::vector<Vector2> bolt{{38, 60}, {14, 30}, {30, 30}, {24, 4}, {50, 36}, {34, 36}};
    std::vector<Vector2> rim = bolt;
    // Closes the outline for the stroke; the polygon takes the bolt without a repeated point.
    rim.push_back(bolt.front());
    c.Stroke(rim, 5, kRim);
    c.Polygon(bolt, Color{1.0f, 0.80f, 0.20f, 1});
    // The highlight is the bolt's first three corners, its upper part, so it shares their edges
    // exactly.
    c.Polygon({{38, 60}, {14, 30}, {30, 30}}, Color{1.0f, 0.92f, 0.55f, 1});
    return c;
}

// Two arrows one above the other, pointing opposite ways: swap.
SpriteCanvas WeaponChangeIcon() {
    SpriteCanvas c(64, 64);
    auto arrow = [&](float y, bool right, float width, Color colour) {
        const float tip = right ? 56 : 8, tail = right ? 10 : 54, head = right ? 42 : 22;
        // The shaft stops 4 pixels short of the tip so that its end does not stick out through the
        // point: the right arrow's runs from 10 to 52, the left one's from 54 to 12.
        c.Stroke({{tail, y}, {tip - (right ? 4 : -4), y}}, width, colour);
        c.Stroke({{head, y + 10}, {tip, y}, {head, y - 10}}, width, colour);
    };
    // Both rims go down before either colour, so neither rim can darken a finished arrow.
    arrow(42, true, 10, kRim);
    arrow(22, false, 10, kRim);
    arrow(42, true, 5.5f, kWhite);
    arrow(22, false, 5.5f, kAccentLight);
    return c;
}

// Two arcs chasing each other round, each with its head: reload.
SpriteCanvas ReloadIcon() {
    SpriteCanvas c(64, 64);
    const Vector2 o{32, 32};
    // Approximates the arc, of radius 20, by 21 points in 20 straight steps, both ends included.
    auto arc = [&](float from, float to) {
        std::vector<Vector2> points;
        for (int i = 0; i <= 20; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / 20;
            points.push_back(o + Vector2{std::cos(a), std::sin(a)} * 20);
        }
        return points;
    };
    auto head = [&](float at, Color colour) {
        const Vector2 d{std::cos(at), std::sin(at)};
        // The outward direction turned a quarter counterclockwise, which is the way the arc runs
        // as its angle grows. The head's point lies 8 pixels ahead of the arc's end, its base 5
        // behind and 9 to either side of the line.
        const Vector2 along{-d.y, d.x};
        const Vector2 tip = o + d * 20 + along * 6;
        c.Polygon({tip + along * 2, o + d * (20 + 9) - along * 5, o + d * (20 - 9) - along * 5}, colour);
    };
    // The starts are half a turn apart, at 27 and 207 degrees, and each arc sweeps about 130. That
    // leaves gaps of about 50 degrees, into which the heads reach.
    for (const float start : {0.15f * kPi, 1.15f * kPi}) {
        c.Stroke(arc(start, start + 0.72f * kPi), 10, kRim);
        head(start + 0.72f * kPi, kRim);
    }
    for (const float start : {0.15f * kPi, 1.15f * kPi}) {
        c.Stroke(arc(start, start + 0.72f * kPi), 5.5f, kWhite);
        head(start + 0.72f * kPi, kWhite);
    }
    return c;
}

SpriteCanvas PauseIcon() {
    SpriteCanvas c(64, 64);
    for (const float x : {16.0f, 37.0f}) {
        // Each bar is 11 wide with 2 pixels of rim around it. With the rims the pair spans 14 to
        // 50, centred on 32, and 6 pixels stay clear between them.
        c.Rect(x - 2, 10, x + 13, 54, kRim, 5);
        c.Rect(x, 12, x + 11, 52, kWhite, 3.5f);
    }
    return c;
}

SpriteCanvas HealthIcon() {
    SpriteCanvas c(64, 64);
    // Two circles make the lobes and a triangle the point. The rim pass enlarges them by 2.5; the
    // tip drops 1.4 times as far, 3.5 pixels, because an equal shift would leave too thin a rim at
    // a sharp corner. The rectangle lies within the other shapes, so it need not grow.
    auto heart = [&](float grow, Color colour) {
        c.Circle({22, 40}, 13 + grow, colour);
        c.Circle({42, 40}, 13 + grow, colour);
        c.Polygon({{9.5f - grow, 35}, {54.5f + grow, 35}, {32, 8 - grow * 1.4f}}, colour);
        c.Rect(20, 30, 44, 44, colour);
    };
    heart(2.5f, kRim);
    heart(0, Color{0.88f, 0.14f, 0.16f, 1});
    c.Circle({20, 44}, 5, Color{1, 1, 1, 0.45f});
    return c;
}

SpriteCanvas SkullIcon() {
    SpriteCanvas c(64, 64);
    c.Circle({32, 36}, 23, kRim);
    c.Rect(17, 6, 47, 28, kRim, 6);
    c.Circle({32, 36}, 20.5f, kWhite);
    c.Rect(19.5f, 8.5f, 44.5f, 28, kWhite, 4);
    // Opaque, so eyes, nose and teeth are painted dark and the scene does not show through them.
    const Color hole{0.10f, 0.08f, 0.10f, 1};
    c.Circle({23.5f, 32}, 6.5f, hole);
    c.Circle({40.5f, 32}, 6.5f, hole);
    c.Polygon({{32, 26}, {28.5f, 19}, {35.5f, 19}}, hole);
    for (const float x : {26.0f, 32.0f, 38.0f}) {
        c.Stroke({{x, 9}, {x, 15}}, 2, hole);
    }
    return c;
}

// A scope's reticle: ring, cross hairs and a centre dot.
SpriteCanvas ZoomIcon() {
    SpriteCanvas c(64, 64);
    const Vector2 o{32, 32};
    // The rim ring reaches 2.5 pixels beyond the white ring on both its outer and inner side.
    c.Ring(o, 25, 15, kRim);
    c.Ring(o, 22.5f, 17.5f, kWhite);
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * kPi / 2;
        const Vector2 d{std::cos(a), std::sin(a)};
        // These rims are drawn after the white ring and cut across it, so the hairs stand out
        // where they cross. They start 8 from the centre, which keeps room for the dot with its
        // own rim of radius 4.
        c.Stroke({o + d * 8, o + d * 29}, 6, kRim);
    }
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * kPi / 2;
        const Vector2 d{std::cos(a), std::sin(a)};
        c.Stroke({o + d * 9, o + d * 28}, 3, kWhite);
    }
    c.Circle(o, 4, kRim);
    c.Circle(o, 2.5f, Color{1, 0.3f, 0.2f, 1});
    return c;
}

SpriteCanvas ClockIcon() {
    SpriteCanvas c(64, 64);
    // Set 2 pixels below the middle of the picture to make room for the knob on top, which reaches
    // y 61.
    const Vector2 o{32, 30};
    c.Circle(o, 25, kRim);
    c.Circle(o, 22, kWhite);
    c.Circle(o, 18, Color{0.16f, 0.17f, 0.20f, 1});
    c.Rect(27, 54, 37, 61, kRim, 2);
    c.Rect(28.5f, 55, 35.5f, 60, kWhite, 1.5f);
    // The hands are 13 and about 10 long and so end inside the dark face of radius 18. The small
    // disc drawn last hides their joint.
    c.Stroke({o, o + Vector2{0, 13}}, 3.5f, kWhite);
    c.Stroke({o, o + Vector2{9, -5}}, 3.5f, kAccentLight);
    c.Circle(o, 3, kAccent);
    return c;
}

SpriteCanvas CoinsIcon() {
    SpriteCanvas c(64, 64);
    auto coin = [&](Vector2 at) {
        c.Circle(at, 17, kRim);
        c.Circle(at, 14.5f, Color{0.62f, 0.40f, 0.08f, 1});
        // The face sits one pixel up and left on the darker disc, so the edge is about 2.9 pixels
        // thick at the lower right and nearly vanishes at the upper left, as if lit from there.
        c.Circle(at + Vector2{-1, 1}, 13, Color{0.95f, 0.70f, 0.18f, 1});
        c.Ring(at, 10, 8, Color{0.70f, 0.46f, 0.10f, 1});
        c.Rect(at.x - 2, at.y - 6, at.x + 2, at.y + 6, Color{1, 0.88f, 0.40f, 1}, 1.5f);
    };
    coin({40, 24});
    // Drawn second to lie in front: the centres are about 21 apart against a rim radius of 17, and
    // this coin's rim parts the two.
    coin({24, 38});
    return c;
}

}  // namespace

// Three slashes from upper right to lower left, each a long thin diamond: sharp at both ends.
SpriteCanvas ClawMarks() {
    SpriteCanvas c(128, 128);
    for (const float offset : {-30.0f, 0.0f, 30.0f}) {
        // The upper ends fall at x 56, 86 and 116, the lower ones at 0, 30 and 60, so the slashes
        // run parallel and stay within the 128 pixels.
        const Vector2 top{86 + offset, 124}, bottom{30 + offset, 4};
        const Vector2 mid{(top.x + bottom.x) * 0.5f, (top.y + bottom.y) * 0.5f};
        // The side corners are shifted from the middle nearly at right angles to the slash. The
        // dark diamond and the narrower red one share both end points, so the dark border thins
        // out to nothing at the tips.
        c.Polygon({top, {mid.x - 7, mid.y + 3}, bottom, {mid.x + 7, mid.y - 3}}, {0.18f, 0.0f, 0.0f, 0.85f});
        c.Polygon({top, {mid.x - 4, mid.y + 2}, bottom, {mid.x + 4, mid.y - 2}},
                  {0.78f, 0.05f, 0.04f, 0.95f});
    }
    return c;
}

// A blot of sick green with drops thrown round it.
SpriteCanvas SplashBlot() {
    SpriteCanvas c(128, 128);
    const Color dark{0.20f, 0.26f, 0.05f, 0.85f};
    const Color wet{0.46f, 0.56f, 0.12f, 0.90f};
    const Vector2 blobs[] = {{64, 64}, {50, 74}, {78, 72}, {60, 48}, {76, 54}};
    // The dark circles are finished before the wet ones start; in a single loop a later dark
    // circle would cover its neighbour's green, and the blot would break up into separate discs.
    for (const Vector2 at : blobs) {
        c.Circle(at, 22, dark);
    }
    for (const Vector2 at : blobs) {
        c.Circle(at, 18, wet);
    }
    const Vector2 drops[] = {{18, 96}, {108, 100}, {104, 26}, {22, 30}, {64, 118}, {118, 64}, {10, 62}};
    // One loop is enough here, because the drops touch neither each other nor the blot.
    for (const Vector2 at : drops) {
        c.Circle(at, 6, dark);
        c.Circle(at, 4.5f, wet);
    }
    return c;
}

// Each picture is named from hud::sprite, the constants the widget builders hand to the atlas
// lookup. A new sprite needs its constant and an entry here.
std::vector<engine::SpriteSheet::Picture> DrawHudSprites() {
    std::vector<engine::SpriteSheet::Picture> pictures;
    // ApplySkin draws skins in plain white, so the alphas given here decide how much of the scene
    // shows through: 0.80 to 0.84 for this panel, 0.96 to 0.97 for the solid one.
    pictures.push_back(
        Skin(hud::sprite::Panel,
             {{0.05f, 0.06f, 0.08f, 0.80f}, {0.13f, 0.14f, 0.18f, 0.84f}, {0.86f, 0.89f, 0.96f, 0.40f}}));
    pictures.push_back(
        Skin(hud::sprite::PanelSolid,
             {{0.06f, 0.07f, 0.09f, 0.96f}, {0.15f, 0.16f, 0.20f, 0.97f}, {0.86f, 0.89f, 0.96f, 0.45f}}));
    pictures.push_back(
        Skin(hud::sprite::PanelLight,
             {{0.15f, 0.16f, 0.20f, 0.88f}, {0.27f, 0.29f, 0.34f, 0.90f}, {1.00f, 1.00f, 1.00f, 0.50f}}));
    pictures.push_back(
        Skin(hud::sprite::Accent,
             {{0.88f, 0.40f, 0.05f, 1.00f}, {1.00f, 0.66f, 0.26f, 1.00f}, {1.00f, 0.93f, 0.78f, 0.95f}}));
    pictures.push_back(
        Skin(hud::sprite::AccentDim,
             {{0.80f, 0.36f, 0.05f, 0.58f}, {1.00f, 0.60f, 0.20f, 0.62f}, {1.00f, 0.86f, 0.62f, 0.80f}}));
    pictures.push_back(BarPart(hud::sprite::BarBack, false));
    pictures.push_back(BarPart(hud::sprite::BarFrame, true));
    {
        SpriteCanvas aim(12, 12);
        aim.Rect(0, 0, 12, 12, kRim, 4);
        // Pure white in place of kWhite, so a tint on the image comes out unchanged. The borders
        // of 4 below match the rim's radius and leave 4 of the 12 pixels to stretch.
        aim.Rect(1.5f, 1.5f, 10.5f, 10.5f, Color::white(), 2.5f);
        auto picture = aim.ToPicture(hud::sprite::AimMark);
        picture.border = {4, 4, 4, 4};
        pictures.push_back(std::move(picture));
    }
    // The size constants are shared with the bar's layout through their names, so the gradient and
    // gloss are drawn for that size.
    pictures.push_back(BarFill(hud::sprite::HealthFill, kHealthBarWidth, kHealthBarHeight,
                               {0.84f, 0.20f, 0.08f, 1}, {1.0f, 0.60f, 0.22f, 1}));
    pictures.push_back(BarFill(hud::sprite::BossFill, kBossBarWidth, kBossBarHeight, {0.50f, 0.03f, 0.04f, 1},
                               {0.95f, 0.20f, 0.12f, 1}));
    pictures.push_back(FireButton(hud::sprite::Fire, false));
    pictures.push_back(FireButton(hud::sprite::FirePressed, true));
    // The icons carry no border, as MakeIcon shows them whole and does not ask for slicing.
    pictures.push_back(BulletIcon().ToPicture(hud::sprite::Bullet));
    pictures.push_back(GrenadeIcon().ToPicture(hud::sprite::Grenade));
    pictures.push_back(ShieldIcon().ToPicture(hud::sprite::Shield));
    pictures.push_back(QuickReloadIcon().ToPicture(hud::sprite::QuickReload));
    pictures.push_back(WeaponChangeIcon().ToPicture(hud::sprite::WeaponChange));
    pictures.push_back(ReloadIcon().ToPicture(hud::sprite::Reload));
    pictures.push_back(PauseIcon().ToPicture(hud::sprite::Pause));
    pictures.push_back(HealthIcon().ToPicture(hud::sprite::Health));
    pictures.push_back(SkullIcon().ToPicture(hud::sprite::Skull));
    pictures.push_back(ZoomIcon().ToPicture(hud::sprite::Zoom));
    pictures.push_back(ClockIcon().ToPicture(hud::sprite::Clock));
    pictures.push_back(CoinsIcon().ToPicture(hud::sprite::Coins));
    // BuildHitMark puts these through ApplySkin, which selects slicing; no border is set on them,
    // so there is no edge strip to hold at a fixed size while the mark is enlarged.
    pictures.push_back(ClawMarks().ToPicture(hud::sprite::HitClaw));
    pictures.push_back(SplashBlot().ToPicture(hud::sprite::HitSplash));
    return pictures;
}

}  // namespace content
