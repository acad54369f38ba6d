#pragma once
#include "platform/World.h"

namespace App {

// Whether this build places the developer panel unless told otherwise (the build option
// VIREDODEZA_CHEATS; on in the test build, off in scripts/play's).
bool CheatsBuiltIn();
// Whether this build offers the panel at all (`--cheats`): the installed package's does not
// (the build option VIREDODEZA_CHEAT_OPTION).
bool CheatPanelOffered();

// Makes the developer panel on its own canvas above everything, kept across scene loads: a
// switch button in the lower left corner and, behind it, the controls of each context. The
// controls' buttons carry the controller's field names, by which the driver presses them.
void CreateCheatPanel(Engine::World& world);

}  // namespace App
