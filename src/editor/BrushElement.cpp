#include "editor/BrushElement.h"

#include "editor/EditorTheme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playkit/controls/ValueControl.h"

namespace PuzzleGame::MapTool {

void BrushElement::Init(int colorIndex, std::function<void(int)> onSelect) {
    brushIndex = colorIndex;
    selectAction = std::move(onSelect);
    if (colorIndex > 0 && iconImage)
        iconImage->SetSprite(BrushSprite(colorIndex));
}

void BrushElement::OnEnable() {
    if (button && clickHandle_ == 0) {
        clickHandle_ = button->OnClick().Add([this] { InvokeCallback(selectAction, brushIndex); });
    }
}

void BrushElement::RemoveHook() {
    if (button)
        button->OnClick().Remove(clickHandle_);
    clickHandle_ = 0;
}

void BrushElement::OnDisable() {
    RemoveHook();
}

void BrushElement::OnDestroy() {
    RemoveHook();
}

}  // namespace PuzzleGame::MapTool
