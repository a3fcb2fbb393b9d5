// The game's sprites drawn by code: icons, rewards, rank badges, weapon cards and map pictures.
#include "content/sprites/GameSpriteArt.h"

#include "content/sprites/GameSprites.h"
#include "content/sprites/SpriteCanvas.h"
#include "content/sprites/WeaponPicture.h"
#include "content/weapons/WeaponLook.h"
#include "content/weapons/WeaponTemplates.h"

#include <cmath>
#include <string>

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// The UI's one warm accent and the metals; every icon reads on a dark translucent panel.
constexpr Color kAccent{1.00f, 0.55f, 0.12f, 1};
constexpr Color kGoldLight{1.00f, 0.86f, 0.35f, 1};
constexpr Color kGold{0.93f, 0.68f, 0.16f, 1};
constexpr Color kGoldDark{0.62f, 0.40f, 0.08f, 1};
constexpr Color kBrass{0.86f, 0.66f, 0.30f, 1};
constexpr Color kSteel{0.72f, 0.75f, 0.80f, 1};
constexpr Color kGunmetal{0.30f, 0.32f, 0.36f, 1};
// Painted first and slightly larger than the shape that covers it, this leaves a thin dark rim: in
// Coin 0.47 against 0.43 of the size, about 2.6 pixels at 64.
constexpr Color kOutline{0.05f, 0.05f, 0.06f, 0.85f};
constexpr Color kWhite{0.96f, 0.96f, 0.94f, 1};

constexpr const char* kRankLetters[] = {"d", "c", "b", "a", "s"};

// Positions are fractions of the size with y upwards, so the same code draws the 64 and the 96
// pixel icon. Shapes are painted in call order and later ones cover earlier ones, here and in the
// drawings below.
SpriteCanvas Coin(int size) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    const Vector2 centre{s / 2, s / 2};
    c.Circle(centre, s * 0.47f, kOutline);
    c.Circle(centre, s * 0.43f, kGoldDark);
    // Shifted up and left to leave a dark crescent at the lower right. The shift is about 0.028
    // long, and 0.40 + 0.028 stays under 0.43, so the face does not spill over the dark disc.
    c.Circle(centre + Vector2{-s * 0.02f, s * 0.02f}, s * 0.40f, kGold);
    c.Ring(centre, s * 0.32f, s * 0.27f, kGoldDark);
    // A star-less, readable mark: a vertical bar like a coin's edge-on stamp.
    c.Rect(s * 0.45f, s * 0.30f, s * 0.55f, s * 0.70f, kGoldLight, s * 0.04f);
    c.Circle(centre + Vector2{-s * 0.18f, s * 0.18f}, s * 0.06f, Color{1, 1, 0.9f, 0.8f});
    return c;
}

SpriteCanvas GoldBar(int size) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    // Paints one bar: outline, face, then a light strip along the top 0.02 of the face. The
    // capture is by reference because all three calls must paint the same canvas.
    auto bar = [&](float dx, float dy) {
        c.Polygon({{s * 0.08f + dx, s * 0.22f + dy},
                   {s * 0.62f + dx, s * 0.22f + dy},
                   {s * 0.54f + dx, s * 0.44f + dy},
                   {s * 0.16f + dx, s * 0.44f + dy}},
                  kOutline);
        c.Polygon({{s * 0.11f + dx, s * 0.24f + dy},
                   {s * 0.59f + dx, s * 0.24f + dy},
                   {s * 0.52f + dx, s * 0.42f + dy},
                   {s * 0.18f + dx, s * 0.42f + dy}},
                  kGold);
        c.Polygon({{s * 0.18f + dx, s * 0.42f + dy},
                   {s * 0.52f + dx, s * 0.42f + dy},
                   {s * 0.49f + dx, s * 0.40f + dy},
                   {s * 0.21f + dx, s * 0.40f + dy}},
                  kGoldLight);
    };
    // The lower pair overlaps and spans 0.08 to 0.92. The third bar is shifted by half of the 0.30
    // step, so it sits centred over them, its base at 0.46 just above their tops at 0.44.
    bar(0, 0);
    bar(s * 0.30f, 0);
    bar(s * 0.15f, s * 0.24f);
    return c;
}

SpriteCanvas Bullet(int width, int height) {
    SpriteCanvas c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float x0 = w * 0.36f, x1 = w * 0.64f;
    // Sideways the outline is a fixed one pixel, while the case scales with the canvas: at width
    // 32 it runs from 11.52 to 20.48.
    c.Rect(x0 - 1, h * 0.06f, x1 + 1, h * 0.58f, kOutline, 1);
    c.Rect(x0, h * 0.08f, x1, h * 0.56f, kBrass);
    c.Rect(x0, h * 0.08f, x1, h * 0.14f, kGoldDark);
    c.Polygon({{x0, h * 0.56f}, {x1, h * 0.56f}, {w * 0.5f, h * 0.94f}}, Color{0.78f, 0.45f, 0.25f, 1});
    return c;
}

