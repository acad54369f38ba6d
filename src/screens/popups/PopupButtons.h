#pragma once
#include <functional>

namespace Engine::UI {
class Button;
}

// The buttons of the end-of-game popups: a press plays the click sound, then runs the hook the
// flow has set, if any. Listeners are added when the popup is enabled and all of them removed
// when it is disabled or destroyed.
namespace PopupButtons {

// `hook` is read when the button is pressed, so the flow may set it after wiring.
void AddClickHook(Engine::UI::Button* button, const std::function<void()>& hook);
void RemoveListeners(Engine::UI::Button* button);
// Runs a hook from a copy: a hook may replace or clear itself while it runs.
void Invoke(const std::function<void()>& hook);

}  // namespace PopupButtons
