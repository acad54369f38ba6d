#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlayerPrefs.h"

namespace Engine {

using StoredRows = std::vector<std::pair<std::string, std::string>>;

// Every key and value of the store at `file`, read without writing anything, not even the
// journal's index beside it, so it works in a folder that takes no new file and on a full disk.
// No rows for a missing file; nullopt when the file is there and cannot be read.
std::optional<StoredRows> ReadStoreWithoutWriting(const std::filesystem::path& file);

// Why a store that failed to open takes no writes, in words for the player.
std::string UnwritableReason(const PrefsStore& failed);

}  // namespace Engine
