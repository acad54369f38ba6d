#pragma once
#include <filesystem>

#include "analytics/server/IQuilloAnalyticsLocalBackUp.h"

namespace Quillo::Analytics {

// The queue in "AppEventRestore.json" of the persistent data folder: {"NextEventNumber": n,
// "Events": [records]} (an older game's bare array of records is read too), UTF-8 with a
// byte-order mark, replaced as a whole on every save (written beside it, then
// renamed over it, so a crash leaves the old queue or the new one). A file that is neither is
// renamed aside, kept for inspection, and reads as no queue.
class QuilloAnalyticsLocalBackUp : public IQuilloAnalyticsLocalBackUp {
public:
    static constexpr const char* kFileName = "AppEventRestore.json";

    // The file of the persistent data folder as it is now.
    QuilloAnalyticsLocalBackUp();

    std::optional<AppEventBacklog> LoadRestoreData() override;
    bool SaveRestoreFile(const AppEventBacklog& target) override;

    const std::filesystem::path& RestoreFilePath() const { return _restoreFilePath; }

private:
    void SetAside(const std::string& reason);
    std::filesystem::path _restoreFilePath;
};

}  // namespace Quillo::Analytics
