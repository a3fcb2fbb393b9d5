// Places a label's coloured runs in its rectangle: line breaks, alignment, one font face per character.
#include "engine/uirender/TextLayout.h"

#include <cmath>

#include "engine/uirender/UnicodeScript.h"
#include "engine/uirender/Utf8.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == 0x3000 || c == U'\t';
}

bool IsThaiLeadingVowel(char32_t c) {
    return c >= 0x0E40 && c <= 0x0E44;
}

bool IsOpening(char32_t c) {
    return c == U'(' || c == U'「' || c == U'『' || c == U'（' || c == U'【' || c == U'〈' || c == U'《';
}

// May a line start at `next`, right after `previous`, without a space between them?
bool BreakBetween(char32_t previous, char32_t next) {
    if (IsNoBreakBefore(next) || IsThaiLeadingVowel(previous) || IsOpening(previous)) {
        return false;
    }
    return BreaksAnywhere(next) || BreaksAnywhere(previous);
}

HanStyle StyleOfText(const std::vector<char32_t>& text, HanStyle fallback) {
    bool hangul = false;
    for (char32_t c : text) {
        const UnicodeScript script = ScriptOf(c);
        if (script == UnicodeScript::Kana) {
            return HanStyle::Japanese;
        }
        hangul = hangul || script == UnicodeScript::Hangul;
    }
    return hangul ? HanStyle::Korean : fallback;
}

bool IsHorizontalCenter(TextAnchor a) {
    return a == TextAnchor::UpperCenter || a == TextAnchor::MiddleCenter || a == TextAnchor::LowerCenter;
}
bool IsRight(TextAnchor a) {
    return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
}
bool IsMiddle(TextAnchor a) {
    return a == TextAnchor::MiddleLeft || a == TextAnchor::MiddleCenter || a == TextAnchor::MiddleRight;
}
bool IsLower(TextAnchor a) {
    return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight;
}

}  // namespace

TextLayoutResult TextLayout::Layout(FontLibrary& fonts, const std::vector<TextRun>& runs,
                                    const TextLayoutSettings& settings) {
    TextLayoutResult result;
    const int pixelSize = std::max(1, settings.pixelSize);
    // Every character with its run's style, in order; line feeds stay in as break marks.
    std::vector<LaidGlyph> items;
    std::vector<char32_t> all;
    for (const TextRun& run : runs) {
        for (char32_t c : Utf8::Decode(run.text)) {
            if (c == U'\r') {
                continue;
            }
            LaidGlyph glyph;
            glyph.character = c;
            glyph.color = run.color;
            glyph.bold = run.bold;
            glyph.italic = run.italic;
            items.push_back(glyph);
            all.push_back(c);
        }
    }
    result.hanStyle = StyleOfText(all, fonts.hanStyle);
    for (LaidGlyph& glyph : items) {
        if (glyph.character == U'\n') {
            continue;
        }
        glyph.face = fonts.FaceFor(glyph.character, result.hanStyle);
        glyph.glyphIndex = fonts.GlyphIndex(glyph.face, glyph.character);
        glyph.advance = fonts.Advance(glyph.face, glyph.character, pixelSize, glyph.bold);
    }

    // Greedy filling: each line takes characters until the next would pass the right edge, then
    // goes back to the last place a line may start.
    struct Span {
        size_t begin, end;
    };
    std::vector<Span> spans;
    const float limit = settings.wrap ? settings.area.width : INFINITY;
    size_t lineStart = 0;
    float width = 0;
    size_t lastBreak = 0;  // index a new line may start at; 0 = none yet on this line
    for (size_t i = 0; i < items.size(); ++i) {
        const char32_t c = items[i].character;
        if (c == U'\n') {
            spans.push_back({lineStart, i});
            lineStart = i + 1;
            width = 0;
            lastBreak = 0;
            continue;
        }
        if (i > lineStart) {
            const char32_t previous = items[i - 1].character;
            if ((IsSpace(previous) && !IsSpace(c)) || (!IsSpace(c) && BreakBetween(previous, c))) {
                lastBreak = i;
            }
        }
        const bool overflows = width + items[i].advance > limit && i > lineStart && !IsSpace(c);
        if (overflows) {
            size_t next = lastBreak > lineStart ? lastBreak : i;
            // A cut inside a word must not leave a mark without its base character.
            while (next > lineStart + 1 && lastBreak <= lineStart && IsCombiningMark(items[next].character)) {
                --next;
            }
            spans.push_back({lineStart, next});
            lineStart = next;
            lastBreak = 0;
            width = 0;
            for (size_t k = lineStart; k < i; ++k) {
                width += items[k].advance;
            }
        }
        width += items[i].advance;
    }
    spans.push_back({lineStart, items.size()});

    const FontLineMetrics metrics = fonts.LineMetrics(pixelSize);
    result.lineHeight = std::round(metrics.lineHeight);
    const float blockHeight = result.lineHeight * static_cast<float>(spans.size());
    const Rect& area = settings.area;
    float top = area.yMax();
    if (IsMiddle(settings.alignment)) {
        top = area.center().y + blockHeight * 0.5f;
    } else if (IsLower(settings.alignment)) {
        top = area.yMin() + blockHeight;
    }
    // The line box's top minus the ascender is the first baseline; whole pixels keep glyphs sharp.
    const float firstBaseline = std::round(
        top - (result.lineHeight - (metrics.ascender - metrics.descender)) * 0.5f - metrics.ascender);
    for (size_t l = 0; l < spans.size(); ++l) {
        LaidLine line;
        line.baseline = firstBaseline - result.lineHeight * static_cast<float>(l);
        line.firstGlyph = static_cast<int>(result.glyphs.size());
        size_t end = spans[l].end;
        size_t begin = spans[l].begin;
        // Spaces at a wrapped line's start belong to the break before it.
        while (l > 0 && begin < end && IsSpace(items[begin].character) &&
               items[begin - 1].character != U'\n') {
            ++begin;
        }
        size_t visibleEnd = end;
        while (visibleEnd > begin && IsSpace(items[visibleEnd - 1].character)) {
            --visibleEnd;
        }
        for (size_t k = begin; k < visibleEnd; ++k) {
            line.width += items[k].advance;
        }
        float x = area.xMin();
        if (IsHorizontalCenter(settings.alignment)) {
            x = area.center().x - line.width * 0.5f;
        } else if (IsRight(settings.alignment)) {
            x = area.xMax() - line.width;
        }
        x = std::round(x);
        for (size_t k = begin; k < visibleEnd; ++k) {
            LaidGlyph glyph = items[k];
            glyph.pen = {std::round(x), line.baseline};
            glyph.line = static_cast<int>(l);
            x += glyph.advance;
            result.glyphs.push_back(glyph);
        }
        line.glyphCount = static_cast<int>(result.glyphs.size()) - line.firstGlyph;
        result.lines.push_back(line);
    }
    return result;
}

}  // namespace engine
