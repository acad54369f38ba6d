#pragma once
#include <optional>
#include <vector>

#include "adventure/data/MapRecords.h"
#include "adventure/state/SaveViredOdeza_Adventure.h"
#include "core/state/GameState.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The saved state of an adventure level: the base state (board, score, the live quests, play
// time, logic level, game-over flag) plus the wave and revive counters, the adventure's own
// snapshot stack and the tray with the colour of every brick of each figure (a figure may mix
// colours). Stored under the game id "ViredOdeza_Adventure"; its own fields serialise after the
// base fields, in declaration order. A list may be missing (null in JSON) and stays missing.
class GameStateViredOdeza_Adventure : public GameState {
public:
    int WaveCount() const { return waveCount; }
    void SetWaveCount(int value) { waveCount = value; }
    int ReviveCount() const { return reviveCount; }
    void SetReviveCount(int value) { reviveCount = value; }
    const std::vector<SaveViredOdeza_Adventure>& Saves() const { return saves; }

    // Copies in and out, so callers never share the stored lists.
    void SetFigures(std::optional<std::vector<int>> value, std::optional<std::vector<int>> indexes,
                    std::optional<std::vector<float>> rotations);
    void SetFigureSubIndexes(std::optional<std::vector<IndexData>> value) {
        figureSubIndexes = std::move(value);
    }
    std::optional<std::vector<int>> GetFigures() const { return figures; }
    std::optional<std::vector<float>> GetFigureRotations() const { return figureRotations; }
    std::optional<std::vector<int>> GetFigureIndexes() const { return figureIndexes; }
    std::optional<std::vector<IndexData>> GetFigureSubIndexes() const { return figureSubIndexes; }

    // Pushes an adventure snapshot only: the base stack stays empty in adventure play.
    void SaveGameState() override;
    // The base undo first; only when it restored something, the newest adventure snapshot too.
    bool UndoGameState() override;
    void ClearSave() override;

protected:
    void WriteJson(Engine::Json& object) const override;
    bool ReadJson(const Engine::Json& object, std::string& error) override;

private:
    int waveCount = 0;
    int reviveCount = 0;
    std::vector<SaveViredOdeza_Adventure> saves;
    std::vector<int> boardHiddenBlockCounts;  // kept for the record's layout; nothing writes it
    std::optional<std::vector<int>> figures = std::vector<int>{};
    std::optional<std::vector<float>> figureRotations = std::vector<float>{};
    std::optional<std::vector<int>> figureIndexes = std::vector<int>{};
    std::optional<std::vector<IndexData>> figureSubIndexes = std::vector<IndexData>{};
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
