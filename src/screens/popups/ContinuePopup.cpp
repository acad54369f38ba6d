#include "screens/popups/ContinuePopup.h"

#include <cmath>
#include <string>

#include "ads/AdvertisementController.h"
#include "persistence/CommonText.h"
#include "platform/Object.h"
#include "platform/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/popup/PopupController.h"
#include "playkit/sound/SoundController.h"
#include "screens/popups/FailPopup.h"
#include "screens/popups/PopupButtons.h"

namespace {

// The ad notice is a FailPopup; one of another class keeps its own words.
void Reword(BasePopup& notice, const char* title, const char* message) {
    if (auto* wordable = dynamic_cast<FailPopup*>(&notice))
        wordable->SetWording(title, message);
}

}  // namespace

void ContinuePopup::Init(int waitSeconds, bool isHardLevel) {
    totalWaitTime = waitSeconds;
    // An event from an earlier offer's ad must not act on this one.
    DropAdHandlers();
    ShowLoading(false);
    if (hardModeContentObject)
        hardModeContentObject->SetActive(isHardLevel);
    StartCountdown();
}

bool ContinuePopup::IsCountingDown() const {
    // A paused countdown still counts as active, which IsCountdownPaused relies on.
    return countDownSequence && countDownSequence->IsActive();
}

bool ContinuePopup::IsCountdownPaused() const {
    return IsCountingDown() && !countDownSequence->IsPlaying();
}

void ContinuePopup::StartCountdown() {
    // A countdown left over from an earlier offer must never end this one.
    StopCountdown();
    const float total = static_cast<float>(totalWaitTime);
    ShowCountdown(total);
    auto seconds = Engine::Tweens::FromTo<float>(
        total, [this](float left) { ShowCountdown(left); }, 0.0f, total + TIME_ADDITIONAL_OFFSET);
    seconds->SetEase(Engine::Ease::Linear);
    auto ticks = Engine::Tweens::Interval(1.0);
    ticks->SetEase(Engine::Ease::Linear).SetLoops(totalWaitTime).OnStepComplete([] {
        SoundController::PlaySFXSound(CommonText::NAME_SFX_TIMER_TIC);
    });
    countDownSequence = Engine::Tweens::NewSequence();
    countDownSequence->Insert(0, seconds).Insert(TIME_ADDITIONAL_OFFSET, ticks);
    countDownSequence->SetLink(GetObject()->Token()).OnComplete([this] {
        if (GetObject()->ActiveInHierarchy())
            EndOffer();
    });
}

void ContinuePopup::EndOffer() {
    Close();
    PopupButtons::Invoke(ReplayAction);
}

void ContinuePopup::OnNoThanks() {
    SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
    // Only a running offer can be declined: while its ad plays, or once a failed ad has sent
    // the game on to its result, the offer is no longer the player's to end.
    if (!IsCountingDown() || IsCountdownPaused())
        return;
    StopCountdown();
    EndOffer();
}

void ContinuePopup::StopCountdown() {
    if (countDownSequence)
        countDownSequence->Kill();
    countDownSequence.reset();
}

void ContinuePopup::ShowCountdown(float secondsLeft) {
    // Rounds up, so 8.91 left reads 9 and 0 appears only at the very end.
    if (countDownText)
        countDownText->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    // A wait of zero shows an empty circle instead of dividing by zero.
    if (countDownCircleImage)
        countDownCircleImage->SetFillAmount(totalWaitTime > 0 ? secondsLeft / totalWaitTime : 0);
}

void ContinuePopup::OnReviveButton() {
    ShowLoading(true);
    // Runs on every press, whether or not an ad is ready; RewardCallAction runs only when one is
    // asked for.
    PopupButtons::Invoke(ReviveClickAction);
    SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
    if (AdvertisementController::IsRewardAdLoaded()) {
        WatchRewardedAd();
        return;
    }
    // Nothing to show yet: say so, ask for an ad, and let the player try again in time.
    ShowLoading(false);
    if (BasePopup* notice = PopupController::GetPopup(PopupType::Popup_AdFail)) {
        Reword(*notice, FailPopup::kAdNotReadyTitle, FailPopup::kAdNotReadyMessage);
        notice->Open();
    }
    AdvertisementController::Instance()->LoadRewardedAd();
}

