#pragma once
// A process with an adventure level in it: an empty data folder, an asset folder holding only
// the pack and level files the test writes (through the data-file code), a new progress record
// on that pack, a world on the virtual clock with the level built from its template, sounds
// recorded by a silent player, analytics calls recorded and the log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureGameTemplate.h"
#include "adventure/GameControllerViredOdeza_Adventure.h"
#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "analytics/EventLogRecorder.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/TableView.h"
#include "persistence/CommonValue.h"
#include "persistence/GameConfig.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "playkit/Timer.h"
#include "playkit/sound/GameSounds.h"
#include "playkit/sound/SoundConfig.h"
#include "playkit/sound/SoundController.h"
#include "support/TempDir.h"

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

class AdventureGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        Engine::UI::Screen::SetViewport({});
        Engine::Random::SeedProcess(11);
        GameSounds::FillSoundConfig(sounds_);
        shippedAssets_ = Engine::Paths::AssetData();
        Engine::Paths::SetAssetData(assets_.Path());
        // The level records are cached for the process: every test plays a pack of its own.
        static int packNumber = 0;
        pack = "Pack" + std::to_string(++packNumber);
        OpenProcess();
    }

    void TearDown() override {
        CloseProcess();
        Engine::Paths::SetAssetData(shippedAssets_);
        Engine::Debug::SetEchoToStderr(echo_);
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

    // Builds the level under a canvas and runs its first frame: the level starts.
    GameControllerViredOdeza_Adventure& StartLevel() {
        Engine::Object* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        world->Instantiate(AdventureGameTemplate(), canvas);
        game = world->FindObjectOfType<GameControllerViredOdeza_Adventure>();
        finger = std::make_unique<BotFinger>(*world, *game);
        world->RunFrame();
        return *game;
    }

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

    // Moves the slot's figure so its lowest corner lies on `origin` and lets it go.
    BotFinger::Result Drop(int slot, Vector2Int origin) {
        return finger->Drop({slot, origin}, ReadTable(*game).slots.at(slot));
    }

    // The same data folder in a new process: nothing but what the store holds survives.
    void RestartProcess() {
        CloseProcess();
        OpenProcess();
    }

    GameStateViredOdeza_Adventure& State() { return *game->ParsedGameState(); }
    std::vector<int> Remaining() const {
        std::vector<int> counts;
        for (const auto& quest : game->Results())
            counts.push_back(quest.requireCount);
        return counts;
    }
    const LogEventController::Call* FindCall(const std::string& name) const {
        for (const auto& call : events_->Calls()) {
            if (call.sink == LogEventController::Sink::Quillo && call.eventName == name)
                return &call;
        }
        return nullptr;
    }

    std::string pack;
    std::unique_ptr<Engine::World> world;
    GameControllerViredOdeza_Adventure* game = nullptr;
    std::unique_ptr<BotFinger> finger;
    Engine::LogCapture log;

private:
    void OpenProcess() {
        ASSERT_TRUE(Engine::PlayerPrefs::Open(data_.Path()));
        UserProgress::Reset();
        UserProgress::SetIsForceNewGame(false);
        Timer::Reset();
        UserProgress::Current().SetPackName(pack);
        Engine::Audio::SetCurrent(std::make_unique<Engine::Audio::SilentAudioPlayer>());
        events_ = std::make_unique<EventLogRecorder>();
        world = std::make_unique<Engine::World>();
        world->CreateObject("Sound Controller")->AddComponent<SoundController>()->soundConfig =
            &sounds_;
    }

    void CloseProcess() {
        finger.reset();
        game = nullptr;
        world.reset();
        events_.reset();
        Engine::Audio::SetCurrent(nullptr);
        Timer::Reset();
        UserProgress::Reset();
        Engine::PlayerPrefs::Close();
    }

    TestSupport::TempDir data_;
    TestSupport::TempDir assets_;
    std::filesystem::path shippedAssets_;
    SoundConfig sounds_;
    std::unique_ptr<EventLogRecorder> events_;
    bool echo_ = true;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
