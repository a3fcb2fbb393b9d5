// The fonts the UI draws with: a chain per script over the installed TrueType files, and glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/uirender/UnicodeScript.h"

namespace engine {

// Ideographs are drawn differently in Japan, mainland China, Taiwan and Korea; the same code point
// needs the face of the reader's language.
enum class HanStyle { Japanese, SimplifiedChinese, TraditionalChinese, Korean };

// One entry of the chain: a role, the files that may hold it, and for font collections the family
// that picks the face inside the file.
struct FontSlot {
    std::string role;
    std::vector<std::string> paths;
    std::string family;
};

struct FontLineMetrics {
    // Pixels at the size asked for; the descender is negative.
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

// A rendered glyph: coverage bytes, top row first, and where it sits against the pen position.
struct RasterGlyph {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<unsigned char> coverage;
};

// Fonts are opened on the first question asked, so a run that shows no text opens no file. A
// missing file is reported once with a warning naming the package that ships it; its characters
// then come from the next face of the chain that has them (DejaVu Sans last), and a character
// that no face has is drawn as the first face's missing-glyph box.
class FontLibrary {
public:
    // The Noto faces of Debian's fonts-noto-core and fonts-noto-cjk at their installed paths.
    static std::vector<FontSlot> DefaultSlots();

    FontLibrary();
    explicit FontLibrary(std::vector<FontSlot> slots);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // For ideographs in texts without kana or hangul (those pick Japanese or Korean by themselves).
    // The game sets it from the player's language.
    HanStyle hanStyle = HanStyle::SimplifiedChinese;

    // The face that draws c: the first of the script's chain that has the character, else the
    // first face that has it at all; -1 when no face is open.
    int FaceFor(char32_t c, HanStyle style);
    int faceCount();
    bool IsOpen(int face);
    std::string RoleOf(int face);
    std::string FamilyOf(int face);
    bool HasGlyph(int face, char32_t c);

    // Of the first open face, so lines keep one spacing whatever scripts they mix.
    FontLineMetrics LineMetrics(int pixelSize);
    // Horizontal pen advance in pixels, hinted as drawn.
    float Advance(int face, char32_t c, int pixelSize, bool bold);
    unsigned GlyphIndex(int face, char32_t c);
    // False when the face cannot render it (the glyph then takes space but shows nothing).
    bool Rasterize(int face, unsigned glyphIndex, int pixelSize, bool bold, bool italic, RasterGlyph& out);

private:
    struct State;
    State& Open();

    std::vector<FontSlot> slots;
    std::unique_ptr<State> state;
    // Layout asks for the same advances every frame; loading a glyph for each costs far more.
    std::unordered_map<uint64_t, float> advances;
};

}  // namespace engine
