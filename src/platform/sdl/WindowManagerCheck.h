#pragma once
#include <SDL.h>

namespace Engine::Sdl {

// Whether the display carries out a window's request for full screen. Under X11 that is the
// window manager's job, and a display without one (a bare X server, a virtual one) leaves the
// window as it is while SDL takes it to cover the screen. Other video drivers do it themselves.
bool DisplayHonoursFullscreenRequests(SDL_Window* window);

}  // namespace Engine::Sdl
