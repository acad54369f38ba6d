/*
 * Relays the event system's pointer callbacks to the figure that shares the object, reducing each
 * event to the screen position or to no argument at all. The figure is looked up on every event
 * instead of being cached, so events on an object that has none are dropped.
 */
#include "core/figures/FigurePointerInput.h"

#include "core/figures/FigureController.h"
#include "platform/Object.h"

namespace PuzzleGame::Gameplay {

FigureController* FigurePointerInput::Figure() const {
    return GetObject()->GetComponent<FigureController>();
}

void FigurePointerInput::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (FigureController* figure = Figure())
        figure->OnPointerDown(eventData.screenPosition);
}

void FigurePointerInput::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (FigureController* figure = Figure())
        figure->OnDrag(eventData.screenPosition);
}

void FigurePointerInput::OnPointerUp(const Engine::UI::PointerEventData&) {
    if (FigureController* figure = Figure())
        figure->OnPointerUp();
}

void FigurePointerInput::OnPointerClick(const Engine::UI::PointerEventData&) {
    if (FigureController* figure = Figure())
        figure->OnPointerClick();
}

}  // namespace PuzzleGame::Gameplay
