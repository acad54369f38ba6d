#pragma once
#include <string>
#include <vector>

#include "platform/services/IAnalyticsService.h"
#include "platform/services/ads/IAdMediationService.h"

// The revenue of one paid ad impression, reported to the analytics service as "ad_impression".
namespace AdImpressionReport {

constexpr const char* kEventName = "ad_impression";
constexpr const char* kCurrency = "USD";

// "ad_platform" = the mediation platform, "ad_source" = the network, "ad_unit_name",
// "ad_format", "value" = the revenue, "currency" = "USD", in that order.
std::vector<Engine::AnalyticsParameter> Parameters(const std::string& mediationPlatform,
                                                   const Engine::AdInfo& info);

// Sends the event straight to the analytics service (not to the maker's server).
void Log(const std::string& mediationPlatform, const Engine::AdInfo& info);

}  // namespace AdImpressionReport
