/*
 * Asks the program to quit on the Q shortcut, unless a live level editor holds the quit back.
 */
#include "app/boot/QuitShortcut.h"

#include "editor/MapToolController.h"
#include "platform/Application.h"
#include "platform/ui/EventSystem.h"

namespace App {

bool MayQuit(const std::function<void()>& quit) {
    using PuzzleGame::MapTool::MapToolController;
    return !MapToolController::IsLive() || MapToolController::Instance()->ConfirmClose(quit);
}

void QuitShortcut::Update() {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    if (!events || !events->GetShortcutDown("Q"))
        return;
    const auto quit = [] { Engine::Application::RequestQuit(); };
    // On false the editor already holds this same callback, so calling it here too would quit
    // before the designer has answered.
    if (MayQuit(quit))
        quit();
}

}  // namespace App
