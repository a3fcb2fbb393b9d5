// Weapon card pictures rendered from the models: each fills its card sensibly and none looks like another.
#include "content/sprites/WeaponPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "content/sprites/GameSpriteArt.h"
#include "content/sprites/SoftRasterizer.h"
#include "content/weapons/WeaponLook.h"

namespace content {
namespace {

// Keeps the weapon's name beside its picture so that a failure can say which card it is about.
struct Card {
    std::string name;
    engine::SpriteSheet::Picture picture;
};

// Each look is drawn at the same card size, which is what allows the pictures to be compared byte
// for byte.
std::vector<Card> AllCards() {
    std::vector<Card> cards;
    for (const WeaponLook& look : WeaponLooks()) {
        cards.push_back(
            {std::string(look.name),
             DrawWeaponPicture(look, kWeaponCardWidth, kWeaponCardHeight).ToPicture(std::string(look.name))});
    }
    return cards;
}

TEST(WeaponPictureTest, EveryCardIsASolidLitShapeWithRoomAroundIt) {
    for (const Card& card : AllCards()) {
        SCOPED_TRACE(card.name);
        const auto& rgba = card.picture.rgba;
        const int pixels = card.picture.width * card.picture.height;
        int solid = 0, lit = 0, clear = 0;
        for (int i = 0; i < pixels; ++i) {
            // Four bytes for each pixel, with alpha last.
            const uint8_t* p = &rgba[static_cast<size_t>(i) * 4];
            // Pixels with an alpha of 1 to 200 count as neither solid nor clear, so soft edges do
            // not tip either total.
            solid += p[3] > 200 ? 1 : 0;
            clear += p[3] == 0 ? 1 : 0;
            // Brighter than the outline and the shadow: the model's own faces.
            lit += p[3] > 200 && p[0] + p[1] + p[2] > 150 ? 1 : 0;
        }
        // The limits scale with the card. On a card of 1200 pixels, more than 100 and fewer than
        // 900 must be solid, and more than 240 fully transparent.
        EXPECT_GT(solid, pixels / 12) << "too little of the card is covered";
        EXPECT_LT(solid, pixels * 3 / 4) << "the card is nearly all weapon";
        EXPECT_GT(lit, solid / 2) << "most of the shape should be lit faces, not outline";
        EXPECT_GT(clear, pixels / 5) << "no transparent room round the weapon";
    }
}

// Same-class guns share a body plan, so they may only differ in proportions and colour; that must
// still be a visible difference over the card.
TEST(WeaponPictureTest, NoTwoWeaponsLookAlike) {
    const auto cards = AllCards();
    double closest = std::numeric_limits<double>::max();
    std::string pair;
    for (size_t a = 0; a < cards.size(); ++a) {
        // Starting at a + 1 compares each pair once and never a card with itself, which would give
        // a difference of zero.
        for (size_t b = a + 1; b < cards.size(); ++b) {
            const auto& pa = cards[a].picture.rgba;
            const auto& pb = cards[b].picture.rgba;
            // Fatal, because the loop below indexes both buffers up to the size of the first.
            ASSERT_EQ(pa.size(), pb.size());
            double difference = 0;
            for (size_t i = 0; i < pa.size(); ++i) {
                difference += std::abs(static_cast<int>(pa[i]) - static_cast<int>(pb[i]));
            }
            // The mean runs over all bytes, alpha and empty background included, so shared
            // background pulls it down. A difference of 40 on a tenth of the bytes averages 4.0,
            // which is not enough to pass.
            difference /= static_cast<double>(pa.size());
            if (difference < closest) {
                closest = difference;
                pair = cards[a].name + " and " + cards[b].name;
            }
        }
    }
    EXPECT_GT(closest, 4.0) << pair << " differ by " << closest << " per channel";
}

TEST(WeaponPictureTest, LaunchersAndLongGunsAreWiderThanTheyAreTallUnlikeTheGrenade) {
    // Measures the width to height ratio of the box round the solid pixels, leaving out faint
    // ones. The look is dereferenced unchecked, so the key must belong to a known weapon.
    auto aspect = [](int key) {
        const auto picture =
            DrawWeaponPicture(*FindWeaponLook(key), kWeaponCardWidth, kWeaponCardHeight).ToPicture("card");
        // The limits start inside out, so the first solid pixel sets all four of them.
        int x0 = picture.width, x1 = 0, y0 = picture.height, y1 = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The cast comes first so that the index is worked out in size_t; the final + 3
                // picks the alpha byte.
                if (picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4 + 3] > 200) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
        }
        // Both ends are inclusive, hence the + 1. Solid pixels from x 10 to 69 and y 20 to 39 give
        // 60 / 20 = 3.0, which would just miss a limit of more than 3.
        return static_cast<float>(x1 - x0 + 1) / static_cast<float>(y1 - y0 + 1);
    };
    // Sniper rifle, rocket launcher and minigun are long; the pistol is short; the grenade is round.
    EXPECT_GT(aspect(13300), 3.0f);
    EXPECT_GT(aspect(19001), 3.0f);
    EXPECT_GT(aspect(17000), 2.0f);
    EXPECT_LT(aspect(10000), 2.0f);
    EXPECT_LT(aspect(19000), 1.2f);
}

