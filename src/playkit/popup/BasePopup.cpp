/*
 * Runs a dialog through opening, a short guard against late taps, taking input, and closing.
 * Routine ids carry the state, 0 meaning that step is not running. Open and Close first update the
 * controller's lists, then start a routine that plays the clip, waits out its length and ends in
 * OnAfterOpen or OnAfterClose. Hide and Show switch the object off and on for the popup stack;
 * OnDisable notes what that interrupted, and Show takes it up again.
 */
#include "playkit/popup/BasePopup.h"

#include "persistence/CommonText.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "playkit/popup/PopupAnimationConfig.h"
#include "playkit/popup/PopupController.h"
#include "playkit/sound/SoundController.h"

namespace {

// Hooks may replace themselves while they run, so each runs from a copy.
void Invoke(const std::function<void()>& hook) {
    if (!hook)
        return;
    const std::function<void()> call = hook;
    call();
}

}  // namespace

void BasePopup::Awake() {
    if (!animationConfig || !animationConfig->OpenAnimationClip() ||
        !animationConfig->CloseAnimationClip()) {
        Engine::Debug::LogError("System: Popup '" + GetObject()->Name() +
                                "' has no open or close animation; it opens and closes at once.");
    }
    if (!animationConfig || !popupAnimation)
        return;
    for (const Engine::UI::AnimationClip* clip :
         {animationConfig->IdleAnimationClip(), animationConfig->OpenAnimationClip(),
          animationConfig->CloseAnimationClip()}) {
        // PlayClip starts clips by name, so the player has to hold them first. A missing idle clip
        // is simply skipped and logs no error.
        if (clip)
            popupAnimation->AddClip(*clip);
    }
}

// Listeners are added on each enable and removed on each disable; without that pairing a popup
// hidden and shown again would call Close several times for one press.
void BasePopup::OnEnable() {
    for (Engine::UI::Button* button : closeButtons)
        button->OnClick().Add([this] { Close(); });
}

void BasePopup::OnDisable() {
    RemoveCloseButtonListeners();
    // An inactive object runs no routines: an opening or closing cut short by deactivation must
    // not leave the popup looking busy for ever. An opening cut short by the stack (another
    // popup opened on top) is finished when the popup is shown again, or it would never take
    // input.
    openCutShort_ = openPopupRoutine != 0;
    lateTapGuardCutShort_ = lateTapGuardRoutine_ != 0;
    openPopupRoutine = 0;
    closePopupRoutine = 0;
    lateTapGuardRoutine_ = 0;
}

void BasePopup::OnDestroy() {
    RemoveCloseButtonListeners();
    PopupController::ForgetPopup(this);
}

void BasePopup::RemoveCloseButtonListeners() {
    for (Engine::UI::Button* button : closeButtons)
        button->OnClick().RemoveAll();
}

void BasePopup::Open() {
    if (openPopupRoutine != 0)
        return;
    openCutShort_ = false;
    PopupController::AddOpeningPopup(this, isStackable);
    // Must come before OnBeforeOpen, which starts a routine: an inactive object runs none.
    GetObject()->SetActive(true);
    OnBeforeOpen();
}

void BasePopup::OnBeforeOpen() {
    Invoke(BeforeOpenAction);
    // The panel stays hidden until the routine has started the open clip, so it is not seen at
    // rest before it pops in.
    if (contentObject)
        contentObject->SetActive(false);
    SetInteractable(false);
    openPopupRoutine = StartCoroutine(OpenPopupRoutine());
}

Engine::Routine BasePopup::OpenPopupRoutine() {
    co_await Engine::EndOfFrame();
    // With an open clip of 0.5 seconds the popup counts as opening for about that long, and input
    // follows some 0.35 seconds later. Without a clip the length is 0 and only the guard is left
    // to wait for.
    const float length = PlayClip(animationConfig ? animationConfig->OpenAnimationClip() : nullptr);
    if (contentObject)
        contentObject->SetActive(true);
    co_await Engine::WaitSeconds(length);
    co_await Engine::EndOfFrame();
    PlayClip(animationConfig ? animationConfig->IdleAnimationClip() : nullptr);
    openPopupRoutine = 0;
    OnAfterOpen();
}

void BasePopup::OnAfterOpen() {
    // The guard starts before the hook because the hook may close the popup, and Close then stops
    // the guard. The other way round, a guard started after the close could turn input back on
    // while the popup is closing.
    StartLateTapGuard();
    Invoke(AfterOpenAction);
}