SpriteCanvas Grenade(int size) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    c.Circle({s * 0.46f, s * 0.40f}, s * 0.32f, kOutline);
    c.Circle({s * 0.46f, s * 0.40f}, s * 0.29f, Color{0.30f, 0.40f, 0.22f, 1});
    // Starts at 0.66, below the body's top at 0.40 + 0.29 = 0.69, and is painted over it, so that
    // neck and body join without a gap.
    c.Rect(s * 0.36f, s * 0.66f, s * 0.58f, s * 0.80f, kGunmetal, 2);
    c.Stroke({{s * 0.56f, s * 0.76f}, {s * 0.80f, s * 0.62f}}, s * 0.07f, kSteel);
    c.Ring({s * 0.30f, s * 0.82f}, s * 0.09f, s * 0.05f, kAccent);
    return c;
}

SpriteCanvas Shield(int size) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    c.Polygon({{s * 0.5f, s * 0.06f},
               {s * 0.86f, s * 0.36f},
               {s * 0.84f, s * 0.84f},
               {s * 0.5f, s * 0.94f},
               {s * 0.16f, s * 0.84f},
               {s * 0.14f, s * 0.36f}},
              kOutline);
    c.Polygon({{s * 0.5f, s * 0.11f},
               {s * 0.81f, s * 0.38f},
               {s * 0.79f, s * 0.80f},
               {s * 0.5f, s * 0.89f},
               {s * 0.21f, s * 0.80f},
               {s * 0.19f, s * 0.38f}},
              Color{0.30f, 0.55f, 0.85f, 1});
    c.Stroke({{s * 0.5f, s * 0.22f}, {s * 0.5f, s * 0.80f}}, s * 0.07f, kWhite);
    return c;
}

SpriteCanvas Lightning(int size) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    const std::vector<Vector2> bolt{{s * 0.58f, s * 0.94f}, {s * 0.22f, s * 0.46f}, {s * 0.46f, s * 0.46f},
                                    {s * 0.36f, s * 0.06f}, {s * 0.80f, s * 0.58f}, {s * 0.54f, s * 0.58f}};
    // The line returns to bolt[0] to close the outline, while Polygon takes the corners without
    // the repeat. The fill comes second and hides the inner part of the line, so the rim shows
    // outside only.
    c.Stroke({bolt[0], bolt[1], bolt[2], bolt[3], bolt[4], bolt[5], bolt[0]}, s * 0.06f, kOutline);
    c.Polygon(bolt, kAccent);
    return c;
}

SpriteCanvas ExperienceUp(int size) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    c.Circle({s / 2, s / 2}, s * 0.45f, kOutline);
    c.Circle({s / 2, s / 2}, s * 0.41f, Color{0.25f, 0.62f, 0.35f, 1});
    // No corner of the arrow is further than 0.30 from the centre, so it stays inside the 0.41
    // disc.
    c.Polygon({{s * 0.5f, s * 0.80f},
               {s * 0.76f, s * 0.50f},
               {s * 0.60f, s * 0.50f},
               {s * 0.60f, s * 0.22f},
               {s * 0.40f, s * 0.22f},
               {s * 0.40f, s * 0.50f},
               {s * 0.24f, s * 0.50f}},
              kWhite);
    return c;
}

