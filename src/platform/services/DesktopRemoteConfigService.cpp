/*
 * Fetches remote configuration values over HTTP and keeps them apart from the active ones until
 * Activate is called. Fetch either settles at once or sends a request whose completion goes to
 * Receive; both ways end in Finish, which sets the status and posts the callback to the
 * main-thread queue.
 */
#include "platform/services/DesktopRemoteConfigService.h"

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Paths.h"
#include "platform/WebRequest.h"

namespace Engine {
namespace {
constexpr double kRequestTimeoutSeconds = 10;
}

std::string DesktopRemoteConfigService::ConfiguredUrl() {
    const std::string file = Resources::PathOf(kSettingsResource).string();
    std::string error;
    const std::optional<std::string> text =
        ReadFileText(Resources::PathOf(kSettingsResource), &error);
    if (!text) {
        Debug::LogError("Remote config: cannot read the settings " + file + ": " + error);
        return {};
    }
    const std::optional<Json> settings = ParseJson(*text, &error);
    std::string url;
    // The parser's message is added only when parsing failed; a well-formed document of the wrong
    // shape has none.
    if (!settings || !settings->is_object() || !ReadField(*settings, "url", url)) {
        Debug::LogError("Remote config: the settings " + file +
                        " are not an object with a text \"url\"" +
                        (settings ? std::string() : ": " + error));
        return {};
    }
    return url;
}

void DesktopRemoteConfigService::Fetch(std::chrono::seconds minimumCacheAge, TaskCallback done) {
    if (url_.empty()) {
        Finish(done, kNoUrlReason);
        return;
    }
    const auto now = std::chrono::system_clock::now();
    // Age counts from the last successful fetch: with a minimum of 3600 seconds, a fetch 600
    // seconds later completes without a request. After a failure the status is no longer Success,
    // so the next fetch goes out whatever the age.
    if (status_ == RemoteFetchStatus::Success && now - fetchTime_ < minimumCacheAge) {
        Finish(done, {});
        return;
    }
    status_ = RemoteFetchStatus::Pending;
    auto request = WebRequest::Get(url_);
    request->SetTimeout(kRequestTimeoutSeconds);
    // The weak pointer keeps a request from prolonging the service's life; if the service is gone,
    // `done` is not called either.
    request->SetOnComplete([self = weak_from_this(), done](WebRequest& finished) {
        if (auto service = self.lock())
            service->Receive(finished, done);
    });
    request->Send();
}

void DesktopRemoteConfigService::Receive(const WebRequest& request, const TaskCallback& done) {
    if (!request.Succeeded()) {
        std::string reason = "the request to " + url_ + " failed";
        if (request.ResponseCode() != 0)
            reason += " with HTTP " + std::to_string(request.ResponseCode());
        if (!request.Error().empty())
            reason += ": " + request.Error();
        Finish(done, reason);
        return;
    }
    std::string error;
    std::optional<Json> values = ParseJson(request.Text(), &error);
    if (!values || !values->is_object()) {
        Finish(done,
               "the answer of " + url_ + " is not a JSON object" + (values ? "" : ": " + error));
        return;
    }
    values_.SetFetched(std::move(*values));
    // Set only on success, so a failed request leaves the time of the last good values in place.
    fetchTime_ = std::chrono::system_clock::now();
    Finish(done, {});
}

void DesktopRemoteConfigService::Finish(const TaskCallback& done, std::string failure) {
    // An empty text means success, so every failing path must pass a reason.
    status_ = failure.empty() ? RemoteFetchStatus::Success : RemoteFetchStatus::Failure;
    failureReason_ = failure;
    const ServiceTask task =
        failure.empty() ? ServiceTask::Completed() : ServiceTask::Faulted(std::move(failure));
    // The closure holds copies of the callback and task and not `this`, so it can still run after
    // the service is destroyed.
    MainThreadQueue::Process().Post([done, task] {
        if (done)
            done(task);
    });
}

void DesktopRemoteConfigService::Activate(TaskCallback done) {
    // The values switch before the callback is queued, so they are already active when it runs.
    values_.Activate();
    MainThreadQueue::Process().Post([done] {
        if (done)
            done(ServiceTask::Completed());
    });
}

}  // namespace Engine
