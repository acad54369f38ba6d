/*
 * Draws all cells as one graphic and turns pointer positions back into cells. SetShape sizes and
 * empties the grid and SetCells then fills it, so the shape has to come first. Both drop drawn_,
 * which makes the next Populate build a new group through AddCells; otherwise Populate hands out
 * the last group again. CellAt undoes the placing done by CellLayout, and the pointer handlers use
 * it to report cells through the callbacks.
 */
#include "editor/MapGridView.h"

#include <cmath>

#include "core/bricks/Brick.h"
#include "platform/Object.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace PuzzleGame::MapTool {
namespace {

using Engine::UI::DrawCommand;
using Engine::UI::RectLayout;

// What a brick shows when the theme has no sprite for it: the first brick.
const std::string kFirstBrick = "brick/0";
// The empty square and the brick cover their cell.
constexpr Engine::RectTransform kCovering{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}};
constexpr float kFaintAlpha = 0.06f;

// A command as an image of the cell's parts adds it: the default sprite settings.
DrawCommand& AddCommand(Engine::UI::DrawList& out, DrawCommand::Kind kind, const RectLayout& layout,
                        Engine::Color color, Engine::UI::BlendMode blend) {
    DrawCommand& command = out.Add(kind);
    command.blend = blend;
    command.transform = layout.toCanvas;
    command.rect = layout.local;
    command.color = color;
    return command;
}

}  // namespace

// Negative sizes become 0, which leaves a grid without cells. The pointer's cell is forgotten
// because it belonged to the old shape, but a press under way is kept, so its release is still
// reported.
void MapGridView::SetShape(int width, int height, float side) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    side_ = side;
    cells_.assign(static_cast<std::size_t>(width_) * height_, kEmpty);
    pointerCell_.reset();
    drawn_.reset();
}

void MapGridView::SetCells(const MapGrid& grid) {
    // Starting at 0 keeps the size of the sprite list below at least 1, even if no cell holds a
    // brick.
    int highest = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const bool inside = y < static_cast<int>(grid.size()) &&
                                x < static_cast<int>(grid[static_cast<std::size_t>(y)].size());
            const int value =
                inside ? grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] : kEmpty;
            cells_[static_cast<std::size_t>(y) * width_ + x] = value;
            highest = std::max(highest, value);
        }
    }
    brickSprites_.assign(static_cast<std::size_t>(highest) + 1, kFirstBrick);
    for (int value = 1; value <= highest; ++value) {
        // Value n shows colour n - 1, so a cell of 3 asks the theme for colour 2. A colour without
        // a sprite keeps the first brick.
        if (const auto sprite = Gameplay::Brick::CurrentTheme().GetColorSprite(value - 1))
            brickSprites_[static_cast<std::size_t>(value)] = sprite->name;
    }
    drawn_.reset();
}

int MapGridView::CellValue(int x, int y) const {
    // Outside the shown grid a cell counts as a hole, whereas SetCells takes a cell missing from
    // its source as empty.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return kHole;
    return cells_[static_cast<std::size_t>(y) * width_ + x];
}

const std::string& MapGridView::BrickSprite(int value) const {
    return value > 0 && value < static_cast<int>(brickSprites_.size())
               ? brickSprites_[static_cast<std::size_t>(value)]
               : kFirstBrick;
}

RectLayout MapGridView::CellLayout(const RectLayout& grid, int x, int y) const {
    Engine::RectTransform cell;
    cell.sizeDelta = {side_, side_};
    // With 8 columns of side 125, the centre of column 0 lies at (0.5 - 4) * 125 = -437.5 and that
    // of column 7 at 437.5, so the grid is centred on the object.
    cell.anchoredPosition = {
        (static_cast<float>(x) + 0.5f - static_cast<float>(width_) / 2.0f) * side_,
        (static_cast<float>(y) + 0.5f - static_cast<float>(height_) / 2.0f) * side_};
    return Engine::UI::ChildLayout(grid, cell);
}

