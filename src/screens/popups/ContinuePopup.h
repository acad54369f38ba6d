#pragma once
#include <functional>
#include <memory>

#include "platform/Event.h"
#include "platform/Tween.h"
#include "playkit/popup/BasePopup.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// The revive offer: a countdown of a few seconds with a ticking clock, a button that plays a
// rewarded ad and one that declines. The reward runs ReviveButtonAction; the countdown running
// out, or the player declining while it runs, closes the popup and runs ReplayAction. While the ad
// plays the countdown stands still; when the ad cannot be shown, the ad-failure notice appears and
// the offer ends through ReplayAction, once.
class ContinuePopup : public BasePopup {
public:
    static constexpr double TIME_ADDITIONAL_OFFSET = 0.1;

    // Builds and starts a new countdown of `totalWaitTime` seconds; the hard-level badge shows
    // for a hard adventure level.
    void Init(int totalWaitTime, bool isHardLevel = false);

    // Set by the in-game flow; run from copies, so they may clear themselves.
    std::function<void()> ReviveButtonAction;  // the reward was granted
    std::function<void()> ReplayAction;        // the offer ended without a revive
    // The revive button was pressed / the rewarded ad was asked for: the mode logs its event.
    std::function<void()> ReviveClickAction;
    std::function<void()> RewardCallAction;

    // Wired by the template.
    Engine::UI::Text* countDownText = nullptr;
    Engine::UI::Image* countDownCircleImage = nullptr;  // filled from 1 down to 0
    Engine::UI::Button* reviveButton = nullptr;
    Engine::UI::Button* noThanksButton = nullptr;
    Engine::Object* hardModeContentObject = nullptr;
    Engine::Object* loadingContentObject = nullptr;

    int TotalWaitTime() const { return totalWaitTime; }
    bool IsCountingDown() const;
    bool IsCountdownPaused() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBeforeClose() override;

private:
    void StartCountdown();
    void StopCountdown();
    void EndOffer();
    void OnNoThanks();
    void ShowCountdown(float secondsLeft);
    void OnReviveButton();
    void WatchRewardedAd();
    void OnRewardedAdDisplayed();
    void OnRewardedAdHidden();
    void OnRewardedAdDisplayFailed();
    void ShowLoading(bool shown);
    void DropAdHandlers();

    int totalWaitTime = 10;
    std::shared_ptr<Engine::Sequence> countDownSequence;
    Engine::EventSubscription<> rewardSubscription_;
    Engine::EventSubscription<> displayedSubscription_;
    Engine::EventSubscription<> hiddenSubscription_;
    Engine::EventSubscription<> displayFailedSubscription_;
};
