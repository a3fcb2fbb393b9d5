// Turns the active canvases into the frame's UI draw list: images, fills, texts, masks and group alpha.
#include "engine/uirender/UiDrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/uirender/TextLayout.h"

namespace engine {
namespace {

// Walks the canvas tree and writes triangles in screen pixels, with one command per graphic that
// still has something to show. Build starts a Visit at each root canvas. Visit passes its clip
// rectangle down by value, so a mask narrows its own object and descendants but not its siblings.
// AddImage and AddText note the first vertex, send shapes through AddConvex, which cuts them to
// the clip, and end with Finish, which counts what was added. Texts also pack glyphs into the
// shared atlas as they go, which is why Build compares the atlas generation before and after the
// walk.
Rect Scaled(const Rect& rect, float scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// The far edges are held at or above the near ones, so rectangles that do not meet give a
// zero-sized result instead of a negative one. With x ranges 0..10 and 20..30, x0 is 20 and x1 is
// max(20, 10) = 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
    const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Texture coordinates and colour move by the same fraction as the position, so a cut edge shows
// the same part of the picture as before the cut.
UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
    return {Vector2::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            Color::LerpUnclamped(a.color, b.color, t)};
}

// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle.
template <class Inside, class Cross>
std::vector<UiVertex> ClipEdge(const std::vector<UiVertex>& in, Inside inside, Cross cross) {
    // Goes round the edges a to b, the last one joining back to the first corner. A corner on the
    // inner side is kept, and an edge that changes sides adds its crossing point, so the order of
    // the corners is preserved. An empty polygon skips the loop, so the modulo never sees a zero
    // size.
    std::vector<UiVertex> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const UiVertex& a = in[i];
        const UiVertex& b = in[(i + 1) % in.size()];
        const bool aIn = inside(a.position);
        const bool bIn = inside(b.position);
        if (aIn) {
            out.push_back(a);
        }
        // The crossing is only computed when the two ends lie on different sides, so the divisor
        // in the caller's formula cannot be zero. For a left edge at x = 0, going from -2 to 6
        // gives t = 2 / 8 = 0.25.
        if (aIn != bIn) {
            out.push_back(Lerp(a, b, cross(a.position, b.position)));
        }
    }
    return out;
}

// Adds a convex polygon as a fan of triangles, cut to the clip rectangle first when there is one.
void AddConvex(std::vector<UiVertex> polygon, bool clipped, const Rect& clip, std::vector<UiVertex>& out) {
    // Each pass works on the result of the one before: left, right, bottom, top. Since one
    // straight cut adds at most one corner to a convex shape, a quad leaves with at most eight, or
    // with none when it lies wholly outside.
    if (clipped) {
        const float x0 = clip.xMin(), x1 = clip.xMax(), y0 = clip.yMin(), y1 = clip.yMax();
        polygon = ClipEdge(
            polygon, [&](Vector2 p) { return p.x >= x0; },
            [&](Vector2 a, Vector2 b) { return (x0 - a.x) / (b.x - a.x); });
        polygon = ClipEdge(
            polygon, [&](Vector2 p) { return p.x <= x1; },
            [&](Vector2 a, Vector2 b) { return (x1 - a.x) / (b.x - a.x); });
        polygon = ClipEdge(
            polygon, [&](Vector2 p) { return p.y >= y0; },
            [&](Vector2 a, Vector2 b) { return (y0 - a.y) / (b.y - a.y); });
        polygon = ClipEdge(
            polygon, [&](Vector2 p) { return p.y <= y1; },
            [&](Vector2 a, Vector2 b) { return (y1 - a.y) / (b.y - a.y); });
    }
    // A polygon of n corners gives n - 2 triangles, so five corners add nine vertices. Writing the
    // test as i + 1 < size keeps it correct for an empty polygon, where size - 1 would wrap round.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
    }
}

// Counts everything appended since firstVertex, so no other graphic may add vertices between
// setting that field and this call. A graphic that was clipped away entirely leaves no command.
void Finish(UiDrawList& list, UiDrawCommand command) {
    command.vertexCount = static_cast<int>(list.vertices.size()) - command.firstVertex;
    if (command.vertexCount > 0) {
        list.commands.push_back(std::move(command));
    }
}

}  // namespace

void UiDrawListBuilder::Build(UiDrawList& list) {
    // A glyph packed after the atlas started over would leave earlier quads pointing at pixels that
    // are gone, so a frame that reset the atlas is built once more from the fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before the walk, because any text visited below can reset the atlas. The loop stops
        // after two passes, so glyphs that keep overflowing the atlas cannot hold up the frame.
        const uint64_t generation = glyphs.generation();
        list.Clear(Screen::width(), Screen::height());
        for (Canvas* canvas : CanvasRegistry::Current().RootCanvasesInDrawOrder()) {
            Walk walk{&list, canvas->scaleFactor(), canvas->sortingOrder};
            Visit(walk, canvas->gameObject(), Clip{}, true);
        }
        if (glyphs.generation() == generation) {
            return;
        }
    }
}

