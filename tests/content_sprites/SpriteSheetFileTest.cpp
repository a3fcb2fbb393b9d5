// The baked sheet files: what the build wrote is what the drawing code makes, and damaged files are named.
#include "content/sprites/SpriteSheetFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <string>

#include "content/hud/HudSpriteArt.h"
#include "content/hud/HudSprites.h"
#include "content/sprites/GameSpriteArt.h"
#include "content/sprites/GameSprites.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/BuildPaths.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps PNG bytes free of newline translation. A file that cannot be opened comes back
// as an empty string, because an iterator on a failed stream equals the end iterator at once.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file: truncation means a shorter text leaves no tail of the old one. The
// temporary stream closes at the end of the statement, so the bytes are on disk before the next
// call loads them.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A copy of the build's baked sprite folder that a case may damage.
class SpriteCopy {
public:
    SpriteCopy() {
        root = fs::temp_directory_path() / ("sprite-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / kSpriteFolder);
        fs::copy(fs::path(testsupport::AssetsDir()) / kSpriteFolder, root / kSpriteFolder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~SpriteCopy() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path File(const std::string& name) const { return root / kSpriteFolder / name; }
    fs::path root;
};

// Every sheet the bake writes, by stem, as the drawing code makes it.
std::vector<std::pair<std::string, std::vector<engine::SpriteSheet::Picture>>> DrawnSheets() {
    std::vector<std::pair<std::string, std::vector<engine::SpriteSheet::Picture>>> sheets;
    auto game = DrawGameSpriteSheets();
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void. The loop below stops at the shorter list, so a wrong count is a reported
    // failure and not a read past the end.
    EXPECT_EQ(game.size(), kGameSpriteSheets.size());
    for (size_t i = 0; i < game.size() && i < kGameSpriteSheets.size(); ++i) {
        // Sheets and stems are paired by position alone, so DrawGameSpriteSheets must return its
        // sheets in the order of kGameSpriteSheets. A swap would show up as a name or pixel
        // mismatch under the wrong stem.
        sheets.emplace_back(std::string(kGameSpriteSheets[i].stem), std::move(game[i]));
    }
    // The HUD sheet is not part of kGameSpriteSheets and is added by hand, which is also why the
    // empty-root test expects one error more than that list holds.
    sheets.emplace_back(std::string(kHudSheetStem), DrawHudSprites());
    return sheets;
}

// Both registrations the game makes at start, the game sheets and the HUD's.
void RegisterAllSheets() {
    RegisterGameSprites();
    RegisterHudSprites();
}

// The number of sprites an undamaged set of sheets would register, used as the upper bound when
// one sheet is broken.
int AllSpriteCount() {
    return static_cast<int>(GameSpriteNames().size() + HudSpriteNames().size());
}

TEST(SpriteSheetFileTest, BakedSheetsAreExactlyWhatTheDrawingCodePacks) {
    engine::Context context;
    engine::Resources::SetAssetRoot(testsupport::AssetsDir());
    int sliced = 0;
    for (auto& [stem, pictures] : DrawnSheets()) {
        SCOPED_TRACE(stem);
        std::map<std::string, engine::Vector4> borders;
        for (const auto& picture : pictures) {
            borders[picture.name] = picture.border;
        }
        std::string error;
        const auto packed = SpriteSheetFile::Pack(std::move(pictures), error);
        ASSERT_TRUE(packed) << error;
        const auto loaded = SpriteSheetFile::Load(kSpriteFolder, stem, error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(loaded->width, packed->width);
        EXPECT_EQ(loaded->height, packed->height);
        // Byte for byte, so the PNG round trip (and its row order) loses nothing.
        EXPECT_TRUE(loaded->rgba == packed->rgba);
        ASSERT_EQ(loaded->sprites.size(), packed->sprites.size());
        for (size_t s = 0; s < packed->sprites.size(); ++s) {
            const auto& sprite = loaded->sprites[s];
            EXPECT_EQ(sprite.name, packed->sprites[s].name);
            EXPECT_EQ(sprite.rect, packed->sprites[s].rect) << sprite.name;
            // The border as drawn, not only as packed: a pack that dropped it would agree with itself.
            EXPECT_EQ(sprite.border, borders[sprite.name]) << sprite.name;
            sliced += sprite.border != engine::Vector4{} ? 1 : 0;
        }
    }
    // The HUD's skins and bar parts are sliced; the game sheets have none.
    EXPECT_EQ(sliced, 8);
}

TEST(SpriteSheetFileTest, TheHudSheetLoadsWithItsSlicesAsTheBuildersUseThem) {
    engine::Context context;
    engine::Resources::SetAssetRoot(testsupport::AssetsDir());
    engine::LogCapture capture;
    RegisterHudSprites();
    EXPECT_EQ(capture.Errors(), 0) << capture.Text();
    for (const std::string& name : HudSpriteNames()) {
        const engine::Sprite* sprite = engine::SpriteAtlas::Current().Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->textureId, kHudSheetTexture) << name;
    }
    EXPECT_EQ(engine::SpriteAtlas::Current().spriteCount(), static_cast<int>(HudSpriteNames().size()));
    const engine::Sprite& panel = *engine::SpriteAtlas::Current().Find(hud::sprite::Panel);
    EXPECT_EQ(panel.border, (engine::Vector4{16, 16, 16, 16}));
    EXPECT_EQ(engine::SpriteAtlas::Current().Find(hud::sprite::Fire)->border, engine::Vector4{});
}

// A sheet of one 8x6 sprite, so the atlas's entry can be written by hand.
struct TinySheet {
    std::string png;
    // The extra text is spliced in straight after "h":6, so it must be empty or begin with a
    // comma. For example, ,"border":[4,3,4,3] adds a fifth member after the rect's four, while an
    // empty string leaves the sprite without a border.
    std::string Atlas(const std::string& extra) const {
        return R"({"image":"t.png","width":8,"height":6,"sprites":[{"name":"s","x":0,"y":0,"w":8,"h":6)" +
               extra + "}]}";
    }
};

// Only the picture is needed here, so the sprite list stays empty and the atlas comes from
// Atlas(). The buffer is 8 * 6 * 4 = 192 bytes, four for each pixel, and must agree with the width
// and height.
TinySheet MakeTinySheet() {
    SpriteSheetFile file;
    file.width = 8;
    file.height = 6;
    file.rgba.assign(8 * 6 * 4, 200);
    const auto png = file.EncodePng();
    return {std::string(png.begin(), png.end())};
}

TEST(SpriteSheetFileTest, BordersRoundTripAndABorderThatDoesNotFitItsSpriteIsRefused) {
    const TinySheet tiny = MakeTinySheet();
    std::string error;
    {
        // Goes through the real encoder for both files. The 2.5 shows that a fractional edge
        // survives the text form, and the edges fit: 2.5 + 3 is within the width of 8, 0 + 1
        // within the height of 6.
        SpriteSheetFile file;
        file.width = 8;
        file.height = 6;
        file.rgba.assign(8 * 6 * 4, 200);
        file.sprites.push_back({"s", engine::Rect{0, 0, 8, 6}, engine::Vector4{2.5f, 0, 3, 1}});
        const auto decoded =
            SpriteSheetFile::Decode("t.png", tiny.png, "t.json", file.EncodeAtlas("t.png"), error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->sprites.at(0).border, (engine::Vector4{2.5f, 0, 3, 1}));
    }
    struct Case {
        const char* what;
        std::string entry;
        bool loads;
        engine::Vector4 border;
    };
    // Edges are listed left, bottom, right, top. Opposite edges may add up to exactly the sprite's
    // size, as 4 + 4 = 8 and 3 + 3 = 6 do, but not more: 5 + 4 = 9 is over the width and 4 + 3 = 7
    // over the height.
    const std::vector<Case> cases = {
        {"no border (an atlas from before borders)", "", true, {}},
        {"edges meeting in the middle", R"(,"border":[4,3,4,3])", true, {4, 3, 4, 3}},
        {"left and right wider than the sprite", R"(,"border":[5,0,4,0])", false, {}},
        {"bottom and top taller than the sprite", R"(,"border":[0,4,0,3])", false, {}},
        {"a negative edge", R"(,"border":[-1,0,0,0])", false, {}},
        {"three edges", R"(,"border":[1,1,1])", false, {}},
        {"an edge that is not a number", R"(,"border":[1,"1",1,1])", false, {}},
        {"not a list", R"(,"border":4)", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied so that the message checked below can only come from this case's decode.
        error.clear();
        const auto decoded = SpriteSheetFile::Decode("t.png", tiny.png, "t.json", tiny.Atlas(c.entry), error);
        ASSERT_EQ(decoded.has_value(), c.loads) << error;
        if (c.loads) {
            EXPECT_EQ(decoded->sprites.at(0).border, c.border);
        } else {
            // A border with the wrong count, the wrong type or a negative edge gives the same
            // message as one that is too wide, and it names the atlas file and the sprite.
            EXPECT_NE(error.find("t.json: sprite \"s\" has a border that does not fit it"), std::string::npos)
                << error;
        }
    }
}

TEST(SpriteSheetFileTest, AMissingOrDamagedSheetIsOneErrorNamingItAndTheOthersStillLoad) {
    // The file is the name the error must contain, and says is a fragment of the reason it must
    // give. The damage is applied to a fresh copy before anything is loaded.
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const SpriteCopy&)> damage;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"picture missing", "ui.png", [](const SpriteCopy& c) { fs::remove(c.File("ui.png")); }, "missing"},
        {"atlas missing", "cards.json", [](const SpriteCopy& c) { fs::remove(c.File("cards.json")); },
         "missing"},
        {"picture cut short", "cards.png",
         [](const SpriteCopy& c) {
             // Half the bytes keep the start of the PNG intact, so the file still looks like a
             // picture and fails only when its data runs out. The next case covers a wrong start.
             const std::string bytes = Read(c.File("cards.png"));
             Write(c.File("cards.png"), bytes.substr(0, bytes.size() / 2));
         },
         "damaged"},
        {"picture not a PNG", "areas.png", [](const SpriteCopy& c) { Write(c.File("areas.png"), "GIF89a"); },
         "damaged"},
        {"atlas not JSON", "ui.json",
         [](const SpriteCopy& c) { Write(c.File("ui.json"), "{\"sprites\": ["); }, "not a JSON object"},
        {"rect outside the sheet", "areas.json",
         [](const SpriteCopy& c) {
             std::string text = Read(c.File("areas.json"));
             // Replaces the four characters of the first "x": key and turns the old number into
             // the value of a new key, so the text stays valid JSON. For example, "x":12 becomes
             // "x":9999,"old_x":12, and only the rect is wrong.
             text.replace(text.find("\"x\":"), 4, "\"x\":9999,\"old_x\":");
             Write(c.File("areas.json"), text);
         },
         "outside the sheet"},
        {"HUD picture missing", "hud.png", [](const SpriteCopy& c) { fs::remove(c.File("hud.png")); },
         "missing"},
        {"HUD border wider than its sprite", "hud.json",
         [](const SpriteCopy& c) {
             // Only the first border's left edge is changed, so [16,16,16,16] would become
             // [9999,16,16,16]. The list keeps four numbers and fails on its size, not its shape.
             const std::string text = Read(c.File("hud.json"));
             Write(c.File("hud.json"),
                   std::regex_replace(text, std::regex(R"("border":\[\d+)"), R"("border":[9999)",
                                      std::regex_constants::format_first_only));
         },
         "border that does not fit"},
        {"picture of another sheet", "ui.png",
         [](const SpriteCopy& c) {
             // The copied file is a sound PNG that decodes, so the fault can only be found by
             // checking the picture against the atlas. Without overwrite_existing the copy would
             // throw, as ui.png is already there.
             fs::copy_file(c.File("areas.png"), c.File("ui.png"), fs::copy_options::overwrite_existing);
         },
         "is not the"},
    };
    const int all = AllSpriteCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps one case's damage out of the next. It is declared before
        // the context, so the folder is removed only after the context is gone.
        SpriteCopy copy;
        c.damage(copy);
        engine::Context context;
        engine::Resources::SetAssetRoot(copy.root);
        engine::LogCapture capture;
        RegisterAllSheets();
        // Exactly one error: the broken sheet is reported once, and the sheets that load add no
        // errors of their own.
        EXPECT_EQ(capture.Errors(), 1) << capture.Text();
        EXPECT_TRUE(capture.Contains(std::string(kSpriteFolder) + c.file)) << capture.Text();
        EXPECT_TRUE(capture.Contains(c.says)) << capture.Text();
        // Only the damaged sheet is missing; a sheet holds fewer than all the sprites.
        const int registered = engine::SpriteAtlas::Current().spriteCount();
        EXPECT_GT(registered, 0);
        EXPECT_LT(registered, all);
    }
}

