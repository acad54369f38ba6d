#pragma once
#include "platform/Component.h"

class InGameController;

// Chooses the goal panel of the in-game screen once the level is made: the score panel for a
// Score level, the collect panel for a Collect level, nothing for a level without quests.
class QuestDisplayControl : public Engine::Component {
public:
    InGameController* inGameController = nullptr;
    Engine::Object* collectTypeContentObject = nullptr;
    Engine::Object* scoreTypeContentObject = nullptr;

    bool HasChosen() const { return chosen_; }

protected:
    void Update() override;

private:
    bool chosen_ = false;
};
