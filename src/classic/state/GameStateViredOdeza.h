#pragma once
#include <vector>

#include "classic/state/SaveViredOdeza.h"
#include "core/state/GameState.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {

// The classic game's saved state: the base state plus the wave and line counters, the revives
// of the current game, the classic snapshot stack and the saved tray. Stored under the game id
// "ViredOdeza"; its own fields serialise after the base fields, in declaration order.
class GameStateViredOdeza : public GameState {
public:
    int WaveCount() const { return waveCount; }
    void SetWaveCount(int value) { waveCount = value; }
    int BestWaveCount() const { return bestWaveCount; }
    void SetBestWaveCount(int value) { bestWaveCount = value; }
    int BestRemovedLine() const { return bestRemovedLine; }
    int RemovedLine() const { return removedLine; }
    void SetRemovedLine(int value) { removedLine = value; }
    int ReviveCount() const { return reviveCount; }
    void SetReviveCount(int value) { reviveCount = value; }
    const std::vector<SaveViredOdeza>& Saves() const { return saves; }

    // The saved tray, per slot: raw shape (-1 = empty), brick number (0 = empty), rotation.
    std::vector<int> GetFigures() const { return figures; }
    std::vector<float> GetFigureRotations() const { return figureRotations; }
    std::vector<int> GetFigureIndexes() const { return figureIndexes; }
    void SetFigures(std::vector<int> value, std::vector<int> indexes, std::vector<float> rotations);

    // Pushes a classic snapshot only; the base stack is left alone.
    void SaveGameState() override;
    // The base undo first; only when it restored something, the newest classic snapshot too.
    bool UndoGameState() override;
    void ClearSave() override;

protected:
    void WriteJson(Engine::Json& object) const override;
    bool ReadJson(const Engine::Json& object, std::string& error) override;

private:
    int waveCount = 0;
    int bestWaveCount = 0;
    int bestRemovedLine = 0;  // kept for the record's layout; nothing raises it
    int removedLine = 0;      // tutorial clears do not count
    int reviveCount = 0;
    std::vector<SaveViredOdeza> saves;
    std::vector<int> figures;
    std::vector<float> figureRotations;
    std::vector<int> figureIndexes;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
