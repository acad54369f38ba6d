#pragma once
// The model of a game read from, and compared with, what the scene shows and stores: for the
// tests that play the same seeded games through the scene and through the pure model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/BlockPuzzleController.h"
#include "classic/simulation/BotPolicy.h"
#include "classic/simulation/TableView.h"
#include "core/model/Drop.h"
#include "persistence/CommonValue.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {

inline DropRules StoredRules(ScoringMode mode) {
    return {mode, false, CommonValue::LIFE_COMBO, CommonValue::SCORE_SWIPE};
}

// The board, score, combo, counters, quests and tray of a stored game record. A classic slot's
// bricks all have the slot's number; an adventure record lists each brick's colour.
inline GameModel ModelFromRecord(const Engine::Json& record) {
    GameModel model;
    const std::vector<int> field = record.at("field").get<std::vector<int>>();
    for (int index = 0; index < static_cast<int>(field.size()); ++index) {
        if (field[index] > 0)
            model.PlaceBrick({index / kBoardSize, index % kBoardSize}, field[index]);
    }
    model.score = record.at("score").get<int>();
    model.combo = record.at("combo").get<int>();
    model.bestCombo = record.at("bestCombo").get<int>();
    model.comboLife = record.at("comboLife").get<int>();
    model.removedLine = record.value("removedLine", 0);
    model.waveCount = record.at("waveCount").get<int>();
    model.bestWaveCount = record.value("bestWaveCount", 0);
    if (record.at("quests").is_array()) {
        for (const Engine::Json& quest : record.at("quests")) {
            model.quests.push_back(
                {quest.at("targetIndex").get<int>(), quest.at("requireCount").get<int>()});
        }
    }
    const auto shapes = record.at("figures").get<std::vector<int>>();
    const auto rotations = record.at("figureRotations").get<std::vector<float>>();
    const auto numbers = record.at("figureIndexes").get<std::vector<int>>();
    for (int slot = 0; slot < GameModel::kTraySlots; ++slot) {
        model.SetSlot(slot, shapes.at(slot), rotations.at(slot), numbers.at(slot));
        if (shapes.at(slot) >= 0 && record.contains("figureSubIndexes")) {
            const auto colors =
                record.at("figureSubIndexes").at(slot).at("indexes").get<std::vector<int>>();
            for (std::size_t k = 0; k < colors.size(); ++k)
                model.tray[slot].numbers.at(k) = colors[k] + 1;
        }
    }
    return model;
}

// What a bot sees of the model: the board and the tray's shapes.
inline TableView TableOf(const GameModel& model) {
    TableView table;
    table.board = model.occupancy;
    for (const GameModel::Slot& slot : model.tray) {
        if (slot.Empty()) {
            table.slots.push_back({});
            continue;
        }
        const TurnedShape& shape = slot.Shape();
        table.slots.push_back(
            ShapeFromCells({shape.cells.begin(), shape.cells.begin() + shape.brickCount}));
    }
    return table;
}

// The record must hold the model's board, score, combo, counters, quests and tray.
inline void ExpectRecordHolds(const Engine::Json& record, const GameModel& model) {
    const GameModel stored = ModelFromRecord(record);
    EXPECT_EQ(record.at("field").get<std::vector<int>>(), model.BoardNumbers());
    EXPECT_EQ(stored.score, model.score);
    EXPECT_EQ(stored.combo, model.combo);
    EXPECT_EQ(stored.bestCombo, model.bestCombo);
    EXPECT_EQ(stored.comboLife, model.comboLife);
    EXPECT_EQ(stored.removedLine, model.removedLine);
    EXPECT_EQ(stored.waveCount, model.waveCount);
    EXPECT_EQ(stored.bestWaveCount, model.bestWaveCount);
    EXPECT_EQ(stored.quests, model.quests);
    EXPECT_EQ(stored.tray, model.tray);
}

// Every cell of the scene's board shows the model's brick, or none.
inline void ExpectSceneShows(const BlockPuzzleController& game, const GameModel& model) {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const NumberedBrick* brick = game.field[x][y];
            ASSERT_EQ(brick != nullptr, model.IsOccupied({x, y})) << x << ", " << y;
            if (brick) {
                EXPECT_EQ(brick->Number(), model.NumberAt({x, y})) << x << ", " << y;
            }
        }
    }
}

// The best-score event a score step raises: past a best score that is not 0, once a game, and
// not in the player's first game.
struct BestScoreWatch {
    int topScore = 0;
    bool isHighScored = false;
    int gameTryCount = 0;

    bool Raises(int newScore) {
        if (topScore >= newScore)
            return false;
        const bool raised = topScore != 0 && gameTryCount > 1 && !isHighScored;
        topScore = newScore;
        isHighScored = true;
        return raised;
    }
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
