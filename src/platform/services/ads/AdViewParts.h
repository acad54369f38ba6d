#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// Small builders shared by the desktop's ad views.
namespace Engine::AdViewParts {

// A child object placed by anchors, pivot, position and size (canvas units).
Object* AddChild(Object& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                 Vec2 position, Vec2 size);
// A child filling its parent, less `inset` on every side.
Object* AddFill(Object& parent, std::string name, float inset = 0);

UI::Image* AddPlainImage(Object& object, Color color, float cornerRadius = 0);
UI::Text* AddLabel(Object& object, std::string text, float fontSize, Color color,
                   bool bold = false);

}  // namespace Engine::AdViewParts
