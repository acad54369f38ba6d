#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/ui/PointerEvents.h"

namespace PuzzleGame {
class ToolBlock;
}

namespace PuzzleGame::MapTool {

// The pointer trigger of an editor cell: tells the editor of a press on its cell and of the
// pointer entering it, so a press paints and a drag paints a stroke.
class ToolBlockPointer : public Engine::Component,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IPointerEnterHandler,
                         public Engine::UI::ISecondaryButtonHandler {
public:
    using Handler = std::function<void(const ToolBlock&, const Engine::UI::PointerEventData&)>;

    ToolBlock* block = nullptr;
    Handler PointerDownAction;
    Handler PointerEnterAction;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerEnter(const Engine::UI::PointerEventData& eventData) override;
};

}  // namespace PuzzleGame::MapTool
