#pragma once
#include <memory>
#include <string>

#include "platform/Json.h"

namespace Quillo::Analytics {

// Where and how the analytics client sends: the resource "ZentileQuilloAnalyticsConfig", a JSON
// object with the keys below. The environment may override the endpoint and the key, so a
// deployment needs no rebuild: VIREDODEZA_ANALYTICS_URL and VIREDODEZA_ANALYTICS_KEY.
class QuilloAnalyticsConfig {
public:
    static constexpr const char* kResourceName = "ZentileQuilloAnalyticsConfig";
    static constexpr const char* kUrlVariable = "VIREDODEZA_ANALYTICS_URL";
    static constexpr const char* kKeyVariable = "VIREDODEZA_ANALYTICS_KEY";

    // The resource's settings with the environment's overrides; null (and the reason in the log)
    // when the text is not such an object, the endpoint is not http or https, or the key holds
    // a control character such as a line break.
    static std::shared_ptr<QuilloAnalyticsConfig> FromResourceText(const std::string& text);
    // Settings of an object; absent keys keep their defaults. Null when a key has the wrong type.
    static std::shared_ptr<QuilloAnalyticsConfig> FromJson(const Engine::Json& json,
                                                           std::string* error = nullptr);

    const std::string& URL() const { return _liveURL; }
    // The key sent with every request. Never written to a log.
    const std::string& APIKey() const { return _liveAndroidAPIKey; }
    bool SendSessionStartEvent() const { return _sendSessionStartEvent; }
    bool IgnoreUserIdForSessionStartEvent() const { return _ignoreUserIdForSessionStartEvent; }
    bool SendRegisteredEvent() const { return _sendRegisteredEvent; }
    // Seconds of game time before the first retry; the n-th consecutive failure waits n times it.
    float RetryDuration() const { return _retryDuration; }

    // An endpoint and a key: without both, nothing is sent.
    bool IsComplete() const { return !_liveURL.empty() && !_liveAndroidAPIKey.empty(); }

private:
    // Non-empty environment values replace the endpoint and the key.
    void ApplyEnvironment();
    // Why the settings cannot be used safely; empty when they can.
    std::string Unusability() const;

    std::string _liveURL;
    std::string _liveAndroidAPIKey;  // the key of the store build, which the desktop shares
    bool _sendSessionStartEvent = true;
    bool _ignoreUserIdForSessionStartEvent = false;
    bool _sendRegisteredEvent = true;
    float _retryDuration = 5;
};

}  // namespace Quillo::Analytics
