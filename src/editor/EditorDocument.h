#pragma once
#include <cstddef>
#include <deque>
#include <optional>

#include "editor/EditorRecord.h"

namespace PuzzleGame::MapTool {

// One record open in the editor: what its file holds, what the designer made of it, and the
// steps back and forth between. Pure: the screen shows it, the file code reads and writes it.
class EditorDocument {
public:
    static constexpr int kHole = -1;
    static constexpr int kEmpty = 0;
    // Steps kept back: a day's strokes on a 100 x 100 picture stay within a few megabytes.
    static constexpr std::size_t kUndoLimit = 200;

    // A record read from its file, or, with `onDisk` empty, one that has no file yet.
    EditorDocument(std::optional<EditorRecord> onDisk, EditorRecord fresh);

    const EditorRecord& Record() const { return current_; }
    bool HasFile() const { return onDisk_.has_value(); }
    // Saving would change the file: it differs from the record, or there is no file yet.
    bool IsDirty() const { return !onDisk_ || current_ != *onDisk_; }
    // The designer changed something since the record was opened or saved: leaving it
    // unsaved loses work.
    bool HasUnsavedEdits() const { return current_ != Baseline(); }

    // Each edit that changes something is one step back; one that changes nothing is none.
    // A cell takes `value` unless it is a hole and the brush is not the empty one.
    void Paint(int x, int y, int value, int brush);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetHardMode(bool isHard);
    void SetDifficulty(float difficulty);
    void SetMaxHiddenCount(int count);
    void AddQuest(QuestData quest);
    void SetQuest(std::size_t index, QuestData quest);
    void RemoveQuestAt(std::size_t index);
    void RemoveLastQuest();
    // Every cell empty.
    void Clear();

    // The cells painted between the two are one step.
    void BeginStroke();
    void EndStroke();

    bool Undo();
    bool Redo();
    std::size_t UndoCount() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }

    // The record was written: the file now holds it.
    void MarkSaved() { onDisk_ = current_; }
    // The file was read again. A record without unsaved edits shows what it holds now; edits
    // stay, measured against the new file.
    void Reread(std::optional<EditorRecord> onDisk);
    // Back to what the file holds (or the fresh record): one step, so it can be undone.
    void DiscardEdits();

private:
    const EditorRecord& Baseline() const { return onDisk_ ? *onDisk_ : fresh_; }
    template <class Edit>
    void Change(Edit edit);
    void Push(std::deque<EditorRecord>& steps, EditorRecord record);

    std::optional<EditorRecord> onDisk_;
    EditorRecord fresh_;
    EditorRecord current_;
    std::deque<EditorRecord> undo_;
    std::deque<EditorRecord> redo_;
    std::optional<EditorRecord> strokeStart_;
};

}  // namespace PuzzleGame::MapTool
