// Places the active children of an object in a grid of equal cells.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up by adding b - 1 before the integer division: 7 cells in rows of 3 give (7 + 2) / 3 =
// 3. A divisor of zero or less returns a instead of dividing.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

// How far along the free space the block sits: 0 at the left or top, 1 at the right or bottom.
float AlignmentShare(TextAnchor anchor, int axis) {
    // Relies on TextAnchor listing its values row by row, three to a row from the upper left:
    // index 5 is column 2, row 1, so the shares are 1 across and 0.5 down.
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

}  // namespace

RectTransform* GridLayoutGroup::OwnRect() const {
    return dynamic_cast<RectTransform*>(&transform());
}

std::vector<RectTransform*> GridLayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().GetChildren()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // activeSelf ignores the parents' state, so the count stays the same while the grid itself
        // is hidden. A child being destroyed gives up its cell at once.
        if (rect != nullptr && child->gameObject().activeSelf() && !child->gameObject().IsBeingDestroyed()) {
            children.push_back(rect);
        }
    }
    return children;
}

int GridLayoutGroup::FlexibleCount(int axis) const {
    const RectTransform* own = OwnRect();
    const float size = own ? (axis == 0 ? own->rect().width : own->rect().height) : 0;
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float step = axis == 0 ? cellSize.x + spacing.x : cellSize.y + spacing.y;
    // n cells need only n - 1 gaps, so one gap is added to the free size before dividing by the
    // step: 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const float gap = axis == 0 ? spacing.x : spacing.y;
    // Avoids dividing by zero or a negative step. The huge count means no limit; MakePlan and
    // PreferredSize cut it down to the number of children.
    if (step <= 0) {
        return 1 << 20;
    }
    // The small allowance keeps a rectangle sized exactly for n cells from rounding to n - 1.
    return std::max(1, static_cast<int>(std::floor((size - pad + gap + 0.001f) / step)));
}

GridLayoutGroup::Plan GridLayoutGroup::MakePlan(int count) const {
    const int fixed = std::max(1, constraintCount);
    int across = 0;
    int down = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            across = fixed;
            down = CeilDiv(count, across);
            break;
        case Constraint::FixedRowCount:
            down = fixed;
            across = CeilDiv(count, down);
            break;
        case Constraint::Flexible:
            across = FlexibleCount(0);
            down = FlexibleCount(1);
            break;
    }
    Plan plan;
    // Must return before the clamps below: std::clamp is undefined when its upper bound, here the
    // count, is less than 1.
    if (count == 0) {
        return plan;
    }
    if (startAxis == Axis::Horizontal) {
        // Keeps the unclamped line length for indexing, while columns and rows describe the block
        // actually occupied and are used for alignment and mirroring. Two children in a row that
        // holds five give cellsPerMainAxis 5, columns 2, rows 1.
        plan.cellsPerMainAxis = std::max(1, across);
        plan.columns = std::clamp(across, 1, count);
        plan.rows = std::clamp(down, 1, CeilDiv(count, plan.cellsPerMainAxis));
    } else {
        plan.cellsPerMainAxis = std::max(1, down);
        plan.rows = std::clamp(down, 1, count);
        plan.columns = std::clamp(across, 1, CeilDiv(count, plan.cellsPerMainAxis));
    }
    return plan;
}

GridLayoutGroup::GridSize GridLayoutGroup::ComputeGridSize() const {
    const Plan plan = MakePlan(static_cast<int>(ActiveChildren().size()));
    return {plan.columns, plan.rows};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(ActiveChildren().size());
    const int fixed = std::max(1, constraintCount);
    int columns = 0;
    int rows = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            // Reserves the full fixed count even when fewer children exist, unlike MakePlan, which
            // clamps to the count. One child with three fixed columns still asks for three columns
            // of width.
            columns = count > 0 ? fixed : 0;
            rows = CeilDiv(count, fixed);
            break;
        case Constraint::FixedRowCount:
            rows = count > 0 ? fixed : 0;
            columns = CeilDiv(count, fixed);
            break;
        case Constraint::Flexible:
            // As many columns as the current width holds, and the rows that takes.
            columns = std::min(count, FlexibleCount(0));
            rows = CeilDiv(count, std::max(1, columns));
            break;
    }
    // Without the zero case, an empty grid would subtract one gap from the padding.
    auto extent = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {padding.left + padding.right + extent(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::LayoutNow() {
    const RectTransform* own = OwnRect();
    if (own == nullptr) {
        return;
    }
    const std::vector<RectTransform*> children = ActiveChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const Plan plan = MakePlan(count);
    const Rect area = own->rect();
    const Vector2 required{
        static_cast<float>(plan.columns) * cellSize.x + static_cast<float>(plan.columns - 1) * spacing.x,
        static_cast<float>(plan.rows) * cellSize.y + static_cast<float>(plan.rows - 1) * spacing.y};
    // Offsets from the upper-left corner, y growing downwards.
    const float freeX = area.width - padding.left - padding.right - required.x;
    const float freeY = area.height - padding.top - padding.bottom - required.y;
    // Free space turns negative when the block is larger than the padded area, and a centred block
    // then overflows equally on both sides. With 80 units free and centre alignment the block
    // starts 40 after the left padding.
    const Vector2 start{padding.left + freeX * AlignmentShare(childAlignment, 0),
                        padding.top + freeY * AlignmentShare(childAlignment, 1)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands in column 2, row 1 when filling rows, and in column
        // 1, row 2 when filling columns.
        int column = startAxis == Axis::Horizontal ? i % plan.cellsPerMainAxis : i / plan.cellsPerMainAxis;
        int row = startAxis == Axis::Horizontal ? i / plan.cellsPerMainAxis : i % plan.cellsPerMainAxis;
        // Mirrors within the occupied block, not the whole rectangle, so a partly filled row
        // leaves its gap on the left.
        if (fromRight) {
            column = plan.columns - 1 - column;
        }
        if (fromBottom) {
            row = plan.rows - 1 - row;
        }
        RectTransform* child = children[static_cast<size_t>(i)];
        const Vector2 pivot = child->pivot();
        const float left = start.x + static_cast<float>(column) * (cellSize.x + spacing.x);
        const float top = start.y + static_cast<float>(row) * (cellSize.y + spacing.y);
        // Both anchors sit on the parent's upper-left corner, so the size delta is the whole size
        // and the child's own anchors and size are overwritten. The position is that of the pivot,
        // with y negated because anchored positions grow upwards: left 110, top 0, cell 100 and a
        // centred pivot give (160, -50).
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cellSize);
        child->SetAnchoredPosition({left + cellSize.x * pivot.x, -(top + cellSize.y * (1 - pivot.y))});
    }
}

}  // namespace engine
