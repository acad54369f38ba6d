/*
 * Checks how the analytics settings are read from JSON text and how two environment variables
 * replace the endpoint and the key. Each case sets up the variables it needs, parses a resource
 * text, and then looks either at the resulting settings or at an empty result together with the
 * logged error. The environment belongs to the whole process, so ScopedVariable puts back what it
 * found when a case ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "analytics/server/QuilloAnalyticsConfig.h"
#include "platform/Log.h"

namespace {

using Quillo::Analytics::QuilloAnalyticsConfig;

// Sets (or clears, for null) an environment variable for the length of a test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied at once, because getenv returns a pointer into the environment,
        // which the setenv or unsetenv below may invalidate.
        if (const char* old = std::getenv(name))
            previous_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the constants passed in this
    // file do.
    const char* name_;
    // Empty means the variable did not exist, which is not the same as existing with an empty
    // value; the destructor unsets it in the first case and sets it in the second.
    std::optional<std::string> previous_;
};

TEST(QuilloAnalyticsConfigTest, ReadsTheAuthoredSettingsAndDefaultsWhatIsAbsent) {
    ScopedVariable url(QuilloAnalyticsConfig::kUrlVariable, nullptr);
    ScopedVariable key(QuilloAnalyticsConfig::kKeyVariable, nullptr);
    const auto full = QuilloAnalyticsConfig::FromResourceText(
        R"({"_liveURL":"https://events.example.org/put","_liveAndroidAPIKey":"abc","_sendSessionStartEvent":false,)"
        R"("_ignoreUserIdForSessionStartEvent":true,"_sendRegisteredEvent":false,"_retryDuration":2.5})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->URL(), "https://events.example.org/put");
    EXPECT_EQ(full->APIKey(), "abc");
    EXPECT_FALSE(full->SendSessionStartEvent());
    EXPECT_TRUE(full->IgnoreUserIdForSessionStartEvent());
    EXPECT_FALSE(full->SendRegisteredEvent());
    EXPECT_FLOAT_EQ(full->RetryDuration(), 2.5f);
    EXPECT_TRUE(full->IsComplete());

    // With only the endpoint given, parsing still succeeds and the other fields take their
    // defaults. Whether the settings are enough to send with is a separate question that
    // IsComplete() answers: without a key it is false.
    const auto partial =
        QuilloAnalyticsConfig::FromResourceText(R"({"_liveURL":"https://events.example.org/put"})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->APIKey(), "");
    EXPECT_TRUE(partial->SendSessionStartEvent());
    EXPECT_FALSE(partial->IgnoreUserIdForSessionStartEvent());
    EXPECT_TRUE(partial->SendRegisteredEvent());
    EXPECT_FLOAT_EQ(partial->RetryDuration(), 5.0f);
    EXPECT_FALSE(partial->IsComplete());
}

TEST(QuilloAnalyticsConfigTest, RefusesTextThatIsNotTheSettingsObject) {
    Engine::LogCapture log;
    // The returned value goes back in at the end. Only EXPECT checks stand between the two calls,
    // since a failing ASSERT would return from the test and leave the echo switched off for those
    // that follow.
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    // The cases are no text, text that is not JSON, an array at the top level, and a wrong type
    // for a string, a flag and a number. A field of the wrong type refuses the whole text, whereas
    // an absent one merely gets its default.
    for (const char* text :
         {"", "not json", "[1]", R"({"_liveURL": 3})", R"({"_sendRegisteredEvent": "yes"})",
          R"({"_retryDuration": "soon"})"}) {
        // Without this, a message from an earlier case could satisfy the check of this one.
        log.Clear();
        EXPECT_FALSE(QuilloAnalyticsConfig::FromResourceText(text)) << text;
        EXPECT_TRUE(log.Contains("ZentileQuilloAnalyticsConfig")) << text;
    }
    Engine::Debug::SetEchoToStderr(echo);
}

// The key goes into a header and the endpoint to the transfer: neither may be anything else.
TEST(QuilloAnalyticsConfigTest, RefusesAKeyThatWouldInjectAHeaderAndEndpointsThatAreNotWeb) {
    Engine::LogCapture log;
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    // This resource is valid by itself, so each refusal below can only come from the variable that
    // overrides it.
    const char* resource =
        R"({"_liveURL":"https://events.example.org/put","_liveAndroidAPIKey":"k"})";
    // A line break would end the header line and begin another. The tab and the DEL character
    // (0x7f) show that other control characters are refused as well.
    for (const char* key : {"abc\r\nX-Evil: injected", "abc\n", "a\tb", "\x7f"}) {
        ScopedVariable variable(QuilloAnalyticsConfig::kKeyVariable, key);
        log.Clear();
        EXPECT_FALSE(QuilloAnalyticsConfig::FromResourceText(resource));
        EXPECT_TRUE(log.Contains("VIREDODEZA_ANALYTICS_KEY")) << "the error names the setting";
        EXPECT_FALSE(log.Contains(key)) << "the key itself is never logged";
    }
    // The last of these has no scheme at all: a bare host and port is refused too, not completed
    // to an http address.
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/e", "gopher://x", "127.0.0.1:8080/e"}) {
        ScopedVariable variable(QuilloAnalyticsConfig::kUrlVariable, url);
        log.Clear();
        EXPECT_FALSE(QuilloAnalyticsConfig::FromResourceText(resource)) << url;
        EXPECT_TRUE(log.Contains("http:// or https://")) << url;
    }
    // The upper-case scheme must pass, because URL schemes are compared without regard to case.
    for (const char* url : {"HTTP://127.0.0.1:8080/e", "https://events.example.org/"}) {
        ScopedVariable variable(QuilloAnalyticsConfig::kUrlVariable, url);
        EXPECT_TRUE(QuilloAnalyticsConfig::FromResourceText(resource)) << url;
    }
    Engine::Debug::SetEchoToStderr(echo);
}

// One row of the table below. A null url or key leaves that variable unset, while an empty string
// sets it to nothing.
struct OverrideCase {
    const char* url;
    const char* key;
    const char* expectedUrl;
    const char* expectedKey;
};

class QuilloAnalyticsConfigOverrideTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(QuilloAnalyticsConfigOverrideTest, TheEnvironmentReplacesEndpointAndKey) {
    const OverrideCase& test = GetParam();
    ScopedVariable url(QuilloAnalyticsConfig::kUrlVariable, test.url);
    ScopedVariable key(QuilloAnalyticsConfig::kKeyVariable, test.key);
    const auto config = QuilloAnalyticsConfig::FromResourceText(
        R"({"_liveURL":"https://authored.example.org/","_liveAndroidAPIKey":"authored-key"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->URL(), test.expectedUrl);
    EXPECT_EQ(config->APIKey(), test.expectedKey);
}

// The rows override neither value, each alone, and both, which shows that the two are independent.
// In the last row both variables exist but are empty; that counts as no override, so the authored
// endpoint and key stay.
INSTANTIATE_TEST_SUITE_P(
    Variables, QuilloAnalyticsConfigOverrideTest,
    ::testing::Values(
        OverrideCase{nullptr, nullptr, "https://authored.example.org/", "authored-key"},
        OverrideCase{"http://127.0.0.1:8080/e", nullptr, "http://127.0.0.1:8080/e", "authored-key"},
        OverrideCase{nullptr, "deploy-key", "https://authored.example.org/", "deploy-key"},
        OverrideCase{"http://127.0.0.1:8080/e", "deploy-key", "http://127.0.0.1:8080/e",
                     "deploy-key"},
        OverrideCase{"", "", "https://authored.example.org/", "authored-key"}));

}  // namespace
