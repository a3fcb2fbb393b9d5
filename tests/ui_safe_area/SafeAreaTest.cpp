// The safe-area adapters: a HUD-like layout on phones of other shapes and notches, resized and
// rotated, and on a screen of no size; the shared older adapter and its scale text.
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/safe_area/SIZE_DELTA_Script.h"
#include "ui/safe_area/UISafearea.h"
#include "ui/safe_area/UISafeareaLocal.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;

RectTransform& RectOf(engine::GameObject* object) {
    return static_cast<RectTransform&>(object->transform());
}

// The HUD's arrangement: a canvas at 1280x720 expanding to its reference, a stretched panel with a
// button in each corner 20 units in from the edges, a full-screen flash inside the panel, and a bar
// along the top of the panel.
class SafeAreaLayout : public ::testing::Test {
protected:
    SafeAreaLayout() {
        Screen::SetResolution(1280, 720);
        canvasObject = engine::GameObject::CreateWith<RectTransform>("Canvas");
        scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
        canvas = canvasObject->AddComponent<engine::Canvas>();
        panel = Stretch("Panel", &canvasObject->transform());
        flash = Stretch("Flash", &panel->transform());
        topBar = Stretch("Top_Bar", &panel->transform());
        RectOf(topBar).SetAnchors({0, 1}, {1, 1});
        RectOf(topBar).SetOffsetMin({0, -60});
        const std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        for (size_t i = 0; i < corners.size(); ++i) {
            engine::GameObject* button = engine::GameObject::CreateWith<RectTransform>(
                "Button_" + std::to_string(i), &panel->transform());
            RectTransform& rect = RectOf(button);
            rect.SetAnchors(corners[i], corners[i]);
            rect.SetPivot(corners[i]);
            rect.SetSizeDelta({160, 100});
            rect.SetAnchoredPosition({corners[i].x > 0 ? -20.0f : 20.0f, corners[i].y > 0 ? -20.0f : 20.0f});
            buttons[i] = &rect;
        }
    }

    engine::GameObject* Stretch(const std::string& name, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::CreateWith<RectTransform>(name, parent);
        RectOf(object).SetAnchors({0, 0}, {1, 1});
        RectOf(object).SetSizeDelta({0, 0});
        return object;
    }

    UISafeareaLocal* Adapt() {
        auto* adapter = canvasObject->AddComponent<UISafeareaLocal>();
        adapter->_panel = &RectOf(panel);
        adapter->_bg = {&RectOf(flash)};
        adapter->_top = {&RectOf(topBar)};
        return adapter;
    }

    void Frame() { context.RunFrame(1.0f / 60); }

    // Where the object is on the screen, in pixels.
    Rect OnScreen(const RectTransform& rect) const {
        const Rect inCanvas = rect.canvasRect();
        const Vector2 min = canvas->CanvasToScreenPoint({inCanvas.xMin(), inCanvas.yMin()});
        const Vector2 max = canvas->CanvasToScreenPoint({inCanvas.xMax(), inCanvas.yMax()});
        return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    }

    static bool Inside(const Rect& inner, const Rect& outer) {
        constexpr float kSlack = 0.01f;
        return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
               inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
    }

    engine::Context context;
    engine::GameObject* canvasObject = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* flash = nullptr;
    engine::GameObject* topBar = nullptr;
    std::array<RectTransform*, 4> buttons{};
};

struct ScreenCase {
    const char* name;
    int width, height;
    // Left, top, right, bottom, in pixels.
    std::array<float, 4> insets;
    Vector2 reference;
    Vector2 shift;
};

