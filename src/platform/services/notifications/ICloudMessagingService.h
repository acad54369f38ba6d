#pragma once
#include <functional>
#include <string>

namespace Engine {

enum class MessagingDependencyStatus { Available, UnavailableMissing, UnavailableDisabled };
enum class MessagingAuthorization { Authorized, Denied, NotDetermined };

const char* ToString(MessagingDependencyStatus status);
const char* ToString(MessagingAuthorization authorization);

struct CloudMessage {
    std::string From;
    std::string Body;
};

// The cloud-messaging service: a registration token that identifies this install to the
// sender, and messages sent to it.
class ICloudMessagingService {
public:
    using DependencyCallback = std::function<void(MessagingDependencyStatus)>;
    using TokenCallback = std::function<void(const std::string&)>;
    using MessageCallback = std::function<void(const CloudMessage&)>;
    using AuthorizationCallback = std::function<void(MessagingAuthorization)>;

    virtual ~ICloudMessagingService() = default;

    // Checks (and where it can, fixes) what the service needs; `done` runs once, on a worker
    // thread. It may only set flags the main thread polls and call the methods below.
    virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;
    // Handlers run on the main thread; a new one replaces the old.
    virtual void SetTokenReceived(TokenCallback handler) = 0;
    virtual void SetMessageReceived(MessageCallback handler) = 0;
    // `done` runs on the main thread, on a later frame.
    virtual void RequestPermissionAsync(AuthorizationCallback done) = 0;
    virtual void GetTokenAsync(TokenCallback done) = 0;
};

}  // namespace Engine