void UiDrawListBuilder::Visit(const Walk& walk, const GameObject& object, Clip clip, bool isRoot) {
    if (!object.activeSelf()) {
        return;
    }
    // A switched-off canvas inside another hides its part of the tree.
    if (!isRoot) {
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && !nested->enabled()) {
            return;
        }
    }
    // An object with a plain Transform has no rectangle to clip to, so a mask on it is ignored.
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>();
        mask != nullptr && mask->enabled() && rect) {
        // Done before the graphics are visited, so the mask also cuts the graphics on its own
        // object. Nested masks can only shrink the area.
        const Rect area = Scaled(rect->canvasRect(), walk.scale);
        clip.rect = clip.on ? Intersect(clip.rect, area) : area;
        clip.on = true;
    }
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            AddImage(walk, *image, clip);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            AddText(walk, *text, clip);
        }
    }
    // Children come after the object's own graphics and are therefore painted over them.
    for (const Transform* child : object.transform().GetChildren()) {
        Visit(walk, child->gameObject(), clip, false);
    }
}

void UiDrawListBuilder::AddImage(const Walk& walk, const Image& image, const Clip& clip) {
    const RectTransform* rect = image.rectTransform();
    const Color color = image.EffectiveColor();
    if (rect == nullptr || color.a <= 0) {
        return;
    }
    const Image::FillGeometry geometry = image.ComputeFillGeometry();
    if (geometry.empty) {
        return;
    }
    UiDrawList& list = *walk.list;
    UiDrawCommand command;
    command.objectName = image.gameObject().name();
    command.kind = UiDrawKind::Image;
    const Sprite* sprite = image.sprite();
    // A sprite whose sheet has no pixels here draws as its plain colour rather than not at all.
    command.textureId =
        sprite != nullptr && textures.Find(sprite->textureId) != nullptr ? sprite->textureId : 0;
    command.color = color;
    command.screenRect = Scaled(rect->canvasRect(), walk.scale);
    command.clipped = clip.on;
    command.clipRect = clip.rect;
    command.sortingOrder = walk.sortingOrder;
    command.firstVertex = static_cast<int>(list.vertices.size());

    const Matrix4x4 toCanvas = rect->LocalToCanvasMatrix();
    const Rect& area = geometry.quad;
    const Rect& uv = geometry.uv;
    // Takes a point from the graphic's own space to the canvas by the matrix, then to pixels by
    // the canvas scale.
    auto vertex = [&](Vector2 local, Vector2 texture) {
        const Vector3 canvas = toCanvas.MultiplyPoint3x4(Vector3{local.x, local.y, 0});
        return UiVertex{Vector2{canvas.x, canvas.y} * walk.scale, texture, color};
    };
    // Three shapes are possible: a set of slices with their own texture areas, one plain quad, or
    // a radial fill polygon.
    if (!geometry.slices.empty()) {
        for (const Image::Slice& slice : geometry.slices) {
            const Rect& q = slice.quad;
            const Rect& t = slice.uv;
            AddConvex({vertex({q.xMin(), q.yMin()}, {t.xMin(), t.yMin()}),
                       vertex({q.xMin(), q.yMax()}, {t.xMin(), t.yMax()}),
                       vertex({q.xMax(), q.yMax()}, {t.xMax(), t.yMax()}),
                       vertex({q.xMax(), q.yMin()}, {t.xMax(), t.yMin()})},
                      clip.on, clip.rect, list.vertices);
        }
    } else if (geometry.polygon.empty()) {
        AddConvex({vertex({area.xMin(), area.yMin()}, {uv.xMin(), uv.yMin()}),
                   vertex({area.xMin(), area.yMax()}, {uv.xMin(), uv.yMax()}),
                   vertex({area.xMax(), area.yMax()}, {uv.xMax(), uv.yMax()}),
                   vertex({area.xMax(), area.yMin()}, {uv.xMax(), uv.yMin()})},
                  clip.on, clip.rect, list.vertices);
    } else {
        // The radial polygon is a fan round its first point and may be concave, so it is cut
        // triangle by triangle; texture coordinates follow the positions across the rectangle.
        auto uvOf = [&](Vector2 p) {
            // The guard avoids dividing by zero on a flat rectangle. With xMin 10 and width 40, a
            // point at x = 20 gives u = 0.25; a texture area starting at 0.5 and 0.2 wide then
            // yields 0.55.
            const float u = area.width != 0 ? (p.x - area.xMin()) / area.width : 0;
            const float v = area.height != 0 ? (p.y - area.yMin()) / area.height : 0;
            return Vector2{uv.xMin() + u * uv.width, uv.yMin() + v * uv.height};
        };
        const auto& points = geometry.polygon;
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            AddConvex({vertex(points[0], uvOf(points[0])), vertex(points[i], uvOf(points[i])),
                       vertex(points[i + 1], uvOf(points[i + 1]))},
                      clip.on, clip.rect, list.vertices);
        }
    }
    Finish(list, std::move(command));
}

