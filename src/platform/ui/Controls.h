#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace Engine::UI {

class Button;
class Dropdown;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;

// Ready-made controls in the default look, built from the toolkit's parts and the default art.
// Sizes and positions are canvas units; positions are anchored positions from the middle of
// the parent. Each returns the control's component; its object is a new child of `parent`.
namespace Controls {

// A layer covering the whole screen (a root with a canvas), drawn at `sortingOrder`.
Object& Screen(World& world, const std::string& name, int sortingOrder = 0);
// A child rectangle of the given size and place.
Object& Rectangle(Object& parent, const std::string& name, Vec2 size, Vec2 position = {});
// A child covering its parent, `inset` units in from each edge.
Object& Fill(Object& parent, const std::string& name, float inset = 0);

// A sprite image; a sprite with borders is drawn sliced.
Image& Picture(Object& parent, const std::string& name, const std::string& sprite, Vec2 size,
               Vec2 position = {}, Color color = {1, 1, 1, 1});
// A label that lets the pointer through.
Text& Label(Object& parent, const std::string& name, const std::string& text, float fontSize,
            Vec2 size, Vec2 position = {}, Color color = {1, 1, 1, 1}, bool bold = true);
// A dialog panel with a soft shadow under it.
Image& Panel(Object& parent, const std::string& name, Vec2 size, Vec2 position = {},
             Color color = {1, 1, 1, 1});

// A raised button with a label.
Button& TextButton(Object& parent, const std::string& name, const std::string& text, Vec2 size,
                   Vec2 position, Color face, Color textColor = {1, 1, 1, 1});
// A round raised button with an icon sprite ("Icon_Settings", ...).
Button& IconButton(Object& parent, const std::string& name, const std::string& icon, float diameter,
                   Vec2 position, Color face, Color iconColor = {1, 1, 1, 1});
// A sliding on/off switch: the knob sits right on a coloured track while on.
Toggle& Switch(Object& parent, const std::string& name, Vec2 size, Vec2 position, bool isOn,
               Color onColor = Color::FromRgba(0x4CD07DFF));
// A horizontal slider with a coloured fill and a round knob.
Slider& ValueSlider(Object& parent, const std::string& name, Vec2 size, Vec2 position,
                    float minValue, float maxValue, float value,
                    Color fill = Color::FromRgba(0x4F8DF5FF));
// A one-line text box with a grey hint while it is empty.
InputField& TextBox(Object& parent, const std::string& name, Vec2 size, Vec2 position,
                    const std::string& placeholder, const std::string& text = {});
// A drop-down list showing the chosen option, with an arrow.
Dropdown& Choice(Object& parent, const std::string& name, Vec2 size, Vec2 position,
                 std::vector<std::string> options, int value = 0);

}  // namespace Controls
}  // namespace Engine::UI
