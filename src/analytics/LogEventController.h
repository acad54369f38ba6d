#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analytics/EventParam.h"
#include "analytics/IQuilloAnalyticsManager.h"
#include "platform/Event.h"
#include "platform/Json.h"
#include "platform/Routine.h"
#include "platform/services/IAnalyticsService.h"
#include "platform/services/IAttributionService.h"

// The one way game code reports what the player does: events to the maker's analytics server
// (through the server client from the service locator), to the analytics service and to the
// attribution service. Everything runs on the main thread.
class LogEventController {
public:
    static constexpr const char* kAnalyticsConfigName = "ZentileQuilloAnalyticsConfig";

    enum class Sink { Quillo, AnalyticsService, Attribution };

    // One call into a logging operation, as observers see it: the server's parameters for
    // Quillo, the service's for AnalyticsService, neither for Attribution.
    struct Call {
        Sink sink;
        std::string eventName;
        Quillo::Analytics::EventParams params;
        std::vector<Engine::AnalyticsParameter> serviceParams;

        // {"sink": "quillo" | "analytics" | "attribution", "name", "params": [{"key",
        // "string_value", "numeric_value"}, ...] or null for the attribution service}: the
        // automation driver's form.
        Engine::Json ToJson() const;
    };
    // Raised at the start of every LogEventToQuillo, LogEventToAnalyticsService and
    // LogEventToAttribution call, in call order, whether or not the destination is there.
    static Engine::Event<const Call&>& CallObserved();

    // The platform services behind two of the destinations; the app installs the desktop ones.
    static void SetAnalyticsService(std::shared_ptr<Engine::IAnalyticsService> service);
    static void SetAttributionService(std::shared_ptr<Engine::IAttributionService> service);
    // Forgets the services, the server client and the application handle: a fresh start within
    // one process (tests, the automation driver). Observers stay; they belong to whoever added
    // them (see EventLogRecorder), so a recording runs on across a restart.
    static void Reset();

    static Quillo::Analytics::IQuilloAnalyticsManager* AnalyticsManager();
    // Non-null once the analytics service has reported its dependencies available.
    static const Engine::AnalyticsApp* AnalyticsServiceApp();

    // Boot step: takes the server client from the service locator, loads its configuration and
    // waits (a frame at a time) until it is in place, then initialises the client.
    static Engine::Routine InitAnalyticsManager();
    // Boot step: starts the analytics service's dependency check; see AnalyticsServiceApp.
    static void InitAnalyticsService();

    static void LogEventToQuillo(const std::string& eventName,
                                 const Quillo::Analytics::EventParams& eventParams);
    static void LogEventToAnalyticsService(
        const std::string& eventName, const std::vector<Engine::AnalyticsParameter>& parameters);
    static void LogEventToAttribution(const std::string& eventName);

    // A new list holding "connected_days" = the days since the player's first start; callers
    // append their own parameters.
    static Quillo::Analytics::EventParams GetDefaultParams();
};

const char* ToString(LogEventController::Sink sink);