void BasePopup::StartLateTapGuard() {
    lateTapGuardCutShort_ = false;
    if (lateTapGuardRoutine_ != 0)
        StopCoroutine(lateTapGuardRoutine_);
    lateTapGuardRoutine_ = StartCoroutine(TakeInputAfterGuard());
}

Engine::Routine BasePopup::TakeInputAfterGuard() {
    co_await Engine::WaitSeconds(kLateTapGuardSeconds);
    lateTapGuardRoutine_ = 0;
    SetInteractable(true);
}

// The cut-short flag counts as not ready, since the guard's id is already 0 when a deactivation
// has interrupted it. Without a canvas group the routines and flags alone decide.
bool BasePopup::IsTakingInput() const {
    return GetObject()->ActiveInHierarchy() && openPopupRoutine == 0 && closePopupRoutine == 0 &&
           lateTapGuardRoutine_ == 0 && !lateTapGuardCutShort_ &&
           (!canvasGroup || canvasGroup->Interactable());
}

void BasePopup::Close() {
    if (!isMute)
        SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
    if (closePopupRoutine != 0)
        return;
    // A closing popup has nothing left to resume, and a guard still running would make it
    // interactable in the middle of its close clip.
    openCutShort_ = false;
    lateTapGuardCutShort_ = false;
    if (lateTapGuardRoutine_ != 0) {
        StopCoroutine(lateTapGuardRoutine_);
        lateTapGuardRoutine_ = 0;
    }
    // A stackable popup on top uncovers the one below here, so that one is back before this one's
    // close clip starts.
    PopupController::RemoveOpeningPopup(this, isStackable);
    OnBeforeClose();
}

void BasePopup::OnBeforeClose() {
    Invoke(BeforeCloseAction);
    SetInteractable(false);
    closePopupRoutine = StartCoroutine(ClosePopupRoutine());
}

Engine::Routine BasePopup::ClosePopupRoutine() {
    co_await Engine::EndOfFrame();
    const float length =
        PlayClip(animationConfig ? animationConfig->CloseAnimationClip() : nullptr);
    co_await Engine::WaitSeconds(length);
    co_await Engine::EndOfFrame();
    PlayClip(animationConfig ? animationConfig->IdleAnimationClip() : nullptr);
    if (contentObject)
        contentObject->SetActive(false);
    GetObject()->SetActive(false);
    closePopupRoutine = 0;
    OnAfterClose();
}

void BasePopup::OnAfterClose() {
    // The object is already inactive, so this lets no press through; it only leaves the canvas
    // group switched on for the next use, and OnBeforeOpen turns it off again.
    SetInteractable(true);
    Invoke(AfterCloseAction);
    if (contentObject) {
        contentObject->Rect().anchoredPosition = {0, 0};
        contentObject->Rect().scale = {1, 1};
    }
    // The same popup is handed out again later, so the hooks of this use must not run for the next
    // caller.
    BeforeOpenAction = nullptr;
    AfterOpenAction = nullptr;
    BeforeCloseAction = nullptr;
    AfterCloseAction = nullptr;
}

// The controller still lists the popup as open; deactivation leads to OnDisable, which remembers
// an unfinished opening or guard.
void BasePopup::Hide() {
    GetObject()->SetActive(false);
}

void BasePopup::Show() {
    GetObject()->SetActive(true);
    if (openPopupRoutine != 0 || closePopupRoutine != 0)
        return;
    // An unfinished opening goes first because it ends by starting the guard itself. Its clip
    // plays from the beginning, but BeforeOpenAction does not run again. A guard cut short after
    // 0.1 seconds runs its full 0.35 seconds anew.
    if (openCutShort_) {
        openCutShort_ = false;
        openPopupRoutine = StartCoroutine(OpenPopupRoutine());
    } else if (lateTapGuardCutShort_) {
        StartLateTapGuard();
    }
}

void BasePopup::SetInteractable(bool interactable) {
    if (canvasGroup)
        canvasGroup->SetInteractable(interactable);
}

// The length is returned even when there is no player, so the routines keep the same timing with
// or without one.
float BasePopup::PlayClip(const Engine::UI::AnimationClip* clip) {
    if (!clip)
        return 0;
    if (popupAnimation)
        popupAnimation->Play(clip->Name());
    return clip->Length();
}
