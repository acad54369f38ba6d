#pragma once
// The classic game in a test process (see GameProcessTest), with saved games to resume and the
// store's record to read back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "classic/ClassicGameTemplate.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/GameProcessFixture.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/TableView.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectGeometry.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {

// A board drawn row by row from the top: '#' a brick (number 1), '.' empty.
using BoardPicture = std::array<const char*, 8>;

inline std::vector<int> FieldFrom(const BoardPicture& picture, int number = 1) {
    std::vector<int> field(64, 0);
    for (int row = 0; row < 8; ++row) {
        for (int x = 0; x < 8; ++x) {
            if (picture[row][x] == '#')
                field[8 * x + (7 - row)] = number;
        }
    }
    return field;
}

inline BoardBits BitsFrom(const BoardPicture& picture) {
    BoardBits bits = 0;
    for (int row = 0; row < 8; ++row) {
        for (int x = 0; x < 8; ++x) {
            if (picture[row][x] == '#')
                bits |= CellBit(x, 7 - row);
        }
    }
    return bits;
}

// A saved classic game to resume: a state as the store would hold it.
struct SavedGame {
    std::vector<int> field = std::vector<int>(64, 0);
    std::vector<int> figures{-1, -1, -1};
    std::vector<float> rotations{0, 0, 0};
    std::vector<int> colors{0, 0, 0};
    int score = 0;
    int topScore = 0;
    int combo = 0;
    int comboLife = 0;
    int bestCombo = 0;
    int gameTryCount = 2;
    int tutorialLevel = -1;
    int logicLevel = 2;
    int removedLine = 0;
    int waveCount = 1;
    int bestWaveCount = 1;
    int highScoreTryCount = 0;
    bool isGameOver = false;
};

class ClassicGameTest : public GameProcessTest<GameControllerViredOdeza> {
protected:
    static constexpr std::uint64_t kSeed = 7;

    ClassicGameTest() : GameProcessTest(kSeed) {}

    GameControllerViredOdeza& StartGame() { return StartFrom(ClassicGameTemplate()); }

    // Writes a game for the next start to resume.
    void StoreGame(const SavedGame& saved) {
        Engine::PlayerPrefs::SetString(UserProgress::kClassicGameId,
                                       Engine::ToJsonText(StateJson(saved)));
    }

    static Engine::Json StateJson(const SavedGame& saved) {
        GameStateViredOdeza state;
        Engine::Json json = state.ToJson();
        json["score"] = saved.score;
        json["topScore"] = saved.topScore;
        json["combo"] = saved.combo;
        json["comboLife"] = saved.comboLife;
        json["bestCombo"] = saved.bestCombo;
        json["gameTryCount"] = saved.gameTryCount;
        json["tutorialLevel"] = saved.tutorialLevel;
        json["logicLevel"] = saved.logicLevel;
        json["removedLine"] = saved.removedLine;
        json["waveCount"] = saved.waveCount;
        json["bestWaveCount"] = saved.bestWaveCount;
        json["highScoreTryCount"] = saved.highScoreTryCount;
        json["isGameOver"] = saved.isGameOver;
        json["field"] = saved.field;
        json["figures"] = saved.figures;
        json["figureRotations"] = saved.rotations;
        json["figureIndexes"] = saved.colors;
        return json;
    }

    // A player who has finished the tutorial and lost a game: the next start is a new game.
    void StoreFinishedTutorial(int gameTryCount = 1) {
        SavedGame saved;
        saved.gameTryCount = gameTryCount;
        saved.isGameOver = true;
        StoreGame(saved);
    }

    // Holds the slot's figure over `origin` without letting go.
    bool Hold(int slot, Vector2Int origin) {
        const TableView table = ReadTable(*game);
        return finger->Hold({slot, origin}, table.slots.at(slot));
    }

    // A game resumed from `saved`.
    GameControllerViredOdeza& Resume(const SavedGame& saved) {
        StoreGame(saved);
        return StartGame();
    }

    // The game's state as the store holds it now.
    static Engine::Json StoredState() {
        return Engine::ParseJson(
                   Engine::PlayerPrefs::GetString(UserProgress::kClassicGameId, "null"))
            .value_or(Engine::Json());
    }

    // The refused game kept beside the store's record, null when none was kept.
    static Engine::Json KeptRefusedState() {
        const std::string key = std::string(UserProgress::kClassicGameId) + ".corrupt";
        return Engine::ParseJson(Engine::PlayerPrefs::GetString(key, "null"))
            .value_or(Engine::Json());
    }

    BoardBits Board() const { return game->GetOccupancy(); }
    int SlotBrickCount(int slot) const {
        return static_cast<int>(game->figureControllers.at(slot)->bricks.size());
    }
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
