#include "app/boot/QuitShortcut.h"

#include "platform/Application.h"
#include "platform/ui/EventSystem.h"

namespace App {

void QuitShortcut::Update() {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    if (events && events->IsControlHeld() && events->GetKeyDown("Q"))
        Engine::Application::RequestQuit();
}

}  // namespace App
