#pragma once
#include <optional>
#include <string>

#include "platform/services/notifications/ICloudMessagingService.h"

namespace Engine {

// A scriptable cloud-messaging service for tests: the dependency check stays pending until the
// script completes it; the permission and token requests answer at once with the scripted
// values.
class FakeCloudMessagingService : public ICloudMessagingService {
public:
    void CheckAndFixDependenciesAsync(DependencyCallback done) override;
    void SetTokenReceived(TokenCallback handler) override { tokenReceived_ = std::move(handler); }
    void SetMessageReceived(MessageCallback handler) override {
        messageReceived_ = std::move(handler);
    }
    void RequestPermissionAsync(AuthorizationCallback done) override;
    void GetTokenAsync(TokenCallback done) override;

    // Runs the pending dependency callback with `status`; false when none is pending.
    bool CompleteDependencyCheck(MessagingDependencyStatus status);
    int DependencyCheckCount() const { return checkCount_; }
    int PermissionRequestCount() const { return permissionRequests_; }
    bool HasTokenHandler() const { return static_cast<bool>(tokenReceived_); }
    bool HasMessageHandler() const { return static_cast<bool>(messageReceived_); }

    std::string token = "fake-token";
    MessagingAuthorization authorization = MessagingAuthorization::Authorized;

private:
    DependencyCallback pendingCheck_;
    TokenCallback tokenReceived_;
    MessageCallback messageReceived_;
    int checkCount_ = 0;
    int permissionRequests_ = 0;
};

}  // namespace Engine
