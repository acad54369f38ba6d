#include "analytics/server/QuilloAnalyticsLocalBackUp.h"

#include <chrono>
#include <ctime>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Quillo::Analytics {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// "AppEventRestore.corrupt-20250101-120000.json", numbered when that name is taken.
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = file.stem().string() + ".corrupt-" + stamp;
    std::filesystem::path candidate = file.parent_path() / (stem + file.extension().string());
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(candidate, ignored); ++n) {
        candidate =
            file.parent_path() / (stem + "-" + std::to_string(n) + file.extension().string());
    }
    return candidate;
}

}  // namespace

QuilloAnalyticsLocalBackUp::QuilloAnalyticsLocalBackUp()
    : _restoreFilePath(Engine::Paths::PersistentData() / kFileName) {}

std::optional<AppEventQueue> QuilloAnalyticsLocalBackUp::LoadRestoreData() {
    std::error_code error;
    if (!std::filesystem::exists(_restoreFilePath, error))
        return std::nullopt;
    std::string readError;
    auto text = Engine::ReadFileText(_restoreFilePath, &readError);
    if (!text) {
        Engine::Debug::LogError("System: the analytics queue cannot be read: " + readError);
        return std::nullopt;
    }
    std::string_view body = *text;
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
    auto queue = QueueFromJson(*json);
    if (!queue)
        SetAside("it is not a list of queued events");
    return queue;
}

bool QuilloAnalyticsLocalBackUp::SaveRestoreFile(const AppEventQueue& target) {
    std::string text(kByteOrderMark);
    text += Engine::ToJsonText(QueueToJson(target));
    std::string error;
    if (Engine::WriteFileAtomic(_restoreFilePath, text, &error))
        return true;
    Engine::Debug::LogError("System: the analytics queue cannot be written, it stays in memory: " +
                            error);
    return false;
}

void QuilloAnalyticsLocalBackUp::SetAside(const std::string& reason) {
    const std::filesystem::path aside = SetAsideName(_restoreFilePath);
    std::error_code error;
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
