#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Coords.h"
#include "core/board/BitBoard.h"
#include "core/board/TurnedShapes.h"

namespace PuzzleGame::Gameplay {

// Catalogue shapes in rotations: four bits per shape, bit q for q quarter turns.
class TurnedShapeSet {
public:
    bool Contains(TurnedShapeId id) const { return (turns_[id.rawIndex] >> id.quarterTurns) & 1; }
    // Some rotation of shape `rawIndex` is in the set.
    bool ContainsAnyTurn(int rawIndex) const { return turns_[rawIndex] != 0; }
    // Shape `rawIndex` in the rotations of the bits of `turns`, and no others.
    void SetTurns(int rawIndex, std::uint8_t turns) { turns_[rawIndex] = turns; }
    // Every shape in every rotation that is not in this set.
    TurnedShapeSet Complement() const {
        TurnedShapeSet other;
        for (std::size_t raw = 0; raw < turns_.size(); ++raw)
            other.turns_[raw] = turns_[raw] ^ kEveryTurn;
        return other;
    }
    bool operator==(const TurnedShapeSet&) const = default;

private:
    static constexpr std::uint8_t kEveryTurn = (1 << kTurnCount) - 1;
    std::array<std::uint8_t, PuzzleViredOdeza::FiguresViredOdeza::RawFigureCount> turns_{};
};

// The shapes that complete each of a board's lines, by the line's place in a list of lines.
using LineCompleters = std::array<TurnedShapeSet, 2 * kBoardSize>;

// The questions the dealer and the game-over check ask about a figure on a board. A figure is
// a catalogue shape in a rotation; its bricks keep the catalogue's brick order, and an anchor is
// the index of one brick.
class IPlacementTests {
public:
    virtual ~IPlacementTests() = default;

    // Every brick lands on an empty board cell when brick `anchor` is put on `cell`.
    virtual bool IsCanPlaceFigureWithAnchor(BoardBits board, TurnedShapeId figure, int anchor,
                                            Vector2Int cell) const = 0;
    // Some brick, used as anchor on `cell`, lets the whole figure land.
    virtual bool IsCanPlaceFigure(BoardBits board, TurnedShapeId figure, Vector2Int cell) const = 0;
    // The figure lands somewhere on the board.
    virtual bool IsCanPlaceFigure(BoardBits board, TurnedShapeId figure) const = 0;
    // Columns, then rows, whose empty cells form one short run (see GetFocusedAreas).
    virtual std::vector<FocusedArea> GetFocusedAreaForCompleteLine(BoardBits board) const = 0;
    // The figure, laid at the line's first gap, would leave no cell of the line empty (see
    // MaskPlacementTests). Throws std::invalid_argument for an orientation other than 0 or 1.
    virtual bool IsCanLineCompleteFigure(BoardBits board, FocusedArea area,
                                         TurnedShapeId figure) const = 0;

    // Every catalogue shape in every rotation that lands somewhere on the board, for a rule that
    // asks about all of them. By default IsCanPlaceFigure of each, one by one.
    virtual TurnedShapeSet FittingShapes(BoardBits board) const;
    // For each of `areas` (at most LineCompleters' size, as a board has lines), every shape
    // that would complete it, in the same order. By default IsCanLineCompleteFigure of each.
    // Throws std::invalid_argument for more areas, or as IsCanLineCompleteFigure does.
    virtual LineCompleters LineCompletingShapes(BoardBits board,
                                                std::span<const FocusedArea> areas) const;
};

// The tests on occupancy masks and the precomputed shape table, every placement of a shape at
// once: the corners at which it fits are one AND per brick (TurnedShape::FittingOrigins).
//
// The dealer's line-completion rule, step by step: for each brick b in brick order, the figure
// must fit with b on some cell of the line; then, with b on the line's first empty cell, the
// bricks are walked in order up to the first one that would leave the board, and the cells they
// reach, with the line's occupied cells, must cover the line. Counting cells shows that both
// steps hold exactly when the figure, with b on the first empty cell, lands on free cells only
// and covers every empty cell of the line: covering them takes at least as many of its bricks
// on the line as the line has empty cells, fitting on the line allows no more, and the same
// bricks shifted along the line cannot cover the same cells, so the fit is that placement. The
// rule is therefore answered as "a placement through the first gap fits and covers all gaps"
// (the differential test in tests/core holds it to the step-by-step version). When the gaps are
// one run, as on every line the dealer aims at, the placements covering them are one shift of
// the shape's run starts (TurnedShape::OriginsCoveringRun), met with the corners that fit.
class MaskPlacementTests final : public IPlacementTests {
public:
    bool IsCanPlaceFigureWithAnchor(BoardBits board, TurnedShapeId figure, int anchor,
                                    Vector2Int cell) const override;
    bool IsCanPlaceFigure(BoardBits board, TurnedShapeId figure, Vector2Int cell) const override;
    bool IsCanPlaceFigure(BoardBits board, TurnedShapeId figure) const override;
    std::vector<FocusedArea> GetFocusedAreaForCompleteLine(BoardBits board) const override;
    bool IsCanLineCompleteFigure(BoardBits board, FocusedArea area,
                                 TurnedShapeId figure) const override;
    TurnedShapeSet FittingShapes(BoardBits board) const override;
    LineCompleters LineCompletingShapes(BoardBits board,
                                        std::span<const FocusedArea> areas) const override;
};

}  // namespace PuzzleGame::Gameplay