// The screens a phone game meets. Without a notch only the reference changes, to the screen's
// shape along its longer side; with one, the reference also grows by the safe area's shortfall
// and the panel moves in by half of it on each side.
const ScreenCase kScreens[] = {
    {"16:9", 1920, 1080, {0, 0, 0, 0}, {1280, 720}, {0, 0}},
    {"19.5:9", 2340, 1080, {0, 0, 0, 0}, {1560, 720}, {0, 0}},
    // 1728 of 1920 pixels safe: 1280 / 0.9 wide, moved in by 0.05 of that on each side, which the
    // expanded canvas (1422 x 800 units) shows as exactly the 96 pixels of the notch.
    {"16:9 with a notch", 1920, 1080, {96, 0, 96, 0}, {1422.2222f, 720}, {71.111111f, 0}},
    // 2100 of 2340 pixels are safe: the reference grows by 2340 / 2100 on top of the screen's shape
    // (1280 x 1.21875 x 1.1143 = 1738.3), and the shift is (1 - 2100 / 2340) / 2 of that.
    {"19.5:9 with a notch", 2340, 1080, {120, 0, 120, 0}, {1738.2857f, 720}, {89.142857f, 0}},
    // Rounded corners take 27 pixels off the top and bottom too: the larger shortfall (the width's)
    // still sets the growth, and the panel moves in by 18 units, 27 pixels, at the top and bottom.
    {"19.5:9 with a notch and rounded corners",
     2340,
     1080,
     {120, 27, 120, 27},
     {1738.2857f, 720},
     {89.142857f, 18}},
    // Uneven insets: the shift is still half the shortfall, but each side of the panel moves in
    // by its own inset, so the corner buttons stay clear of a notch on one side only (120 pixels,
    // 84 units, on the left) or of a side notch with a home bar below it.
    {"19.5:9 with a notch on the left only", 2340, 1080, {120, 0, 0, 0}, {1644.3243f, 720}, {42.162162f, 0}},
    {"19.5:9 with a notch on the right and a home bar",
     2340,
     1080,
     {0, 0, 132, 63},
     {1656.6372f, 720},
     {46.725664f, 21}},
    {"4:3", 1024, 768, {0, 0, 0, 0}, {1280, 960}, {0, 0}},
    // A screen of the reference's shape a little narrower than safe: height/width 0.45 is below
    // 9/16, so the width grows by 0.5625 / 0.45 = 1.25.
    {"2.22:1", 1600, 720, {0, 0, 0, 0}, {1600, 720}, {0, 0}},
};

class SafeAreaScreens : public SafeAreaLayout, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SafeAreaScreens, ControlsStayInsideTheSafeAreaAndBackgroundsCoverTheScreen) {
    const ScreenCase& c = GetParam();
    Screen::SetResolution(c.width, c.height);
    Screen::SetSafeAreaInsets(c.insets[0], c.insets[1], c.insets[2], c.insets[3]);
    UISafeareaLocal* adapter = Adapt();
    Frame();

    EXPECT_NEAR(scaler->referenceResolution.x, c.reference.x, 0.05f);
    EXPECT_NEAR(scaler->referenceResolution.y, c.reference.y, 0.05f);
    EXPECT_NEAR(adapter->GetShiftValue().x, c.shift.x, 0.05f);
    EXPECT_NEAR(adapter->GetShiftValue().y, c.shift.y, 0.05f);

