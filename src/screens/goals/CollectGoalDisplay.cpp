/*
 * Shows quests as a centred line of rows, by one of two routes that manualControl selects. Live,
 * the base class's Start runs and Refresh rewrites the rows from the current state; under manual
 * control that start is skipped, and InitAndShow fills the rows and lets Reveal uncover them one
 * at a time. Both routes use ShowRows, which adds rows when there are too few and hides spare ones
 * instead of destroying them. A nonzero spawnRoutine marks a reveal under way and blocks a second.
 */
#include "screens/goals/CollectGoalDisplay.h"

#include "adventure/state/GameStateViredOdeza_Adventure.h"
#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "platform/World.h"
#include "screens/goals/CollectQuestElement.h"

using PuzzleGame::Gameplay::QuestData;

std::vector<QuestData> CollectGoalDisplay::Quests() const {
    const auto& state = CurrentGameState();
    if (!state || !state->Quests())
        return {};
    return *state->Quests();
}

int CollectGoalDisplay::ActivateCount() const {
    int shown = 0;
    for (const CollectQuestElement* row : collectQuestElements)
        shown += row->GetObject()->ActiveSelf() ? 1 : 0;
    return shown;
}

void CollectGoalDisplay::Start() {
    if (!manualControl)
        GameStateFollower::Start();
}

void CollectGoalDisplay::OnDisable() {
    // Routines stop with their object; a later reveal must not find this one still marked.
    spawnRoutine = 0;
}

void CollectGoalDisplay::Refresh(const PuzzleGame::Gameplay::GameState& state) {
    if (!dynamic_cast<const PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza_Adventure*>(
            &state))
        return;
    // The argument only settles that this is an adventure state; the numbers come from Quests(),
    // which reads the current state and can be overridden.
    const std::vector<QuestData> quests = Quests();
    // Without quests the rows keep what they showed.
    if (quests.empty() || !ShowRows(static_cast<int>(quests.size())))
        return;
    for (std::size_t i = 0; i < quests.size(); ++i)
        collectQuestElements[i]->InitWithColour(quests[i].targetIndex, quests[i].requireCount);
}

bool CollectGoalDisplay::ShowRows(int count) {
    while (static_cast<int>(collectQuestElements.size()) < count && rowTemplate.build) {
        Engine::Object* copy = GetWorld().Instantiate(rowTemplate, GetObject());
        auto* row = copy->GetComponent<CollectQuestElement>();
        if (!row)
            break;
        collectQuestElements.push_back(row);
    }
    // Too few rows, with no template to copy or a copy lacking the component, leaves the layout
    // untouched, and callers must not index the rows.
    if (static_cast<int>(collectQuestElements.size()) < count)
        return false;
    for (int i = 0; i < static_cast<int>(collectQuestElements.size()); ++i) {
        Engine::Object& row = *collectQuestElements[i]->GetObject();
        row.SetActive(i < count);
        // Centres the shown rows on the display: at spacing 150, three rows stand at -150, 0 and
        // 150, and two at -75 and 75.
        row.Rect().anchoredPosition = {(i - (count - 1) * 0.5f) * rowSpacing, 0};
    }
    return true;
}

void CollectGoalDisplay::Reset() {
    for (CollectQuestElement* row : collectQuestElements)
        row->GetObject()->SetActive(false);
}

void CollectGoalDisplay::InitAndShow(const std::vector<QuestData>& resultQuests) {
    if (!manualControl || resultQuests.empty() || spawnRoutine != 0)
        return;
    if (!ShowRows(static_cast<int>(resultQuests.size())))
        return;
    for (std::size_t i = 0; i < resultQuests.size(); ++i) {
        CollectQuestElement& row = *collectQuestElements[i];
        // Only the row's inner object is hidden. The row itself stays active in its final place
        // until Reveal uncovers its content.
        if (row.CollectQuestElementOffsetObject())
            row.CollectQuestElementOffsetObject()->SetActive(false);
        row.InitWithColour(resultQuests[i].targetIndex, resultQuests[i].requireCount);
    }
    spawnRoutine = StartCoroutine(Reveal(resultQuests));
}

// Takes the quests by value because the routine outlives the call that started it, and the
// caller's vector may be gone after the first wait.
Engine::Routine CollectGoalDisplay::Reveal(std::vector<QuestData> quests) {
    for (std::size_t i = 0; i < quests.size(); ++i) {
        CollectQuestElement& row = *collectQuestElements[i];
        if (row.CollectQuestElementOffsetObject())
            row.CollectQuestElementOffsetObject()->SetActive(true);
        if (quests[i].requireCount <= 0)
            row.ShowResultAnimation();
        // The wait follows the last row too, so three quests keep IsRevealing true for about 0.75
        // s.
        co_await Engine::WaitSeconds(kRevealStepSeconds);
    }
    spawnRoutine = 0;
}

Engine::Vec2 CollectGoalDisplay::GetCollectQuestIconPositionFrom(int index) const {
    CollectQuestElement* row = GetCollectQuestElement(index);
    if (row && row->CollectQuestElementOffsetObject())
        return Engine::RectGeometry::WorldPosition(*row->CollectQuestElementOffsetObject());
    return Engine::RectGeometry::WorldPosition(*GetObject());
}

CollectQuestElement* CollectGoalDisplay::GetCollectQuestElement(int index) const {
    // The bound is the number of rows made, so a row hidden by ShowRows is still returned.
    if (index < 0 || index >= static_cast<int>(collectQuestElements.size()))
        return nullptr;
    return collectQuestElements[index];
}
