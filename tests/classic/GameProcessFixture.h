#pragma once
// A process with a block-puzzle game in it, whichever mode: an empty data folder, a new progress
// record, a world on the virtual clock with the game built from its template, sounds recorded by
// a silent player, analytics calls recorded, and the log captured instead of echoed.
// "Restarting the process" keeps only the data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/EventLogRecorder.h"
#include "classic/simulation/BotFinger.h"
#include "classic/simulation/TableView.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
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

template <class Controller>
class GameProcessTest : public ::testing::Test {
protected:
    explicit GameProcessTest(std::uint64_t seed) : seed_(seed) {}

    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        Engine::UI::Screen::SetViewport({});
        Engine::Random::SeedProcess(seed_);
        GameSounds::FillSoundConfig(sounds_);
        OpenProcess();
    }

    void TearDown() override {
        CloseProcess();
        Engine::Debug::SetEchoToStderr(echo_);
    }

    // What a mode sets in the new progress record before anything else of the process is made.
    virtual void PrepareProgress() {}

    // Builds the game from its template under a canvas and runs its first frame: the game starts.
    Controller& StartFrom(const Engine::Template& gameTemplate) {
        Engine::Object* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        world->Instantiate(gameTemplate, canvas);
        game = world->FindObjectOfType<Controller>();
        finger = std::make_unique<BotFinger>(*world, *game);
        world->RunFrame();
        return *game;
    }

    // The same data folder in a new process: nothing but what the store holds survives.
    void RestartProcess() {
        CloseProcess();
        OpenProcess();
    }

    // Moves the slot's figure so its lowest corner lies on `origin` and lets it go.
    BotFinger::Result Drop(int slot, Vector2Int origin) {
        const TableView table = ReadTable(*game);
        return finger->Drop({slot, origin}, table.slots.at(slot));
    }

    auto& State() { return *game->ParsedGameState(); }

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
    Controller* game = nullptr;
    std::unique_ptr<BotFinger> finger;
    Engine::LogCapture log;

private:
    void OpenProcess() {
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir_.Path()));
        UserProgress::Reset();
        PrepareProgress();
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

    std::uint64_t seed_;
    TestSupport::TempDir dir_;
    SoundConfig sounds_;
    Engine::Audio::SilentAudioPlayer* player_ = nullptr;
    std::size_t effectsSeen_ = 0;
    std::unique_ptr<EventLogRecorder> events_;
    bool echo_ = true;
};

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::Testing
