/*
 * Keeps one process-wide remote config service and three events, and drives the service through
 * fetch and activation. SetService must come before Init, which passes on the defaults, registers
 * the update listener and starts the fetch. A successful fetch raises FetchCompleteAction, then
 * activates, and LoadCompleteAction follows from the activation callback. The value getters ask
 * the service anew on each call and keep no copy.
 */
#include "persistence/RemoteConfigController.h"

#include <chrono>
#include <limits>

#include "persistence/LocalTime.h"
#include "platform/Log.h"

namespace {

struct ControllerState {
    std::shared_ptr<Engine::IRemoteConfigService> service;
    Engine::Event<const Engine::ServiceTask&> fetchComplete;
    Engine::Event<const Engine::ServiceTask&> loadComplete;
    Engine::Event<Engine::IRemoteConfigService&, const Engine::RemoteConfigUpdate&> configUpdate;
};

// The state is built on first use, so it is ready even for code that runs during static
// initialization.
ControllerState& State() {
    static ControllerState state;
    return state;
}

}  // namespace

// Only stores the service. One swapped in after Init has neither the defaults nor the update
// listener until Init runs again.
void RemoteConfigController::SetService(std::shared_ptr<Engine::IRemoteConfigService> service) {
    State().service = std::move(service);
}

// The pointer is borrowed: after SetService or Reset it may dangle, so the methods here fetch it
// afresh instead of storing it.
Engine::IRemoteConfigService* RemoteConfigController::Service() {
    return State().service.get();
}

void RemoteConfigController::Reset() {
    ControllerState& state = State();
    state.service.reset();
    // The events are emptied in place rather than replaced, so references handed out earlier by
    // the accessors stay valid.
    state.fetchComplete.RemoveAll();
    state.loadComplete.RemoveAll();
    state.configUpdate.RemoveAll();
}

Engine::Event<const Engine::ServiceTask&>& RemoteConfigController::FetchCompleteAction() {
    return State().fetchComplete;
}

Engine::Event<const Engine::ServiceTask&>& RemoteConfigController::LoadCompleteAction() {
    return State().loadComplete;
}

Engine::Event<Engine::IRemoteConfigService&, const Engine::RemoteConfigUpdate&>&
RemoteConfigController::ConfigUpdateAction() {
    return State().configUpdate;
}

void RemoteConfigController::Init(const Defaults& defaults) {
    Engine::IRemoteConfigService* service = Service();
    if (!service) {
        Engine::Debug::LogError("System: Remote config has no service; the shipped values stay.");
        return;
    }
    Engine::Json values = Engine::Json::object();
    for (const auto& [key, value] : defaults) {
        // The visit keeps the kind of each default: an int32 becomes a JSON integer and a float a
        // JSON floating-point number.
        std::visit([&values, &key](auto number) { values[key] = number; }, value);
    }
    // Defaults and listener go in before the fetch starts, so both are in place whenever its
    // result arrives.
    service->SetDefaults(values);
    service->AddUpdateListener(&RemoteConfigController::OnConfigUpdate);
    FetchDataAsync();
}

void RemoteConfigController::FetchDataAsync() {
    Engine::IRemoteConfigService* service = Service();
    if (!service)
        return;
    Engine::Debug::Log("System: Remote config fetching...");
    // A minimum cache age of zero: every start asks for fresh values.
    service->Fetch(std::chrono::seconds(0), &RemoteConfigController::OnFetchComplete);
}

void RemoteConfigController::OnFetchComplete(const Engine::ServiceTask& task) {
    if (!task.IsCompleted) {
        Engine::Debug::LogError("System: Retrieval hasn't finished.");
        return;
    }
    Engine::IRemoteConfigService* service = Service();
    if (!service)
        return;  // reset while the fetch was under way
    // A completed task may still have failed, so the outcome is taken from the service's own
    // status. On failure nothing is activated and no event is raised.
    if (service->LastFetchStatus() != Engine::RemoteFetchStatus::Success) {
        Engine::Debug::LogError(std::string("OnFetchComplete") + " was not success\n" +
                                "LastFetchStatus" + ": " +
                                Engine::ToString(service->LastFetchStatus()) + "\n" +
                                service->LastFetchFailureReason());
        return;
    }
    // Runs before Activate is called, so handlers that need the newly fetched values should wait
    // for LoadCompleteAction.
    FetchCompleteAction().Invoke(task);
    service->Activate([](const Engine::ServiceTask& activation) {
        // The service is looked up again because Reset may have run since the fetch ended, for
        // instance in a handler called just above.
        Engine::IRemoteConfigService* activated = Service();
        if (!activated)
            return;
        Engine::Debug::Log(
            "System: Remote config activated: " + std::to_string(activated->ValueCount()) +
            ", Last fetch time " + PuzzleGame::LocalTime::Format(activated->LastFetchTime()));
        // Handlers receive the activation's task here, not the fetch's.
        LoadCompleteAction().Invoke(activation);
    });
}

void RemoteConfigController::OnConfigUpdate(Engine::IRemoteConfigService& sender,
                                            const Engine::RemoteConfigUpdate& update) {
    // An update with an error code is logged and goes no further, so subscribers need not check
    // for one.
    if (update.ErrorCode) {
        Engine::Debug::LogError("System: Remote config update error: " +
                                std::to_string(*update.ErrorCode));
        return;
    }
    // Nothing is fetched or activated here; acting on the change is left to the handlers.
    ConfigUpdateAction().Invoke(sender, update);
}

// A stored 4294967297 comes back as 1, with no log line.
std::int32_t RemoteConfigController::GetIntValue(const std::string& key) {
    Engine::IRemoteConfigService* service = Service();
    // Truncated to 32 bits, as the service's 64-bit value is narrowed everywhere the game reads it.
    return service ? static_cast<std::int32_t>(service->GetLong(key)) : 0;
}

float RemoteConfigController::GetFloatValue(const std::string& key) {
    Engine::IRemoteConfigService* service = Service();
    if (!service)
        return 0.0f;
    // Narrowed as a cast would in the service's own language: too large becomes infinite.
    const double value = service->GetDouble(key);
    // The limits are compared as doubles before the cast, because converting a double outside
    // float's range is undefined. 1e39 gives infinity, while NaN fails both comparisons and passes
    // through as NaN.
    constexpr float kMax = std::numeric_limits<float>::max();
    if (value > kMax)
        return std::numeric_limits<float>::infinity();
    if (value < -kMax)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::string RemoteConfigController::GetStringValue(const std::string& key) {
    Engine::IRemoteConfigService* service = Service();
    return service ? service->GetString(key) : std::string();
}
