#pragma once
#include <unordered_map>
#include <vector>

#include "core/bricks/Brick.h"
#include "core/bricks/NumberedBrick.h"

namespace PuzzleGame::Gameplay {

// Remembers what the drop preview changed, so each preview step changes only what differs from
// the last one and everything can be put back at once: highlighted cells, and numbered bricks
// recoloured with the colour index each had before. Membership is by brick identity.
class BricksHighlighter {
public:
    // Un-highlights listed bricks not in `bricks`, then highlights those not yet listed.
    void SetHighlight(const std::vector<Brick*>& bricks);
    // The same; a newly highlighted brick first takes `colorIndex`, listed ones keep theirs.
    void SetHighlight(const std::vector<Brick*>& bricks, int colorIndex);
    // Restores recoloured bricks not in `bricks`, then recolours those not yet recoloured.
    void SetHighlight(const std::vector<NumberedBrick*>& bricks, int colorIndex);

    void Highlight(Brick* brick);
    void Highlight(Brick* brick, int colorIndex);
    // Recolours, remembering the brick's own colour index (replacing an earlier memory).
    void Highlight(NumberedBrick* brick, int colorIndex);
    void Unhighlight(Brick* brick);
    // Gives the brick its remembered colour index back and forgets it; nothing if unknown.
    void Unhighlight(NumberedBrick* brick);
    void UnhighlightBricks();
    void UnhighlightNumberedBricks();

    const std::vector<Brick*>& HighlightedBricks() const { return highlightedBricks_; }
    const std::unordered_map<NumberedBrick*, int>& HighlightedNumberedBricks() const {
        return highlightedNumberedBricks_;
    }

private:
    bool IsHighlighted(const Brick* brick) const;
    void UnhighlightMissing(const std::vector<Brick*>& bricks);

    std::vector<Brick*> highlightedBricks_;
    std::unordered_map<NumberedBrick*, int> highlightedNumberedBricks_;
};

}  // namespace PuzzleGame::Gameplay
