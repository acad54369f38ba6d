#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdvertisementController.h"
#include "analytics/LogEventController.h"
#include "persistence/GameConfig.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/World.h"
#include "platform/services/FakeAnalyticsService.h"

namespace AdTests {

// A tuning asset with the two presets and the given advertising values.
GameConfig AdConfig(const std::string& sdkKey, const std::string& interstitialUnit,
                    const std::string& rewardedUnit, const std::string& bannerUnit);

// How often each of the controller's seven callbacks ran.
struct CallbackCounts {
    int interstitialDisplayFailed = 0;
    int interstitialEnd = 0;
    int interstitialHidden = 0;
    int rewardedDisplayFailed = 0;
    int rewardReceived = 0;
    int rewardedDisplayed = 0;
    int rewardedHidden = 0;

    // Counts from now on; the handlers go with AdvertisementController::Reset.
    void Listen();
};

// A virtual-clock world (60 frames a second) with a quiet log, the analytics service replaced
// by a recording fake, and the ad controller's process-wide state reset afterwards.
class AdWorldTest : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 60;

    void SetUp() override;
    void TearDown() override;

    void RunSeconds(double seconds);
    // The "ad_impression" events the analytics service received.
    std::vector<Engine::FakeAnalyticsService::LoggedEvent> Impressions() const;

    Engine::World world;
    std::shared_ptr<Engine::FakeAnalyticsService> analytics =
        std::make_shared<Engine::FakeAnalyticsService>();
    Engine::LogCapture log;
    CallbackCounts counts;

private:
    bool echo_ = true;
};

}  // namespace AdTests
