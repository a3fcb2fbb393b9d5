// One coverage texture holding every glyph drawn lately, packed in shelves, keyed by face, glyph and size.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/uirender/FontLibrary.h"

namespace engine {

class GlyphAtlas {
public:
    struct Slot {
        // Area in the texture, pixels from the top-left corner (rows are stored top first).
        int x = 0, y = 0, width = 0, height = 0;
        // From the pen position on the baseline to the bitmap's left column and top row.
        int left = 0, top = 0;
    };

    static constexpr int kInitialSize = 1024;
    static constexpr int kMaxSize = 2048;

    GlyphAtlas();

    static uint64_t Key(int face, unsigned glyphIndex, int pixelSize, bool bold, bool italic);

    // The glyph's place, rendered and packed on first use. Null when the glyph has no pixels (a
    // space) or could not be rendered. When the texture is full it grows once, then starts over
    // empty: generation() changes, and places handed out before are no longer valid.
    const Slot* Get(FontLibrary& fonts, int face, unsigned glyphIndex, int pixelSize, bool bold, bool italic);

    // Drops every glyph (a new font chain); the version goes on rising, so GPU copies notice.
    void Clear() { Reset(kInitialSize); }

    int size() const { return textureSize; }
    const std::vector<unsigned char>& pixels() const { return coverage; }
    // Bumped by every change of the pixels, so the painter knows when to upload.
    uint64_t version() const { return pixelVersion; }
    uint64_t generation() const { return resetCount; }
    int glyphCount() const { return static_cast<int>(slots.size()); }

private:
    bool Pack(int width, int height, int& x, int& y);
    void Reset(int newSize);

    int textureSize = kInitialSize;
    std::vector<unsigned char> coverage;
    std::unordered_map<uint64_t, Slot> slots;
    // Keys of glyphs with no pixels, so they are not rendered again every frame.
    std::unordered_map<uint64_t, bool> blank;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    uint64_t pixelVersion = 1;
    uint64_t resetCount = 0;
};

}  // namespace engine
