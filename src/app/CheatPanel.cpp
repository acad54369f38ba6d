#include "app/CheatPanel.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/SceneParts.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/controls/ButtonControl.h"
#include "playkit/controls/ImageButtonListControl.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/controls/ValueControlParts.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/cheat/CheatController.h"

namespace App {
namespace {

constexpr float kRowStep = ValueControlParts::kRowSize.y + 12;
constexpr Engine::Vec2 kPanelSize{ValueControlParts::kRowSize.x + 40, 7 * kRowStep + 40};
// From the screen's top-left corner, under the best score and left of the score: the one
// place of both modes' screens with nothing to cover at every window shape (the top bar's
// corners hold the best score and the settings, the bottom ones the tray and the banner).
constexpr Engine::Vec2 kSwitchSize{100, 100};
constexpr Engine::Vec2 kSwitchPosition{70, -195};
// Opened, the panel hangs under its switch.
constexpr Engine::Vec2 kPanelPosition{
    20 + kPanelSize.x / 2, kSwitchPosition.y - kSwitchSize.y / 2 - 20 - kPanelSize.y / 2};
// Measured from the panel's centre: up to the top edge, down by the margin of 20, then by half a
// row to reach the middle of row 0.
constexpr float kFirstRowY = kPanelSize.y / 2 - 20 - ValueControlParts::kRowSize.y / 2;

float RowY(int row) {
    return kFirstRowY - static_cast<float>(row) * kRowStep;
}

// A button row whose button the driver presses by the controller's field name.
ButtonControl* AddCheatButton(Engine::Object& list, const std::string& field,
                              const std::string& caption, int row) {
    // The row gets the suffix " Row" so that, after the rename below, the bare field name belongs
    // to the button alone.
    ButtonControl& control =
        ValueControlParts::AddButtonControl(list, field + " Row", caption, {0, RowY(row)});
    control.actionButton->GetObject()->SetName(field);
    return &control;
}

// One button row of a list: the controller's field, its name and its caption.
struct CheatButton {
    // A pointer to member: it says which field of the controller receives the control, so that one
    // table both builds the buttons and wires them.
    ButtonControl* CheatController::*field;
    const char* name;
    const char* caption;
    int row;
};

void AddCheatButtons(Engine::Object& list, CheatController& cheats,
                     std::initializer_list<CheatButton> buttons) {
    // The dot binds tighter than .*, so the assignment below reads as cheats.*(button.field) and
    // needs no parentheses.
    for (const CheatButton& button : buttons)
        cheats.*button.field = AddCheatButton(list, button.name, button.caption, button.row);
}

void BuildClassicList(Engine::Object& list, CheatController& cheats) {
    using C = CheatController;
    // The last number of each entry is its row. These buttons take rows 0 to 5, so the lowest of
    // the panel's seven rows stays empty.
    AddCheatButtons(
        list, cheats,
        {{&C::gameOverButtonControl, "gameOverButtonControl", "Game over", 0},
         {&C::classicMode1ScoreButtonControl, "classicMode1ScoreButtonControl", "+1", 1},
         {&C::classicMode10ScoreButtonControl, "classicMode10ScoreButtonControl", "+10", 2},
         {&C::classicMode100ScoreButtonControl, "classicMode100ScoreButtonControl", "+100", 3},
         {&C::classicMode1000ScoreButtonControl, "classicMode1000ScoreButtonControl", "+1000", 4},
         {&C::classicModeComboButtonControl, "classicModeComboButtonControl", "Combo +1", 5}});
}

// The collect buttons and the score title share a row: a level shows one or the other.
void BuildAdventureList(Engine::Object& list, CheatController& cheats) {
    using C = CheatController;
    // This control and the title below are both placed in row 2, which is why the button table
    // skips from row 1 to row 3.
    cheats.collectHiddenBlockControl = &ValueControlParts::AddImageButtonList(
        list, "collectHiddenBlockControl", ValueControlParts::kRowSize, {0, RowY(2)}, 80);
    cheats.adventureModeScoreTitleObject =
        UiParts::AddText(list, "Adventure Score Title", "Score", 40, ValueControlParts::kRowSize,
                         {0, RowY(2)}, UiPalette::kLabel)
            .GetObject();
    AddCheatButtons(
        list, cheats,
        {{&C::levelClearButtonControl, "levelClearButtonControl", "Level clear", 0},
         {&C::levelFailButtonControl, "levelFailButtonControl", "Level fail", 1},
         {&C::adventureMode1ScoreButtonControl, "adventureMode1ScoreButtonControl", "+1", 3},
         {&C::adventureMode10ScoreButtonControl, "adventureMode10ScoreButtonControl", "+10", 4},
         {&C::adventureMode100ScoreButtonControl, "adventureMode100ScoreButtonControl", "+100", 5},
         {&C::adventureMode1000ScoreButtonControl, "adventureMode1000ScoreButtonControl", "+1000",
          6}});
}

void BuildPackList(Engine::Object& list, CheatController& cheats) {
    cheats.levelControl =
        &ValueControlParts::AddIntControl(list, "levelControl", "Level", {0, RowY(0)});
    cheats.packCompleteButtonControl =
        AddCheatButton(list, "packCompleteButtonControl", "Pack complete", 1);
}

void PinToTopLeft(Engine::Object& object) {
    object.Rect().anchorMin = object.Rect().anchorMax = {0, 1};
}

// Makes one list that fills the panel and records it in a vector of the controller. The list
// starts inactive, and because the three lists overlap, only the one for the current mode is meant
// to be switched on.
Engine::Object& AddList(Engine::Object& panel, const char* name,
                        std::vector<Engine::Object*>& into) {
    Engine::Object& list = UiParts::AddStretched(panel, name);
    list.SetActive(false);
    into.push_back(&list);
    return list;
}

void BuildCheatPanel(Engine::Object& root) {
    // The whole screen, so the switch can be placed by the screen's corner.
    UiParts::Stretch(root);
    auto* cheats = root.AddComponent<CheatController>();
    Engine::Object& area = SceneParts::AddSafeArea(root);
    cheats->cheatSwitchButton =
        &UiParts::AddButton(area, "cheatSwitchButton", "UI_RoundButton", "Icon_Star", kSwitchSize,
                            kSwitchPosition, UiPalette::kCloseButton);
    Engine::UI::Image& panel = UiParts::AddImage(area, "cheatContentPanel", "UI_Panel", kPanelSize,
                                                 kPanelPosition, UiPalette::kPanel, true);
    cheats->cheatContentPanel = panel.GetObject();
    for (Engine::Object* placed : {cheats->cheatSwitchButton->GetObject(), panel.GetObject()})
        PinToTopLeft(*placed);
    // The switch shows once a scene gives the panel something to do.
    cheats->cheatSwitchButton->GetObject()->SetActive(false);
    BuildClassicList(AddList(*panel.GetObject(), "Classic Cheats", cheats->classicModeActiveList),
                     *cheats);
    BuildAdventureList(
        AddList(*panel.GetObject(), "Adventure Cheats", cheats->adventureModeActiveList), *cheats);
    BuildPackList(AddList(*panel.GetObject(), "Pack Cheats", cheats->packAdventurePopupActiveList),
                  *cheats);
    panel.GetObject()->SetActive(false);
}

}  // namespace

// The answer is fixed when the program is compiled, by whether VIREDODEZA_CHEATS is defined, and
// cannot change at run time.
bool CheatsBuiltIn() {
#ifdef VIREDODEZA_CHEATS
    return true;
#else
    return false;
#endif
}

bool CheatPanelOffered() {
#ifdef VIREDODEZA_NO_CHEAT_OPTION
    return false;
#else
    return true;
#endif
}

void CreateCheatPanel(Engine::World& world) {
    // The boot splash passes 1 for the same argument of AddCanvas. Another canvas that must lie
    // under the cheats has to stay below 500.
    constexpr int kAboveEverything = 500;
    Engine::Object* canvas = SceneParts::AddCanvas(world, "Cheat Canvas", kAboveEverything);
    // The canvas outlives scene changes, and the panel created under it does too. Nothing here
    // looks for an earlier panel, so a second call adds a second one.
    world.DontDestroyOnLoad(canvas);
    Engine::Template panel{"Cheat Panel", BuildCheatPanel};
    world.Instantiate(panel, canvas);
}

}  // namespace App
