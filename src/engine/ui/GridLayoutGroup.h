// Places the active children of an object in a grid of equal cells.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

// Children are placed in sibling order; inactive children keep no cell. Layout runs in the UI
// layout pass before drawing and whenever LayoutNow is called.
class GridLayoutGroup : public Behaviour {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    // Horizontal fills a row before the next one.
    Axis startAxis = Axis::Horizontal;
    // Where the block of cells sits when it is smaller than the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows for the fixed constraints; values below 1 count as 1.
    int constraintCount = 2;

    // Columns and rows the current active children take.
    struct GridSize {
        int columns = 0;
        int rows = 0;
    };
    GridSize ComputeGridSize() const;
    // The size (padding included) that holds every active child; a content rectangle of a scroll
    // view is given this size.
    Vector2 PreferredSize() const;
    void LayoutNow();

private:
    struct Plan {
        int cellsPerMainAxis = 1;
        int columns = 0;
        int rows = 0;
    };
    RectTransform* OwnRect() const;
    std::vector<RectTransform*> ActiveChildren() const;
    Plan MakePlan(int count) const;
    // Cells that fit across the rectangle in a flexible grid, at least 1.
    int FlexibleCount(int axis) const;
};

}  // namespace engine
