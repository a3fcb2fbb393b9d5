// One coverage texture holding every glyph drawn lately, packed in shelves, keyed by face, glyph and size.
#include "engine/uirender/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// Empty pixels round each glyph, so linear filtering never picks up a neighbour's edge.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    Reset(kInitialSize);
}

// Each style flag has its own bit, 55 for bold and 54 for italic, so variants of one glyph get
// separate slots. The size occupies bits 32 to 45 and the glyph index the low 32.
uint64_t GlyphAtlas::Key(int face, unsigned glyphIndex, int pixelSize, bool bold, bool italic) {
    return (static_cast<uint64_t>(face & 0xFF) << 56) | (static_cast<uint64_t>(bold) << 55) |
           (static_cast<uint64_t>(italic) << 54) | (static_cast<uint64_t>(pixelSize & 0x3FFF) << 32) |
           glyphIndex;
}

void GlyphAtlas::Reset(int newSize) {
    textureSize = newSize;
    coverage.assign(static_cast<size_t>(newSize) * newSize, 0);
    slots.clear();
    shelfX = shelfY = shelfHeight = 0;
    ++pixelVersion;
    ++resetCount;
}

// Fills shelves left to right, writing x and y only on success. In a 1024 texture, glyphs 31 wide
// take 32 with padding, so 32 fit on a shelf and the next one starts a new shelf below the tallest
// glyph so far.
bool GlyphAtlas::Pack(int width, int height, int& x, int& y) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    if (w > textureSize || h > textureSize) {
        return false;
    }
    if (shelfX + w > textureSize) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + h > textureSize) {
        return false;
    }
    x = shelfX;
    y = shelfY;
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

const GlyphAtlas::Slot* GlyphAtlas::Get(FontLibrary& fonts, int face, unsigned glyphIndex, int pixelSize,
                                        bool bold, bool italic) {
    const uint64_t key = Key(face, glyphIndex, pixelSize, bold, italic);
    if (auto found = slots.find(key); found != slots.end()) {
        return &found->second;
    }
    if (blank.contains(key)) {
        return nullptr;
    }
    RasterGlyph glyph;
    if (!fonts.Rasterize(face, glyphIndex, pixelSize, bold, italic, glyph) || glyph.width == 0 ||
        glyph.height == 0) {
        blank[key] = true;
        return nullptr;
    }
    int x = 0, y = 0;
    if (!Pack(glyph.width, glyph.height, x, y)) {
        // At 1024 this doubles the texture; at 2048 it only empties it. Either way the old slots
        // are gone, so the glyph is packed again from the top-left corner.
        Reset(std::min(textureSize * 2, kMaxSize));
        if (!Pack(glyph.width, glyph.height, x, y)) {
            // Larger than the whole texture: a glyph of several hundred pixels is not drawn.
            blank[key] = true;
            return nullptr;
        }
    }
    for (int row = 0; row < glyph.height; ++row) {
        std::copy_n(glyph.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.width, glyph.width,
                    coverage.begin() + static_cast<ptrdiff_t>(y + row) * textureSize + x);
    }
    ++pixelVersion;
    Slot slot{x, y, glyph.width, glyph.height, glyph.left, glyph.top};
    // The map keeps elements in place when it rehashes, so the returned pointer holds until the
    // next Reset.
    return &slots.emplace(key, slot).first->second;
}

}  // namespace engine
