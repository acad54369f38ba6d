#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextBlock.h"

namespace Engine::UI {

// Places the active children in a grid of equal cells, row by row from the top-left, the grid as
// a whole aligned inside the padded rectangle. Children get top-left anchors and the cell size.
class GridLayout : public Component, public ILayoutGroup {
public:
    GridLayout() { AddUiRole(kLayoutGroup); }
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { cellSize_ = size; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    Constraint GetConstraint() const { return constraint_; }
    // `count` is the fixed number of columns or rows.
    void SetConstraint(Constraint constraint, int count = 1);
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor alignment) { alignment_ = alignment; }

    // Columns and rows for `childCount` children in a rectangle `width` wide.
    struct Shape {
        int columns = 0;
        int rows = 0;
    };
    Shape ShapeFor(int childCount, float width) const;

    void ArrangeChildren(const Rect& ownRect) override;
    // Lays the children out now, against the object's current rectangle.
    void Rebuild();

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    Padding padding_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace Engine::UI
