// The baked sheet files: what the build wrote is what the drawing code makes, and damaged files are named.
#include "content/sprites/SpriteSheetFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "content/sprites/GameSpriteArt.h"
#include "content/sprites/GameSprites.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteAtlas.h"

namespace content {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A copy of the build's baked sprite folder that a case may damage.
class SpriteCopy {
public:
    SpriteCopy() {
        root = fs::temp_directory_path() / ("sprite-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / kSpriteFolder);
        fs::copy(fs::path(HR_TEST_ASSETS_DIR) / kSpriteFolder, root / kSpriteFolder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~SpriteCopy() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path File(const std::string& name) const { return root / kSpriteFolder / name; }
    fs::path root;
};

TEST(SpriteSheetFileTest, BakedSheetsAreExactlyWhatTheDrawingCodePacks) {
    engine::Context context;
    engine::Resources::SetAssetRoot(HR_TEST_ASSETS_DIR);
    auto drawn = DrawGameSpriteSheets();
    ASSERT_EQ(drawn.size(), kGameSpriteSheets.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const std::string_view stem = kGameSpriteSheets[i].stem;
        SCOPED_TRACE(std::string(stem));
        std::string error;
        const auto packed = SpriteSheetFile::Pack(std::move(drawn[i]), error);
        ASSERT_TRUE(packed) << error;
        const auto loaded = SpriteSheetFile::Load(kSpriteFolder, stem, error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(loaded->width, packed->width);
        EXPECT_EQ(loaded->height, packed->height);
        // Byte for byte, so the PNG round trip (and its row order) loses nothing.
        EXPECT_TRUE(loaded->rgba == packed->rgba);
        ASSERT_EQ(loaded->sprites.size(), packed->sprites.size());
        for (size_t s = 0; s < packed->sprites.size(); ++s) {
            EXPECT_EQ(loaded->sprites[s].name, packed->sprites[s].name);
            EXPECT_EQ(loaded->sprites[s].rect, packed->sprites[s].rect) << packed->sprites[s].name;
        }
    }
}

TEST(SpriteSheetFileTest, AMissingOrDamagedSheetIsOneErrorNamingItAndTheOthersStillLoad) {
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
             text.replace(text.find("\"x\":"), 4, "\"x\":9999,\"old_x\":");
             Write(c.File("areas.json"), text);
         },
         "outside the sheet"},
        {"picture of another sheet", "ui.png",
         [](const SpriteCopy& c) {
             fs::copy_file(c.File("areas.png"), c.File("ui.png"), fs::copy_options::overwrite_existing);
         },
         "is not the"},
    };
    const int all = static_cast<int>(GameSpriteNames().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteCopy copy;
        c.damage(copy);
        engine::Context context;
        engine::Resources::SetAssetRoot(copy.root);
        engine::LogCapture capture;
        RegisterGameSprites();
        EXPECT_EQ(capture.Errors(), 1) << capture.Text();
        EXPECT_TRUE(capture.Contains(std::string(kSpriteFolder) + c.file)) << capture.Text();
        EXPECT_TRUE(capture.Contains(c.says)) << capture.Text();
        // Only the damaged sheet is missing; a sheet holds fewer than all the sprites.
        const int registered = engine::SpriteAtlas::Current().spriteCount();
        EXPECT_GT(registered, 0);
        EXPECT_LT(registered, all);
    }
}

TEST(SpriteSheetFileTest, AnEmptyAssetRootGivesOneLinePerSheetAndNoCrash) {
    const fs::path empty =
        fs::temp_directory_path() / ("no-sprites-" + std::to_string(std::random_device{}()));
    fs::create_directories(empty);
    engine::Context context;
    engine::Resources::SetAssetRoot(empty);
    engine::LogCapture capture;
    RegisterGameSprites();
    EXPECT_EQ(capture.Errors(), static_cast<int>(kGameSpriteSheets.size())) << capture.Text();
    EXPECT_EQ(engine::SpriteAtlas::Current().spriteCount(), 0);
    fs::remove_all(empty);
}

}  // namespace
}  // namespace content
