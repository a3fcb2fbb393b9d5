// Slider value rules: range, whole numbers, change notification, visuals and pointer mapping.
#include "engine/ui/Slider.h"

#include "UiFixture.h"

namespace engine::testing {
namespace {

class SliderTest : public UiFixture {
protected:
    SliderTest() {
        RectTransform& area = MakeRect("Control_Slider", {640, 360}, {400, 40});
        area.gameObject().AddComponent<Image>();
        fill = &MakeRect("Fill", {0, 0}, {0, 0}, &area);
        fill->SetAnchors({0, 0}, {1, 1});
        fill->SetSizeDelta({0, 0});
        slider = area.gameObject().AddComponent<Slider>();
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndReportedOnlyWhenItChanges) {
    slider->SetMaxValue(10);
    struct Case {
        float given;
        bool whole;
        float kept;
    };
    const Case cases[] = {{5.5f, false, 5.5f}, {-3, false, 0},  {12, false, 10},
                          {2.4f, true, 2},     {2.6f, true, 3}, {NAN, false, 0}};
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.given);
        EXPECT_EQ(slider->value(), c.kept) << c.given;
    }
    changes.clear();
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValueWithoutNotify(6);
    EXPECT_EQ(changes, (std::vector<float>{4}));
    EXPECT_EQ(slider->value(), 6);
    // Narrowing the range pulls the value in and says so.
    slider->SetMaxValue(5);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(changes, (std::vector<float>{4, 5}));
}

TEST_F(SliderTest, FillFollowsTheNormalizedValue) {
    slider->SetMinValue(1);
    slider->SetMaxValue(3);
    slider->SetValue(1.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(fill->canvasRect(), (Rect{440, 340, 100, 40}));
    slider->direction = Slider::Direction::RightToLeft;
    slider->SetValue(2.5f);
    EXPECT_EQ(fill->canvasRect(), (Rect{540, 340, 300, 40}));
    // An empty range has nowhere to go and does not divide by zero.
    slider->SetMaxValue(1);
    EXPECT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromTheFingerAtOnce) {
    Press({540, 360});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    MoveTo({545, 360});  // under the drag threshold, yet the slider follows
    EXPECT_FLOAT_EQ(slider->value(), 0.2625f);
    MoveTo({1000, 360});  // beyond the end
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Release({1000, 360});
    slider->interactable = false;
    Press({440, 360});
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

}  // namespace
}  // namespace engine::testing