TEST(SoftRasterizerTest, NearerFaceWinsWhateverTheOrderAndWindingAndEdgeOnCoversNothing) {
    struct Case {
        const char* what;
        bool nearFirst;
        bool flipWinding;
    };
    for (const Case& c : {Case{"near first", true, false}, Case{"far first", false, false},
                          Case{"far first, other winding", false, true}}) {
        SCOPED_TRACE(c.what);
        SoftRasterizer raster(8, 8);
        // Smaller z is nearer: the red face at 1 must win over the blue one at 2. Both cover the
        // same corner triangle, x + y below 8, so (1, 1) is inside and (7, 7) outside.
        auto draw = [&](float z, engine::Color colour, int face) {
            engine::Vector3 a{0, 0, z}, b{8, 0, z}, d{0, 8, z};
            // Swapping two corners reverses the winding without moving the triangle, so a
            // rasterizer that drops faces by winding would leave (1, 1) empty.
            if (c.flipWinding) {
                std::swap(b, d);
            }
            raster.Triangle(a, b, d, colour, face);
        };
        if (c.nearFirst) {
            draw(1, engine::Color::red(), 1);
            draw(2, engine::Color::blue(), 2);
        } else {
            draw(2, engine::Color::blue(), 2);
            draw(1, engine::Color::red(), 1);
        }
        // The face number and the colour are checked separately, as both have to come from the
        // nearer triangle.
        EXPECT_EQ(raster.FaceAt(1, 1), 1);
        EXPECT_EQ(raster.ColourAt(1, 1).r, 1.0f);
        // Above the diagonal nothing was drawn.
        EXPECT_FALSE(raster.Covered(7, 7));
    }
    SoftRasterizer raster(8, 8);
    // The three corners lie on one line, so the area is zero. The pixels checked are those along
    // that line, where a stray hit would land.
    raster.Triangle({0, 0, 1}, {4, 4, 1}, {8, 8, 1}, engine::Color::red(), 3);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(raster.Covered(i, i));
    }
}

TEST(SoftRasterizerTest, TrianglesPartlyOffThePictureAreClipped) {
    SoftRasterizer raster(4, 4);
    // The long side runs along x + y = 200, far beyond the picture, so all 4 * 4 = 16 pixels are
    // inside although each corner is outside. Skipping triangles by their corners would draw
    // nothing.
    raster.Triangle({-100, -100, 1}, {300, -100, 1}, {-100, 300, 1}, engine::Color::white(), 0);
    int covered = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            covered += raster.Covered(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(covered, 16);
}

}  // namespace
}  // namespace content
