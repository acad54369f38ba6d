#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ads/combined/IAdvertisementsService.h"
#include "crosspromotion/ICrossPromotionSdk.h"

namespace CombinedAdsTests {

using Quillo::Ads::AdType;
using Result = std::tuple<bool, bool, AdType>;

// A provider a test scripts: it falls back, succeeds or holds each show, and keeps the callbacks
// of the last show for the test to call.
class ScriptedProvider : public Quillo::Ads::IAdvertisementsService {
public:
    enum class Answer { Fallback, Succeed, Hold };
    // The journal is borrowed and can be shared between providers, so it must outlive them.
    explicit ScriptedProvider(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}

    Engine::Event<>& InitializedEvent() override { return initialized_; }
    void Initialize() override { journal_->push_back(name_ + " initialize"); }
    bool IsAvailable() const override { return available; }
    // Stays false, yet the tests see shows arrive, so the combined service does not require
    // readiness before a show.
    bool IsAdReady(AdType) const override { return false; }
    // The kind is written as its number: Reward with an empty unit gives "high register 2 ",
    // trailing space included.
    void Register(AdType adType, const std::string& unit) override {
        journal_->push_back(name_ + " register " + std::to_string(static_cast<int>(adType)) + " " +
                            unit);
    }
    void Show(AdType, Quillo::Ads::ResultCallback result, Quillo::Ads::FallbackCallback fallback,
              const Quillo::Ads::AdEventData&) override;
    void LoadAd(AdType) override { journal_->push_back(name_ + " load"); }
    void CloseAds(AdType) override { journal_->push_back(name_ + " close"); }
    bool IsAdsShowing(AdType) const override { return showing; }
    Engine::Rect GetBannerSize() const override { return bannerSize; }
    Quillo::Ads::WatchedTime GetWatchedTime(AdType) const override { return {}; }

    Answer answer = Answer::Fallback;
    bool available = true;
    bool showing = false;
    Engine::Rect bannerSize;
    Quillo::Ads::ResultCallback heldResult;
    Quillo::Ads::FallbackCallback heldFallback;

private:
    std::string name_;
    std::vector<std::string>* journal_;
    Engine::Event<> initialized_;
};

// The house-ad SDK as a test drives it: it records calls and raises nothing by itself.
class FakeCrossPromotionSdk : public Quillo::CrossPromotion::ICrossPromotionSdk {
public:
    using Type = Quillo::CrossPromotion::AdType;
    void Initialize(const std::string& key, bool,
                    const Quillo::UserId::IUserInformation&) override {
        initializedWith = key;
    }
    bool IsInitialized() const override { return initialized; }
    void Load(Type type) override { loads[type].push_back(clock ? clock() : 0); }
    bool IsLoaded(Type type) const override { return loaded.count(type) && loaded.at(type); }
    void Show(Type type) override {
        ++shows[type];
        if (IsLoaded(type) && !refused.count(type))
            showing.insert(type);
    }
    bool IsShowing(Type type) const override { return showing.count(type) > 0; }
    void Close(Type type) override {
        ++closes[type];
        showing.erase(type);
    }
    float BannerWidth() const override { return 320; }
    float BannerHeight() const override { return 50; }
    bool IsTablet() const override { return tablet; }
    float ScreenDpi() const override { return dpi; }

    bool initialized = true;
    bool tablet = false;
    float dpi = 400;
    std::string initializedWith;
    std::map<Type, bool> loaded;
    std::map<Type, std::vector<double>> loads;  // the clock reading of each load
    std::map<Type, int> shows, closes;
    std::set<Type> refused;  // kinds whose shows the SDK leaves to the next provider
    std::set<Type> showing;
    std::function<double()> clock;  // the test's clock, for the load times
};

}  // namespace CombinedAdsTests
