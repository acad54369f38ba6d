#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

class BoolValueControl;
class ButtonControl;
class FloatSliderValueControl;
class ImageButtonListControl;
class IntValueControl;
class IntValueInputControl;
class ListValueControl;

// The value controls in our look, each a row `kRowSize` big: a caption on the left, the value
// and its buttons on the right. The row's object is named `name`; its buttons carry their field
// names ("increaseButton", "decreaseButton", "resetButton", "switchButton", "nextButton",
// "previousButton", "actionButton"), which the automation driver presses them by. Positions are
// anchored positions from the middle of the parent. Call them while a template or a scene
// builder runs: a control hooks its buttons when it wakes, after its tree is built.
namespace ValueControlParts {

inline constexpr Engine::Vec2 kRowSize{500, 92};

IntValueControl& AddIntControl(Engine::Object& parent, const std::string& name,
                               const std::string& caption, Engine::Vec2 position);
IntValueInputControl& AddIntInputControl(Engine::Object& parent, const std::string& name,
                                         const std::string& caption, Engine::Vec2 position);
FloatSliderValueControl& AddFloatSliderControl(Engine::Object& parent, const std::string& name,
                                               const std::string& caption, Engine::Vec2 position);
BoolValueControl& AddBoolControl(Engine::Object& parent, const std::string& name,
                                 const std::string& caption, Engine::Vec2 position);
ListValueControl& AddListControl(Engine::Object& parent, const std::string& name,
                                 const std::string& caption, Engine::Vec2 position);
ButtonControl& AddButtonControl(Engine::Object& parent, const std::string& name,
                                const std::string& caption, Engine::Vec2 position);
// A row of square image buttons `side` big, laid out left to right from the first.
ImageButtonListControl& AddImageButtonList(Engine::Object& parent, const std::string& name,
                                           Engine::Vec2 size, Engine::Vec2 position, float side);

}  // namespace ValueControlParts