// Rank letters as strokes on a round badge, so no font is needed at start-up.
SpriteCanvas RankLetter(const std::string& letter, int size) {
    SpriteCanvas c(size, size);
    const float s = static_cast<float>(size);
    // The "s" badge has its own colours: accent fill, light gold ring and dark ink, where the
    // others have a dark fill, accent ring and white ink.
    const bool top = letter == "s";
    c.Circle({s / 2, s / 2}, s * 0.47f, kOutline);
    c.Circle({s / 2, s / 2}, s * 0.43f, top ? kAccent : Color{0.20f, 0.22f, 0.26f, 1});
    c.Ring({s / 2, s / 2}, s * 0.43f, s * 0.39f, top ? kGoldLight : kAccent);
    const float stroke = s * 0.10f;
    const float l = s * 0.33f, r = s * 0.67f, b = s * 0.25f, t = s * 0.75f, m = s * 0.5f;
    // Samples an ellipse at 17 points, both ends included, for Stroke to join. Angles are in
    // radians, anticlockwise from the right; when to is less than from, the arc runs clockwise.
    // From kPi / 2 to -kPi / 2, step 8 has angle 0 and gives the rightmost point.
    auto arc = [&](Vector2 centre, float rx, float ry, float from, float to) {
        std::vector<Vector2> points;
        for (int i = 0; i <= 16; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / 16;
            points.push_back(centre + Vector2{std::cos(a) * rx, std::sin(a) * ry});
        }
        return points;
    };
    constexpr float kPi = 3.14159265f;
    const Color ink = top ? Color{0.12f, 0.06f, 0.02f, 1} : kWhite;
    if (letter == "a") {
        c.Stroke({{l, b}, {m, t}, {r, b}}, stroke, ink);
        c.Stroke({{s * 0.40f, s * 0.42f}, {s * 0.60f, s * 0.42f}}, stroke * 0.8f, ink);
    } else if (letter == "b") {
        c.Stroke({{l, b}, {l, t}}, stroke, ink);
        auto upper = arc({s * 0.52f, s * 0.625f}, s * 0.14f, s * 0.125f, kPi / 2, -kPi / 2);
        auto lower = arc({s * 0.52f, s * 0.375f}, s * 0.16f, s * 0.125f, kPi / 2, -kPi / 2);
        // The added corners tie the arcs to the stem. The upper arc runs from 0.75 down to 0.50
        // and the lower from 0.50 to 0.25, matching t, m and b, so the joining lines are level.
        // The middle bar belongs to the lower stroke alone.
        upper.insert(upper.begin(), {l, t});
        lower.insert(lower.begin(), {l, m});
        lower.push_back({l, b});
        c.Stroke(upper, stroke, ink);
        c.Stroke(lower, stroke, ink);
    } else if (letter == "c") {
        // Three quarters of a turn by way of the left side, which leaves the opening on the right.
        c.Stroke(arc({m, m}, s * 0.17f, s * 0.25f, kPi * 0.25f, kPi * 1.75f), stroke, ink);
    } else if (letter == "d") {
        auto bowl = arc({s * 0.45f, m}, s * 0.21f, s * 0.25f, kPi / 2, -kPi / 2);
        bowl.insert(bowl.begin(), {l, t});
        bowl.push_back({l, b});
        // Going back to the top left corner draws the stem, so the whole letter is one stroke.
        bowl.push_back({l, t});
        c.Stroke(bowl, stroke, ink);
    } else {
        // The upper arc ends and the lower one begins at the centre of the badge, one
        // anticlockwise and the other clockwise, so together they make a single S. A letter not
        // tested above also lands here and gets this shape, in the ordinary colours unless it is
        // "s".
        auto upper = arc({m, s * 0.625f}, s * 0.15f, s * 0.125f, kPi * 0.15f, kPi * 1.5f);
        auto lower = arc({m, s * 0.375f}, s * 0.15f, s * 0.125f, kPi * 0.5f, -kPi * 0.85f);
        upper.insert(upper.end(), lower.begin(), lower.end());
        c.Stroke(upper, stroke, ink);
    }
    return c;
}

