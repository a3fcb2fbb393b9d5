// A packed sprite sheet as the bake writes it and the game reads it: a PNG picture and a JSON atlas.
#include "content/sprites/SpriteSheetFile.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/PngImage.h"
#include "engine/uirender/UiRenderer.h"
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

namespace content {
namespace {

using platform::JsonValue;

// Sheets are packed into at most 2048 pixels a side; anything larger in an atlas is damage.
constexpr int64_t kMaxSide = 4096;

// Carries a sprite sheet between three forms: pictures in memory, a PNG with a JSON atlas on disk,
// and a registered texture with named sprites. When baking, Pack lays out the pictures and Write
// encodes and saves both files. When loading, Load reads the pair, Decode checks them against each
// other, and Register hands the result on. FlipRows sits on both paths, because rows are bottom
// first in memory and top first in the PNG. Operations that can explain a failure fill error and
// return nothing or false; Register returns only a bool.
std::vector<uint8_t> FlipRows(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> flipped(rgba.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Row y lands at height - 1 - y: of three rows, 0 and 2 swap and 1 stays. Doing it twice
        // restores the input, so one function serves both encoding and decoding. The input must
        // hold width * 4 bytes for each row.
        std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(y * row), row,
                    flipped.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
    }
    return flipped;
}

// A missing member and one that is not an integer both give nullopt, so callers need one check; a
// stored 0 stays distinct from absent.
std::optional<int64_t> Integer(const JsonValue& object, std::string_view name) {
    const JsonValue* value = object.Find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const int64_t* integer = value->AsInteger()) {
        return *integer;
    }
    return std::nullopt;
}

// Whole pixel widths are written as integers, so the atlases read as the bake's plain numbers.
JsonValue Number(float value) {
    const float whole = std::round(value);
    // 12.0 is written as 12, while 12.5 stays a real number. The limit keeps the cast well within
    // int64_t, and infinity fails it.
    if (whole == value && std::abs(whole) < 1e9f) {
        return JsonValue(static_cast<int64_t>(whole));
    }
    return JsonValue(static_cast<double>(value));
}

// Number may write a border edge as an integer or a real, so reading accepts both.
std::optional<double> NumberOf(const JsonValue& value) {
    if (const int64_t* integer = value.AsInteger()) {
        return static_cast<double>(*integer);
    }
    if (const double* real = value.AsDouble()) {
        return *real;
    }
    return std::nullopt;
}

// The optional slice border, [left, bottom, right, top] as Sprite::border: each edge at least 0 and
// the two edges of an axis no wider than the sprite, or a sliced image would draw its corners
// over each other. Nothing when the entry has a border that breaks this; zero when it has none.
std::optional<engine::Vector4> BorderOf(const JsonValue& entry, double width, double height) {
    const JsonValue* border = entry.Find("border");
    if (border == nullptr) {
        return engine::Vector4{};
    }
    const JsonValue::Array* edges = border->AsArray();
    if (edges == nullptr || edges->size() != 4) {
        return std::nullopt;
    }
    double edge[4];
    for (size_t i = 0; i < 4; ++i) {
        const auto number = NumberOf((*edges)[i]);
        // Written as a negated >= so that NaN is refused as well; a plain < 0 would let it
        // through.
        if (!number || !(*number >= 0) || *number > kMaxSide) {
            return std::nullopt;
        }
        edge[i] = *number;
    }
    // Edges that exactly meet are allowed: on a sprite 10 wide, left 6 and right 4 pass, 6 and 5
    // do not.
    if (edge[0] + edge[2] > width || edge[1] + edge[3] > height) {
        return std::nullopt;
    }
    return engine::Vector4{static_cast<float>(edge[0]), static_cast<float>(edge[1]),
                           static_cast<float>(edge[2]), static_cast<float>(edge[3])};
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches an error that
    // appears only then. A failed open is caught there too, since it leaves the stream in a failed
    // state.
    out.close();
    if (!out) {
        error = "could not write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

std::optional<SpriteSheetFile> SpriteSheetFile::Pack(std::vector<engine::SpriteSheet::Picture> pictures,
                                                     std::string& error) {
    // Packing lives with registering in the UI pass; a context of its own keeps it from touching
    // whatever context the caller has.
    engine::Context scratch;
    // Register says only whether it worked; the text logged meanwhile becomes the caller's error.
    engine::LogCapture quiet;
    std::vector<std::string> names;
    engine::SpriteSheet sheet;
    for (engine::SpriteSheet::Picture& picture : pictures) {
        // The name is copied before the picture is moved away; the lookup below needs it.
        names.push_back(picture.name);
        sheet.Add(std::move(picture));
    }
    // The id matters only inside the scratch context. It is not kept in the file, and the real one
    // is given to the member Register later.
    if (!sheet.Register(1)) {
        error = quiet.Text();
        return std::nullopt;
    }
    SpriteSheetFile file;
    file.width = sheet.sheetWidth();
    file.height = sheet.sheetHeight();
    file.rgba = sheet.sheetPixels();
    for (const std::string& name : names) {
        // Looking names up in the order given keeps the sprites, and so the written atlas, in the
        // caller's order. Rect and border are copied into the file, which must outlive the scratch
        // context.
        const engine::Sprite* sprite = engine::SpriteAtlas::Current().Find(name);
        if (sprite == nullptr) {
            error = "sprite \"" + name + "\" was lost in packing (a name given twice?)";
            return std::nullopt;
        }
        file.sprites.push_back({name, sprite->rect, sprite->border});
    }
    return file;
}

std::vector<uint8_t> SpriteSheetFile::EncodePng() const {
    engine::PngImage image;
    image.width = width;
    image.height = height;
    image.channels = 4;
    // PNG wants the top row first. The members stay bottom first, so encoding can be repeated or
    // followed by Register.
    image.pixels = FlipRows(rgba, width, height);
    return image.EncodePng();
}

std::string SpriteSheetFile::EncodeAtlas(std::string_view imageName) const {
    JsonValue::Array list;
    for (const engine::SpriteAtlas::Entry& sprite : sprites) {
        JsonValue::Object entry{
            {"name", sprite.name},
            {"x", static_cast<int>(sprite.rect.x)},
            {"y", static_cast<int>(sprite.rect.y)},
            {"w", static_cast<int>(sprite.rect.width)},
            {"h", static_cast<int>(sprite.rect.height)},
        };
        // Only sliced sprites carry a border, so the atlases of sheets without any stay as they were.
        const engine::Vector4& b = sprite.border;
        if (b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0) {
            entry.emplace_back(
                "border", JsonValue(JsonValue::Array{Number(b.x), Number(b.y), Number(b.z), Number(b.w)}));
        }
        list.push_back(JsonValue(std::move(entry)));
    }
    // The image member is for readers of the atlas: Decode does not look at it, and Load builds
    // both file names from the stem.
    const JsonValue atlas(JsonValue::Object{
        {"image", imageName}, {"width", width}, {"height", height}, {"sprites", std::move(list)}});
    return atlas.Write() + "\n";
}

std::optional<SpriteSheetFile> SpriteSheetFile::Decode(std::string_view pngName, std::string_view png,
                                                       std::string_view atlasName, std::string_view atlas,
                                                       std::string& error) {
    const std::string atlasFile(atlasName);
    const auto document = JsonValue::Parse(atlas);
    // Text that does not parse and JSON of another kind get the same message. This comes first
    // because the members are looked up next.
    if (!document || document->AsObject() == nullptr) {
        error = atlasFile + " is not a JSON object";
        return std::nullopt;
    }
    const auto width = Integer(*document, "width");
    const auto height = Integer(*document, "height");
    const JsonValue* list = document->Find("sprites");
    // Presence is tested before the values are read, and the range before they are narrowed to int
    // below.
    if (!width || !height || *width <= 0 || *height <= 0 || *width > kMaxSide || *height > kMaxSide ||
        list == nullptr || list->AsArray() == nullptr) {
        error = atlasFile + " lacks a sheet size or a sprite list";
        return std::nullopt;
    }

    SpriteSheetFile file;
    file.width = static_cast<int>(*width);
    file.height = static_cast<int>(*height);
    std::set<std::string, std::less<>> names;
    for (const JsonValue& entry : *list->AsArray()) {
        const JsonValue* name = entry.Find("name");
        const auto x = Integer(entry, "x"), y = Integer(entry, "y");
        const auto w = Integer(entry, "w"), h = Integer(entry, "h");
        // These tests ask whether each number is present, not whether it is zero: a sprite at x =
        // 0, y = 0 passes.
        if (name == nullptr || name->AsString() == nullptr || name->AsString()->empty() || !x || !y || !w ||
            !h) {
            error = atlasFile + " has a sprite without a name or a rect";
            return std::nullopt;
        }
        const std::string& spriteName = *name->AsString();
        // A rect may touch the sheet's edge: on a sheet 64 wide, x = 60 with w = 4 fits and w = 5
        // does not.
        if (*x < 0 || *y < 0 || *w <= 0 || *h <= 0 || *x + *w > *width || *y + *h > *height) {
            error = atlasFile + ": sprite \"" + spriteName + "\" lies outside the sheet";
            return std::nullopt;
        }
        // The set serves only this check; the sprites themselves keep the order of the list.
        if (!names.insert(spriteName).second) {
            error = atlasFile + ": sprite \"" + spriteName + "\" is listed twice";
            return std::nullopt;
        }
        // This follows the rect check, so the width and height are known to be positive and within
        // the sheet.
        const auto border = BorderOf(entry, static_cast<double>(*w), static_cast<double>(*h));
        if (!border) {
            error = atlasFile + ": sprite \"" + spriteName + "\" has a border that does not fit it";
            return std::nullopt;
        }
        file.sprites.push_back({spriteName,
                                engine::Rect{static_cast<float>(*x), static_cast<float>(*y),
                                             static_cast<float>(*w), static_cast<float>(*h)},
                                *border});
    }

    engine::PngImage image;
    std::string reason;
    // The picture is decoded only once the atlas has passed, so when both files are bad the atlas
    // is the one named.
    if (!engine::PngImage::DecodePng(std::vector<uint8_t>(png.begin(), png.end()), image, reason)) {
        error = std::string(pngName) + " is damaged: " + reason;
        return std::nullopt;
    }
    // This must come before FlipRows, which steps through the pixels using the atlas's width and
    // height and four bytes a pixel.
    if (image.channels != 4 || image.width != file.width || image.height != file.height) {
        error = std::string(pngName) + " is not the " + std::to_string(file.width) + "x" +
                std::to_string(file.height) + " RGBA sheet " + atlasFile + " describes";
        return std::nullopt;
    }
    file.rgba = FlipRows(image.pixels, file.width, file.height);
    return file;
}

bool SpriteSheetFile::Write(const std::filesystem::path& folder, std::string_view stem,
                            std::string& error) const {
    std::error_code ec;
    // The error code is not examined: if the folder could not be made, opening the PNG fails and
    // WriteFile reports that path.
    std::filesystem::create_directories(folder, ec);
    const std::string png = std::string(stem) + ".png";
    const std::vector<uint8_t> pngBytes = EncodePng();
    // An empty result is taken as a failed encode, and neither file is touched.
    if (pngBytes.empty()) {
        error = "could not encode " + png;
        return false;
    }
    // The PNG goes first, and && skips the atlas if that fails. A failure on the atlas leaves the
    // new PNG in place, so the pair may then not match.
    return WriteFile(folder / png,
                     std::string_view(reinterpret_cast<const char*>(pngBytes.data()), pngBytes.size()),
                     error) &&
           WriteFile(folder / (std::string(stem) + ".json"), EncodeAtlas(png), error);
}

std::optional<SpriteSheetFile> SpriteSheetFile::Load(std::string_view folder, std::string_view stem,
                                                     std::string& error) {
    // The parts are joined as plain text, so folder must bring its own slash: "Sprites/" and "ui"
    // give "Sprites/ui.png". Write takes a path and needs none.
    const std::string png = std::string(folder) + std::string(stem) + ".png";
    const std::string atlas = std::string(folder) + std::string(stem) + ".json";
    for (const std::string& path : {png, atlas}) {
        // Checked ahead of reading so that an absent file gets a message pointing to the bake
        // step, apart from one that exists but cannot be read.
        if (!std::filesystem::is_regular_file(engine::Resources::AssetRoot() / path)) {
            error = path + " is missing from " + engine::Resources::AssetRoot().string() +
                    " (the build's bake step writes it)";
            return std::nullopt;
        }
    }
    const auto pngBytes = engine::Resources::LoadText(png);
    const auto atlasText = engine::Resources::LoadText(atlas);
    if (!pngBytes || !atlasText) {
        // If neither could be read, the PNG is the one named.
        error = (pngBytes ? atlas : png) + " could not be read";
        return std::nullopt;
    }
    return Decode(png, *pngBytes, atlas, *atlasText, error);
}

bool SpriteSheetFile::Register(int textureId) const {
    // The texture goes first: if it is refused, no names are added that would point to a texture
    // without pixels.
    if (!engine::UiRenderer::Current().textures().Set(textureId, width, height, rgba)) {
        return false;
    }
    engine::SpriteAtlas::Current().AddSheet(
        textureId, engine::Vector2{static_cast<float>(width), static_cast<float>(height)}, sprites);
    return true;
}

}  // namespace content
