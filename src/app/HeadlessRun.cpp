#include "app/HeadlessRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace App {

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(memory, error)
                                           ? memory
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "viredodeza-simulate-XXXXXX").string();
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

}  // namespace App
