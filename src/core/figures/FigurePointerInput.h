#pragma once
#include "platform/Component.h"
#include "platform/ui/PointerEvents.h"

namespace PuzzleGame::Gameplay {

class FigureController;

// Hands the pointer's press, drag, release and click on a figure's box to the figure on the same
// object, in screen points as the figure expects them.
class FigurePointerInput final : public Engine::Component,
                                 public Engine::UI::IPointerDownHandler,
                                 public Engine::UI::IDragHandler,
                                 public Engine::UI::IPointerUpHandler,
                                 public Engine::UI::IPointerClickHandler {
public:
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

private:
    FigureController* Figure() const;
};

}  // namespace PuzzleGame::Gameplay
