#pragma once
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/services/notifications/ICloudMessagingService.h"

namespace Engine {

// Cloud messaging on a desktop, where no sender reaches the program: the registration token is
// a random number made once per install and kept in the file "messaging_token" of the data
// folder. The service is available when that token is stored; a folder that cannot keep it
// makes the service unavailable (a new token every run would register a new install each
// time). The player has nothing to allow, so the permission is granted. No messages arrive.
class DesktopCloudMessagingService : public ICloudMessagingService {
public:
    static constexpr const char* kTokenFileName = "messaging_token";
    // kTokenFileName in the persistent data folder.
    static std::filesystem::path DefaultFile();

    explicit DesktopCloudMessagingService(std::filesystem::path tokenFile);
    ~DesktopCloudMessagingService() override;

    void CheckAndFixDependenciesAsync(DependencyCallback done) override;
    void SetTokenReceived(TokenCallback handler) override;
    void SetMessageReceived(MessageCallback handler) override;
    void RequestPermissionAsync(AuthorizationCallback done) override;
    void GetTokenAsync(TokenCallback done) override;

private:
    struct Shared;  // what the worker and posted work reach, alive as long as either needs it

    std::filesystem::path tokenFile_;
    std::shared_ptr<Shared> shared_;
    std::jthread checker_;
};

}  // namespace Engine
