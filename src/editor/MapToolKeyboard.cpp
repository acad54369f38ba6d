/*
 * Turns the keys pressed in a frame into the calls the editor's buttons make. Update drops the
 * whole frame while a text field is selected or a message is open, then sends chords with control
 * to ControlKey and treats the rest as tab or brush keys. It keeps no state; the scene sets the
 * pointers it works through.
 */
#include "editor/MapToolKeyboard.h"

#include <string>

#include "editor/BrushElement.h"
#include "editor/EditorMessages.h"
#include "editor/MapToolController.h"
#include "editor/MapToolTabs.h"
#include "platform/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "playkit/controls/ValueControl.h"

namespace PuzzleGame::MapTool {
namespace {

// With nothing selected the pointer is null, which counts as not typing.
bool TypingIntoAField(const Engine::UI::EventSystem& events) {
    const Engine::Object* selected = events.CurrentSelected();
    return selected && selected->GetComponent<Engine::UI::InputField>();
}

}  // namespace

// What the brush's button calls; a hidden brush (the hole in Level mode) cannot be picked.
void MapToolKeyboard::PickBrush(int brush) const {
    if (!brushTab)
        return;
    for (BrushElement* element : brushTab->brushElements) {
        if (element->brushIndex == brush && element->GetObject()->ActiveSelf()) {
            InvokeCallback(element->selectAction, brush);
            return;
        }
    }
}

void MapToolKeyboard::ControlKey(const std::string& key, bool shift) const {
    MapToolController* editor =
        MapToolController::IsLive() ? MapToolController::Instance() : nullptr;
    // Shift+Z is tested before plain Z, which would otherwise take it and undo instead of redo.
    if (key == "S" && fileTab) {
        fileTab->Save();
    } else if (editor && ((key == "Z" && shift) || key == "Y")) {
        editor->Redo();
    } else if (editor && key == "Z") {
        editor->Undo();
    }
}

void MapToolKeyboard::Update() {
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    if (!events || TypingIntoAField(*events) || (messages && messages->IsBusy()))
        return;
    for (const std::string& key : events->KeysDown()) {
        // A control chord ends here, so Ctrl+1 picks no brush.
        if (const Engine::UI::EventSystem::Chord chord = events->ChordOf(key); chord.control) {
            ControlKey(key, chord.shift);
            continue;
        }
        if (key == "Tab" && tapMenu) {
            tapMenu->SelectNext();
        } else if (key == kHoleBrushKey) {
            PickBrush(MapToolController::BRUSH_HOLE);
        } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
            PickBrush(key[0] - '0');
        }
    }
}

}  // namespace PuzzleGame::MapTool
