/*
 * Computes a grid's shape and writes each active child's anchors, size and position to fit it.
 * ArrangeChildren gets the columns and rows from ShapeFor, places the whole grid by its alignment,
 * then fills the cells row by row; Rebuild does the same with the object's current rectangle.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/Layout.h"

namespace Engine::UI {
namespace {
// Horizontal and vertical (from the top) share of the free space before the grid.
Vec2 AlignmentShare(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row, three to a row: index 5 gives (1, 0.5), the
    // right edge at half height.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}
}  // namespace

void GridLayout::SetConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = std::max(1, count);
}

GridLayout::Shape GridLayout::ShapeFor(int childCount, float width) const {
    if (childCount <= 0)
        return {0, 0};
    int columns = 1;
    switch (constraint_) {
        case Constraint::Flexible: {
            // One spacing is added because the last column needs none after it: width 320, cells
            // of 100 and spacing 10 give 330 / 110 = 3 columns. The small addend keeps rounding
            // from losing a column that fits exactly.
            const float available = width - padding_.left - padding_.right + spacing_.x;
            const float step = cellSize_.x + spacing_.x;
            columns =
                step > 0 ? static_cast<int>(std::floor(available / step + 0.001f)) : childCount;
            break;
        }
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            break;
        case Constraint::FixedRowCount:
            // Rounds up, so the count is an upper limit on rows: 4 children in 3 rows give 2
            // columns and only 2 rows.
            columns = (childCount + constraintCount_ - 1) / constraintCount_;
            break;
    }
    columns = std::clamp(columns, 1, childCount);
    return {columns, (childCount + columns - 1) / columns};
}

void GridLayout::ArrangeChildren(const Rect& ownRect) {
    Object& self = *GetObject();
    std::vector<Object*> children;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        if (self.Child(i)->ActiveSelf())
            children.push_back(self.Child(i));
    }
    const Shape shape = ShapeFor(static_cast<int>(children.size()), ownRect.width);
    if (shape.columns == 0)
        return;
    const float gridWidth = shape.columns * cellSize_.x + (shape.columns - 1) * spacing_.x;
    const float gridHeight = shape.rows * cellSize_.y + (shape.rows - 1) * spacing_.y;
    const Vec2 share = AlignmentShare(alignment_);
    const float startX =
        padding_.left + (ownRect.width - padding_.left - padding_.right - gridWidth) * share.x;
    const float startY =
        padding_.top + (ownRect.height - padding_.top - padding_.bottom - gridHeight) * share.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % shape.columns;
        const int row = static_cast<int>(i) / shape.columns;
        RectTransform& rect = children[i]->Rect();
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.sizeDelta = cellSize_;
        const float left = startX + column * (cellSize_.x + spacing_.x);
        const float top = startY + row * (cellSize_.y + spacing_.y);
        // The anchor is the top-left corner and y points up, hence the minus. A 100-unit cell at
        // left 110, top 0 with a centred pivot lands at (160, -50).
        rect.anchoredPosition = {left + rect.pivot.x * cellSize_.x,
                                 -(top + (1 - rect.pivot.y) * cellSize_.y)};
    }
}

void GridLayout::Rebuild() {
    ArrangeChildren(LayoutOf(*GetObject()).local);
}

}  // namespace Engine::UI
