/*
 * Decides in every frame what the hint band shows. Update reads the tutorial step and combo from
 * the current game state, LineFor turns the step into a lesson, the completion line or nothing,
 * and the keyboard hint shows only while it is not closed and no combo runs. The closed flag is
 * loaded at start and saved on closing.
 */
#include "screens/hud/PlayHints.h"

#include "core/state/GameState.h"
#include "persistence/CommonText.h"
#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playkit/sound/SoundController.h"

const char* PlayHints::LessonLine(int step) {
    switch (step) {
        case 0:
            return "Drag the piece into the gap: full columns clear.";
        case 1:
            return "Full rows clear too. Fill the gap!";
        case 2:
            return "Clear rows and columns at once!";
        default:
            return "";
    }
}

void PlayHints::Start() {
    keyboardHintClosed_ = Engine::PlayerPrefs::GetInt(kKeyboardHintClosedKey, 0) != 0;
    if (closeHintButton)
        closeHintButton->OnClick().Add([this] { CloseKeyboardHint(); });
}

void PlayHints::OnDestroy() {
    if (closeHintButton)
        closeHintButton->OnClick().RemoveAll();
}

void PlayHints::Update() {
    PuzzleGame::UserProgress& progress = PuzzleGame::UserProgress::Current();
    const auto state =
        progress.GetGameState<PuzzleGame::Gameplay::GameState>(progress.CurrentGameId());
    // No game state counts as step -1, the same as no lesson.
    const char* lesson = LineFor(state ? state->TutorialLevel() : -1);
    const bool comboShown = state && state->Combo() > 1;
    if (lessonText) {
        lessonText->GetObject()->SetActive(*lesson != '\0');
        // Sets the text only when the line changes, not in each frame.
        if (lessonText->GetText() != lesson)
            lessonText->SetText(lesson);
    }
    if (keyboardHint)
        keyboardHint->SetActive(!keyboardHintClosed_ && !comboShown);
}

const char* PlayHints::LineFor(int step) {
    const double now = GetWorld().GetClock().Time();
    // From a lesson to no lesson: the last drop was made. A game resumed after the tutorial
    // starts with no lesson and says nothing.
    if (lastStep_ >= 0 && step < 0)
        tutorialCompleteUntil_ = now + kTutorialCompleteSeconds;
    // Stored after the comparison above; stored earlier, the step from lesson to no lesson would
    // go unnoticed.
    lastStep_ = step;
    // A last drop at time 10 keeps the completion line until 12.5. A new lesson wins at once,
    // since its step is not negative.
    if (step < 0 && now < tutorialCompleteUntil_)
        return kTutorialCompleteLine;
    return LessonLine(step);
}

void PlayHints::CloseKeyboardHint() {
    SoundController::PlaySFXSound(CommonText::NAME_SFX_CLICK_BUTTON);
    keyboardHintClosed_ = true;
    Engine::PlayerPrefs::SetInt(kKeyboardHintClosedKey, 1);
    if (keyboardHint)
        keyboardHint->SetActive(false);
}
