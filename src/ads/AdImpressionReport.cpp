/*
 * Turns the mediation service's description of a paid ad into the named parameters of one
 * analytics event and hands them to the log controller, keeping nothing between calls.
 */
#include "ads/AdImpressionReport.h"

#include "analytics/LogEventController.h"

namespace AdImpressionReport {

std::vector<Engine::AnalyticsParameter> Parameters(const std::string& mediationPlatform,
                                                   const Engine::AdInfo& info) {
    // The revenue is passed through unconverted, beside a currency that is constant.
    return {{"ad_platform", mediationPlatform},
            {"ad_source", info.NetworkName},
            {"ad_unit_name", info.AdUnitIdentifier},
            {"ad_format", info.AdFormat},
            {"value", info.Revenue},
            {"currency", std::string(kCurrency)}};
}

void Log(const std::string& mediationPlatform, const Engine::AdInfo& info) {
    LogEventController::LogEventToAnalyticsService(kEventName, Parameters(mediationPlatform, info));
}

}  // namespace AdImpressionReport
