#pragma once
#include <map>
#include <optional>
#include <string>

// The game's sounds by name: background music and sound effects, each name mapped to the
// clip the audio player plays. The process has one table, Main(), that starts with every
// sound of the game under the clip of the same name (see GameSounds).
class SoundConfig {
public:
    static SoundConfig& Main();

    // The clip of the effect; none, with the error line "Sound effect not found: <name>".
    std::optional<std::string> GetSoundEffect(const std::string& name) const;
    // The clip of the music; none, with the error line "Background music not found: <name>".
    std::optional<std::string> GetBackgroundMusic(const std::string& name) const;

    std::map<std::string, std::string> backgroundMusicList;
    std::map<std::string, std::string> soundEffectList;
};
