/*
 * Spreads each call over a list of ad providers sorted by weight, and hands shows to one combined
 * ad per kind. Registering a kind with a unit creates that ad, which keeps a reference to the same
 * provider list and walks it when a provider falls back. Providers should be added before
 * Initialize and Register, because neither call is repeated for one added later.
 */
#include "ads/combined/CombinedAdvertisementsService.h"

#include <algorithm>

namespace Quillo::Ads {

template <class Test>
bool CombinedAdvertisementsService::Any(const Test& test) const {
    return std::any_of(_advertisementsServices.begin(), _advertisementsServices.end(),
                       [&](const auto& info) { return test(*info.Service); });
}

void CombinedAdvertisementsService::AddService(int weight,
                                               std::shared_ptr<IAdvertisementsService> service) {
    _advertisementsServices.push_back({weight, std::move(service)});
    // Highest weight first, and equal weights keep the order they were added in: adding A(5),
    // B(10), C(10) gives B, C, A.
    std::stable_sort(_advertisementsServices.begin(), _advertisementsServices.end(),
                     [](const auto& a, const auto& b) { return a.Weight > b.Weight; });
}

void CombinedAdvertisementsService::Initialize() {
    for (const auto& info : _advertisementsServices)
        info.Service->Initialize();
}

bool CombinedAdvertisementsService::IsAvailable() const {
    return Any([](const IAdvertisementsService& service) { return service.IsAvailable(); });
}

bool CombinedAdvertisementsService::IsAdReady(AdType adType) const {
    return Any(
        [adType](const IAdvertisementsService& service) { return service.IsAdReady(adType); });
}

bool CombinedAdvertisementsService::IsAdsShowing(AdType adType) const {
    return Any(
        [adType](const IAdvertisementsService& service) { return service.IsAdsShowing(adType); });
}

void CombinedAdvertisementsService::Register(AdType adType, const std::string& adUnit) {
    for (const auto& info : _advertisementsServices)
        info.Service->Register(adType, adUnit);
    const bool combinable = adType >= AdType::Interstitial && adType <= AdType::MREC;
    // A repeated registration still reaches the providers above, but the existing combined ad
    // stays, with its show in progress.
    if (!combinable || adUnit.empty() || _adsTable.contains(adType))
        return;
    auto ad = std::make_unique<CombinedAdvertisement>(_advertisementsServices);
    // This loads the kind from every provider at once, so the providers had to get the unit first.
    // It also ties callbacks to the ad's address, which moving the pointer into the table leaves
    // unchanged.
    ad->Initialize(adType);
    _adsTable[adType] = std::move(ad);
}

void CombinedAdvertisementsService::Show(AdType adType, ResultCallback resultCallback,
                                         const AdEventData& adEventData) {
    const auto ad = _adsTable.find(adType);
    // One available provider is enough, even if it is not the first; the combined ad still starts
    // with the first.
    if (IsAvailable() && ad != _adsTable.end()) {
        ad->second->Show(std::move(resultCallback), adEventData);
        return;
    }
    // Calling an empty std::function would throw, so a caller may pass none.
    if (resultCallback)
        resultCallback(false, false, adType);
}

void CombinedAdvertisementsService::LoadAd(AdType adType) {
    if (const auto ad = _adsTable.find(adType); ad != _adsTable.end())
        ad->second->LoadAd();
}

void CombinedAdvertisementsService::CloseAds(AdType adType) {
    if (const auto ad = _adsTable.find(adType); ad != _adsTable.end())
        ad->second->Close();
}

Engine::Rect CombinedAdvertisementsService::GetBannerSize() const {
    for (const auto& info : _advertisementsServices) {
        if (info.Service->IsAdsShowing(AdType::Banner))
            return info.Service->GetBannerSize();
    }
    return {};
}

WatchedTime CombinedAdvertisementsService::GetWatchedTime(AdType) const {
    throw NotImplementedError("CombinedAdvertisementsService::GetWatchedTime is not implemented");
}

}  // namespace Quillo::Ads
