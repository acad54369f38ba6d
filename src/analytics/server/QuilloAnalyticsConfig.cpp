/*
 * Turns the text of the analytics settings into a checked settings object. FromResourceText runs
 * the steps in a fixed order: FromJson reads the fields, ApplyEnvironment lays the environment's
 * values over them, and Unusability judges the result. The check comes last so that an endpoint or
 * key from the environment meets the same tests as one from the resource. A failure in parsing,
 * reading or checking ends in one logged error and a null pointer.
 */
#include "analytics/server/QuilloAnalyticsConfig.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/Log.h"

namespace Quillo::Analytics {

std::shared_ptr<QuilloAnalyticsConfig> QuilloAnalyticsConfig::FromResourceText(
    const std::string& text) {
    std::string error;
    const auto json = Engine::ParseJson(text, &error);
    // ParseJson and FromJson write their reason into the same string, so the one log line below
    // serves both failures.
    auto config = json ? FromJson(*json, &error) : nullptr;
    if (!config) {
        Engine::Debug::LogError(std::string("System: the analytics configuration \"") +
                                kResourceName + "\" cannot be read: " + error);
        return nullptr;
    }
    config->ApplyEnvironment();
    // An empty endpoint or key passes this check. The settings are then returned all the same, and
    // IsComplete() answers false for them.
    if (const std::string problem = config->Unusability(); !problem.empty()) {
        Engine::Debug::LogError(std::string("System: the analytics configuration \"") +
                                kResourceName + "\" cannot be used: " + problem);
        return nullptr;
    }
    return config;
}

std::string QuilloAnalyticsConfig::Unusability() const {
    const auto startsWith = [this](std::string_view scheme) {
        if (_liveURL.size() < scheme.size())
            return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(_liveURL[i])) != scheme[i])
                return false;
        }
        return true;
    };
    if (!_liveURL.empty() && !startsWith("http://") && !startsWith("https://"))
        return "the endpoint is not an http:// or https:// address";
    // The key goes into a request header: a line break there would start a header of its own.
    for (const unsigned char c : _liveAndroidAPIKey) {
        // The loop variable is unsigned so that bytes from 0x80 up, as in UTF-8 text, pass. As
        // negative chars they would count as below 0x20.
        if (c < 0x20 || c == 0x7F)
            return std::string("the key (") + kKeyVariable +
                   " or \"_liveAndroidAPIKey\") holds a line break or another control character";
    }
    return {};
}

std::shared_ptr<QuilloAnalyticsConfig> QuilloAnalyticsConfig::FromJson(const Engine::Json& json,
                                                                       std::string* error) {
    if (!json.is_object()) {
        if (error)
            *error = "not a JSON object";
        return nullptr;
    }
    auto config = std::make_shared<QuilloAnalyticsConfig>();
    // The whole list is built before the loop body first runs, so all six fields are read before a
    // failure is reported. With two bad fields the one listed first is named, and the partly
    // filled object is dropped.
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
    // An unset or empty variable leaves the resource's value alone, so the environment can replace
    // a setting but not blank it.
    if (const char* url = std::getenv(kUrlVariable); url && *url)
        _liveURL = url;
    if (const char* key = std::getenv(kKeyVariable); key && *key)
        _liveAndroidAPIKey = key;
}

}  // namespace Quillo::Analytics
