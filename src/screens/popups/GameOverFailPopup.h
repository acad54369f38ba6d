#pragma once
#include <functional>
#include <vector>

#include "core/state/QuestData.h"
#include "playkit/popup/BasePopup.h"

class CollectGoalDisplay;
class ScoreGoalDisplay;
namespace Engine::UI {
class Text;
}

// The failed level's result: how far the goal got (the score gauge or the quest rows, shown by
// hand), retry and return.
class GameOverFailPopup : public BasePopup {
public:
    // questType: 0 none, 1 score, otherwise collect; quests: the level's quests as they ended;
    // score: the level's final score, which a Score level's gauge counts up to; reachedShare:
    // how much of the goal was met, 0 to 1, which picks the caption's words.
    void Init(int questType, std::vector<PuzzleGame::Gameplay::QuestData> quests, int score,
              float reachedShare);
    // "So close!" only for a goal nearly met; a player far from it is not told so.
    static const char* CaptionFor(float reachedShare);

    std::function<void()> RetryButtonAction;
    std::function<void()> ReturnButtonAction;

    Engine::UI::Text* captionText = nullptr;
    Engine::UI::Button* retryButton = nullptr;
    Engine::UI::Button* returnButton = nullptr;
    Engine::Object* scoreContentObject = nullptr;
    ScoreGoalDisplay* scoreGoalDisplay = nullptr;
    Engine::Object* collectContentObjet = nullptr;
    CollectGoalDisplay* collectGoalDisplay = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAfterOpen() override;

private:
    Engine::Routine ShowGoal();
    void RemoveListeners();

    int questType = 0;
    int score = 0;
    std::vector<PuzzleGame::Gameplay::QuestData> quests;
};
