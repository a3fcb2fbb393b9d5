// Places a label's coloured runs in its rectangle: line breaks, alignment, one font face per character.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/uirender/FontLibrary.h"

namespace engine {

struct TextLayoutSettings {
    // Pixels, lower-left origin, y up.
    Rect area;
    int pixelSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Off: lines break only at '\n' and may run past the rectangle's sides.
    bool wrap = true;
};

struct LaidGlyph {
    char32_t character = 0;
    int face = -1;
    unsigned glyphIndex = 0;
    // Pen position on the baseline, whole pixels.
    Vector2 pen;
    float advance = 0;
    Color color;
    bool bold = false;
    bool italic = false;
    int line = 0;
};

struct LaidLine {
    // Without the spaces the line ends with; alignment uses this width.
    float width = 0;
    float baseline = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    float lineHeight = 0;
    // The face that each ideograph of this text was looked up with, decided by the whole text.
    HanStyle hanStyle = HanStyle::SimplifiedChinese;
};

class TextLayout {
public:
    // Lines break at spaces, between ideographs and kana (never before closing punctuation or a
    // small kana) and between Thai characters (never inside a cluster: not before a combining
    // mark or a following vowel, not after a leading vowel); a word longer than the line is cut
    // where it reaches the edge. Every line is kept: a text taller than its box runs past it,
    // centred as the alignment says, rather than losing its last words.
    static TextLayoutResult Layout(FontLibrary& fonts, const std::vector<TextRun>& runs,
                                   const TextLayoutSettings& settings);
};

}  // namespace engine
