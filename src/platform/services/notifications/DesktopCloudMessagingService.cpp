/*
 * Uses an install id kept in a file as the messaging token. CheckAndFixDependenciesAsync reads or
 * makes it on a background thread, and the token then reaches callers through the main-thread
 * queue. Until a check has stored it, GetTokenAsync hands out an empty string.
 */
#include "platform/services/notifications/DesktopCloudMessagingService.h"

#include <mutex>

#include "platform/MainThreadQueue.h"
#include "platform/Paths.h"
#include "platform/QuickWork.h"
#include "platform/services/InstallId.h"

namespace Engine {

// Queued tasks hold this by shared pointer and not the service, so they can still run after the
// service is gone.
struct DesktopCloudMessagingService::Shared {
    std::mutex mutex;
    std::string token;  // empty until the check has stored one
    TokenCallback tokenReceived;
};

std::filesystem::path DesktopCloudMessagingService::DefaultFile() {
    return Paths::PersistentData() / kTokenFileName;
}

DesktopCloudMessagingService::DesktopCloudMessagingService(std::filesystem::path tokenFile)
    : tokenFile_(std::move(tokenFile)), shared_(std::make_shared<Shared>()) {}

// The checker thread holds `this`; joining it here keeps the service alive until it is done.
DesktopCloudMessagingService::~DesktopCloudMessagingService() = default;

void DesktopCloudMessagingService::CheckAndFixDependenciesAsync(DependencyCallback done) {
    // A repeated check blocks its caller here until the previous one has ended.
    if (checker_.joinable())
        checker_.join();
    QuickWork::Begin();
    checker_ = std::jthread([this, done = std::move(done)] {
        bool stored = false;
        const std::string token = ReadOrMakeInstallId(tokenFile_, "messaging token", &stored);
        if (stored) {
            std::lock_guard lock(shared_->mutex);
            shared_->token = token;
        }
        // Runs on the checker thread, not the main one. The token is already stored, so a
        // GetTokenAsync made from here will find it.
        done(stored ? MessagingDependencyStatus::Available
                    : MessagingDependencyStatus::UnavailableDisabled);
        if (stored) {
            // A service announces the token it registered with, on the main thread.
            MainThreadQueue::Process().Post([shared = shared_, token] {
                TokenCallback handler;
                {
                    std::lock_guard lock(shared->mutex);
                    // Copied under the lock but called outside it, so the handler may itself call
                    // SetTokenReceived without deadlocking.
                    handler = shared->tokenReceived;
                }
                if (handler)
                    handler(token);
            });
        }
        QuickWork::End();
    });
}

void DesktopCloudMessagingService::SetTokenReceived(TokenCallback handler) {
    std::lock_guard lock(shared_->mutex);
    shared_->tokenReceived = std::move(handler);
}

// Nothing sends to a desktop, so the handler is never called.
void DesktopCloudMessagingService::SetMessageReceived(MessageCallback) {}

void DesktopCloudMessagingService::RequestPermissionAsync(AuthorizationCallback done) {
    // Posted, so the answer does not arrive inside the request.
    MainThreadQueue::Process().Post(
        [done = std::move(done)] { done(MessagingAuthorization::Authorized); });
}

void DesktopCloudMessagingService::GetTokenAsync(TokenCallback done) {
    MainThreadQueue::Process().Post([shared = shared_, done = std::move(done)] {
        std::string token;
        {
            std::lock_guard lock(shared->mutex);
            // Read when the task runs, so a token stored after the request still counts.
            token = shared->token;
        }
        done(token);
    });
}

}  // namespace Engine
