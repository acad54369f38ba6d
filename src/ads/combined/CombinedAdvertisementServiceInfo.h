/*
 * Pairs a provider with its weight; shared ownership keeps the provider alive while an entry holds
 * it.
 */
#pragma once
#include <memory>
#include <vector>

#include "ads/combined/IAdvertisementsService.h"

namespace Quillo::Ads {

struct CombinedAdvertisementServiceInfo {
    int Weight = 0;
    std::shared_ptr<IAdvertisementsService> Service;
};

// Highest weight first.
using ServiceList = std::vector<CombinedAdvertisementServiceInfo>;

}  // namespace Quillo::Ads
