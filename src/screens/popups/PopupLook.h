#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "playkit/look/UiPalette.h"

class BasePopup;
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

// The shared make of the end-of-game popups: the frame, a ribbon title, captioned buttons.
namespace PopupLook {

using UiPalette::kBestRibbon;
using UiPalette::kDarkText;
using UiPalette::kFailRibbon;
using UiPalette::kRibbon;
using UiPalette::kRingFill;
using UiPalette::kRingTrack;
using UiPalette::kSoftPanel;
using UiPalette::ThemeColor;

// The popup's frame (the dimmed backdrop, the panel, the clips) for an end-of-game popup: not
// stacked, so a notice can show over it, and silent when code closes it. Returns the panel.
Engine::Object& Frame(Engine::Object& root, BasePopup& popup, Engine::Vec2 panelSize);

// A coloured ribbon across the top edge of the panel with the title on it.
Engine::UI::Text& Ribbon(Engine::Object& panel, const std::string& title, float panelHeight,
                         ThemeColor color);

// A text with a soft drop shadow.
Engine::UI::Text& Label(Engine::Object& parent, const std::string& name, const std::string& text,
                        float fontSize, Engine::Vec2 size, Engine::Vec2 position, ThemeColor color);

// A wide button showing an icon and a caption; its object is named `name` (the field name the
// automation driver presses it by).
Engine::UI::Button& CaptionButton(Engine::Object& parent, const std::string& name,
                                  const std::string& icon, const std::string& caption,
                                  Engine::Vec2 size, Engine::Vec2 position, ThemeColor color);

}  // namespace PopupLook
