#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"
#include "playkit/popup/PopupType.h"

namespace Engine {
class Object;
namespace UI {
class AnimationClip;
class AnimationPlayer;
class Button;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine
class PopupAnimationConfig;

// A dialog: shown with its open clip, hidden with its close clip, and handed out again by the
// popup controller once closed. Whoever opens it may set the four one-shot hooks; they are all
// cleared after every completed close.
//
// A popup takes input only a moment after its opening has finished: a tap the player aimed at
// what was on screen before (a button of the popup it replaced, say) must not land on a button
// that has just appeared under the finger.
class BasePopup : public Engine::Component {
public:
    static constexpr double kLateTapGuardSeconds = 0.35;

    PopupType CurrentPopupType() const { return currentPopupType_; }
    void SetCurrentPopupType(PopupType type) { currentPopupType_ = type; }

    // Shows the popup with its open clip; ignored while an opening runs.
    virtual void Open();
    // Hides it with its close clip; ignored, apart from the click sound, while a closing runs.
    virtual void Close();
    // Without animation, for the popup stack. Showing a popup hidden while it was opening
    // finishes the opening.
    virtual void Hide();
    virtual void Show();

    bool IsOpening() const { return openPopupRoutine != 0; }
    bool IsClosing() const { return closePopupRoutine != 0; }
    // Opened and past the late-tap guard: its buttons take presses.
    bool IsTakingInput() const;

    // Wired by the popup's template.
    bool isStackable = false;
    bool isMute = false;
    Engine::Object* contentObject = nullptr;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    Engine::UI::AnimationPlayer* popupAnimation = nullptr;
    PopupAnimationConfig* animationConfig = nullptr;
    std::vector<Engine::UI::Button*> closeButtons;

    std::function<void()> BeforeOpenAction;
    std::function<void()> AfterOpenAction;
    std::function<void()> BeforeCloseAction;
    std::function<void()> AfterCloseAction;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnBeforeOpen();
    virtual void OnAfterOpen();
    virtual Engine::Routine OpenPopupRoutine();
    virtual void OnBeforeClose();
    virtual void OnAfterClose();
    virtual Engine::Routine ClosePopupRoutine();

    void SetInteractable(bool interactable);
    // The clip's length in seconds after it has been started; 0 for a missing clip.
    float PlayClip(const Engine::UI::AnimationClip* clip);
    void RemoveCloseButtonListeners();
    void StartLateTapGuard();
    Engine::Routine TakeInputAfterGuard();

    Engine::RoutineScheduler::Id openPopupRoutine = 0;
    Engine::RoutineScheduler::Id closePopupRoutine = 0;

private:
    PopupType currentPopupType_ = PopupType::None;
    bool openCutShort_ = false;
    Engine::RoutineScheduler::Id lateTapGuardRoutine_ = 0;
    bool lateTapGuardCutShort_ = false;
};
