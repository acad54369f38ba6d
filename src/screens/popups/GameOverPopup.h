#pragma once
#include <functional>
#include <memory>

#include "platform/Tween.h"
#include "playkit/popup/BasePopup.h"

namespace Engine::UI {
class Text;
}

// The classic result: the score counting up from 0 with a run of beeps that slows towards the
// end, the best score, the replay button and, beside it, a way home. One class for two templates:
// Popup_GameOver and Popup_GameOver_Best (a new best score).
class GameOverPopup : public BasePopup {
public:
    // Resets what the popup shows and starts the count-up.
    void Init(int currentScore, int bestScore);

    // Run when the replay / home button is pressed, after the click sound.
    std::function<void()> ReplayButtonAction;
    std::function<void()> HomeButtonAction;

    // Wired by the template; a template may leave out either score text.
    Engine::UI::Text* currentScoreText = nullptr;
    Engine::UI::Text* bestScoreText = nullptr;
    Engine::Object* replayContentObject = nullptr;
    Engine::UI::Button* replayButton = nullptr;
    Engine::UI::Button* homeButton = nullptr;

    bool IsCountingUp() const {
        return scoreAnimationSequence && scoreAnimationSequence->IsActive();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartCountUp(int currentScore);

    std::shared_ptr<Engine::Sequence> scoreAnimationSequence;
};
