#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace PuzzleGame::DataKey {

// The environment variable and the configuration asset that can replace the built-in key, so a
// studio ships its own key without a rebuild. The asset is "Resources/DataEncryptionConfig.json"
// in the asset data folder: {"key": "<32 ASCII characters>"}.
inline constexpr const char* ENVIRONMENT_VARIABLE = "VIREDODEZA_DATA_KEY";
inline constexpr const char* CONFIG_ASSET_NAME = "DataEncryptionConfig";
inline constexpr const char* CONFIG_ASSET_KEY = "key";

// The built-in key text, unscrambled from its stored form at run time.
std::string GenerateKey();

// The key to use: the environment value when set and not empty, else the asset's "key" when the
// asset has one, else GenerateKey(). A setting that is present but is not 32 ASCII characters,
// or an asset that is not a JSON object, throws std::runtime_error naming the setting: guessing
// another key would write files the game cannot read.
std::string ResolveKey(std::optional<std::string_view> environmentValue,
                       std::optional<std::string_view> configAssetText);

}  // namespace PuzzleGame::DataKey
