#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "platform/Event.h"
#include "platform/Math.h"

namespace Engine {

// The two kinds of ad that take the whole screen and are loaded one at a time per unit.
enum class FullscreenAdKind { Interstitial, Rewarded };
// "interstitial" or "rewarded".
const char* ToString(FullscreenAdKind kind);

enum class BannerPosition { TopCenter, BottomCenter };

// What the network tells about an ad it loaded, showed or was paid for.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0;
};

struct AdErrorInfo {
    int Code = 0;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

// The notifications of one kind of ad, each carrying the ad unit's id. They are raised on the
// main thread, from the frame loop, never from inside the call that asked for them.
struct AdUnitEvents {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdErrorInfo&> LoadFailed;
    Event<const std::string&, const AdInfo&> Displayed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> DisplayFailed;
    Event<const std::string&, const AdInfo&> RevenuePaid;
    Event<const std::string&, const AdInfo&> Hidden;
    // Rewarded ads only.
    Event<const std::string&, const AdReward&, const AdInfo&> RewardReceived;
};

// The ad-mediation service of the platform: initialisation with the SDK key, interstitial and
// rewarded ads loaded and shown by unit id, and one banner per unit.
class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;

    // The mediation platform's name, as impression reports give it.
    virtual std::string MediationPlatformName() const = 0;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Starts initialisation; SdkInitialized follows on a later frame.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    // Asks for an ad of the unit; Loaded or LoadFailed follows.
    virtual void LoadAd(FullscreenAdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(FullscreenAdKind kind, const std::string& adUnitId) const = 0;
    // Shows the unit's loaded ad; Displayed (then RevenuePaid, RewardReceived, Hidden) or
    // DisplayFailed follows.
    virtual void ShowAd(FullscreenAdKind kind, const std::string& adUnitId) = 0;

    // Makes the unit's banner (hidden) and starts loading it.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    // In screen pixels.
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    Event<>& SdkInitialized() { return sdkInitialized_; }
    AdUnitEvents& Events(FullscreenAdKind kind) { return events_[static_cast<std::size_t>(kind)]; }
    AdUnitEvents& BannerEvents() { return bannerEvents_; }

private:
    Event<> sdkInitialized_;
    std::array<AdUnitEvents, 2> events_;
    AdUnitEvents bannerEvents_;
};

}  // namespace Engine
