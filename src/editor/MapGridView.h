#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "editor/EditorDocument.h"
#include "platform/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace PuzzleGame::MapTool {

// The editor's grid of cells, drawn and hit by one component: a pack picture is up to 100 x 100
// cells, and an object per cell (with one for its empty square and one for its brick) made the
// screen walk 30,000 objects a frame. Each cell draws what the board's cells draw: a faint
// square that takes the pointer (all a hole shows), the empty cell over it and the cell's brick
// in the theme's colour over that. Row 0 is at the bottom, as the board shows a level. The
// cells go into the frame as one group of commands, made again only when a cell, the grid's
// place or its colour changes.
class MapGridView : public Engine::UI::Graphic,
                    public Engine::UI::IPointerDownHandler,
                    public Engine::UI::IPointerMoveHandler,
                    public Engine::UI::IPointerExitHandler,
                    public Engine::UI::IPointerUpHandler,
                    public Engine::UI::ISecondaryButtonHandler {
public:
    static constexpr int kHole = EditorDocument::kHole;
    static constexpr int kEmpty = EditorDocument::kEmpty;

    using CellHandler = std::function<void(int x, int y, const Engine::UI::PointerEventData&)>;
    // A press on a cell, the pointer coming onto another cell, and the release of a press that
    // began on the grid, wherever the pointer is then.
    CellHandler PointerDownAction;
    CellHandler PointerEnterAction;
    std::function<void()> PointerUpAction;

    // `width` x `height` cells of `side` canvas units, centred on the object.
    void SetShape(int width, int height, float side);
    // What each cell shows: `grid[y][x]`, empty where the grid has no such cell.
    void SetCells(const MapGrid& grid);
    int Width() const { return width_; }
    int Height() const { return height_; }
    int CellValue(int x, int y) const;
    // Where to press cell (x, y) on the current screen; nothing for a cell not shown.
    std::optional<Engine::Vec2> CellScreenCenter(int x, int y) const;

    void Populate(const Engine::UI::RectLayout& layout, float groupAlpha,
                  Engine::UI::DrawList& out) const override;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerMove(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

private:
    struct CellPosition {
        int x = 0;
        int y = 0;
        bool operator==(const CellPosition&) const = default;
    };
    // What the cells' commands were made for: when it and the cells are as they were, the last
    // group of commands is drawn again.
    struct Drawn {
        Engine::UI::RectLayout layout;
        Engine::Color art;
        float groupAlpha = 0;
        Engine::UI::BlendMode blend = Engine::UI::BlendMode::Alpha;
        bool operator==(const Drawn&) const = default;
    };
    void AddCells(const Engine::UI::RectLayout& layout, float groupAlpha,
                  Engine::UI::DrawList& out) const;
    Engine::UI::RectLayout CellLayout(const Engine::UI::RectLayout& grid, int x, int y) const;
    std::optional<CellPosition> CellAt(Engine::Vec2 canvasPoint) const;
    const std::string& BrickSprite(int value) const;

    int width_ = 0;
    int height_ = 0;
    float side_ = 0;
    std::vector<int> cells_;  // row by row from the bottom
    // The theme's brick sprite of each value, looked up when the cells are set.
    std::vector<std::string> brickSprites_;
    mutable std::optional<Drawn> drawn_;  // none once the cells change
    mutable std::shared_ptr<const Engine::UI::DrawList> cellCommands_;
    std::optional<CellPosition> pointerCell_;  // the cell last pressed or moved onto
    bool pressedOnCell_ = false;
};

}  // namespace PuzzleGame::MapTool
