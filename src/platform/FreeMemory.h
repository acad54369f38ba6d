#pragma once

namespace Engine::FreeMemory {

// How the program's allocator gives the memory it keeps free back to the system. An allocator
// that keeps what a busy moment freed (a popup over a full board, a new game's scene) holds it
// for the rest of a long game; given back, the resident size follows what the game uses.
using Release = void (*)();

// Installed by the program's allocator before main; without one (the tests' and sanitizer
// builds' allocators) nothing is given back here.
void Install(Release release);

// Called at the end of every frame: the installed allocator gives back what it keeps beyond
// what a frame takes and frees again.
void AfterFrame();

}  // namespace Engine::FreeMemory
