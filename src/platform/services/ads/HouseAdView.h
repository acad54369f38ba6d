#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/services/ads/HouseAdContent.h"
#include "platform/services/ads/IAdMediationService.h"

namespace Engine {

class World;
namespace UI {
class Text;
}

// The desktop's full-screen house advertisement (our own ad for the adventure mode, or a
// creative of the house-ad server), drawn over everything: the whole seconds left in a corner and,
// once the ad has run its length, the "adCloseButton" in their place. Escape closes it at any time;
// an ad closed before its end earns nothing.
class HouseAdView : public Component {
public:
    static constexpr const char* kObjectName = "HouseAd";
    static constexpr const char* kCloseButtonName = "adCloseButton";
    static constexpr int kSortingOrder = 32000;

    // Builds the view on a new object that survives scene loads, counting down nothing yet.
    static HouseAdView* Create(World& world, FullscreenAdKind kind,
                               const HouseAdContent& content = {});

    // Shows the seconds left, rounded up; at 0 the countdown gives way to the close button.
    void SetRemainingSeconds(double seconds);
    // Tells a rewarded ad's viewer that the reward is theirs.
    void ShowRewardEarned();

    bool IsClosable() const;
    const std::string& CountdownText() const;
    // The close button was pressed or Escape was pressed.
    Event<>& CloseRequested() { return closeRequested_; }

protected:
    void Update() override;

private:
    void Build(FullscreenAdKind kind, const HouseAdContent& content);

    Object* countdown_ = nullptr;
    UI::Text* countdownText_ = nullptr;
    Object* closeButton_ = nullptr;
    UI::Text* rewardNotice_ = nullptr;
    Event<> closeRequested_;
};

}  // namespace Engine
