/*
 * Records ad requests and banner settings in memory and answers from a readiness table keyed by ad
 * kind and unit. LoadAd only logs its request; the test then calls CompleteLoad or FailLoad, which
 * raise the notification inside that very call. ShowAd clears the readiness that CompleteLoad or
 * SetAdReady gave.
 */
#include "platform/services/ads/FakeAdMediationService.h"

namespace Engine {

void FakeAdMediationService::LoadAd(FullscreenAdKind kind, const std::string& adUnitId) {
    loads_.push_back({kind, adUnitId});
}

bool FakeAdMediationService::IsAdReady(FullscreenAdKind kind, const std::string& adUnitId) const {
    const auto it = ready_.find({kind, adUnitId});
    // A unit the script has not touched has no entry and counts as not ready.
    return it != ready_.end() && it->second;
}

void FakeAdMediationService::ShowAd(FullscreenAdKind kind, const std::string& adUnitId) {
    shows_.push_back({kind, adUnitId});
    ready_[{kind, adUnitId}] = false;
}

void FakeAdMediationService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // Indexing adds a missing entry, so a setter called before this leaves one too, with created
    // still false.
    BannerState& banner = banners_[adUnitId];
    banner.created = true;
    banner.position = position;
}

void FakeAdMediationService::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    banners_[adUnitId].background = color;
}

void FakeAdMediationService::SetBannerWidth(const std::string& adUnitId, float width) {
    banners_[adUnitId].width = width;
}

void FakeAdMediationService::ShowBanner(const std::string& adUnitId) {
    banners_[adUnitId].visible = true;
}

void FakeAdMediationService::HideBanner(const std::string& adUnitId) {
    banners_[adUnitId].visible = false;
}

void FakeAdMediationService::CompleteInitialization() {
    // Set before the event, so a handler that asks IsInitialized gets true.
    initialized_ = true;
    SdkInitialized().Invoke();
}

void FakeAdMediationService::SetAdReady(FullscreenAdKind kind, const std::string& adUnitId,
                                        bool ready) {
    ready_[{kind, adUnitId}] = ready;
}

void FakeAdMediationService::CompleteLoad(FullscreenAdKind kind, const std::string& adUnitId) {
    ready_[{kind, adUnitId}] = true;
    Events(kind).Loaded.Invoke(adUnitId, AdInfo{"fake", adUnitId, ToString(kind), 0});
}

void FakeAdMediationService::FailLoad(FullscreenAdKind kind, const std::string& adUnitId) {
    // Readiness stays as it was.
    Events(kind).LoadFailed.Invoke(adUnitId, AdErrorInfo{204, "no fill"});
}

}  // namespace Engine
