#pragma once
// An adventure level in a test process (see GameProcessTest): an asset folder holding only the
// pack and level files the test writes (through the data-file code) and a new progress record on
// that pack.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureGameTemplate.h"
#include "adventure/GameControllerViredOdeza_Adventure.h"
#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "classic/GameProcessFixture.h"
#include "persistence/CommonValue.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "support/ScratchFolder.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing {

inline constexpr int kScore = CommonValue::INDEX_QUEST_SCORE;

// A level grid drawn row by row from the bottom (row 0 first, as the files hold it).
inline MapGrid EmptyGrid() {
    return MapGrid(8, std::vector<int>(8, 0));
}

// A stored attempt of the adventure to resume: a state as the store would hold it.
struct SavedAttempt {
    std::vector<int> field = std::vector<int>(64, 0);
    std::vector<int> figures{-1, -1, -1};
    std::vector<float> rotations{0, 0, 0};
    std::vector<int> mainNumbers{0, 0, 0};
    std::vector<std::vector<int>> colors{{}, {}, {}};
    std::vector<PuzzleGame::Gameplay::QuestData> quests;
    int score = 0;
    int gameTryCount = 1;
};

class AdventureGameTest : public GameProcessTest<GameControllerViredOdeza_Adventure> {
protected:
    AdventureGameTest() : GameProcessTest(11) {}

    void SetUp() override {
        // The level records are cached for the process: every test plays a pack of its own.
        static int packNumber = 0;
        pack = "Pack" + std::to_string(++packNumber);
        GameProcessTest::SetUp();
    }

    void PrepareProgress() override {
        UserProgress::SetIsForceNewGame(false);
        UserProgress::Current().SetPackName(pack);
    }

    // Writes the pack file (a picture of `levelCount` tiles in one row) and its levels.
    void WritePack(const std::vector<LevelData>& levels) {
        std::filesystem::create_directories(MapFiles::PackFolder(assets_.Path()));
        std::filesystem::create_directories(MapFiles::LevelFolder(assets_.Path()));
        PackData record;
        record.name = pack;
        record.width = static_cast<int>(levels.size());
        record.height = 1;
        record.levelCount = static_cast<int>(levels.size());
        record.mapData = {std::vector<int>(levels.size(), 1)};
        DataFileController::SaveFile(MapFiles::PackFilePath(assets_.Path(), pack), record);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            LevelData level = levels[i];
            level.name = pack;
            level.level = static_cast<int>(i);
            level.width = level.height = 8;
            if (level.mapData.empty())
                level.mapData = EmptyGrid();
            DataFileController::SaveFile(
                MapFiles::LevelFilePath(assets_.Path(), MapFiles::LevelName(pack, i)), level);
        }
    }

    static LevelData Level(std::vector<PuzzleGame::QuestData> quests, int maxHidden = 0,
                           float difficulty = 1) {
        LevelData level;
        level.questData = std::move(quests);
        level.maxHiddenCount = maxHidden;
        level.difficulty = difficulty;
        return level;
    }

    GameControllerViredOdeza_Adventure& StartLevel() { return StartFrom(AdventureGameTemplate()); }

    void StoreAttempt(const SavedAttempt& saved) {
        GameStateViredOdeza_Adventure state;
        state.SetQuests(
            std::make_shared<std::vector<PuzzleGame::Gameplay::QuestData>>(saved.quests));
        state.SetScore(saved.score);
        state.SetGameTryCount(saved.gameTryCount);
        state.SetLogicLevel(2);
        state.SetField(saved.field);
        state.SetFigures(saved.figures, saved.mainNumbers, saved.rotations);
        std::vector<IndexData> colors;
        for (const auto& bricks : saved.colors)
            colors.push_back({bricks});
        state.SetFigureSubIndexes(colors);
        Engine::PlayerPrefs::SetString(UserProgress::kAdventureGameId,
                                       Engine::ToJsonText(state.ToJson()));
    }

    std::vector<int> Remaining() const {
        std::vector<int> counts;
        for (const auto& quest : game->Results())
            counts.push_back(quest.requireCount);
        return counts;
    }
    const LogEventController::Call* FindCall(const std::string& name) const {
        return GameProcessTest::FindCall(LogEventController::Sink::Quillo, name);
    }

    std::string pack;

private:
    TestSupport::ScratchFolder assets_{TestSupport::ScratchFolder::Role::AssetData};
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
