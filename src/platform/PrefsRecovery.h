#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlayerPrefs.h"

namespace Engine {

// The mending of a preference store that fails its checks at open: the damaged file is moved
// aside (never deleted), every row that can still be read is carried into a fresh store, and the
// game goes on with what was saved.
struct RecoveredStore {
    // Null when the damaged file could not be moved or no fresh store could take its rows (a
    // full disk); it is then back in its place as it was.
    std::unique_ptr<PrefsStore> store;
    PrefsRecoveryReport report;
};

// Moves the damaged store at `file` (and its journal) to a dated name beside it, salvages its
// rows into a fresh store at `file` and logs one line saying so. `reason` is why it was refused.
RecoveredStore RecoverDamagedStore(const std::filesystem::path& file, const std::string& reason);

// Every key and value that can still be read from the store at `file`, opened read-only. The
// table is read from both ends so one bad page costs only the rows on it; where a damaged index
// let a key be written twice, the row written last wins. Sorted by key.
std::vector<std::pair<std::string, std::string>> SalvageRows(const std::filesystem::path& file);

}  // namespace Engine
