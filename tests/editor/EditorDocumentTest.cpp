/*
 * Drives the editor's document model without a screen: a document opens on the record its file
 * holds, if there is one, together with a fresh record, and is then edited, undone, saved and
 * reread. Records are compared by value throughout. Two questions are kept apart: whether a save
 * would change the file, and whether the designer has edits to lose. The undo history has its own
 * rules on what counts as a step and when steps are dropped.
 */
#include "editor/EditorDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace PuzzleGame::MapTool {
namespace {

constexpr int kSide = 10;

EditorRecord Saved() {
    EditorRecord record = FreshRecord(RecordKind::Level, kSide, 8);
    record.grid[1][1] = EditorDocument::kHole;
    // Rows come first: this is y 2, x 3, the cell that Paint(3, 2, ...) reaches.
    record.grid[2][3] = 4;
    record.quests = {{2, 10}};
    return record;
}

struct EditCase {
    std::string name;
    std::function<void(EditorDocument&)> edit;
};

// Every kind of edit a designer makes, each changing the saved record.
const std::vector<EditCase>& Edits() {
    // The quest edits at index 0 rely on the one quest in Saved(), and each new value must differ
    // from the saved one, or the edit would be no step.
    static const std::vector<EditCase> edits = {
        {"paint", [](EditorDocument& d) { d.Paint(0, 0, 5, 5); }},
        {"width", [](EditorDocument& d) { d.SetWidth(9); }},
        {"height", [](EditorDocument& d) { d.SetHeight(6); }},
        {"hard", [](EditorDocument& d) { d.SetHardMode(true); }},
        {"difficulty", [](EditorDocument& d) { d.SetDifficulty(0.35f); }},
        {"hidden", [](EditorDocument& d) { d.SetMaxHiddenCount(4); }},
        {"addQuest",
         [](EditorDocument& d) {
             d.AddQuest({999, 500});
         }},
        {"setQuest",
         [](EditorDocument& d) {
             d.SetQuest(0, {11, 3});
         }},
        {"removeQuest", [](EditorDocument& d) { d.RemoveQuestAt(0); }},
        {"removeLast", [](EditorDocument& d) { d.RemoveLastQuest(); }},
        {"clear", [](EditorDocument& d) { d.Clear(); }},
    };
    return edits;
}

TEST(EditorDocumentTest, EveryEditIsOneStepThatUndoAndRedoWalk) {
    for (const EditCase& edit : Edits()) {
        SCOPED_TRACE(edit.name);
        EditorDocument document(Saved(), FreshRecord(RecordKind::Level, kSide, 8));
        ASSERT_FALSE(document.IsDirty()) << "opened on its file";
        edit.edit(document);
        // Copied before Undo changes the document, so that the redone record can be compared with
        // it.
        const EditorRecord edited = document.Record();
        EXPECT_NE(edited, Saved());
        EXPECT_TRUE(document.IsDirty());
        EXPECT_TRUE(document.HasUnsavedEdits());
        EXPECT_EQ(document.UndoCount(), 1u);

        EXPECT_TRUE(document.Undo());
        EXPECT_EQ(document.Record(), Saved());
        EXPECT_FALSE(document.IsDirty()) << "back to what the file holds";
        EXPECT_FALSE(document.Undo());
        EXPECT_TRUE(document.Redo());
        EXPECT_EQ(document.Record(), edited);
        EXPECT_FALSE(document.Redo());
    }
}

TEST(EditorDocumentTest, AnEditThatChangesNothingIsNoStep) {
    EditorDocument document(Saved(), FreshRecord(RecordKind::Level, kSide, 8));
    document.Paint(3, 2, 4, 4);      // already colour 4
    document.Paint(1, 1, 6, 6);      // a colour brush leaves a hole alone
    document.Paint(kSide, 0, 6, 6);  // outside the grid
    document.SetQuest(3, {1, 1});    // no such quest
    // Eight is the width the record was made with, so nothing changes.
    document.SetWidth(8);
    EXPECT_EQ(document.UndoCount(), 0u);
    EXPECT_FALSE(document.IsDirty());
    document.Paint(1, 1, EditorDocument::kEmpty, EditorDocument::kEmpty);
    EXPECT_EQ(document.Record().grid[1][1], EditorDocument::kEmpty)
        << "the empty brush turns a hole back into a cell";
}

TEST(EditorDocumentTest, AStrokeIsOneStepAndANewEditDropsTheRedos) {
    EditorDocument document(Saved(), FreshRecord(RecordKind::Level, kSide, 8));
    document.BeginStroke();
    for (int x = 0; x < 5; ++x)
        document.Paint(x, 0, 7, 7);
    document.EndStroke();
    EXPECT_EQ(document.UndoCount(), 1u);
    document.BeginStroke();
    document.EndStroke();
    EXPECT_EQ(document.UndoCount(), 1u) << "a press that painted nothing is no step";

    // The stroke and this edit are two steps, and the two undos move both to the redo side. The
    // next new edit then empties that side.
    document.SetHardMode(true);
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Record(), Saved()) << "the whole stroke goes back at once";
    EXPECT_EQ(document.RedoCount(), 2u);
    document.SetMaxHiddenCount(3);
    EXPECT_EQ(document.RedoCount(), 0u);
}