void ContinuePopup::WatchRewardedAd() {
    // Paused rather than stopped, so that hiding the ad can resume from the same second.
    if (countDownSequence)
        countDownSequence->Pause();
    DropAdHandlers();
    // Subscribed before the ad is asked for, so an event raised during that call isn't missed.
    rewardSubscription_ = {AdvertisementController::ReceiveRewardAction,
                           [this] { PopupButtons::Invoke(ReviveButtonAction); }};
    displayFailedSubscription_ = {AdvertisementController::RewardedAdDisplayFailedAction,
                                  [this] { OnRewardedAdDisplayFailed(); }};
    displayedSubscription_ = {AdvertisementController::RewardedAdDisplayedAction,
                              [this] { OnRewardedAdDisplayed(); }};
    hiddenSubscription_ = {AdvertisementController::RewardedAdHiddenAction,
                           [this] { OnRewardedAdHidden(); }};
    AdvertisementController::Instance()->ShowRewardAd();
    PopupButtons::Invoke(RewardCallAction);
}

void ContinuePopup::OnRewardedAdDisplayed() {
    displayedSubscription_.Reset();
    ShowLoading(false);
}

void ContinuePopup::OnRewardedAdHidden() {
    // The attempt is over; a reward, if earned, has already arrived or may still arrive.
    hiddenSubscription_.Reset();
    displayedSubscription_.Reset();
    displayFailedSubscription_.Reset();
    ShowLoading(false);
    // If a reward has already closed the popup, the pointer is empty and nothing restarts.
    if (countDownSequence)
        countDownSequence->Play();
}

void ContinuePopup::OnRewardedAdDisplayFailed() {
    // The failure alone leads on to the result: the countdown stops here, and an ad that
    // starts after its time-out can no longer revive a game whose result is on its way.
    DropAdHandlers();
    StopCountdown();
    // Blocks input on the offer while the notice is up; finish gives it back, so the popup isn't
    // left locked.
    SetInteractable(false);
    ShowLoading(false);
    const auto finish = [this] {
        SetInteractable(true);
        PopupButtons::Invoke(ReplayAction);
    };
    BasePopup* notice = PopupController::GetPopup(PopupType::Popup_AdFail);
    // Without a notice there is no closing to wait for, so the offer ends at once.
    if (!notice) {
        finish();
        return;
    }
    Reword(*notice, FailPopup::kAdFailedTitle, FailPopup::kAdFailedMessage);
    // The callback removes itself, so a later showing of the same notice doesn't end an offer
    // again.
    notice->AfterCloseAction = [notice, finish] {
        notice->AfterCloseAction = nullptr;
        finish();
    };
    notice->Open();
}

void ContinuePopup::ShowLoading(bool shown) {
    if (loadingContentObject)
        loadingContentObject->SetActive(shown);
}

void ContinuePopup::DropAdHandlers() {
    rewardSubscription_.Reset();
    displayedSubscription_.Reset();
    hiddenSubscription_.Reset();
    displayFailedSubscription_.Reset();
}

void ContinuePopup::OnEnable() {
    BasePopup::OnEnable();
    if (reviveButton)
        reviveButton->OnClick().Add([this] { OnReviveButton(); });
    if (noThanksButton)
        noThanksButton->OnClick().Add([this] { OnNoThanks(); });
}

void ContinuePopup::OnBeforeClose() {
    // Once the offer closes (revived, or ended), its countdown has nothing left to end.
    StopCountdown();
    BasePopup::OnBeforeClose();
}

void ContinuePopup::OnDisable() {
    PopupButtons::RemoveListeners(reviveButton);
    PopupButtons::RemoveListeners(noThanksButton);
    StopCountdown();
    DropAdHandlers();
    BasePopup::OnDisable();
}

void ContinuePopup::OnDestroy() {
    PopupButtons::RemoveListeners(reviveButton);
    PopupButtons::RemoveListeners(noThanksButton);
    DropAdHandlers();
    BasePopup::OnDestroy();
}
