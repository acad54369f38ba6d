/*
 * Fills a figure from a preset shape by creating its bricks under the figure's box, then turns and
 * fits the whole. The order matters: the layout is computed on an unturned box, and the turn and
 * the fit need the bricks in place.
 */
#include "core/figures/SpawnFigure.h"

#include <algorithm>

#include "core/FiguresViredOdeza.h"
#include "platform/Object.h"
#include "platform/RectGeometry.h"

namespace PuzzleGame::Gameplay {

void SpawnFigure(FigureController& figure, const BrickTemplate& brickTemplate, int figureIndex,
                 float rotation, int brickNumber) {
    Engine::Object& box = *figure.GetObject();
    figure.Rotate(-box.Rect().rotation);
    // Brick numbers count from 1 and colour indices from 0, hence the subtraction here and below.
    figure.SetCachedColor(Brick::CurrentTheme().GetColor(ColorType::BrickSprite, brickNumber - 1));
    const auto& raw = PuzzleViredOdeza::FiguresViredOdeza::RawFigurePresets().at(figureIndex);
    const Engine::Vec2 size = Engine::RectGeometry::Size(box);
    const Engine::Vec2 step{size.x / FigureController::kBoxCells,
                            size.y / FigureController::kBoxCells};
    const Engine::Vec2 pivot = brickTemplate.pivot;
    for (const Vector2Int cell : raw.BrickCells()) {
        NumberedBrick* brick = brickTemplate.Instantiate(&box);
        Engine::RectTransform& rect = brick->GetObject()->Rect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        // Centres the shape on the box: with 3 columns, a step of 100 and a pivot of 0.5, columns
        // 0, 1 and 2 land at -100, 0 and 100.
        rect.anchoredPosition = {step.x * (cell.x - raw.columns / 2.0f) + step.x * pivot.x,
                                 step.y * pivot.y + step.y * (cell.y - raw.rows / 2.0f)};
        brick->SetNumber(brickNumber);
        brick->SetColorIndex(brickNumber - 1);
        figure.bricks.push_back(brick);
    }
    figure.Rotate(rotation);
    figure.FitInTray(std::max(raw.rows, raw.columns));
}

}  // namespace PuzzleGame::Gameplay