void MapGridView::Populate(const RectLayout& layout, float groupAlpha,
                           Engine::UI::DrawList& out) const {
    const Drawn now{layout, DrawColor(groupAlpha), groupAlpha, Blend()};
    if (!cellCommands_ || drawn_ != now) {
        // A new group, never the old one changed: the last frame's list still holds that one.
        auto commands = std::make_shared<Engine::UI::DrawList>();
        AddCells(layout, groupAlpha, *commands);
        cellCommands_ = std::move(commands);
        drawn_ = now;
    }
    out.Add(DrawCommand::Kind::Group).group = cellCommands_;
}

void MapGridView::AddCells(const RectLayout& layout, float groupAlpha,
                           Engine::UI::DrawList& out) const {
    // The faint square follows only the group's alpha; the cell and brick sprites take the
    // graphic's own colour.
    const Engine::Color faint{1, 1, 1, kFaintAlpha * groupAlpha};
    const Engine::Color art = DrawColor(groupAlpha);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int value = cells_[static_cast<std::size_t>(y) * width_ + x];
            const RectLayout cell = CellLayout(layout, x, y);
            if (faint.a > 0)
                AddCommand(out, DrawCommand::Kind::Rect, cell, faint, Blend());
            if (value == kHole || art.a <= 0)
                continue;
            const RectLayout cover = Engine::UI::ChildLayout(cell, kCovering);
            AddCommand(out, DrawCommand::Kind::Sprite, cover, art, Blend()).sprite = "Cell_Empty";
            if (value != kEmpty)
                AddCommand(out, DrawCommand::Kind::Sprite, cover, art, Blend()).sprite =
                    BrickSprite(value);
        }
    }
}

std::optional<MapGridView::CellPosition> MapGridView::CellAt(Engine::Vec2 canvasPoint) const {
    // The side is 0 until SetShape is called, and the divisions below need a positive one.
    if (side_ <= 0)
        return std::nullopt;
    const Engine::Vec2 local = Engine::UI::LayoutOf(*GetObject()).ToLocal(canvasPoint);
    // Rounds down, not towards zero: with 8 columns of side 125, a point at -510 gives -0.08,
    // which must become -1 and be refused, not column 0.
    const int x = static_cast<int>(std::floor(local.x / side_ + static_cast<float>(width_) / 2.0f));
    const int y =
        static_cast<int>(std::floor(local.y / side_ + static_cast<float>(height_) / 2.0f));
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return std::nullopt;
    return CellPosition{x, y};
}

std::optional<Engine::Vec2> MapGridView::CellScreenCenter(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return std::nullopt;
    const Engine::UI::CanvasViewport& viewport = Engine::UI::Screen::Viewport();
    return viewport.CanvasToScreen(
        CellLayout(Engine::UI::LayoutOf(*GetObject(), viewport), x, y).CanvasCenter());
}

void MapGridView::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    pointerCell_ = CellAt(eventData.position);
    pressedOnCell_ = pointerCell_.has_value();
    if (pointerCell_ && PointerDownAction)
        PointerDownAction(pointerCell_->x, pointerCell_->y, eventData);
}

void MapGridView::OnPointerMove(const Engine::UI::PointerEventData& eventData) {
    const std::optional<CellPosition> cell = CellAt(eventData.position);
    // Moves within one cell are dropped, so a cell is reported once each time the pointer comes
    // onto it.
    if (cell == pointerCell_)
        return;
    // Stored even when the pointer is on no cell, so coming back to the same cell counts as
    // entering it again.
    pointerCell_ = cell;
    if (cell && PointerEnterAction)
        PointerEnterAction(cell->x, cell->y, eventData);
}

void MapGridView::OnPointerExit(const Engine::UI::PointerEventData&) {
    // The press is left as it is: a release outside the grid must still reach OnPointerUp's
    // action.
    pointerCell_.reset();
}

void MapGridView::OnPointerUp(const Engine::UI::PointerEventData&) {
    if (pressedOnCell_ && PointerUpAction)
        PointerUpAction();
    pressedOnCell_ = false;
}

}  // namespace PuzzleGame::MapTool
