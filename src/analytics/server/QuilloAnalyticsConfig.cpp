#include "analytics/server/QuilloAnalyticsConfig.h"

#include <cstdlib>

#include "platform/Log.h"

namespace Quillo::Analytics {

std::shared_ptr<QuilloAnalyticsConfig> QuilloAnalyticsConfig::FromResourceText(
    const std::string& text) {
    std::string error;
    const auto json = Engine::ParseJson(text, &error);
    auto config = json ? FromJson(*json, &error) : nullptr;
    if (!config) {
        Engine::Debug::LogError(std::string("System: the analytics configuration \"") +
                                kResourceName + "\" cannot be read: " + error);
        return nullptr;
    }
    config->ApplyEnvironment();
    return config;
}

std::shared_ptr<QuilloAnalyticsConfig> QuilloAnalyticsConfig::FromJson(const Engine::Json& json,
                                                                       std::string* error) {
    if (!json.is_object()) {
        if (error)
            *error = "not a JSON object";
        return nullptr;
    }
    auto config = std::make_shared<QuilloAnalyticsConfig>();
    for (const auto& [key, ok] : {
             std::pair{"_liveURL", Engine::ReadField(json, "_liveURL", config->_liveURL)},
             std::pair{"_liveAndroidAPIKey",
                       Engine::ReadField(json, "_liveAndroidAPIKey", config->_liveAndroidAPIKey)},
             std::pair{"_sendSessionStartEvent", Engine::ReadField(json, "_sendSessionStartEvent",
                                                                   config->_sendSessionStartEvent)},
             std::pair{"_ignoreUserIdForSessionStartEvent",
                       Engine::ReadField(json, "_ignoreUserIdForSessionStartEvent",
                                         config->_ignoreUserIdForSessionStartEvent)},
             std::pair{"_sendRegisteredEvent", Engine::ReadField(json, "_sendRegisteredEvent",
                                                                 config->_sendRegisteredEvent)},
             std::pair{"_retryDuration",
                       Engine::ReadField(json, "_retryDuration", config->_retryDuration)},
         }) {
        if (!ok) {
            if (error)
                *error = std::string("\"") + key + "\" has the wrong type";
            return nullptr;
        }
    }
    return config;
}

void QuilloAnalyticsConfig::ApplyEnvironment() {
    if (const char* url = std::getenv(kUrlVariable); url && *url)
        _liveURL = url;
    if (const char* key = std::getenv(kKeyVariable); key && *key)
        _liveAndroidAPIKey = key;
}

}  // namespace Quillo::Analytics
