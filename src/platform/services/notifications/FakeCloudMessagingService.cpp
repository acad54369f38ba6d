/*
 * Answers permission and token requests inside the call itself, but keeps the latest dependency
 * callback until CompleteDependencyCheck releases it.
 */
#include "platform/services/notifications/FakeCloudMessagingService.h"

namespace Engine {

void FakeCloudMessagingService::CheckAndFixDependenciesAsync(DependencyCallback done) {
    ++checkCount_;
    pendingCheck_ = std::move(done);
}

void FakeCloudMessagingService::RequestPermissionAsync(AuthorizationCallback done) {
    ++permissionRequests_;
    done(authorization);
}

void FakeCloudMessagingService::GetTokenAsync(TokenCallback done) {
    done(token);
}

bool FakeCloudMessagingService::CompleteDependencyCheck(MessagingDependencyStatus status) {
    if (!pendingCheck_)
        return false;
    // Taken out and cleared before it runs, so a callback that starts another check does not lose
    // it.
    DependencyCallback done = std::move(pendingCheck_);
    pendingCheck_ = nullptr;
    done(status);
    return true;
}

}  // namespace Engine
