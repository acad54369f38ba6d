#pragma once
#include <vector>

#include "analytics/LogEventController.h"
#include "platform/Event.h"
#include "platform/Json.h"

// Keeps every call into the event log's three logging operations, in call order, for as long
// as it lives: what the automation driver and the tests see of the game's analytics, whether or
// not a destination is installed.
class EventLogRecorder {
public:
    EventLogRecorder();
    EventLogRecorder(const EventLogRecorder&) = delete;
    EventLogRecorder& operator=(const EventLogRecorder&) = delete;

    const std::vector<LogEventController::Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // The calls as an array of LogEventController::Call::ToJson objects.
    Engine::Json ToJson() const;

private:
    std::vector<LogEventController::Call> calls_;
    Engine::EventSubscription<const LogEventController::Call&> subscription_;
};
