#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "app/ProgramOptions.h"
#include "platform/audio/Audio.h"

namespace App {

// A bot's run on the virtual clock: a frame lasts as long as a figure's glide back to its slot,
// so a move needs about one frame.
inline constexpr int kSimulationFramesPerSecond = 10;

// What the bot's runs (simulate, levels) need around the games they play headless.

// A folder of its own for a run that was given none; removed when the run ends. Nothing in it
// outlives the run, so it goes to memory where the system offers a folder there: the files the
// services flush would otherwise wait on the disk.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Plays nothing and remembers nothing: a long run plays millions of effects.
class QuietAudioPlayer final : public Engine::Audio::IAudioPlayer {
public:
    bool PlayEffect(const std::string&) override { return true; }
    bool PlayMusic(const std::string& name, bool) override;
    void StopMusic() override { music_.clear(); }
    const std::string& CurrentMusic() const override { return music_; }
    void SetEffectsVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    float EffectsVolume() const override { return effects_; }
    float MusicVolume() const override { return musicVolume_; }
    bool IsSilent() const override { return true; }

private:
    std::string music_;
    float effects_ = 1;
    float musicVolume_ = 1;
};

// The setting a bot's run plays in, kept for as long as the run lives: Prepare gives the run a
// scratch data folder when its options name none and points the engine at the folders, then
// checks the assets and loads the shipped tuning; OpenStore opens the preference store (in
// memory for a scratch folder) and puts a quiet player in place of the sound. Both say what went
// wrong in `error`. What was opened is closed when the setting ends, before its scratch folder
// goes.
class BotRunSetting {
public:
    BotRunSetting() = default;
    ~BotRunSetting();
    BotRunSetting(const BotRunSetting&) = delete;
    BotRunSetting& operator=(const BotRunSetting&) = delete;

    bool Prepare(ProgramOptions& options, std::string& error);
    bool OpenStore(std::string& error);
    // True when the run plays in a folder of its own that goes with it: what it saves nobody
    // reads.
    bool InScratchFolder() const { return scratch_.has_value(); }

private:
    std::optional<ScratchFolder> scratch_;
    bool storeOpen_ = false;
};

}  // namespace App
