/*
 * Hands the brush's cell value to the callback given to Init when its button is clicked, and
 * switches the mark of the chosen brush.
 */
#include "editor/BrushElement.h"

#include "platform/Object.h"

#include "editor/EditorTheme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playkit/controls/ValueControl.h"

namespace PuzzleGame::MapTool {

void BrushElement::Init(int colorIndex, std::function<void(int)> onSelect) {
    brushIndex = colorIndex;
    selectAction = std::move(onSelect);
    // The empty (0) and hole (-1) brushes keep the icon they already have.
    if (colorIndex > 0 && iconImage)
        iconImage->SetSprite(BrushSprite(colorIndex));
}

void BrushElement::OnEnable() {
    Engine::UI::HookClick(hooks_, button, [this] { InvokeCallback(selectAction, brushIndex); });
}

void BrushElement::SetChosen(bool chosen) {
    if (selectedMark)
        selectedMark->SetActive(chosen);
}

}  // namespace PuzzleGame::MapTool
