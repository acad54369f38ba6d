/*
 * Defines one log symbol before including the facade, so only the plain debug line reaches the
 * capture; the calls that lack their symbol, here and in the probe, must leave the counter at 0.
 */
#include <gtest/gtest.h>

#define ENABLE_DEBUG_LOGS
#include "framework/Log.h"

#include "LogFacadeProbe.h"

namespace {

TEST(LogFacade, DebugCallsExistOnlyWithTheirSymbolAndVanishWithTheirArguments) {
    Engine::LogCapture log;
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    QUILLO_LOG_DEBUG_INFO("debug line");
    int evaluated = 0;
    QUILLO_LOG_INFO((++evaluated, "release line"));  // no ENABLE_RELEASE_LOGS here
    LogFromATranslationUnitWithoutSymbols(evaluated);
    Engine::Debug::SetEchoToStderr(echo);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"debug line"}));
    EXPECT_EQ(evaluated, 0);
}

}  // namespace