// A dusk view of one stage map's mood: sky, ground and the skyline of that place.
SpriteCanvas MapPicture(int map, int width, int height) {
    SpriteCanvas c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    c.VerticalGradient(Color{0.85f, 0.45f, 0.25f, 1}, Color{0.12f, 0.14f, 0.26f, 1});
    c.Circle({w * 0.72f, h * 0.42f}, h * 0.10f, Color{1.0f, 0.75f, 0.45f, 0.9f});
    const Color far{0.10f, 0.10f, 0.14f, 1};
    const Color near{0.05f, 0.05f, 0.07f, 1};
    // Maps 1 to 4 get one scene each and 5 starts again with the street. Map 0 gives a remainder
    // of -1, which matches no case and ends at the bridge.
    switch ((map - 1) % 4) {
        case 0:  // a street: houses and a street lamp
            for (int i = 0; i < 6; ++i) {
                const float x = w * (0.02f + 0.17f * static_cast<float>(i));
                c.Rect(x, h * 0.2f, x + w * 0.14f, h * (0.42f + 0.06f * static_cast<float>(i % 3)), far);
                c.Polygon({{x - w * 0.01f, h * (0.42f + 0.06f * static_cast<float>(i % 3))},
                           {x + w * 0.07f, h * (0.55f + 0.06f * static_cast<float>(i % 3))},
                           {x + w * 0.15f, h * (0.42f + 0.06f * static_cast<float>(i % 3))}},
                          far);
            }
            c.Rect(w * 0.30f, h * 0.2f, w * 0.31f, h * 0.62f, near);
            c.Circle({w * 0.305f, h * 0.63f}, h * 0.025f, kGoldLight);
            break;
        case 1:  // a yard: a fence line and a bare tree
            for (int i = 0; i < 24; ++i) {
                const float x = w * static_cast<float>(i) / 24;
                c.Rect(x, h * 0.2f, x + w * 0.025f, h * 0.40f, far);
            }
            c.Rect(0, h * 0.30f, w, h * 0.32f, far);
            c.Stroke({{w * 0.2f, h * 0.2f}, {w * 0.22f, h * 0.6f}, {w * 0.3f, h * 0.75f}}, w * 0.02f, near);
            c.Stroke({{w * 0.22f, h * 0.55f}, {w * 0.12f, h * 0.7f}}, w * 0.012f, near);
            break;
        case 2:  // an industrial site: chimneys and tanks
            c.Rect(w * 0.05f, h * 0.2f, w * 0.55f, h * 0.45f, far);
            c.Rect(w * 0.12f, h * 0.45f, w * 0.16f, h * 0.80f, far);
            c.Rect(w * 0.28f, h * 0.45f, w * 0.32f, h * 0.72f, far);
            c.Rect(w * 0.62f, h * 0.2f, w * 0.82f, h * 0.38f, near, h * 0.05f);
            c.Rect(w * 0.84f, h * 0.2f, w * 0.98f, h * 0.34f, near, h * 0.05f);
            break;
        default:  // a bridge: deck, towers and cables
            c.Rect(0, h * 0.30f, w, h * 0.36f, near);
            c.Rect(w * 0.25f, h * 0.2f, w * 0.29f, h * 0.80f, near);
            c.Rect(w * 0.71f, h * 0.2f, w * 0.75f, h * 0.80f, near);
            // The cable peaks at 0.27 and 0.73, the middles of the two towers, and dips to 0.40
            // between them, just above the deck's top at 0.36.
            c.Stroke({{0, h * 0.45f},
                      {w * 0.27f, h * 0.78f},
                      {w * 0.5f, h * 0.40f},
                      {w * 0.73f, h * 0.78f},
                      {w, h * 0.45f}},
                     h * 0.015f, near);
            break;
    }
    // Painted last, over the bottom fifth of the picture. Its upper edge is the 0.2 line on which
    // the houses, posts, tanks and towers stand, so those must keep starting there.
    c.Rect(0, 0, w, h * 0.2f, Color{0.08f, 0.07f, 0.08f, 1});
    return c;
}

}  // namespace

std::vector<std::vector<engine::SpriteSheet::Picture>> DrawGameSpriteSheets() {
    // Three lists are indexed below, so kGameSpriteSheets needs at least three entries, in the
    // order icons, weapon cards, map pictures. The references stay valid because the outer vector
    // is not resized after this.
    std::vector<std::vector<engine::SpriteSheet::Picture>> sheets(kGameSpriteSheets.size());
    auto& ui = sheets[0];
    auto& cards = sheets[1];
    auto& areas = sheets[2];
    ui.push_back(Coin(64).ToPicture("icon_coin"));
    ui.push_back(GoldBar(64).ToPicture("icon_gold"));
    ui.push_back(Bullet(32, 32).ToPicture("icon_bullet_small"));
    // Rewards by QUEST_REWARD_TYPE: coins, gold, grenade, shield, quick reload, experience booster.
    ui.push_back(Coin(96).ToPicture("reward_1"));
    ui.push_back(GoldBar(96).ToPicture("reward_2"));
    ui.push_back(Grenade(96).ToPicture("reward_3"));
    ui.push_back(Shield(96).ToPicture("reward_4"));
    ui.push_back(Lightning(96).ToPicture("reward_5"));
    ui.push_back(ExperienceUp(96).ToPicture("reward_6"));
    for (const char* letter : kRankLetters) {
        ui.push_back(RankLetter(letter, 96).ToPicture(std::string("stagerank_") + letter));
    }

    for (int key : WeaponModelKeys()) {
        // A key without a look is skipped, so there can be fewer cards than keys.
        if (auto look = FindWeaponLook(key)) {
            cards.push_back(DrawWeaponPicture(*look, kWeaponCardWidth, kWeaponCardHeight)
                                .ToPicture("weapons_" + std::to_string(key)));
        }
    }

    for (int n = 1; n <= 4; ++n) {
        // Each scene is drawn twice at its own size, not scaled from one picture, because the two
        // shapes differ: 320 by 160 is 2 to 1, 240 by 140 is not.
        areas.push_back(MapPicture(n, 320, 160).ToPicture("area_" + std::to_string(n)));
        areas.push_back(MapPicture(n, 240, 140).ToPicture("stage_" + std::to_string(n)));
    }
    return sheets;
}

}  // namespace content
