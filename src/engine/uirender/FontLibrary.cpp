// The fonts the UI draws with: a chain per script over the installed TrueType files, and glyphs.
#include "engine/uirender/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Opens FreeType faces for a list of font slots, picks a face for each character, measures it and
// renders its glyph to coverage bytes. Nothing is opened until a query reaches Open, which builds
// the shared State once. A face is named by its index in State, so FaceFor's answer is what
// Advance, GlyphIndex and Rasterize expect. Each FreeType face holds one active size and one glyph
// slot, so Sized runs before a glyph is loaded, and a loaded glyph lasts only until the next load
// on that face.
constexpr const char* kNotoDir = "/usr/share/fonts/truetype/noto/";
constexpr const char* kNotoCjkDir = "/usr/share/fonts/opentype/noto/";

// Which roles try first for each script; any other open face is tried after these.
std::vector<std::string> ChainFor(UnicodeScript script, HanStyle style) {
    // Indexed by the numeric value of HanStyle, so the order must match that enum:
    // TraditionalChinese is 2 and gives "cjk-tc".
    static const char* const kStyleRole[] = {"cjk-jp", "cjk-sc", "cjk-tc", "cjk-kr"};
    const std::string styled = kStyleRole[static_cast<int>(style)];
    switch (script) {
        case UnicodeScript::Thai:
            return {"thai", "latin", "fallback"};
        case UnicodeScript::Hangul:
            return {"cjk-kr", "cjk-jp", "cjk-sc", "cjk-tc"};
        case UnicodeScript::Kana:
            return {"cjk-jp", "cjk-sc", "cjk-tc", "cjk-kr"};
        case UnicodeScript::Han:
            // The styled role appears again later in the list; the repeat only costs a second
            // lookup that fails as the first did.
            return {styled, "cjk-jp", "cjk-sc", "cjk-tc", "cjk-kr"};
        case UnicodeScript::Common:
            break;
    }
    // Common characters, and scripts without a case of their own, try the Latin faces before the
    // ideograph face of the chosen style.
    return {"latin", "fallback", styled};
}

// The result is in 1/64 pixel, with a floor of 32, half a pixel, which takes effect below size 10.
// Size 40 gives 40 * 64 / 20 = 128, two pixels. Advance and Rasterize both use it, so a bold
// glyph's spacing grows with its outline.
FT_F26Dot6 Strength(int pixelSize) {
    // About a twentieth of the size, in 26.6 fixed point: visibly heavier without closing counters.
    return std::max<FT_F26Dot6>(32, pixelSize * 64 / 20);
}

}  // namespace

// Owns the raw FreeType handles. The position of an entry in faces is the face index that callers
// pass around.
struct FontLibrary::State {
    FT_Library library = nullptr;
    struct Face {
        FT_Face face = nullptr;
        std::string role;
        std::string family;
        int pixelSize = 0;
    };
    std::vector<Face> faces;

