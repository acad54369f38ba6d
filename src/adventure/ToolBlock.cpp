/*
 * Switches the two images of a grid cell on and off and animates the colour block's growth. Both
 * ways of showing a colour go through SwitchColorBlock, which first stops any running growth and
 * restores full size; the tweened way then shrinks the block and starts anew. The cell holds the
 * tween handle so that a later switch or its own destruction can end it.
 */
#include "adventure/ToolBlock.h"

#include "core/bricks/Brick.h"
#include "platform/Object.h"
#include "platform/Tweens.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "playkit/look/UiParts.h"

namespace PuzzleGame {

void ToolBlock::SetPosition(int x, int y) {
    xPosition_ = x;
    yPosition_ = y;
}

bool ToolBlock::IsBlockActivate() const {
    return GetObject()->ActiveSelf();
}

bool ToolBlock::IsBlockLocateAvailable() const {
    return IsBlockActivate() && emptyBlockImage && emptyBlockImage->GetObject()->ActiveSelf();
}

void ToolBlock::SwitchBlock(bool isOn) {
    GetObject()->SetActive(isOn);
}

void ToolBlock::SwitchEmptyBlock(bool isOn) {
    if (emptyBlockImage)
        emptyBlockImage->GetObject()->SetActive(isOn);
}

void ToolBlock::SwitchColorBlock(bool isOn, int data) {
    // A growth still running would go on changing the scale, so it is stopped before the scale is
    // reset, even when the block is being hidden.
    StopGrowing();
    if (!colorBlockImage)
        return;
    Engine::Object& block = *colorBlockImage->GetObject();
    block.Rect().scale = {1, 1};
    block.SetActive(isOn);
    if (!isOn)
        return;
    // Brick number 1 uses colour index 0. If the theme gives no sprite, the image keeps the one it
    // had.
    if (const auto sprite = Gameplay::Brick::CurrentTheme().GetColorSprite(data - 1)) {
        colorBlockImage->SetSprite(sprite->name);
    }
}

void ToolBlock::SwitchColorBlockWithTween(bool isOn, int data) {
    SwitchColorBlock(isOn, data);
    if (!isOn || !colorBlockImage)
        return;
    Engine::Object& block = *colorBlockImage->GetObject();
    // The block starts at zero because SwitchColorBlock has just set it to full size.
    block.Rect().scale = {0, 0};
    growTween_ = Engine::Tweens::Scale(block, {1, 1}, kGrowDuration);
    growTween_->SetEase(Engine::Ease::OutBack);
}

bool ToolBlock::IsColorBlockShown() const {
    return colorBlockImage && colorBlockImage->GetObject()->ActiveSelf();
}

void ToolBlock::StopGrowing() {
    if (growTween_)
        growTween_->Kill();
    growTween_.reset();
}

void ToolBlock::OnDestroy() {
    StopGrowing();
}

Engine::Template MakeToolBlockTemplate(float side) {
    // `side` is captured by value, since the builder runs after this function has returned.
    return {"Tool Block", [side](Engine::Object& root) {
                root.Rect().sizeDelta = {side, side};
                auto* block = root.AddComponent<ToolBlock>();
                block->emptyBlockImage = &UiParts::AddImage(root, "Empty Block", "Cell_Empty",
                                                            {side, side}, {}, UiPalette::kArt);
                block->colorBlockImage = &UiParts::AddImage(root, "Color Block", "brick/0",
                                                            {side, side}, {}, UiPalette::kArt);
                for (Engine::UI::Image* image : {block->emptyBlockImage, block->colorBlockImage}) {
                    UiParts::Stretch(*image->GetObject());
                    image->SetRaycastTarget(false);
                }
                block->colorBlockImage->GetObject()->SetActive(false);
            }};
}

}  // namespace PuzzleGame