    const Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
    const Rect safe = Screen::safeArea();
    for (const RectTransform* button : buttons) {
        EXPECT_TRUE(Inside(OnScreen(*button), safe)) << button->gameObject().name();
    }
    const Rect covered = OnScreen(RectOf(flash));
    EXPECT_NEAR(covered.xMin(), 0, 0.05f);
    EXPECT_NEAR(covered.yMin(), 0, 0.05f);
    EXPECT_NEAR(covered.xMax(), screen.xMax(), 0.05f);
    EXPECT_NEAR(covered.yMax(), screen.yMax(), 0.05f);
    // The bar's top edge reaches the screen's top again; its bottom edge stays with the panel.
    EXPECT_NEAR(OnScreen(RectOf(topBar)).yMax(), screen.yMax(), 0.05f);
    // The panel keeps the design's size at least, notch or not, so nothing laid out for 1280x720
    // runs into anything else.
    EXPECT_GE(RectOf(panel).canvasRect().width, 1280 - 0.05f);
    EXPECT_GE(RectOf(panel).canvasRect().height, 720 - 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Phones, SafeAreaScreens, ::testing::ValuesIn(kScreens), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

TEST_F(SafeAreaLayout, ResizesAndNotchChangesStartFromTheFirstSeenOffsets) {
    UISafeareaLocal* adapter = Adapt();
    Frame();
    const Vector2 panelMin = RectOf(panel).offsetMin(), flashMax = RectOf(flash).offsetMax();
    ASSERT_EQ(panelMin, (Vector2{0, 0}));

    // A notch appears, the phone turns, turns back and the notch goes: each is seen the next frame.
    Screen::SetResolution(2340, 1080);
    Screen::SetSafeAreaInsets(120, 0, 120, 0);
    Frame();
    const Vector2 notched = RectOf(panel).offsetMin();
    EXPECT_NEAR(notched.x, 89.142857f, 0.05f);
    Screen::SetResolution(1080, 2340);
    Frame();
    Screen::SetResolution(2340, 1080);
    Frame();
    EXPECT_NEAR(RectOf(panel).offsetMin().x, notched.x, 1e-3f) << "turning back gives the same place";
    Screen::ResetSafeArea();
    Screen::SetResolution(1280, 720);
    Frame();
    // Back where it started, give or take the rounding of the rectangle's own arithmetic.
    EXPECT_NEAR(RectOf(panel).offsetMin().x, panelMin.x, 1e-3f);
    EXPECT_NEAR(RectOf(panel).offsetMin().y, panelMin.y, 1e-3f);
    EXPECT_NEAR(RectOf(flash).offsetMax().x, flashMax.x, 1e-3f);
    EXPECT_NEAR(RectOf(flash).offsetMax().y, flashMax.y, 1e-3f);
    EXPECT_EQ(scaler->referenceResolution, (Vector2{1280, 720}));

    // ForceUpdate takes the scaler's reference as it stands as the new default.
    scaler->referenceResolution = {1920, 1080};
    adapter->ForceUpdate();
    EXPECT_EQ(scaler->referenceResolution, (Vector2{1920, 1080}));
    EXPECT_EQ(adapter->GetScaledResolution(), (Vector2{1920, 1080}));
}

TEST_F(SafeAreaLayout, AScreenOfNoSizeLeavesTheLayoutAsDesigned) {
    Screen::SetResolution(0, 720);
    EXPECT_EQ(UISafeareaLocal::GetScreenScale(), (Vector2{1, 1}));
    Adapt();
    Frame();
    EXPECT_EQ(scaler->referenceResolution, (Vector2{1280, 720}));
    EXPECT_EQ(RectOf(panel).offsetMin(), (Vector2{0, 0}));
    // A safe area of no width counts as the whole width rather than an infinite shortfall.
    Screen::SetResolution(1280, 720);
    Screen::SetSafeArea({0, 0, 0, 720});
    EXPECT_EQ(UISafeareaLocal::GetScreenScale(), (Vector2{1, 1}));
}

TEST_F(SafeAreaLayout, InsetsFollowTheWindowAndNeverLeaveLessThanNothing) {
    Screen::SetSafeAreaInsets(100, 10, 60, 30);
    EXPECT_EQ(Screen::safeArea(), (Rect{100, 30, 1120, 680}));
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::safeArea(), (Rect{100, 30, 640, 560}));
    Screen::SetResolution(120, 20);
    EXPECT_EQ(Screen::safeArea(), (Rect{100, 20, 0, 0}));
}

TEST_F(SafeAreaLayout, SharedAdapterFollowsTheScreenShapeWithoutAddingUpMoves) {
    Screen::SetResolution(1024, 768);
    auto* adapter = panel->AddComponent<UISafearea>();
    adapter->_canvasScaler = nullptr;
    adapter->_panel = &RectOf(panel);
    Frame();
    EXPECT_EQ(scaler->referenceResolution, (Vector2{1280, 960})) << "found the scene's scaler";

    // A platform that reports 90 % of the width as safe moves the panel in on each adaptation;
    // each starts from where the panel was first seen, so turning the phone does not add up.
    UISafearea::setScreenScale({0.9f, 1});
    Screen::SetResolution(2340, 1080);
    Frame();
    const float once = RectOf(panel).offsetMin().x;
    EXPECT_GT(once, 0);
    Screen::SetResolution(1080, 2340);
    Frame();
    Screen::SetResolution(2340, 1080);
    Frame();
    EXPECT_NEAR(RectOf(panel).offsetMin().x, once, 1e-3f);
}

TEST(SafeAreaScaleText, TwoSharesJoinedByABarReadTheSameInEveryLocale) {
    const std::pair<const char*, Vector2> cases[] = {
        {"1.0|1.0", {1, 1}}, {"0.95|1", {0.95f, 1}}, {"0|0.9", {1, 0.9f}},
        {"0.9", {1, 1}},     {"abc|0.5", {1, 0.5f}}, {"0,9|0,8", {1, 1}},
    };
    for (const auto& [text, scale] : cases) {
        EXPECT_EQ(UISafearea::getScreenScaleVector(text), scale) << text;
    }
    engine::Context context;
    EXPECT_EQ(UISafearea::screenScale(), (Vector2{1, 1})) << "the desktop is all safe area";
}

TEST_F(SafeAreaLayout, SizeDeltaObjectMovesUnderTheCanvasWithItsSize) {
    engine::GameObject* loose = engine::GameObject::CreateWith<RectTransform>("Loose");
    RectOf(loose).SetSizeDelta({300, 200});
    loose->transform().SetLocalPosition({40, 50, 0});
    loose->transform().SetLocalScale({2, 2, 2});
    loose->AddComponent<SIZE_DELTA_Script>();
    EXPECT_EQ(loose->transform().parent(), &canvasObject->transform());
    EXPECT_EQ(RectOf(loose).sizeDelta(), (Vector2{300, 200}));
    EXPECT_EQ(loose->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(loose->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

}  // namespace
