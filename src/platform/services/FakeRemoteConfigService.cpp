/*
 * Parks the callbacks of Fetch and Activate until the script ends them. The three ways to end a
 * fetch meet in EndFetch, which records the outcome before it runs the callback. Announcements
 * take a separate path: they change the active values without touching a pending fetch.
 */
#include "platform/services/FakeRemoteConfigService.h"

#include <utility>

namespace Engine {

void FakeRemoteConfigService::SetDefaults(const Json& defaults) {
    defaults_ = defaults;
    values_.SetDefaults(defaults);
}

void FakeRemoteConfigService::AddUpdateListener(UpdateListener listener) {
    listeners_.push_back(std::move(listener));
}

void FakeRemoteConfigService::Fetch(std::chrono::seconds minimumCacheAge, TaskCallback done) {
    ++fetchCount_;
    // The age is only recorded; it never leads to a cached answer, so each fetch waits for the
    // script.
    lastMinimumCacheAge_ = minimumCacheAge;
    status_ = RemoteFetchStatus::Pending;
    pendingFetch_ = std::move(done);
}

bool FakeRemoteConfigService::SucceedFetch(const Json& values) {
    // Checked here as well as in EndFetch, so that without a pending fetch neither the values nor
    // the fetch time change.
    if (!pendingFetch_)
        return false;
    values_.SetFetched(values);
    fetchTime_ = std::chrono::system_clock::now();
    return EndFetch(ServiceTask::Completed(), RemoteFetchStatus::Success, {});
}

bool FakeRemoteConfigService::FailFetch(const std::string& reason) {
    return EndFetch(ServiceTask::Faulted(reason), RemoteFetchStatus::Failure, reason);
}

bool FakeRemoteConfigService::ReturnUnfinishedFetch() {
    // The status stays Pending although the callback is used up, so the script cannot end this
    // same fetch again.
    return EndFetch(ServiceTask::Unfinished(), RemoteFetchStatus::Pending, {});
}

bool FakeRemoteConfigService::EndFetch(ServiceTask task, RemoteFetchStatus status,
                                       std::string reason) {
    if (!pendingFetch_)
        return false;
    status_ = status;
    failureReason_ = std::move(reason);
    // Taken out first, so the callback may start a new fetch that stays pending.
    TaskCallback done = std::exchange(pendingFetch_, {});
    if (done)
        done(task);
    return true;
}

void FakeRemoteConfigService::Activate(TaskCallback done) {
    // The values become active at once; only the callback waits for CompleteActivation.
    values_.Activate();
    pendingActivation_ = std::move(done);
}

bool FakeRemoteConfigService::CompleteActivation() {
    if (!pendingActivation_)
        return false;
    TaskCallback done = std::exchange(pendingActivation_, {});
    done(ServiceTask::Completed());
    return true;
}

void FakeRemoteConfigService::AnnounceUpdate(const Json& values) {
    RemoteConfigUpdate update;
    for (const auto& [key, value] : values.items())
        update.UpdatedKeys.push_back(key);
    // Both steps come before the announcement, so listeners already read the new values.
    values_.SetFetched(values);
    values_.Activate();
    Announce(update);
}

void FakeRemoteConfigService::AnnounceUpdateError(int errorCode) {
    Announce({.UpdatedKeys = {}, .ErrorCode = errorCode});
}

void FakeRemoteConfigService::Announce(const RemoteConfigUpdate& update) {
    // Iterates over a copy because a listener may add another one, which could reallocate the
    // vector; the newcomer first hears the next announcement.
    const std::vector<UpdateListener> listeners = listeners_;
    for (const UpdateListener& listener : listeners)
        listener(*this, update);
}

}  // namespace Engine
