#pragma once
// A process with the classic game in it: an empty data folder, a new progress record, a world
// on the virtual clock with the game built from its template, sounds recorded by a silent
// player, analytics calls recorded, and the log captured instead of echoed. "Restarting the
// process" keeps only the data folder.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analytics/EventLogRecorder.h"
#include "classic/ClassicGameTemplate.h"
#include "classic/GameControllerViredOdeza.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/TableView.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/RectGeometry.h"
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

class ClassicGameTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 7;

    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        Engine::UI::Screen::SetViewport({});
        Engine::Random::SeedProcess(kSeed);
        GameSounds::FillSoundConfig(sounds_);
        OpenProcess();
    }

    void TearDown() override {
        CloseProcess();
        Engine::Debug::SetEchoToStderr(echo_);
    }

    // Builds the game under a canvas and runs its first frame: the game starts.
    GameControllerViredOdeza& StartGame() {
        Engine::Object* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        world->Instantiate(ClassicGameTemplate(), canvas);
        game = world->FindObjectOfType<GameControllerViredOdeza>();
        finger = std::make_unique<BotFinger>(*world, *game);
        world->RunFrame();
        return *game;
    }

    // The same data folder in a new process: nothing but what the store holds survives.
    void RestartProcess() {
        CloseProcess();
        OpenProcess();
    }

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

    // Moves the slot's figure so its lowest corner lies on `origin` and lets it go.
    BotFinger::Result Drop(int slot, Vector2Int origin) {
        const TableView table = ReadTable(*game);
        return finger->Drop({slot, origin}, table.slots.at(slot));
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

    GameStateViredOdeza& State() { return *game->ParsedGameState(); }
    BoardBits Board() const { return game->GetOccupancy(); }
    int SlotBrickCount(int slot) const {
        return static_cast<int>(game->figureControllers.at(slot)->bricks.size());
    }

    // The names of the server events recorded so far, in order.
    std::vector<std::string> QuilloEvents() const {
        std::vector<std::string> names;
        for (const auto& call : events_->Calls()) {
            if (call.sink == LogEventController::Sink::Quillo)
                names.push_back(call.eventName);
        }
        return names;
    }
    const LogEventController::Call* FindCall(LogEventController::Sink sink,
                                             const std::string& name) const {
        for (const auto& call : events_->Calls()) {
            if (call.sink == sink && call.eventName == name)
                return &call;
        }
        return nullptr;
    }
    // How often the effect played since the last ClearRecords.
    long CountEffect(const std::string& name) const {
        const auto& played = player_->PlayedEffects();
        return std::count(played.begin() + static_cast<std::ptrdiff_t>(effectsSeen_), played.end(),
                          name);
    }
    void ClearRecords() {
        events_->Clear();
        effectsSeen_ = player_->PlayedEffects().size();
    }

    std::unique_ptr<Engine::World> world;
    GameControllerViredOdeza* game = nullptr;
    std::unique_ptr<BotFinger> finger;
    Engine::LogCapture log;

private:
    void OpenProcess() {
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir_.Path()));
        UserProgress::Reset();
        Timer::Reset();
        auto silent = std::make_unique<Engine::Audio::SilentAudioPlayer>();
        player_ = silent.get();
        effectsSeen_ = 0;
        Engine::Audio::SetCurrent(std::move(silent));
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

    TestSupport::TempDir dir_;
    SoundConfig sounds_;
    Engine::Audio::SilentAudioPlayer* player_ = nullptr;
    std::size_t effectsSeen_ = 0;
    std::unique_ptr<EventLogRecorder> events_;
    bool echo_ = true;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
