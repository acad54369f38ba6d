/*
 * Keeps two records of what a preview altered on bricks and uses them to undo it. The vector
 * records only that a brick's highlight is on, while the map also holds the colour index to give
 * back. The SetHighlight overloads first undo what is absent from the new list, then add what is
 * new to it. Both records hold raw pointers that are dereferenced when undoing, so a recorded
 * brick must stay alive until it is unhighlighted.
 */
#include "core/BricksHighlighter.h"

#include <algorithm>

namespace PuzzleGame::Gameplay {
namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

bool BricksHighlighter::IsHighlighted(const Brick* brick) const {
    return Contains(highlightedBricks_, brick);
}

void BricksHighlighter::UnhighlightMissing(const std::vector<Brick*>& bricks) {
    // Walks a copy because Unhighlight erases from highlightedBricks_, which would invalidate a
    // loop over the member itself.
    const std::vector<Brick*> listed = highlightedBricks_;
    for (Brick* brick : listed) {
        if (!Contains(bricks, brick))
            Unhighlight(brick);
    }
}

void BricksHighlighter::SetHighlight(const std::vector<Brick*>& bricks) {
    UnhighlightMissing(bricks);
    for (Brick* brick : bricks)
        Highlight(brick);
}

void BricksHighlighter::SetHighlight(const std::vector<Brick*>& bricks, int colorIndex) {
    UnhighlightMissing(bricks);
    for (Brick* brick : bricks)
        Highlight(brick, colorIndex);
}

void BricksHighlighter::SetHighlight(const std::vector<NumberedBrick*>& bricks, int colorIndex) {
    // Collected first, since Unhighlight erases the map entry that the loop below would be
    // standing on.
    std::vector<NumberedBrick*> missing;
    for (const auto& [brick, ownColor] : highlightedNumberedBricks_) {
        if (!Contains(bricks, brick))
            missing.push_back(brick);
    }
    for (NumberedBrick* brick : missing)
        Unhighlight(brick);
    for (NumberedBrick* brick : bricks) {
        // Highlight overwrites the stored index, so calling it again for a recoloured brick would
        // record the preview colour as the brick's own.
        if (!highlightedNumberedBricks_.contains(brick))
            Highlight(brick, colorIndex);
    }
}

void BricksHighlighter::Highlight(Brick* brick) {
    if (IsHighlighted(brick))
        return;
    brick->Highlight(true);
    highlightedBricks_.push_back(brick);
}

void BricksHighlighter::Highlight(Brick* brick, int colorIndex) {
    if (IsHighlighted(brick))
        return;
    brick->SetColorIndex(colorIndex);
    brick->Highlight(true);
    highlightedBricks_.push_back(brick);
}

void BricksHighlighter::Highlight(NumberedBrick* brick, int colorIndex) {
    highlightedNumberedBricks_[brick] = brick->ColorIndex();
    brick->SetColorIndex(colorIndex);
}

void BricksHighlighter::Unhighlight(Brick* brick) {
    brick->Highlight(false);
    std::erase(highlightedBricks_, brick);
}

void BricksHighlighter::Unhighlight(NumberedBrick* brick) {
    const auto it = highlightedNumberedBricks_.find(brick);
    if (it == highlightedNumberedBricks_.end())
        return;
    brick->SetColorIndex(it->second);
    highlightedNumberedBricks_.erase(it);
}

void BricksHighlighter::UnhighlightBricks() {
    // Calls the brick directly rather than Unhighlight, which would erase from the list being
    // walked.
    for (Brick* brick : highlightedBricks_)
        brick->Highlight(false);
    highlightedBricks_.clear();
}

void BricksHighlighter::UnhighlightNumberedBricks() {
    for (const auto& [brick, ownColor] : highlightedNumberedBricks_)
        brick->SetColorIndex(ownColor);
    highlightedNumberedBricks_.clear();
}

}  // namespace PuzzleGame::Gameplay
