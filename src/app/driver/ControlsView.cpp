/*
 * Operates drop-downs and text fields for the driver by queuing pointer, wheel and key events and
 * running the frames that deliver them. Both commands find the control by path, click it, check
 * that the click took effect, and read the result back from the control. A step that fails throws
 * a CommandError, which leaves the control as it was at that point.
 */
#include "app/driver/ControlsView.h"

#include <algorithm>

#include "app/driver/DriverProtocol.h"
#include "app/driver/GameView.h"
#include "platform/Object.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"

namespace App::ControlsView {

Engine::Json Choose(Engine::World& world, Engine::UI::EventSystem& events, DriverFinger& finger,
                    const Engine::Json& command) {
    const std::string path = RequireString(command, "button");
    const std::string option = RequireString(command, "option");
    Engine::UI::Dropdown* dropdown = GameView::FindDropdown(world, path);
    if (!dropdown)
        throw CommandError{"no visible, interactable drop-down \"" + path + "\""};
    const std::vector<std::string>& options = dropdown->Options();
    const auto found = std::find(options.begin(), options.end(), option);
    if (found == options.end())
        throw CommandError{"the drop-down \"" + path + "\" has no option \"" + option + "\""};
    // The position in Options() serves both as the index into the list's items and as the value
    // expected after the click.
    const int index = static_cast<int>(found - options.begin());

    // Clicked only while closed, since the aim is an open list and one may be open already.
    if (!dropdown->IsExpanded())
        finger.Click(*dropdown->GetObject());
    if (!dropdown->IsExpanded())
        throw CommandError{"the drop-down \"" + path + "\" did not open"};
    // One notch of the wheel a frame, at most once over the whole list.
    for (std::size_t turns = 0; turns <= options.size(); ++turns) {
        // Fetched again on each pass, because frames have run since the last one and the list may
        // have changed.
        const std::vector<Engine::Object*> items = dropdown->ListItems();
        Engine::Object* item = items.at(static_cast<std::size_t>(index));
        if (item->ActiveSelf()) {
            finger.Click(*item);
            // Click has already run the frame that delivers it, so the new value can be checked at
            // once.
            if (dropdown->Value() != index)
                throw CommandError{"clicking \"" + option + "\" did not choose it"};
            return {{"value", index}};
        }
        // Move runs a frame of its own, which puts the pointer over the list before the wheel
        // event is queued.
        finger.Move(Engine::UI::ScreenCenterOf(*dropdown->ListObject()));
        // An option before the first shown one needs the wheel turned up, any other down: index 2
        // with FirstShown() 5 gives 1.0, index 9 gives -1.0.
        events.QueueScroll(Engine::UI::EventSystem::kMousePointer,
                           index < dropdown->FirstShown() ? 1.0f : -1.0f);
        world.RunFrame();
    }
    throw CommandError{"the wheel did not bring \"" + option + "\" into view"};
}

Engine::Json Type(Engine::World& world, Engine::UI::EventSystem& events, DriverFinger& finger,
                  const Engine::Json& command) {
    const std::string path = RequireString(command, "button");
    const std::string text = RequireString(command, "text");
    Engine::UI::InputField* field = GameView::FindInputField(world, path);
    if (!field)
        throw CommandError{"no visible, interactable text field \"" + path + "\""};
    finger.Click(*field->GetObject());
    if (!field->IsFocused())
        throw CommandError{"the text field \"" + path + "\" took no focus"};
    // The number of presses is fixed from the text's size before the first one, and each press
    // gets its own frame.
    for (std::size_t i = field->GetText().size(); i > 0; --i) {
        events.QueueKeyDown("Backspace");
        events.QueueKeyUp("Backspace");
        world.RunFrame();
    }
    events.QueueText(text);
    world.RunFrame();
    finger.Key("Return");
    // Key queues only the press for a plain key, so the release of Return is queued here.
    events.QueueKeyUp("Return");
    world.RunFrame();
    return {{"text", field->GetText()}};
}

}  // namespace App::ControlsView
