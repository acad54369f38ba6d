/*
 * Passes each game event to the observers first and then to one destination: the analytics server
 * client, the analytics service or the attribution service. The destinations sit in one shared
 * state object, and while one is missing its events are dropped without an error at the call. The
 * analytics service has to be set before InitAnalyticsService runs, and InitAnalyticsManager
 * fetches the server client. The application handle appears later, once the service's dependency
 * check has succeeded.
 */
#include "analytics/LogEventController.h"

#include <atomic>
#include <type_traits>
#include <variant>

#include "framework/Manager.h"
#include "persistence/CommonText.h"
#include "persistence/UserProgress.h"
#include "platform/Log.h"

namespace {

// The class has only static methods, so everything they share lives here. The server client is a
// borrowed pointer, while the two services are kept alive by shared ownership.
struct ControllerState {
    Quillo::Analytics::IQuilloAnalyticsManager* analyticsManager = nullptr;
    std::shared_ptr<Engine::IAnalyticsService> analyticsService;
    std::shared_ptr<Engine::IAttributionService> attributionService;
    // Written by the analytics service's worker thread, polled by the boot on the main thread.
    std::atomic<const Engine::AnalyticsApp*> analyticsServiceApp = nullptr;
    Engine::Event<const LogEventController::Call&> callObserved;
};

// The state is built on the first call, so code that runs during static initialisation can already
// subscribe or install a service.
ControllerState& State() {
    static ControllerState state;
    return state;
}

// Both kinds of parameter as {"key", "value"}: a number, a text, or null for a value-less one.
// A service parameter in the shape of the server's parameters: text or number.
Engine::Json ParamJson(const Engine::AnalyticsParameter& parameter) {
    // Both value keys start as null and one is then filled, so a reader finds all three keys in
    // each entry. A text "12" for "wave" gives string_value "12" and numeric_value null.
    Engine::Json json = Engine::Json::object();
    json["key"] = parameter.Name;
    json["string_value"] = nullptr;
    json["numeric_value"] = nullptr;
    std::visit(
        [&json](const auto& value) {
            // The visitor receives a const reference, so the type is decayed before the
            // comparison. Whatever is not text must convert to double, which is exact for integers
            // up to 2^53.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                json["string_value"] = value;
            } else {
                json["numeric_value"] = static_cast<double>(value);
            }
        },
        parameter.Value);
    return json;
}

}  // namespace

const char* ToString(LogEventController::Sink sink) {
    switch (sink) {
        case LogEventController::Sink::Quillo:
            return "quillo";
        case LogEventController::Sink::AnalyticsService:
            return "analytics";
        case LogEventController::Sink::Attribution:
            return "attribution";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "unknown";
}

Engine::Json LogEventController::Call::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["sink"] = ::ToString(sink);
    json["name"] = eventName;
    if (sink == Sink::Attribution) {
        json["params"] = nullptr;  // the attribution service takes a bare event name
        return json;
    }
    // The logging methods below fill at most one of the two lists, so joining them mixes nothing.
    // A call without parameters gives an empty array here, which stays distinct from attribution's
    // null.
    Engine::Json list = Engine::Json::array();
    for (const auto& param : params)
        list.push_back(param.ToJson());
    for (const auto& param : serviceParams)
        list.push_back(ParamJson(param));
    json["params"] = std::move(list);
    return json;
}

Engine::Event<const LogEventController::Call&>& LogEventController::CallObserved() {
    return State().callObserved;
}

void LogEventController::SetAnalyticsService(std::shared_ptr<Engine::IAnalyticsService> service) {
    State().analyticsService = std::move(service);
}

void LogEventController::SetAttributionService(
    std::shared_ptr<Engine::IAttributionService> service) {
    State().attributionService = std::move(service);
}

void LogEventController::Reset() {
    ControllerState& state = State();
    state.analyticsManager = nullptr;
    state.attributionService.reset();
    // Dropping the service waits for its dependency check; only then is the handle forgotten.
    state.analyticsService.reset();
    state.analyticsServiceApp = nullptr;
}

Quillo::Analytics::IQuilloAnalyticsManager* LogEventController::AnalyticsManager() {
    return State().analyticsManager;
}

const Engine::AnalyticsApp* LogEventController::AnalyticsServiceApp() {
    return State().analyticsServiceApp.load();
}

Engine::Routine LogEventController::InitAnalyticsManager() {
    // The pointer is stored before the configuration is loaded, so events logged during the wait
    // already reach the client's LogEvent.
    Quillo::Analytics::IQuilloAnalyticsManager* manager =
        Quillo::Manager::Get<Quillo::Analytics::IQuilloAnalyticsManager>();
    State().analyticsManager = manager;
    if (!manager) {
        Engine::Debug::LogError(
            "System: No analytics server client is registered; its events are dropped.");
        co_return;
    }
    // The flag is shared with the callback, so it stays valid for whichever of the two, routine or
    // callback, lives longer.
    auto loaded = std::make_shared<bool>(false);
    manager->LoadConfig(kAnalyticsConfigName, [loaded] { *loaded = true; });
    // A frame at a time rather than WaitUntil: GCC 12 destroys a temporary inside a co_await
    // expression twice, which a condition holding a shared_ptr does not survive.
    do {
        co_await Engine::NextFrame();
    } while (!*loaded);
    manager->Initialize();
}

void LogEventController::InitAnalyticsService() {
    Engine::IAnalyticsService* service = State().analyticsService.get();
    // Without a service no check starts, and AnalyticsServiceApp keeps returning null.
    if (!service) {
        Engine::Debug::LogError("System: No analytics service is installed.");
        return;
    }
    service->CheckAndFixDependenciesAsync([service](Engine::AnalyticsDependencyStatus status) {
        service->SetAnalyticsCollectionEnabled(true);
        // The handle is published only for Available; after any other status it stays null, so
        // code polling for it needs another way to stop waiting.
        if (status == Engine::AnalyticsDependencyStatus::Available) {
            State().analyticsServiceApp = service->DefaultApp();
        }
    });
}

void LogEventController::LogEventToQuillo(const std::string& eventName,
                                          const Quillo::Analytics::EventParams& eventParams) {
    // The Call is a temporary that ends with this statement, so an observer that wants to keep it
    // must copy it.
    State().callObserved.Invoke(Call{Sink::Quillo, eventName, eventParams, {}});
    // The address of a reference is never null, so an empty list reaches the client as an empty
    // array, not as "no parameter array".
    if (auto* manager = State().analyticsManager)
        manager->LogEvent(eventName, &eventParams);
}

void LogEventController::LogEventToAnalyticsService(
    const std::string& eventName, const std::vector<Engine::AnalyticsParameter>& parameters) {
    State().callObserved.Invoke(Call{Sink::AnalyticsService, eventName, {}, parameters});
    if (auto* service = State().analyticsService.get())
        service->LogEvent(eventName, parameters);
}

void LogEventController::LogEventToAttribution(const std::string& eventName) {
    State().callObserved.Invoke(Call{Sink::Attribution, eventName, {}, {}});
    if (eventName.empty())
        return;
    // The attribution service is given a token looked up from the event name, not the name itself.
    // A name without a token ends here, although observers have already seen it.
    const std::string token = CommonText::GetAttributionTokenFrom(eventName);
    if (token.empty())
        return;
    if (auto* service = State().attributionService.get())
        service->TrackEvent({token});
}

Quillo::Analytics::EventParams LogEventController::GetDefaultParams() {
    return {Quillo::Analytics::EventParam(CommonText::NAME_PARAM_DAY_CONNECTED,
                                          PuzzleGame::UserProgress::Date())};
}
