/*
 * Sets up what a bot run needs around its headless games: folders, assets, tuning, a preference
 * store and a player that makes no sound. Prepare has to succeed before OpenStore, because it
 * decides whether scratch_ holds a folder, and that in turn decides between a store in memory and
 * one on disk. The destructor closes only what OpenStore opened, so a run that fails halfway can
 * simply return.
 */
#include "app/HeadlessRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "persistence/GameConfig.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"

namespace App {

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(memory, error)
                                           ? memory
                                           : std::filesystem::temp_directory_path();
    // Named after the process, so that whose it is can be told while it runs.
    std::string pattern =
        (base / ("viredodeza-simulate-" + std::to_string(getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern then holds the real folder name. On
    // failure path_ stays empty, which is how Prepare learns of it and why the destructor then
    // removes nothing.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
}

bool QuietAudioPlayer::PlayMusic(const std::string& name, bool) {
    music_ = name;
    return true;
}

void QuietAudioPlayer::SetEffectsVolume(float volume) {
    effects_ = std::clamp(volume, 0.0f, 1.0f);
}

void QuietAudioPlayer::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

BotRunSetting::~BotRunSetting() {
    if (!storeOpen_)
        return;
    Engine::Audio::SetCurrent(nullptr);
    Engine::PlayerPrefs::Close();
}

bool BotRunSetting::Prepare(ProgramOptions& options, std::string& error) {
    if (options.dataDir.empty()) {
        scratch_.emplace();
        if (scratch_->Path().empty()) {
            error = "cannot make a folder for the games";
            return false;
        }
        // Written back into the caller's options, and before Apply, so that the engine's folders
        // point into the scratch folder.
        options.dataDir = scratch_->Path().string();
    }
    options.Apply();
    return options.FindAssets(error) && GameConfig::LoadShipped(&error);
}

bool BotRunSetting::OpenStore(std::string& error) {
    // Games in a scratch folder are gone with it: they save through the same code into a store
    // in memory, which waits on no disk.
    if (scratch_) {
        Engine::PlayerPrefs::OpenInMemory();
    } else if (!Engine::PlayerPrefs::Open(Engine::Paths::PersistentData())) {
        error = "cannot open the preference store in " + Engine::Paths::PersistentData().string();
        return false;
    }
    storeOpen_ = true;
    Engine::Audio::SetCurrent(std::make_unique<QuietAudioPlayer>());
    return true;
}

}  // namespace App
