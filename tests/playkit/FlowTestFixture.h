#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioPlayer.h"
#include "playkit/sound/GameSounds.h"
#include "playkit/sound/SoundConfig.h"
#include "playkit/sound/SoundController.h"
#include "support/TempDir.h"

// A fresh process for the flow services: an empty data folder, a new progress record, a world
// on the virtual clock with a sound controller playing into a silent, recording player, and the log
// captured instead of echoed.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        echo_ = Engine::Debug::SetEchoToStderr(false);
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir_.Path()));
        PuzzleGame::UserProgress::Reset();
        GameSounds::FillSoundConfig(sounds);
        InstallSilentPlayer();
        world = std::make_unique<Engine::World>();
        auto* controller = world->CreateObject("Sound Controller")->AddComponent<SoundController>();
        controller->soundConfig = &sounds;
    }

    void TearDown() override {
        world.reset();
        Engine::Audio::SetCurrent(nullptr);
        PuzzleGame::UserProgress::Reset();
        Engine::PlayerPrefs::Close();
        Engine::Debug::SetEchoToStderr(echo_);
    }

    // The next process on the same data folder: the record is read from the store again.
    void RestartProcess() {
        PuzzleGame::UserProgress::Reset();
        Engine::PlayerPrefs::Close();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir_.Path()));
    }

    // A fresh silent player as the process's audio player, recording what is played.
    void InstallSilentPlayer() {
        auto silent = std::make_unique<Engine::Audio::SilentAudioPlayer>();
        player = silent.get();
        Engine::Audio::SetCurrent(std::move(silent));
    }

    // A flag of the progress record as the preference store holds it; false when absent.
    static bool StoredProgressFlag(const char* key) {
        const auto json = Engine::ParseJson(
            Engine::PlayerPrefs::GetString(PuzzleGame::UserProgress::kPreferenceKey, "{}"));
        return json && json->value(key, false);
    }

    // How often the click sound was played.
    long Clicks() const {
        const auto& played = player->PlayedEffects();
        return std::count(played.begin(), played.end(), "Click Button");
    }

    Engine::Audio::SilentAudioPlayer* player = nullptr;
    SoundConfig sounds;
    std::unique_ptr<Engine::World> world;
    Engine::LogCapture log;

private:
    TestSupport::TempDir dir_;
    bool echo_ = true;
};
