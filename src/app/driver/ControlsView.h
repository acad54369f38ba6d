#pragma once
#include "app/driver/DriverFinger.h"
#include "platform/Json.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"

// What the automation driver does with the controls a designer uses, through the pointer and
// the keys as a hand would.
namespace App::ControlsView {

// {"button": PATH, "option": TEXT}: opens the drop-down at PATH with a click, turns the wheel
// over its list until the option is in view, and clicks it. Replies with the chosen index.
Engine::Json Choose(Engine::World& world, Engine::UI::EventSystem& events, DriverFinger& finger,
                    const Engine::Json& command);
// {"button": PATH, "text": TEXT}: clicks the text field at PATH, deletes what it holds, types
// TEXT and presses Return. Replies with the text the field holds then.
Engine::Json Type(Engine::World& world, Engine::UI::EventSystem& events, DriverFinger& finger,
                  const Engine::Json& command);

}  // namespace App::ControlsView
