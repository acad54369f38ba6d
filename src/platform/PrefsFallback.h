#pragma once
#include <filesystem>
#include <memory>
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

// The game playing on a copy in memory of the store in `folder`, which takes no writes. One at a
// time, for the process's PlayerPrefs.
class UnsavedPlay {
public:
    // The copy, holding `rows`; null (with a log line) when not even that can be made. With
    // `writeBack`, the copy holds all that was stored and may later go back to the folder.
    static std::unique_ptr<PrefsStore> Begin(const std::filesystem::path& folder,
                                             const std::string& reason, const StoredRows& rows,
                                             bool writeBack);
    // Why the store takes no writes; none while no copy is played on.
    static const std::optional<std::string>& Reason();
    // After `key` was written to or deleted from `copy`: tries the folder's store again. Once it
    // takes writes, every key changed in the copy is written to it and it is returned to take the
    // copy's place (the play ends); null until then.
    static std::unique_ptr<PrefsStore> NoteChange(const std::string& key, const PrefsStore& copy);
    static void End();
};

}  // namespace Engine
