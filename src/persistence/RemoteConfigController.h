#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Event.h"
#include "platform/services/IRemoteConfigService.h"

// The game's thin static wrapper over the platform's remote-configuration service: registers
// defaults, fetches and activates remote values, and hands out typed values by key.
class RemoteConfigController {
public:
    using DefaultValue = std::variant<std::int32_t, float>;
    using Defaults = std::vector<std::pair<std::string, DefaultValue>>;

    // The service every call goes to; the app installs the desktop one, tests a fake.
    static void SetService(std::shared_ptr<Engine::IRemoteConfigService> service);
    static Engine::IRemoteConfigService* Service();
    // Forgets the service and every handler: a fresh start within one process (tests, driver).
    static void Reset();

    // Raised on the main thread: a fetch succeeded (before activation); fetched values were
    // activated; the service announced changed values without an error.
    static Engine::Event<const Engine::ServiceTask&>& FetchCompleteAction();
    static Engine::Event<const Engine::ServiceTask&>& LoadCompleteAction();
    static Engine::Event<Engine::IRemoteConfigService&, const Engine::RemoteConfigUpdate&>&
    ConfigUpdateAction();

    // Hands the defaults to the service, listens for its updates and starts a fetch.
    static void Init(const Defaults& defaults);
    static void FetchDataAsync();
    static void OnFetchComplete(const Engine::ServiceTask& task);
    static void OnConfigUpdate(Engine::IRemoteConfigService& sender,
                               const Engine::RemoteConfigUpdate& update);

    // The service's value (or registered default) of `key`; 0 or "" without a service.
    static std::int32_t GetIntValue(const std::string& key);
    static float GetFloatValue(const std::string& key);
    static std::string GetStringValue(const std::string& key);
};