void UiDrawListBuilder::AddText(const Walk& walk, const Text& text, const Clip& clip) {
    const RectTransform* rect = text.rectTransform();
    if (rect == nullptr) {
        return;
    }
    std::vector<TextRun> runs = text.Runs();
    // Group alpha goes into each run's colour here, so glyphs and their shadows both inherit it
    // later. The text is skipped only if every run ends up transparent.
    const float groupAlpha = CanvasGroup::EffectiveAlpha(text.gameObject());
    bool visible = false;
    for (TextRun& run : runs) {
        run.color.a *= groupAlpha;
        visible = visible || run.color.a > 0;
    }
    if (!visible) {
        return;
    }
    const Rect local = rect->rect();
    const Rect screen = Scaled(rect->canvasRect(), walk.scale);
    // A label scaled up (a popping marker) draws its glyphs at the scaled size, not stretched.
    const float objectScale = local.height > 0 ? screen.height / (local.height * walk.scale) : 1.0f;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * walk.scale *
                                                       objectScale * CanvasRegistry::Current().TextScale()));
    // Needed because the layout raises sizes below one to one pixel, which would draw a label
    // scaled down to nothing.
    if (pixelSize < 1) {
        return;
    }
    TextLayoutSettings settings;
    settings.area = screen;
    settings.pixelSize = pixelSize;
    settings.alignment = text.alignment;
    // The area is already in screen pixels, so the pen positions that come back need no further
    // scaling.
    const TextLayoutResult layout = TextLayout::Layout(fonts, runs, settings);

    UiDrawList& list = *walk.list;
    UiDrawCommand command;
    command.objectName = text.gameObject().name();
    command.kind = UiDrawKind::Text;
    command.textureId = kUiGlyphTexture;
    command.color = text.EffectiveColor();
    command.screenRect = screen;
    command.clipped = clip.on;
    command.clipRect = clip.rect;
    command.sortingOrder = walk.sortingOrder;
    command.firstVertex = static_cast<int>(list.vertices.size());
    const float atlasSize = static_cast<float>(glyphs.size());
    struct GlyphQuad {
        Rect area;
        float u0, u1, vTop, vBottom;
        Color color;
    };
    // Quads are gathered first because they are gone through twice, for shadows and for glyphs,
    // and the slot pointers should not outlive the next Get, which may empty the atlas.
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());
    for (const LaidGlyph& glyph : layout.glyphs) {
        const GlyphAtlas::Slot* slot =
            glyphs.Get(fonts, glyph.face, glyph.glyphIndex, pixelSize, glyph.bold, glyph.italic);
        if (slot == nullptr) {
            continue;
        }
        // The slot's offsets lead from the pen to the bitmap's top-left corner. With the pen at y
        // = 100, top 12 and height 15, the quad spans 97 to 112, reaching three pixels below the
        // baseline.
        const float x0 = glyph.pen.x + static_cast<float>(slot->left);
        const float y1 = glyph.pen.y + static_cast<float>(slot->top);
        quads.push_back({Rect::MinMaxRect(x0, y1 - static_cast<float>(slot->height),
                                          x0 + static_cast<float>(slot->width), y1),
                         static_cast<float>(slot->x) / atlasSize,
                         static_cast<float>(slot->x + slot->width) / atlasSize,
                         static_cast<float>(slot->y) / atlasSize,
                         static_cast<float>(slot->y + slot->height) / atlasSize, glyph.color});
    }
    // Atlas rows are stored top first while screen y points up, so the lower edge y0 takes
    // vBottom, the larger v.
    auto emit = [&](const GlyphQuad& q, Vector2 offset, Color colour) {
        const float x0 = q.area.xMin() + offset.x, x1 = q.area.xMax() + offset.x;
        const float y0 = q.area.yMin() + offset.y, y1 = q.area.yMax() + offset.y;
        AddConvex({{{x0, y0}, {q.u0, q.vBottom}, colour},
                   {{x0, y1}, {q.u0, q.vTop}, colour},
                   {{x1, y1}, {q.u1, q.vTop}, colour},
                   {{x1, y0}, {q.u1, q.vBottom}, colour}},
                  clip.on, clip.rect, list.vertices);
    };
    // Every shadow first, so no glyph's shadow falls over its neighbour.
    if (const Shadow* shadow = text.gameObject().GetComponent<Shadow>();
        shadow != nullptr && shadow->enabled()) {
        // The distance is multiplied by both scales so the shadow keeps its proportion to the
        // glyphs.
        const Vector2 offset = shadow->effectDistance * (walk.scale * objectScale);
        for (const GlyphQuad& q : quads) {
            Color colour = shadow->effectColor;
            // A shadow fades along with its glyph, including the group alpha already in the run's
            // colour.
            colour.a *= q.color.a;
            emit(q, offset, colour);
        }
    }
    for (const GlyphQuad& q : quads) {
        emit(q, {0, 0}, q.color);
    }
    // Shadows and glyphs share one command, and their order in the vertex list puts the glyphs on
    // top.
    Finish(list, std::move(command));
}

}  // namespace engine
