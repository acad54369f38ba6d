#pragma once
#include "platform/Component.h"
#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace Engine::UI {
class Image;
}

namespace PuzzleGame {

// One cell of a pack picture: an empty-cell image and, over it, a colour block in a theme brick
// colour. The pack map shows a pack's picture with it (and grows the tile of a level just
// cleared in with a tween); the level editor's grid view draws its cells as these look.
class ToolBlock : public Engine::Component {
public:
    static constexpr double kGrowDuration = 1.0;

    // Wired by the template.
    Engine::UI::Image* emptyBlockImage = nullptr;
    Engine::UI::Image* colorBlockImage = nullptr;

    int XPosition() const { return xPosition_; }
    int YPosition() const { return yPosition_; }
    // -1 until the cell is placed on a grid.
    void SetPosition(int x, int y);

    // The cell is shown.
    bool IsBlockActivate() const;
    // Shown and not a hole: something may be put here.
    bool IsBlockLocateAvailable() const;

    void SwitchBlock(bool isOn);
    void SwitchEmptyBlock(bool isOn);
    // Shows the colour block in the theme's brick colour for brick number `data` (colour index
    // data - 1, clamped into the theme's list), or hides it.
    void SwitchColorBlock(bool isOn, int data);
    // As SwitchColorBlock, the block growing from nothing to its size with a slight overshoot.
    void SwitchColorBlockWithTween(bool isOn, int data);

    bool IsColorBlockShown() const;
    bool IsGrowing() const { return growTween_ && growTween_->IsActive(); }

protected:
    void OnDestroy() override;

private:
    void StopGrowing();

    int xPosition_ = -1;
    int yPosition_ = -1;
    Engine::TweenHandle growTween_;
};

// A cell `side` canvas units wide: the empty-cell image with the colour block over it, hidden.
Engine::Template MakeToolBlockTemplate(float side);

}  // namespace PuzzleGame
