/*
 * Keeps the analytics backlog in one file, written as a byte-order mark followed by JSON text.
 * Loading goes from raw text through the mark, the blank test and the parser to the record checks.
 * A missing, unreadable or blank file just gives nothing, while one with unusable content is also
 * renamed out of the way.
 */
#include "analytics/server/QuilloAnalyticsLocalBackUp.h"

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Quillo::Analytics {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

QuilloAnalyticsLocalBackUp::QuilloAnalyticsLocalBackUp()
    : _restoreFilePath(Engine::Paths::PersistentData() / kFileName) {}

std::optional<AppEventBacklog> QuilloAnalyticsLocalBackUp::LoadRestoreData() {
    std::error_code error;
    // The overload with an error code does not throw; a failed check gives false and so reads as
    // no stored queue.
    if (!std::filesystem::exists(_restoreFilePath, error))
        return std::nullopt;
    std::string readError;
    auto text = Engine::ReadFileText(_restoreFilePath, &readError);
    if (!text) {
        Engine::Debug::LogError("System: the analytics queue cannot be read: " + readError);
        return std::nullopt;
    }
    std::string_view body = *text;
    // Stripped before the blank test, because the mark is not whitespace: a file holding only the
    // mark would otherwise go to the parser and be set aside. Text shorter than three bytes is
    // fine, as substr shortens its count.
    if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        body.remove_prefix(kByteOrderMark.size());
    if (IsBlank(body))
        return std::nullopt;
    std::string parseError;
    const auto json = Engine::ParseJson(body, &parseError);
    if (!json) {
        SetAside("it is not JSON (" + parseError + ")");
        return std::nullopt;
    }
    // Valid JSON can still have the wrong shape; the empty result is then returned after the file
    // is renamed.
    auto backlog = BacklogFromJson(*json);
    if (!backlog)
        SetAside("it is not a list of queued events");
    return backlog;
}

bool QuilloAnalyticsLocalBackUp::SaveRestoreFile(const AppEventBacklog& target) {
    std::string text(kByteOrderMark);
    text += Engine::ToJsonText(BacklogToJson(target));
    std::string error;
    if (Engine::WriteFileAtomic(_restoreFilePath, text, &error))
        return true;
    Engine::Debug::LogError("System: the analytics queue cannot be written, it stays in memory: " +
                            error);
    return false;
}

void QuilloAnalyticsLocalBackUp::SetAside(const std::string& reason) {
    const std::filesystem::path aside = Engine::SetAsideName(_restoreFilePath, "corrupt");
    std::error_code error;
    // A failed rename is only logged, and the caller goes on with no queue either way, so a bad
    // file cannot stop the start.
    std::filesystem::rename(_restoreFilePath, aside, error);
    if (error) {
        Engine::Debug::LogError("System: " + _restoreFilePath.string() + " is unusable, " + reason +
                                ", and cannot be set aside (" + error.message() +
                                "); starting with an empty queue");
        return;
    }
    Engine::Debug::LogError("System: " + _restoreFilePath.string() + " is unusable, " + reason +
                            "; kept as " + aside.string() + ", starting with an empty queue");
}

}  // namespace Quillo::Analytics
