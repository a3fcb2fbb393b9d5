// The bake command of hollowrush-tool: the sprite sheets and sound clips made by code, written as assets.
#include "BakeCommands.h"

#include "content/common/SoundBankFile.h"
#include "content/common/SoundClips.h"
#include "content/hud/HudSpriteArt.h"
#include "content/hud/HudSprites.h"
#include "content/sprites/GameSpriteArt.h"
#include "content/sprites/GameSprites.h"
#include "content/sprites/SpriteSheetFile.h"
#include "engine/core/Log.h"
#include "engine/render/PngImage.h"

#include <array>
#include <string>

namespace tool {
namespace {

// Draws the game's sprite pictures and sound clips in code and stores them as asset files. RunBake
// reads the options, passes the asset folder to BakeAssets and, when a PNG path was given, goes on
// to WriteWeaponContactSheet, which draws the pictures afresh instead of reading the baked files.
// Both report their failure on err and return false, which RunBake turns into exit code 1; wrong
// arguments give 2.
constexpr std::array<std::string_view, 2> BakeOptions = {"--out", "--weapon-cards"};

// The contact sheet: cards of the in-game size on the panel colour they are shown on.
constexpr int kColumns = 3;
constexpr int kGap = 12;
constexpr uint8_t kPanel[3] = {34, 36, 44};
constexpr uint8_t kCard[3] = {52, 55, 66};

}  // namespace

std::vector<ToolCommand> BakeCommands() {
    return {
        {"bake", "bake [--out ASSETS] [--weapon-cards PNG]   draw the sprite sheets and make the sound clips",
         RunBake},
    };
}

bool BakeAssets(const std::filesystem::path& assetRoot, std::ostream& out, std::ostream& err) {
    // The drawing code reports its own faults through the log; here they fail the bake.
    engine::LogCapture log;
    std::vector<std::pair<std::string_view, std::vector<engine::SpriteSheet::Picture>>> sheets;
    auto game = content::DrawGameSpriteSheets();
    for (size_t i = 0; i < game.size() && i < content::kGameSpriteSheets.size(); ++i) {
        // Stems and pictures are paired by position, so kGameSpriteSheets must keep the order in
        // which DrawGameSpriteSheets returns its sheets.
        sheets.emplace_back(content::kGameSpriteSheets[i].stem, std::move(game[i]));
    }
    sheets.emplace_back(content::kHudSheetStem, content::DrawHudSprites());
    int sprites = 0;
    for (auto& [stem, pictures] : sheets) {
        // Counted before the pictures are moved into Pack, after which their number can no longer
        // be relied on.
        sprites += static_cast<int>(pictures.size());
        std::string error;
        const auto packed = content::SpriteSheetFile::Pack(std::move(pictures), error);
        if (!packed || !packed->Write(assetRoot / content::kSpriteFolder, stem, error)) {
            err << "bake: sprite sheet " << stem << ": " << error << "\n";
            return false;
        }
    }
    const auto clips = content::MakeSoundClips();
    std::string error;
    if (!content::SoundBankFile::Write(clips, assetRoot, error)) {
        err << "bake: " << error << "\n";
        return false;
    }
    // Looked at only after the sheets and clips are written, so a bake that fails here has already
    // changed files under assetRoot.
    if (log.Errors() > 0) {
        err << log.Text();
        return false;
    }
    out << "baked " << sprites << " sprites in " << sheets.size() << " sheets and " << clips.size()
        << " sound clips into " << assetRoot.string() << "\n";
    return true;
}

bool WriteWeaponContactSheet(const std::filesystem::path& file, std::ostream& err) {
    auto sheets = content::DrawGameSpriteSheets();
    // The weapon cards are taken from the second sheet by index; a change of sheet order in
    // DrawGameSpriteSheets must be followed here.
    const std::vector<engine::SpriteSheet::Picture> cards = std::move(sheets[1]);
    const int cellW = content::kWeaponCardWidth + kGap, cellH = content::kWeaponCardHeight + kGap;
    // Rounds up so that a part-filled last row gets its space: 7 cards in 3 columns give (7 + 2) /
    // 3 = 3 rows.
    const int rows = (static_cast<int>(cards.size()) + kColumns - 1) / kColumns;
    engine::PngImage image;
    // A cell includes the gap on its right and bottom side; the extra kGap is the margin at the
    // left and top edge.
    image.width = kColumns * cellW + kGap;
    image.height = rows * cellH + kGap;
    image.channels = 3;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = kPanel[i % 3];
    }
    for (size_t n = 0; n < cards.size(); ++n) {
        const auto& card = cards[n];
        // Cards fill the grid row by row: card 4 lands in column 1 of row 1, one cell in from the
        // margin both ways.
        const int left = kGap + static_cast<int>(n % kColumns) * cellW;
        const int top = kGap + static_cast<int>(n / kColumns) * cellH;
        for (int y = 0; y < card.height; ++y) {
            for (int x = 0; x < card.width; ++x) {
                // Pictures are bottom row first; the PNG is top row first.
                const uint8_t* p =
                    &card.rgba[(static_cast<size_t>(card.height - 1 - y) * card.width + x) * 4];
                uint8_t* q = &image.pixels[(static_cast<size_t>(top + y) * image.width + left + x) * 3];
                for (int c = 0; c < 3; ++c) {
                    // Blends the card colour under the picture by its alpha, and the 127 rounds to
                    // nearest. Red 200 at alpha 128 over 52 gives (25600 + 6604 + 127) / 255 =
                    // 126; alpha 0 leaves exactly 52.
                    q[c] = static_cast<uint8_t>((p[c] * p[3] + kCard[c] * (255 - p[3]) + 127) / 255);
                }
            }
        }
    }
    std::string error;
    if (!image.SavePng(file.string(), error)) {
        err << "bake: " << file.string() << ": " << error << "\n";
        return false;
    }
    return true;
}

int RunBake(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> positional;
    if (!ParseOptions(args, BakeOptions, options, positional, err) || !positional.empty()) {
        err << "usage: hollowrush-tool bake [--out ASSETS] [--weapon-cards PNG]\n";
        return 2;
    }
    std::string assets = "assets", cards;
    for (const auto& [key, value] : options) {
        (key == "--out" ? assets : cards) = value;
    }
    if (!BakeAssets(assets, out, err)) {
        return 1;
    }
    if (!cards.empty() && !WriteWeaponContactSheet(cards, err)) {
        return 1;
    }
    return 0;
}

}  // namespace tool