TEST(SpriteSheetFileTest, TheBakedHudAtlasWithoutItsBordersStillLoadsUnsliced) {
    SpriteCopy copy;
    const std::string text = Read(copy.File("hud.json"));
    // The leading comma is removed with the border, or the JSON would be left with two commas or a
    // trailing one. The character class stops at the first closing bracket, so each match takes a
    // single list.
    const std::string stripped = std::regex_replace(text, std::regex(R"(,"border":\[[^\]]*\])"), "");
    // Fails here if the pattern no longer matches the baked text, instead of further down with a
    // less telling message.
    ASSERT_NE(stripped, text);
    Write(copy.File("hud.json"), stripped);
    engine::Context context;
    engine::Resources::SetAssetRoot(copy.root);
    engine::LogCapture capture;
    RegisterHudSprites();
    EXPECT_EQ(capture.Errors(), 0) << capture.Text();
    EXPECT_EQ(engine::SpriteAtlas::Current().spriteCount(), static_cast<int>(HudSpriteNames().size()));
    EXPECT_EQ(engine::SpriteAtlas::Current().Find(hud::sprite::Panel)->border, engine::Vector4{});
}

TEST(SpriteSheetFileTest, AnEmptyAssetRootGivesOneLinePerSheetAndNoCrash) {
    // The folder exists but holds nothing, so the root itself is valid and what fails is finding
    // the sheet files.
    const fs::path empty =
        fs::temp_directory_path() / ("no-sprites-" + std::to_string(std::random_device{}()));
    fs::create_directories(empty);
    engine::Context context;
    engine::Resources::SetAssetRoot(empty);
    engine::LogCapture capture;
    RegisterAllSheets();
    // One for each game sheet plus one for the HUD. A sheet lacking both its picture and its atlas
    // still counts as one error, not two.
    EXPECT_EQ(capture.Errors(), static_cast<int>(kGameSpriteSheets.size()) + 1) << capture.Text();
    EXPECT_EQ(engine::SpriteAtlas::Current().spriteCount(), 0);
    fs::remove_all(empty);
}

}  // namespace
}  // namespace content
