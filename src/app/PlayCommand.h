#pragma once
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace App {

// `viredodeza play`: the game in its window until the window is closed. With --headless, the
// game without a window for --seconds of the virtual clock, drawn off-screen, the last frame
// written as PNG to --screenshot if given; no display needed. Exit 0 when closed (or run), 1 when
// the window, the game or the picture fails, 2 for bad usage.
int RunPlayCommand(const std::vector<std::string>& arguments, ProgramOptions options);

// `viredodeza editor`: the level editor screen in its window, over the asset folder (--assets),
// or without one as `play --headless` runs; the same options and exit codes.
int RunEditorCommand(const std::vector<std::string>& arguments, ProgramOptions options);

}  // namespace App
