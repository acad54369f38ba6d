#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/ui/PointerEvents.h"

namespace PuzzleGame {
class ToolBlock;
}

namespace PuzzleGame::MapTool {

// The pointer trigger of an editor cell: tells the editor of a press on its cell, of the
// pointer entering it and of the release, so a press paints and a drag paints one stroke.
class ToolBlockPointer : public Engine::Component,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IPointerEnterHandler,
                         public Engine::UI::IPointerUpHandler,
                         public Engine::UI::ISecondaryButtonHandler {
public:
    using Handler = std::function<void(const ToolBlock&, const Engine::UI::PointerEventData&)>;

    ToolBlock* block = nullptr;
    Handler PointerDownAction;
    Handler PointerEnterAction;
    // The release of a press that began on this cell, wherever the pointer is then.
    Handler PointerUpAction;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerEnter(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;
};

}  // namespace PuzzleGame::MapTool
