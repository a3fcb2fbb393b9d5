// The UI pass's draw list for a small canvas: order, masks, group alpha, fills and sprites.
#include "engine/uirender/UiDrawList.h"

#include <cmath>
#include <vector>

#include "UiDrawFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/uirender/SpriteSheet.h"

namespace engine::testing {
namespace {

// Builds small canvases, draws them once or twice and checks the commands and vertices that come
// out. Names gives the commands in drawing order, which also shows what was left out. Bounds and
// Area measure a command from its vertices, independently of the rectangle the command reports,
// and so reveal clipping and partial fills. Expected values are in screen pixels, twice the canvas
// units used to place the objects under the root canvas.
std::vector<std::string> Names(const UiDrawList& list) {
    std::vector<std::string> names;
    for (const UiDrawCommand& command : list.commands) {
        names.push_back(command.objectName);
    }
    return names;
}

// Starts from an inside-out infinite box so that the first vertex sets all four edges. The command
// must have vertices, or the box stays infinite.
Rect Bounds(const UiDrawList& list, const UiDrawCommand& command) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = command.firstVertex; i < command.firstVertex + command.vertexCount; ++i) {
        const Vector2 p = list.vertices[i].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Half the absolute cross product per triangle, so winding does not matter. Overlapping triangles
// count twice and gaps count as nothing, which makes a match of both Area and Bounds a strong sign
// that the shape is right.
float Area(const UiDrawList& list, const UiDrawCommand& command) {
    float area = 0;
    for (int i = command.firstVertex; i + 2 < command.firstVertex + command.vertexCount; i += 3) {
        const Vector2 a = list.vertices[i].position, b = list.vertices[i + 1].position,
                      c = list.vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Compares edges rather than position and size, so a failure shows which side is off; a hundredth
// of a pixel absorbs float rounding.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.xMin(), expected.xMin(), 0.01f);
    EXPECT_NEAR(actual.yMin(), expected.yMin(), 0.01f);
    EXPECT_NEAR(actual.xMax(), expected.xMax(), 0.01f);
    EXPECT_NEAR(actual.yMax(), expected.yMax(), 0.01f);
}

class UiDrawListTest : public UiDrawFixture {};

TEST_F(UiDrawListTest, CanvasesBySortingOrderThenParentsBeforeChildrenInSiblingOrder) {
    // The canvas to be drawn last is created before the one to be drawn first, so creation order
    // cannot produce the expected result. The fixture's canvas falls between -3 and 5.
    GameObject* over = GameObject::CreateWith<RectTransform>("Over");
    over->AddComponent<Canvas>()->sortingOrder = 5;
    MakeImage("Top", {100, 100}, {50, 50}, over);
    GameObject* under = GameObject::CreateWith<RectTransform>("Under");
    under->AddComponent<Canvas>()->sortingOrder = -3;
    MakeImage("Bottom", {100, 100}, {50, 50}, under);

    Image* panel = MakeImage("Panel", {200, 200}, {200, 100});
    MakeImage("Icon", {30, 50}, {40, 40}, &panel->gameObject());
    MakeImage("Badge", {170, 50}, {40, 40}, &panel->gameObject());
    // Three ways of not being drawn: an inactive object, a disabled component and an alpha of
    // zero. In each case there must be no command at all, not an invisible one.
    MakeImage("Hidden", {400, 400}, {40, 40})->gameObject().SetActive(false);
    MakeImage("Off", {400, 400}, {40, 40})->SetEnabled(false);
    MakeImage("Invisible", {400, 400}, {40, 40})->color.a = 0;
    // A disabled canvas inside the tree hides what is under it.
    GameObject* nested = MakeRect("Nested", {600, 600}, {100, 100});
    nested->AddComponent<Canvas>()->SetEnabled(false);
    MakeImage("UnderNested", {50, 50}, {20, 20}, nested);

    const UiDrawList& list = Draw();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Bottom", "Panel", "Icon", "Badge", "Top"}));
    EXPECT_EQ(list.width, 2560);
    EXPECT_EQ(list.height, 1440);
    const UiDrawCommand* drawn = list.Find("Panel");
    ASSERT_NE(drawn, nullptr);
    // Canvas units times the scale factor: (100..300, 150..250) at 2.
    ExpectRect(drawn->screenRect, Rect::MinMaxRect(200, 300, 600, 500));
    ExpectRect(Bounds(list, *drawn), drawn->screenRect);
    // One quad is two triangles with no shared vertices. Texture 0 is the plain white one, used as
    // the image has no sprite.
    EXPECT_EQ(drawn->vertexCount, 6);
    EXPECT_EQ(drawn->textureId, 0);
    EXPECT_FALSE(drawn->clipped);
    EXPECT_EQ(list.Find("Top")->sortingOrder, 5);

    // Switching the panel off takes its children with it, the next frame.
    panel->gameObject().SetActive(false);
    EXPECT_EQ(Names(Draw()), (std::vector<std::string>{"Bottom", "Top"}));
}

TEST_F(UiDrawListTest, MasksClipTheirSubtreeAndNestedMasksIntersect) {
    // The viewport covers canvas 550..650 x 250..350. It has a mask but no image, so it clips
    // without a command of its own.
    GameObject* viewport = MakeRect("Viewport", {600, 300}, {100, 100});
    viewport->AddComponent<RectMask2D>();
    // Canvas 560..640 x 310..370: the top 20 units stick out of the viewport (250..350).
    MakeImage("Row", {50, 90}, {80, 60}, viewport);
    // Spans y 520..580, wholly above the viewport's top at 350, so it is dropped rather than drawn
    // empty.
    MakeImage("Gone", {50, 300}, {80, 60}, viewport);
    GameObject* inner = MakeRect("Inner", {80, 50}, {60, 60}, viewport);
    inner->AddComponent<RectMask2D>();
    // Far larger than both masks, so what remains of it is exactly the intersection of the two.
    MakeImage("Deep", {30, 30}, {200, 200}, inner);
    // Outside the masked branch nothing is clipped.
    MakeImage("Free", {50, 300}, {80, 60});

    const UiDrawList& list = Draw();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Row", "Deep", "Free"}));
    const UiDrawCommand& row = *list.Find("Row");
    EXPECT_TRUE(row.clipped);
    ExpectRect(row.clipRect, Rect::MinMaxRect(1100, 500, 1300, 700));
    // The reported rectangle stays unclipped, up to y 740, while the vertices end at the mask's
    // top, 700. Code that reads screenRect therefore sees the object's full size.
    ExpectRect(row.screenRect, Rect::MinMaxRect(1120, 620, 1280, 740));
    ExpectRect(Bounds(list, row), Rect::MinMaxRect(1120, 620, 1280, 700));
    // Texture coordinates are cut with the positions: the kept part is the lower two thirds.
    float vMax = 0;
    for (int i = row.firstVertex; i < row.firstVertex + row.vertexCount; ++i) {
        vMax = std::max(vMax, list.vertices[i].uv.y);
    }
    // 80 of the row's 120 pixels remain, so v stops at two thirds. Had it stayed at 1, the picture
    // would be squeezed into the kept part instead of cut.
    EXPECT_NEAR(vMax, 40.0f / 60.0f, 1e-4f);

    const UiDrawCommand& deep = *list.Find("Deep");
    // Inner is canvas 600..660 x 270..330; the viewport ends at x 650.
    ExpectRect(deep.clipRect, Rect::MinMaxRect(1200, 540, 1300, 660));
    ExpectRect(Bounds(list, deep), deep.clipRect);
    // The intersection is 50 x 60 units, 100 x 120 pixels, covered once.
    EXPECT_NEAR(Area(list, deep), 100.0f * 120.0f, 0.5f);
    EXPECT_FALSE(list.Find("Free")->clipped);
}

TEST_F(UiDrawListTest, CanvasGroupsMultiplyAlphaDownTheTree) {
    GameObject* group = MakeRect("Group", {300, 300}, {200, 200});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* faded = MakeImage("Faded", {100, 100}, {50, 50}, group);
    // The image has its own alpha and a half green, to show that the group scales alpha and leaves
    // the colour alone.
    faded->color = {1, 0.5f, 0, 0.8f};
    GameObject* inner = MakeRect("InnerGroup", {100, 100}, {100, 100}, group);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("Quarter", {50, 50}, {20, 20}, inner);
    GameObject* gone = MakeRect("GoneGroup", {100, 100}, {100, 100}, group);
    // Zero makes the product zero for what is below, so the image inside gets no command.
    gone->AddComponent<CanvasGroup>()->alpha = 0;
    MakeImage("Transparent", {50, 50}, {20, 20}, gone);
    // A group that ignores its parents starts over.
    GameObject* own = MakeRect("OwnGroup", {100, 100}, {100, 100}, group);
    CanvasGroup* ownGroup = own->AddComponent<CanvasGroup>();
    ownGroup->alpha = 0.9f;
    ownGroup->ignoreParentGroups = true;
    MakeImage("Own", {50, 50}, {20, 20}, own);

    const UiDrawList& list = Draw();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Faded", "Quarter", "Own"}));
    // 0.8 * 0.5 = 0.4. The command and its vertices both carry the faded colour, so both are
    // checked.
    EXPECT_NEAR(list.Find("Faded")->color.a, 0.4f, 1e-5f);
    EXPECT_NEAR(list.Find("Faded")->color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(list.vertices[list.Find("Faded")->firstVertex].color.a, 0.4f, 1e-5f);
    // Two nested groups: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(list.Find("Quarter")->color.a, 0.25f, 1e-5f);
    // Were the outer group still counted, this would be 0.9 * 0.5 = 0.45.
    EXPECT_NEAR(list.Find("Own")->color.a, 0.9f, 1e-5f);
}

TEST_F(UiDrawListTest, FilledImagesDrawTheirFilledPartOnly) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        Rect bounds;  // screen pixels; the image covers 200..600 x 200..400
        float area;
    };
    // A quarter of the 400-pixel width is 100 pixels, measured from the origin's side. The radial
    // case touches all four sides like a full image, so only its area tells them apart: a
    // three-quarter turn from the bottom ends on the horizontal axis and covers three of four
    // equal quadrants, 60000 of 80000 square pixels.
    const Case cases[] = {
        {"Left", Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.25f,
         Rect::MinMaxRect(200, 200, 300, 400), 100 * 200},
        {"Right", Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.25f,
         Rect::MinMaxRect(500, 200, 600, 400), 100 * 200},
        {"Top", Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.5f,
         Rect::MinMaxRect(200, 300, 600, 400), 400 * 100},
        {"Radial", Image::FillMethod::Radial360, Image::FillOrigin::Bottom, 0.75f,
         Rect::MinMaxRect(200, 200, 600, 400), 0.75f * 400 * 200},
    };
    // The images lie on top of each other; the tests find them by name, so this does not matter.
    for (const Case& c : cases) {
        Image* image = MakeImage(c.name, {200, 150}, {200, 100});
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
    }
    // Nothing filled means no command, not a command without area.
    Image* empty = MakeImage("Empty", {200, 150}, {200, 100});
    empty->type = Image::Type::Filled;
    empty->SetFillAmount(0);

    const UiDrawList& list = Draw();
    EXPECT_EQ(list.Find("Empty"), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UiDrawCommand* command = list.Find(c.name);
        ASSERT_NE(command, nullptr);
        ExpectRect(Bounds(list, *command), c.bounds);
        EXPECT_NEAR(Area(list, *command), c.area, 1.0f);
    }
}

TEST_F(UiDrawListTest, SpritesDrawFromTheirSheetAndUnknownSheetsAsPlainColour) {
    SpriteSheet sheet;
    sheet.Add({"dot", 4, 2, std::vector<uint8_t>(4 * 2 * 4, 255)});
    ASSERT_TRUE(sheet.Register(7));
    Image* icon = MakeImage("Icon", {100, 100}, {40, 20});
    icon->SetSprite("dot");
    // Registered with the atlas only: the image still shows, as its colour.
    SpriteAtlas::Current().Add(Sprite{"ghost", 99, {0, 0, 8, 8}, {8, 8}});
    // Its sprite names texture 99, which has no pixels registered. The image must fall back to
    // texture 0 and not vanish.
    Image* ghost = MakeImage("Ghost", {200, 100}, {40, 20});
    ghost->SetSprite("ghost");

    const UiDrawList& list = Draw();
    const UiDrawCommand& drawn = *list.Find("Icon");
    EXPECT_EQ(drawn.textureId, 7);
    const Sprite* sprite = SpriteAtlas::Current().Find("dot");
    ASSERT_NE(sprite, nullptr);
    const Rect uv = sprite->uvRect();
    // The search starts from the opposite ends of the 0..1 range, so any vertex narrows it down to
    // the real minimum and maximum.
    float u0 = 1, u1 = 0;
    for (int i = drawn.firstVertex; i < drawn.firstVertex + drawn.vertexCount; ++i) {
        u0 = std::min(u0, list.vertices[i].uv.x);
        u1 = std::max(u1, list.vertices[i].uv.x);
    }
    EXPECT_FLOAT_EQ(u0, uv.xMin());
    EXPECT_FLOAT_EQ(u1, uv.xMax());
    EXPECT_EQ(list.Find("Ghost")->textureId, 0);
}

TEST_F(UiDrawListTest, TextsAreGlyphQuadsInsideTheirRectangleFadedByTheirGroup) {
    if (!NotoInstalled()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    GameObject* group = MakeRect("Group", {300, 300}, {400, 200});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The tags must turn into colour and not be laid out as characters. The image's rectangle is
    // wide enough to keep the words on one line.
    Text* label = MakeText("Label", {200, 100}, {300, 60}, "Hi <color=#FF0000>there</color>", group);
    label->fontSize = 24;
    label->alignment = TextAnchor::MiddleCenter;
    // Spaces advance the pen but have no ink, so a label of nothing else produces no command.
    Text* blank = MakeText("Blank", {200, 100}, {300, 60}, "   ", group);
    blank->fontSize = 24;

    const UiDrawList& list = Draw();
    EXPECT_EQ(list.Find("Blank"), nullptr);
    const UiDrawCommand* text = list.Find("Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, UiDrawKind::Text);
    EXPECT_EQ(text->textureId, kUiGlyphTexture);
    // "Hithere": seven glyphs with ink, two triangles each.
    EXPECT_EQ(text->vertexCount, 7 * 6);
    const Rect bounds = Bounds(list, *text);
    EXPECT_GE(bounds.xMin(), text->screenRect.xMin());
    EXPECT_LE(bounds.xMax(), text->screenRect.xMax());
    // Centred: the ink's middle is near the rectangle's middle both ways.
    EXPECT_NEAR(bounds.center().x, text->screenRect.center().x, 6);
    // Looser than sideways, because letters without descenders have their middle above the middle
    // of the line.
    EXPECT_NEAR(bounds.center().y, text->screenRect.center().y, 12);
    int red = 0, white = 0;
    for (int i = text->firstVertex; i < text->firstVertex + text->vertexCount; ++i) {
        const Color c = list.vertices[i].color;
        // White and red both have full alpha, so the 0.5 comes from the group and must reach the
        // coloured run too.
        EXPECT_NEAR(c.a, 0.5f, 1e-5f);
        (c.g == 0 ? red : white) += 1;
    }
    // Green tells the two colours apart, being 0 in red and 1 in white. \"there\" gives 5 glyphs
    // and \"Hi\" gives 2, with six vertices to a glyph.
    EXPECT_EQ(red, 5 * 6);
    EXPECT_EQ(white, 2 * 6);
}

}  // namespace
}  // namespace engine::testing
