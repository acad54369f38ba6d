#pragma once

namespace Engine::FreeMemory {

// How the program's allocator gives the memory it keeps free back to the system. An allocator
// that keeps what a busy moment freed (a popup over a full board) holds it for the rest of a
// long game; given back once a second, the resident size follows what the game uses.
using Release = void (*)();

// Installed by the program's allocator before main; without one (the tests' and sanitizer
// builds' allocators) nothing is given back here.
void Install(Release release);

// Called at the end of every frame with the world's unscaled clock: gives the free memory back
// when a second has passed since the last time (or the clock started again).
void AfterFrame(double unscaledSeconds);

}  // namespace Engine::FreeMemory
