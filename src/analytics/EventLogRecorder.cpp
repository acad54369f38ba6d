/*
 * Appends a copy of each observed log call to a list that can be exported as JSON.
 */
#include "analytics/EventLogRecorder.h"

// The handler captures this, which is why the recorder cannot be copied.
EventLogRecorder::EventLogRecorder()
    : subscription_(LogEventController::CallObserved(),
                    [this](const LogEventController::Call& call) { calls_.push_back(call); }) {}

Engine::Json EventLogRecorder::ToJson() const {
    Engine::Json list = Engine::Json::array();
    for (const LogEventController::Call& call : calls_)
        list.push_back(call.ToJson());
    return list;
}
