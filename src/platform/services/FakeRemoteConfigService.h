#pragma once
#include <vector>

#include "platform/services/RemoteConfigServiceBase.h"

namespace Engine {

// A scriptable remote-configuration service for tests and the automation driver. Fetches and
// activations stay pending until the script completes them; completions and announcements run
// directly in the scripting call, which stands for the main thread.
class FakeRemoteConfigService : public RemoteConfigServiceBase {
public:
    void SetDefaults(const Json& defaults) override;
    void AddUpdateListener(UpdateListener listener) override;
    void Fetch(std::chrono::seconds minimumCacheAge, TaskCallback done) override;
    void Activate(TaskCallback done) override;

    // Script: ends the pending fetch with these remote values (an object of key -> value).
    bool SucceedFetch(const Json& values);
    // Script: ends the pending fetch as failed.
    bool FailFetch(const std::string& reason);
    // Script: hands the pending fetch a task that says it has not completed.
    bool ReturnUnfinishedFetch();
    // Script: ends the pending activation.
    bool CompleteActivation();
    // Script: sets active values directly and announces them to every listener.
    void AnnounceUpdate(const Json& values);
    void AnnounceUpdateError(int errorCode);

    bool HasPendingFetch() const { return static_cast<bool>(pendingFetch_); }
    bool HasPendingActivation() const { return static_cast<bool>(pendingActivation_); }
    int FetchCount() const { return fetchCount_; }
    std::chrono::seconds LastMinimumCacheAge() const { return lastMinimumCacheAge_; }
    const Json& Defaults() const { return defaults_; }
    std::size_t ListenerCount() const { return listeners_.size(); }

private:
    bool EndFetch(ServiceTask task, RemoteFetchStatus status, std::string reason);
    void Announce(const RemoteConfigUpdate& update);

    Json defaults_ = Json::object();
    std::vector<UpdateListener> listeners_;
    TaskCallback pendingFetch_;
    TaskCallback pendingActivation_;
    int fetchCount_ = 0;
    std::chrono::seconds lastMinimumCacheAge_{-1};
};

}  // namespace Engine
