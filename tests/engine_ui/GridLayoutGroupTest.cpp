// Grid placement of active children: constraints, corners, axis, alignment and preferred size.
#include "engine/ui/GridLayoutGroup.h"

#include "UiFixture.h"

namespace engine::testing {
namespace {

// Checks where a grid layout puts its children, how many rows and columns it counts and what size
// it asks for. The fixture builds one area with five children; each test sets the constraint, runs
// the layout directly or through Frame, and reads positions back through Cell. With these cell
// sizes and gaps, columns repeat every 110 units and rows every 70.
class GridTest : public UiFixture {
protected:
    GridTest() : area(MakeRect("Weapon_List", {640, 360}, {400, 300})) {
        grid = area.gameObject().AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        grid->padding = {5, 5, 10, 10};
        for (int i = 0; i < 5; ++i) {
            // Children start at 1 x 1, so a size of 100 x 50 later can only come from the layout.
            cells.push_back(&MakeRect("Item" + std::to_string(i), {0, 0}, {1, 1}, &area));
        }
    }
    // Cell positions as (left, top) from the area's upper-left corner (440, 510), y downwards.
    Vector2 Cell(int i) const {
        const Rect r = cells[static_cast<size_t>(i)]->canvasRect();
        // Canvas y grows upwards, so the top edge is yMax and is subtracted from the area's top at
        // 510.
        return {r.x - 440, 510 - r.yMax()};
    }
    RectTransform& area;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cells;
};

TEST_F(GridTest, FixedColumnsFillRowsFromTheUpperLeft) {
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->LayoutNow();
    EXPECT_EQ(Cell(0), (Vector2{5, 10}));
    EXPECT_EQ(Cell(1), (Vector2{115, 10}));
    EXPECT_EQ(Cell(2), (Vector2{5, 80}));
    EXPECT_EQ(Cell(4), (Vector2{5, 150}));
    EXPECT_EQ(cells[0]->rect().size(), (Vector2{100, 50}));
    EXPECT_EQ(grid->ComputeGridSize().columns, 2);
    EXPECT_EQ(grid->ComputeGridSize().rows, 3);
    // Two columns need 2 * 100 + 10 = 210 and three rows need 3 * 50 + 2 * 20 = 190, plus the
    // padding on both sides.
    EXPECT_EQ(grid->PreferredSize(), (Vector2{5 + 5 + 210, 10 + 10 + 190}));
}

TEST_F(GridTest, InactiveChildrenTakeNoCell) {
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // The four children left close the gap: child 2 takes the second cell and child 3 opens the
    // second row.
    cells[1]->gameObject().SetActive(false);
    grid->LayoutNow();
    EXPECT_EQ(Cell(2), (Vector2{115, 10}));
    EXPECT_EQ(Cell(3), (Vector2{5, 80}));
    EXPECT_EQ(grid->ComputeGridSize().rows, 2);
}

TEST_F(GridTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    // (400 - 10 + 10) / 110 = 3.6: three columns.
    grid->LayoutNow();
    EXPECT_EQ(grid->ComputeGridSize().columns, 3);
    EXPECT_EQ(Cell(3), (Vector2{5, 80}));
    EXPECT_EQ(grid->PreferredSize().y, 10 + 10 + 120);
}

TEST_F(GridTest, CornerAxisAndAlignmentMoveTheBlock) {
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    // Five children in two rows need three columns, the last one only half filled.
    grid->constraintCount = 2;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->LayoutNow();
    // Three columns of two rows: 320 x 120, centred in 390 x 280 after padding.
    EXPECT_EQ(Cell(0), (Vector2{5 + 35 + 220, 10 + 80}));
    EXPECT_EQ(Cell(1), (Vector2{5 + 35 + 220, 10 + 80 + 70}));
    EXPECT_EQ(Cell(2), (Vector2{5 + 35 + 110, 10 + 80}));
    EXPECT_EQ(Cell(4), (Vector2{5 + 35, 10 + 80}));
}

TEST_F(GridTest, LayoutRunsInTheFrameForChildrenAddedLater) {
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    // The five children fill the single row in this frame, so the sixth arrives after a layout has
    // already run and must start a second row. Five columns need 540 units, more than the 390
    // available, yet a fixed count does not wrap early.
    Frame();
    cells.push_back(&MakeRect("Item5", {0, 0}, {1, 1}, &area));
    Frame();
    EXPECT_EQ(Cell(5), (Vector2{5, 80}));
}

}  // namespace
}  // namespace engine::testing
