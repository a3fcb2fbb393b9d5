// Packs named RGBA pictures into one sheet and registers it: pixels with the UI pass, names with the atlas.
#include "engine/uirender/SpriteSheet.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/uirender/UiRenderer.h"

namespace engine {
namespace {

// Transparent pixels between pictures, so filtering at an edge never reaches a neighbour.
constexpr int kGap = 2;

// Lower-left corner of a picture in the sheet, in pixels.
struct Placement {
    int x = 0, y = 0;
};

// Shelf packing into a square of `size`; the used height, or -1 when the pictures do not fit.
int PackInto(int size, const std::vector<SpriteSheet::Picture>& pictures, const std::vector<size_t>& order,
             std::vector<Placement>& places) {
    // Starting at the gap keeps the sheet's outer edge transparent too. With size 64, two pictures
    // of 30 by 20 land at (2, 2) and (2, 24), because 34 + 30 + 2 passes 64; the used height is 24
    // + 20 + 2 = 46.
    int x = kGap, y = kGap, shelf = 0;
    for (size_t index : order) {
        const SpriteSheet::Picture& picture = pictures[index];
        if (x + picture.width + kGap > size) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        // Checked again after the wrap: a picture too wide for an empty row fails here, as does
        // one that passes the top.
        if (x + picture.width + kGap > size || y + picture.height + kGap > size) {
            return -1;
        }
        // Stored under the picture's own index, not its place in the sorted order, so Register can
        // walk pictures and places together.
        places[index] = {x, y};
        x += picture.width + kGap;
        shelf = std::max(shelf, picture.height);
    }
    return y + shelf + kGap;
}

}  // namespace

void SpriteSheet::Add(Picture picture) {
    pictures.push_back(std::move(picture));
}

bool SpriteSheet::Register(int textureId, int maxSize) {
    // All buffers are checked before anything is packed, since the row copies below rely on width
    // * height * 4 bytes being present.
    for (const Picture& picture : pictures) {
        if (picture.width <= 0 || picture.height <= 0 ||
            picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
            Log::Error("SpriteSheet: picture '" + picture.name + "' does not match its size");
            return false;
        }
    }
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // With the tallest first, a row's first picture sets its height. The stable sort keeps equal
    // heights in the order they were added, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a].height > pictures[b].height; });
    std::vector<Placement> places(pictures.size());
    int size = 64;
    int used = -1;
    // Sizes double from 64, so a maxSize of 100 tries only 64.
    for (; size <= maxSize; size *= 2) {
        used = PackInto(size, pictures, order, places);
        if (used >= 0) {
            break;
        }
    }
    if (used < 0) {
        Log::Error("SpriteSheet: " + std::to_string(pictures.size()) + " pictures do not fit a sheet of " +
                   std::to_string(maxSize) + " pixels");
        return false;
    }
    width = size;
    // The height is rounded up separately and may be smaller than the width: 46 used rows give 64,
    // while 130 give 256.
    height = 1;
    while (height < used) {
        height *= 2;
    }
    sheet.assign(static_cast<size_t>(width) * height * 4, 0);
    std::vector<SpriteAtlas::Entry> entries;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        for (int row = 0; row < picture.height; ++row) {
            const auto source = picture.rgba.begin() + static_cast<ptrdiff_t>(row) * picture.width * 4;
            std::copy_n(
                source, picture.width * 4,
                sheet.begin() + (static_cast<ptrdiff_t>(places[i].y + row) * width + places[i].x) * 4);
        }
        entries.push_back({picture.name,
                           Rect{static_cast<float>(places[i].x), static_cast<float>(places[i].y),
                                static_cast<float>(picture.width), static_cast<float>(picture.height)},
                           picture.border});
    }
    // Pixels go first; if they are refused, no sprite name is registered for the texture.
    if (!UiRenderer::Current().textures().Set(textureId, width, height, sheet)) {
        return false;
    }
    SpriteAtlas::Current().AddSheet(textureId, Vector2{static_cast<float>(width), static_cast<float>(height)},
                                    entries);
    return true;
}

}  // namespace engine
