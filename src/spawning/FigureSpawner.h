#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/FiguresViredOdeza.h"
#include "core/board/BitBoard.h"
#include "core/board/PlacementTests.h"
#include "spawning/ColorDeck.h"
#include "spawning/DifficultyTuning.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// A rule's choice: raw shape and rotation; rawIndex -1 = the rule cannot be met.
struct SpawnPreset {
    int rawIndex = -1;
    float rotation = 0;
};

// One slot of a dealt tray.
struct DealtFigure {
    int rawIndex = -1;
    float rotation = 0;
    int brickNumber = 0;
    int logicLevel = 0;  // the level whose rule chose it
};

// What a deal starts from.
struct DealRequest {
    BoardBits board = 0;
    int logicLevel = 2;      // the state's level
    int specificLevel = -1;  // -1: deal at the state's level; otherwise at this one
    int slotCount = 3;
    int colorCount = 0;  // the theme's number of brick colours
    int waveCount = 0;   // for the wave's log line
};

struct WaveDeal {
    std::vector<DealtFigure> figures;  // per slot
    std::string logLine;               // "[W:n][B, [raw, rotation]]..."
};

// Deals waves by the logic-level rules. Random numbers are drawn in a fixed order, so a deal is
// reproducible under a seeded engine generator: one new generator per slot shuffle, per rule
// call (for the focused-area shuffle), per rotation shuffle and per colour draw; engine floats
// for weighted choices; an engine integer for the brick number of every trial figure.
//
// Trial figures are not built as bricks: each trial is answered by the placement tests on the
// catalogue shape, but the brick number a built trial figure would take is still drawn. Where
// the answers show a candidate (or every one) cannot pass, the numbers its trials would draw are
// skipped over in one step, so both streams end where trying it would leave them.
class FigureSpawner {
public:
    // The brick numbers of trial and tutorial figures come from 1 .. MaxBrickNumber - 1.
    static constexpr int MaxBrickNumber = 7;

    FigureSpawner(const IPlacementTests& tests, DifficultyTuning tuning);

    // SpawnNewFiguresWithRule: fills every slot. The state's level is not changed by a deal; the
    // step-downs and D's switch to C last only for the rest of the deal. Writes the wave's line
    // to the debug log.
    WaveDeal SpawnNewFiguresWithRule(const DealRequest& request);
    // A normal wave starts by forgetting which shapes the previous wave dealt.
    void ClearFiguresCount() { figuresCount_.fill(0); }

    // GetSpawnFigurePreset for the deal in progress (the board and focused areas of the last
    // BeginDeal). Level D moves the deal's level to C when it succeeds.
    SpawnPreset GetSpawnFigurePreset(int logicLevel);
    // Sets up a deal on `board` without dealing: focused areas, C counter, colour deck.
    void BeginDeal(BoardBits board, int logicLevel, int colorCount);

    int DealLevel() const { return dealLevel_; }
    int CLevelCount() const { return cLevelCount_; }
    int FiguresCount(int rawIndex) const { return figuresCount_[rawIndex]; }
    const std::vector<FocusedArea>& FocusedAreas() const { return focusedAreas_; }
    const ColorDeck& Deck() const { return colorDeck_; }
    DifficultyTuning& Tuning() { return tuning_; }

private:
    // How a search learns whether a shape passes: by asking whether it fits (A and C, where the
    // first candidates mostly do), or from passing_, every shape answered at once before the
    // search (B's target, D), so a candidate that passes in no rotation costs no questions.
    enum class Rule { Fits, Passing };

    // Draws from the presets of groups 1 to lastGroup (every rule but O's starts at group 1).
    SpawnPreset ChooseFromGroups(int lastGroup, Rule rule);
    bool PassesRule(TurnedShapeId shape, Rule rule) const;
    // Some rotation of shape `rawIndex` may pass.
    bool CanPass(int rawIndex, Rule rule) const;

    const IPlacementTests* tests_;  // a pointer, so that a new game can start a new dealer
    DifficultyTuning tuning_;
    BoardBits board_ = 0;
    // The shapes that pass the rule of a search of Rule::Passing: those that complete B's
    // target, or those that fit nowhere for D.
    TurnedShapeSet passing_;
    int dealLevel_ = 0;
    int cLevelCount_ = 0;
    std::vector<FocusedArea> focusedAreas_;
    // The targets the deal's placement tests have answered for, with the shapes completing each.
    std::vector<FocusedArea> answeredAreas_;
    LineCompleters completers_;
    std::vector<int> dealOrder_;  // kept, so a deal allocates no new one
    std::array<int, FiguresViredOdeza::RawFigureCount> figuresCount_{};
    ColorDeck colorDeck_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
