#pragma once
#include <memory>
#include <string>

#include "platform/services/RemoteConfigServiceBase.h"

namespace Engine {

class WebRequest;

// Remote configuration on a desktop: a fetch is one HTTP GET of the configured URL, whose body
// must be a JSON object of key -> value. Without a URL every fetch fails (the game keeps the
// values it shipped with). There is no push channel, so no update is ever announced. Owned
// through a shared_ptr: a request that completes after the service is gone is dropped.
class DesktopRemoteConfigService : public RemoteConfigServiceBase,
                                   public std::enable_shared_from_this<DesktopRemoteConfigService> {
public:
    static constexpr const char* kSettingsResource = "RemoteConfig";
    static constexpr const char* kNoUrlReason = "no remote configuration URL is configured";

    explicit DesktopRemoteConfigService(std::string url) : url_(std::move(url)) {}

    // The URL of the "RemoteConfig" resource ({"url": "..."}); empty, with an error in the log,
    // when the resource is missing or malformed.
    static std::string ConfiguredUrl();

    void SetDefaults(const Json& defaults) override { values_.SetDefaults(defaults); }
    // No push channel on a desktop: there is never an update to announce.
    void AddUpdateListener(UpdateListener) override {}
    void Fetch(std::chrono::seconds minimumCacheAge, TaskCallback done) override;
    void Activate(TaskCallback done) override;

private:
    // Records the outcome and hands `done` its task on the main thread.
    void Finish(const TaskCallback& done, std::string failure);
    void Receive(const WebRequest& request, const TaskCallback& done);

    std::string url_;
};

}  // namespace Engine