TEST(EditorDocumentTest, DirtyMeansTheFileWouldChange) {
    EditorDocument fresh(std::nullopt, FreshRecord(RecordKind::Pack, kSide, 8));
    EXPECT_TRUE(fresh.IsDirty()) << "no file yet: a save writes one";
    EXPECT_FALSE(fresh.HasUnsavedEdits()) << "nothing to lose by leaving it";

    EditorDocument document(Saved(), FreshRecord(RecordKind::Level, kSide, 8));
    document.Paint(0, 0, 5, 5);
    // From here on the present record is what dirty is measured against, so the paint at (0, 0) no
    // longer counts as a change.
    document.MarkSaved();
    EXPECT_FALSE(document.IsDirty());
    document.Paint(0, 1, 6, 6);
    EXPECT_TRUE(document.IsDirty()) << "a paint after a save needs the next save";
    // Dirty goes by content and not by history: two paints have been made since the save, yet the
    // record equals the saved one.
    document.Paint(0, 1, 0, 6);
    EXPECT_FALSE(document.IsDirty()) << "painted back: the file already holds it";
}

TEST(EditorDocumentTest, ReadingTheFileAgainKeepsEditsAndShowsNewContentOtherwise) {
    EditorRecord newer = Saved();
    newer.grid[5][5] = 9;

    EditorDocument untouched(Saved(), FreshRecord(RecordKind::Level, kSide, 8));
    untouched.Reread(newer);
    EXPECT_EQ(untouched.Record(), newer);
    EXPECT_FALSE(untouched.IsDirty());

    EditorDocument edited(Saved(), FreshRecord(RecordKind::Level, kSide, 8));
    edited.SetHardMode(true);
    // The new content becomes what the file is known to hold, while the edited record stays as it
    // is. The discard below therefore lands on `newer` and not on Saved().
    edited.Reread(newer);
    EXPECT_TRUE(edited.Record().isHardMode);
    EXPECT_EQ(edited.Record().grid[5][5], 0);
    EXPECT_TRUE(edited.HasUnsavedEdits());

    edited.DiscardEdits();
    EXPECT_EQ(edited.Record(), newer);
    EXPECT_TRUE(edited.Undo()) << "a discard can be taken back";
    EXPECT_TRUE(edited.Record().isHardMode);
}

TEST(EditorDocumentTest, TheStepsKeptBackStopAtTheLimit) {
    EditorDocument document(Saved(), FreshRecord(RecordKind::Level, kSide, 8));
    // The counts 3 and 4 alternate so that each call changes the record. Of the limit plus five
    // steps the first five are dropped, so undoing the rest ends at the state after the fifth call
    // (i = 4), with a count of 3 instead of the saved one.
    for (std::size_t i = 0; i < EditorDocument::kUndoLimit + 5; ++i)
        document.SetMaxHiddenCount(static_cast<int>(i % 2 == 0 ? 3 : 4));
    EXPECT_EQ(document.UndoCount(), EditorDocument::kUndoLimit);
    while (document.Undo()) {
    }
    EXPECT_NE(document.Record(), Saved()) << "the oldest steps were let go";
}

}  // namespace
}  // namespace PuzzleGame::MapTool
