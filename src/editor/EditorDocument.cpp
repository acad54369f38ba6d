/*
 * Holds the record being edited and keeps whole copies of it as undo and redo steps. Each edit
 * goes through Change, which compares the record before and after and stores a step only if they
 * differ. Between BeginStroke and EndStroke no steps are stored, and EndStroke adds one for the
 * whole stroke. Undo, Redo and DiscardEdits end an open stroke first.
 */
#include "editor/EditorDocument.h"

#include <utility>

namespace PuzzleGame::MapTool {

// Baseline reads onDisk_ and fresh_, so both must be declared before current_ in the class, as
// members are initialised in that order.
EditorDocument::EditorDocument(std::optional<EditorRecord> onDisk, EditorRecord fresh)
    : onDisk_(std::move(onDisk)), fresh_(std::move(fresh)), current_(Baseline()) {}

// Drops the oldest step once the list exceeds kUndoLimit: the 201st push removes the first.
void EditorDocument::Push(std::deque<EditorRecord>& steps, EditorRecord record) {
    steps.push_back(std::move(record));
    if (steps.size() > kUndoLimit)
        steps.pop_front();
}

template <class Edit>
void EditorDocument::Change(Edit edit) {
    EditorRecord before = current_;
    edit(current_);
    // Inside a stroke the step is taken once, when it ends.
    if (current_ == before || strokeStart_)
        return;
    Push(undo_, std::move(before));
    // A new edit starts from a different record, so the steps once undone no longer follow from
    // it.
    redo_.clear();
}

void EditorDocument::Paint(int x, int y, int value, int brush) {
    Change([&](EditorRecord& record) {
        if (y < 0 || y >= static_cast<int>(record.grid.size()) || x < 0 ||
            x >= static_cast<int>(record.grid[y].size()))
            return;
        int& cell = record.grid[y][x];
        // A hole is changed only by the empty brush, so painting colours across the picture leaves
        // its holes in place.
        if (cell != kHole || brush == kEmpty)
            cell = value;
    });
}

void EditorDocument::SetWidth(int width) {
    Change([&](EditorRecord& record) { record.width = width; });
}

void EditorDocument::SetHeight(int height) {
    Change([&](EditorRecord& record) { record.height = height; });
}

void EditorDocument::SetHardMode(bool isHard) {
    Change([&](EditorRecord& record) { record.isHardMode = isHard; });
}

void EditorDocument::SetDifficulty(float difficulty) {
    Change([&](EditorRecord& record) { record.difficulty = difficulty; });
}

void EditorDocument::SetMaxHiddenCount(int count) {
    Change([&](EditorRecord& record) { record.maxHiddenCount = count; });
}

void EditorDocument::AddQuest(QuestData quest) {
    Change([&](EditorRecord& record) { record.quests.push_back(quest); });
}

void EditorDocument::SetQuest(std::size_t index, QuestData quest) {
    // An index past the end changes nothing, so Change stores no step.
    Change([&](EditorRecord& record) {
        if (index < record.quests.size())
            record.quests[index] = quest;
    });
}

void EditorDocument::RemoveQuestAt(std::size_t index) {
    Change([&](EditorRecord& record) {
        if (index < record.quests.size())
            record.quests.erase(record.quests.begin() + static_cast<std::ptrdiff_t>(index));
    });
}

void EditorDocument::RemoveLastQuest() {
    Change([&](EditorRecord& record) {
        if (!record.quests.empty())
            record.quests.pop_back();
    });
}

void EditorDocument::Clear() {
    Change([&](EditorRecord& record) {
        for (auto& row : record.grid)
            row.assign(row.size(), kEmpty);
    });
}

void EditorDocument::BeginStroke() {
    if (!strokeStart_)
        strokeStart_ = current_;
}

void EditorDocument::EndStroke() {
    if (!strokeStart_)
        return;
    EditorRecord start = std::move(*strokeStart_);
    strokeStart_.reset();
    // A stroke that left the record as it was adds no step and keeps the redo list.
    if (start == current_)
        return;
    Push(undo_, std::move(start));
    redo_.clear();
}

bool EditorDocument::Undo() {
    EndStroke();
    if (undo_.empty())
        return false;
    // The current record moves to the redo list as the last undo step takes its place; pop_back
    // then removes the moved-from entry.
    Push(redo_, std::exchange(current_, std::move(undo_.back())));
    undo_.pop_back();
    return true;
}

bool EditorDocument::Redo() {
    EndStroke();
    if (redo_.empty())
        return false;
    Push(undo_, std::exchange(current_, std::move(redo_.back())));
    redo_.pop_back();
    return true;
}

void EditorDocument::Reread(std::optional<EditorRecord> onDisk) {
    // Must be asked before onDisk_ is replaced, since the answer depends on the old baseline.
    const bool keepEdits = HasUnsavedEdits();
    onDisk_ = std::move(onDisk);
    if (!keepEdits)
        current_ = Baseline();
}

void EditorDocument::DiscardEdits() {
    EndStroke();
    const EditorRecord baseline = Baseline();
    Change([&](EditorRecord& record) { record = baseline; });
}

}  // namespace PuzzleGame::MapTool
