/*
 * Gives each test a spawner with known tuning and a fixed seed, and helpers that build a request
 * and read the deal that comes back. Tests usually pass a Request to spawner_ and then judge the
 * figures with the same placement tests the spawner itself uses.
 */
#pragma once
// A spawner on the mask tests, with its log lines kept off the terminal, and what tests ask of
// a deal: the group of a shape, whether a dealt figure fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/FiguresViredOdeza.h"
#include "core/board/PlacementTests.h"
#include "core/board/TurnedShapes.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "spawning/FigureSpawner.h"
#include "spawning/LogicLevel.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {

class SpawnerFixture : public ::testing::Test {
protected:
    // SetEchoToStderr returns the former setting, which is kept so that the destructor can put it
    // back for later tests.
    SpawnerFixture() : echo_(Engine::Debug::SetEchoToStderr(false)) {
        Engine::Random::SeedProcess(1);
    }
    ~SpawnerFixture() override { Engine::Debug::SetEchoToStderr(echo_); }

    // A specificLevel of -1 asks for no particular level, so logicLevel decides.
    static DealRequest Request(BoardBits board, int logicLevel, int specificLevel = -1) {
        DealRequest request;
        request.board = board;
        request.logicLevel = logicLevel;
        request.specificLevel = specificLevel;
        request.colorCount = 13;
        return request;
    }

    // Gives -1 for a raw index that no preset has.
    static int GroupOf(int rawIndex) {
        for (const FigurePresetData& preset : FiguresViredOdeza::FigurePresets()) {
            if (preset.RawFigureIndex == rawIndex)
                return preset.GroupIndex;
        }
        return -1;
    }

    static TurnedShapeId ShapeOf(const DealtFigure& figure) {
        return {figure.rawIndex, QuarterTurnsOf(figure.rotation)};
    }

    bool Fits(BoardBits board, const DealtFigure& figure) const {
        return tests_.IsCanPlaceFigure(board, ShapeOf(figure));
    }

    // Sorted, so that a test need not know which slot got which level.
    static std::vector<int> LevelsOf(const WaveDeal& deal) {
        std::vector<int> levels;
        for (const DealtFigure& figure : deal.figures)
            levels.push_back(figure.logicLevel);
        std::sort(levels.begin(), levels.end());
        return levels;
    }

    // Must stay above spawner_: members are built in the order they are declared, and spawner_ is
    // built from this one.
    MaskPlacementTests tests_;
    FigureSpawner spawner_{tests_, DifficultyTuning{}};

private:
    bool echo_;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
