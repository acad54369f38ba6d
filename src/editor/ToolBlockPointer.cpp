/*
 * Forwards a cell's pointer events to the matching handler, together with the cell's block.
 */
#include "editor/ToolBlockPointer.h"

#include "adventure/ToolBlock.h"
#include "playkit/controls/ValueControl.h"

namespace PuzzleGame::MapTool {

void ToolBlockPointer::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    // Handlers take the block by reference, so while it is null, its initial value, the event is
    // dropped.
    if (block)
        InvokeCallback(PointerDownAction, *block, eventData);
}

void ToolBlockPointer::OnPointerEnter(const Engine::UI::PointerEventData& eventData) {
    if (block)
        InvokeCallback(PointerEnterAction, *block, eventData);
}

void ToolBlockPointer::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (block)
        InvokeCallback(PointerUpAction, *block, eventData);
}

}  // namespace PuzzleGame::MapTool
