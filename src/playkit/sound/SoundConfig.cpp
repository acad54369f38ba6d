/*
 * Looks clips up by name in two maps through one shared search, which logs a miss and returns an
 * empty optional.
 */
#include "playkit/sound/SoundConfig.h"

#include "platform/Log.h"
#include "playkit/sound/GameSounds.h"

namespace {

std::optional<std::string> Find(const std::map<std::string, std::string>& list,
                                const std::string& name, const char* missing) {
    const auto entry = list.find(name);
    if (entry == list.end()) {
        Engine::Debug::LogError(missing + name);
        return std::nullopt;
    }
    // The result is a copy, so it stays valid when the map changes later.
    return entry->second;
}

}  // namespace

SoundConfig& SoundConfig::Main() {
    // The lambda fills the table inside the static's initialiser, so this happens once, on the
    // first call, and no caller sees it half filled.
    static SoundConfig table = [] {
        SoundConfig sounds;
        GameSounds::FillSoundConfig(sounds);
        return sounds;
    }();
    return table;
}

std::optional<std::string> SoundConfig::GetSoundEffect(const std::string& name) const {
    return Find(soundEffectList, name, "Sound effect not found: ");
}

std::optional<std::string> SoundConfig::GetBackgroundMusic(const std::string& name) const {
    return Find(backgroundMusicList, name, "Background music not found: ");
}
