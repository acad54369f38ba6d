/*
 * Words the house ad's default texts around one shared cadence phrase, read at each call, so
 * contents built earlier keep their old text.
 */
#include "platform/services/ads/HouseAdContent.h"

namespace Engine {
namespace {

std::string& PackCadence() {
    // Built on first use, so even a static initialiser can call this.
    static std::string cadence;
    return cadence;
}

}  // namespace

void HouseAdContent::SetPackCadence(std::string cadence) {
    PackCadence() = std::move(cadence);
}

std::string HouseAdContent::OwnBody() {
    const std::string& cadence = PackCadence();
    // "every 2 weeks" gives "Hand-made levels and a new pack every 2 weeks."
    return cadence.empty() ? "Hand-made levels in packs that come and go."
                           : "Hand-made levels and a new pack " + cadence + ".";
}

std::string HouseAdContent::OwnBannerLine() {
    const std::string& cadence = PackCadence();
    return cadence.empty() ? "ViredOdeza: packs of hand-made levels"
                           : "ViredOdeza: a new pack " + cadence;
}

}  // namespace Engine
