/*
 * Checks what happens when a second instance of a singleton component appears, and when none
 * exists yet. For the generic singleton the newest instance wins, while a second coroutine manager
 * gives way and takes its object with it. In both cases the loser goes only when a frame runs, so
 * the tests look at the state before and after one. The shared fixture captures the log and
 * silences its echo.
 */
#include <gtest/gtest.h>

#include "framework/CoroutineManager.h"
#include "framework/MonoSingleton.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

class InGameController : public Quillo::MonoSingleton<InGameController> {};

class QuietLog : public ::testing::Test {
protected:
    // The echo switch is global, so its earlier value is kept and put back after each test.
    void SetUp() override { echo_ = Engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { Engine::Debug::SetEchoToStderr(echo_); }
    Engine::LogCapture log;

private:
    bool echo_ = true;
};

using MonoSingletonTest = QuietLog;

TEST_F(MonoSingletonTest, TheNewestInstanceWinsWithAWarning) {
    Engine::World world;
    auto* first = world.CreateObject("first")->AddComponent<InGameController>();
    EXPECT_EQ(InGameController::Instance(), first);
    auto* second = world.CreateObject("second")->AddComponent<InGameController>();
    EXPECT_TRUE(log.Contains("Singleton InGameController is already exists."));
    EXPECT_EQ(InGameController::Instance(), second);
    world.RunFrame();  // the older one is destroyed, which clears the static…
    EXPECT_FALSE(InGameController::IsLive());
    EXPECT_EQ(InGameController::Instance(), second);  // …and the next lookup finds the survivor
}

TEST_F(MonoSingletonTest, InstanceMakesAHiddenCarrierWhenNoneExists) {
    Engine::World world;
    InGameController* made = InGameController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject()->GetScene(), &world.PersistentScene());
    EXPECT_EQ(made->GetObject()->Name(), "InGameController");
    EXPECT_TRUE(InGameController::IsLive());
}

using CoroutineManagerTest = QuietLog;

TEST_F(CoroutineManagerTest, ASecondManagerDestroysItsOwnCarrierAndRunsRoutinesForPlainObjects) {
    Engine::World world;
    Quillo::Util::CoroutineManager* first = Quillo::Util::CoroutineManager::Instance();
    Engine::Object* intruder = world.CreateObject("Intruder");
    intruder->AddComponent<Quillo::Util::CoroutineManager>();
    EXPECT_TRUE(log.Contains("Duplicate Coroutine Manager. Intruder"));
    // The object is gone after the frame, so its pointer must not be used then; the token can
    // still be asked whether it expired.
    const auto token = intruder->Token();
    world.RunFrame();
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(Quillo::Util::CoroutineManager::Instance(), first);

    int steps = 0;
    Quillo::Util::ICoroutineManager& service = *first;
    // The lambda captures nothing and takes its data as parameters. A coroutine frame keeps its
    // parameters, but captures would live in the temporary lambda, which is gone after this
    // statement while the routine is still waiting.
    const auto handle = service.Coroutine(
        [](int& count, Quillo::Util::ICoroutineManager& waits) -> Engine::Routine {
            for (;;) {
                ++count;
                co_await waits.WaitForOneSecond();
            }
        }(steps, service));
    // Three steps: one at the start and one after each of two one-second waits. The extra 0.05
    // seconds leaves room for the second wait to end.
    world.RunFor(2.05);
    EXPECT_EQ(steps, 3);
    service.Stop(handle);
    // Long enough for further steps if the routine were still running.
    world.RunFor(2);
    EXPECT_EQ(steps, 3);
}

}  // namespace