    // Faces go before the library, because FT_Done_FreeType also destroys the faces that still
    // belong to it and their handles would then dangle.
    ~State() {
        for (Face& face : faces) {
            if (face.face != nullptr) {
                FT_Done_Face(face.face);
            }
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }

    // Sets the size only when it differs from the last one used on this face, as scaling is
    // repeated work. The index must already be checked by the caller.
    FT_Face Sized(int index, int pixelSize) {
        Face& entry = faces[index];
        if (entry.pixelSize != pixelSize) {
            FT_Set_Pixel_Sizes(entry.face, 0, static_cast<FT_UInt>(std::max(1, pixelSize)));
            entry.pixelSize = pixelSize;
        }
        return entry.face;
    }

    // The face of the slot: the file's only face, or the one of the slot's family in a collection.
    FT_Face OpenSlot(const FontSlot& slot, std::string& where) {
        for (const std::string& path : slot.paths) {
            if (!std::filesystem::exists(path)) {
                continue;
            }
            FT_Face probe = nullptr;
            // A face index of -1 loads no usable face; it only lets FreeType report how many faces
            // the file holds.
            if (FT_New_Face(library, path.c_str(), -1, &probe) != 0) {
                continue;
            }
            const FT_Long count = probe->num_faces;
            FT_Done_Face(probe);
            for (FT_Long index = 0; index < count; ++index) {
                FT_Face face = nullptr;
                if (FT_New_Face(library, path.c_str(), index, &face) != 0) {
                    continue;
                }
                const bool match =
                    slot.family.empty() || (face->family_name != nullptr && slot.family == face->family_name);
                // Bitmap-only faces are passed over, since Rasterize accepts outlines only. The
                // Unicode charmap is selected so that lookups can take code points directly.
                if (match && FT_IS_SCALABLE(face)) {
                    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
                    where = path;
                    // Ownership passes to the caller; Open stores the face in State, whose
                    // destructor releases it. Faces that do not match are closed in the loop.
                    return face;
                }
                FT_Done_Face(face);
            }
        }
        return nullptr;
    }
};

std::vector<FontSlot> FontLibrary::DefaultSlots() {
    const std::string noto = kNotoDir;
    const std::string cjk = kNotoCjkDir;
    const std::string collection = cjk + "NotoSansCJK-Regular.ttc";
    return {
        {"latin", {noto + "NotoSans-Regular.ttf"}, ""},
        {"thai", {noto + "NotoSansThai-Regular.ttf", noto + "NotoSansThaiUI-Regular.ttf"}, ""},
        {"cjk-kr", {collection}, "Noto Sans CJK KR"},
        {"cjk-jp", {collection}, "Noto Sans CJK JP"},
        {"cjk-sc", {collection}, "Noto Sans CJK SC"},
        {"cjk-tc", {collection}, "Noto Sans CJK TC"},
        {"fallback", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, ""},
    };
}

FontLibrary::FontLibrary() : FontLibrary(DefaultSlots()) {}

FontLibrary::FontLibrary(std::vector<FontSlot> slots) : slots(std::move(slots)) {}

FontLibrary::~FontLibrary() = default;

FontLibrary::State& FontLibrary::Open() {
    if (state) {
        return *state;
    }
    // The state is stored before FreeType starts, so a failed start is logged once and later calls
    // get the same empty state instead of trying again.
    state = std::make_unique<State>();
    if (FT_Init_FreeType(&state->library) != 0) {
        Log::Error("FontLibrary: FreeType did not start; texts are not drawn");
        // A null library keeps the destructor from shutting down something that never started.
        state->library = nullptr;
        return *state;
    }
    std::vector<std::string> missing;
    for (const FontSlot& slot : slots) {
        std::string where;
        FT_Face face = state->OpenSlot(slot, where);
        if (face == nullptr) {
            // A missing slot leaves no gap in faces: if the second of three slots fails, the third
            // becomes face 1. Indices therefore follow the opened faces, not the slots.
            missing.push_back(slot.role + " (" +
                              (slot.paths.empty() ? std::string("no path") : slot.paths.front()) +
                              (slot.family.empty() ? "" : ", " + slot.family) + ")");
            continue;
        }
        // The trailing 0 means no size has been set yet, so the first call to Sized with a
        // positive size applies it.
        state->faces.push_back({face, slot.role, face->family_name ? face->family_name : "", 0});
    }
    if (!missing.empty()) {
        std::string line = "FontLibrary: fonts not found, their characters fall back to other faces:";
        for (const std::string& entry : missing) {
            line += " " + entry + ";";
        }
        line += " install fonts-noto-core and fonts-noto-cjk";
        Log::Warning(line);
    }
    if (state->faces.empty()) {
        Log::Error("FontLibrary: no font could be opened; texts are not drawn");
    }
    return *state;
}

int FontLibrary::faceCount() {
    return static_cast<int>(Open().faces.size());
}

// Goes through faceCount for non-negative indices, which opens the fonts. That is why the methods
// below may dereference state directly once this returns true.
bool FontLibrary::IsOpen(int face) {
    return face >= 0 && face < faceCount();
}

std::string FontLibrary::RoleOf(int face) {
    return IsOpen(face) ? state->faces[face].role : std::string();
}

std::string FontLibrary::FamilyOf(int face) {
    return IsOpen(face) ? state->faces[face].family : std::string();
}

// FreeType returns glyph index 0 for a character the face lacks.
bool FontLibrary::HasGlyph(int face, char32_t c) {
    return IsOpen(face) && FT_Get_Char_Index(state->faces[face].face, c) != 0;
}

unsigned FontLibrary::GlyphIndex(int face, char32_t c) {
    return IsOpen(face) ? FT_Get_Char_Index(state->faces[face].face, c) : 0;
}

int FontLibrary::FaceFor(char32_t c, HanStyle style) {
    State& open = Open();
    if (open.faces.empty()) {
        return -1;
    }
    // Roles form the outer loop, so the chain's order wins over the order in which faces were
    // opened.
    for (const std::string& role : ChainFor(ScriptOf(c), style)) {
        for (size_t i = 0; i < open.faces.size(); ++i) {
            if (open.faces[i].role == role && FT_Get_Char_Index(open.faces[i].face, c) != 0) {
                return static_cast<int>(i);
            }
        }
    }
    for (size_t i = 0; i < open.faces.size(); ++i) {
        if (FT_Get_Char_Index(open.faces[i].face, c) != 0) {
            return static_cast<int>(i);
        }
    }
    // No open face has the character. Face 0 is returned, where the lookup yields glyph 0, the
    // missing-glyph shape.
    return 0;
}

FontLineMetrics FontLibrary::LineMetrics(int pixelSize) {
    State& open = Open();
    FontLineMetrics metrics;
    // Without a font, layout still gets plausible numbers: size 20 gives ascender 16, descender -4
    // and line height 24.
    if (open.faces.empty()) {
        metrics.ascender = static_cast<float>(pixelSize) * 0.8f;
        metrics.descender = -static_cast<float>(pixelSize) * 0.2f;
        metrics.lineHeight = static_cast<float>(pixelSize) * 1.2f;
        return metrics;
    }
    FT_Face face = open.Sized(0, pixelSize);
    // FreeType's size metrics are in 26.6 fixed point, so dividing by 64 gives pixels.
    metrics.ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    metrics.descender = static_cast<float>(face->size->metrics.descender) / 64.0f;
    metrics.lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
    return metrics;
}

float FontLibrary::Advance(int face, char32_t c, int pixelSize, bool bold) {
    if (!IsOpen(face)) {
        return static_cast<float>(pixelSize) * 0.5f;
    }
    // Key layout: face in bits 56 to 63, bold in bit 55, size in bits 32 to 45, character in the
    // low 32. Keys are distinct for face indices below 256 and sizes below 16384.
    const uint64_t key = (static_cast<uint64_t>(face & 0xFF) << 56) | (static_cast<uint64_t>(bold) << 55) |
                         (static_cast<uint64_t>(pixelSize & 0x3FFF) << 32) | static_cast<uint32_t>(c);
    if (auto found = advances.find(key); found != advances.end()) {
        return found->second;
    }
    FT_Face sized = state->Sized(face, pixelSize);
    // Half the size stands in when the glyph does not load, and that value is cached like a
    // measured one.
    float advance = static_cast<float>(pixelSize) * 0.5f;
    // These flags must match the ones in Rasterize, or the spacing would be hinted differently
    // from the drawn glyph.
    if (FT_Load_Glyph(sized, FT_Get_Char_Index(sized, c), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
        advance = static_cast<float>(sized->glyph->advance.x) / 64.0f;
        // Zero-advance glyphs, such as many combining marks, stay at zero in bold so that they do
        // not push the pen forward.
        if (bold && advance > 0) {
            advance += static_cast<float>(Strength(pixelSize)) / 64.0f;
        }
    }
    advances.emplace(key, advance);
    return advance;
}

bool FontLibrary::Rasterize(int face, unsigned glyphIndex, int pixelSize, bool bold, bool italic,
                            RasterGlyph& out) {
    out = {};
    if (!IsOpen(face)) {
        return false;
    }
    FT_Face sized = state->Sized(face, pixelSize);
    // Loading refills the face's glyph slot, so the emboldening and shear below alter only this
    // copy and never build up between calls.
    if (FT_Load_Glyph(sized, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        sized->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    FT_Outline& outline = sized->glyph->outline;
    if (bold) {
        FT_Outline_Embolden(&outline, Strength(pixelSize));
    }
    if (italic) {
        // A shear of about 12 degrees: x += 0.21 y, in 16.16 fixed point.
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
        FT_Outline_Transform(&outline, &shear);
    }
    if (FT_Render_Glyph(sized->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = sized->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = sized->glyph->bitmap_left;
    out.top = sized->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    // Copied row by row because FreeType's pitch can be wider than the bitmap, while out.coverage
    // has no padding between rows.
    for (int row = 0; row < out.height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(row) * out.width);
    }
    return true;
}

}  // namespace engine
