/*
 * Asks the X server whether a window manager has announced itself, and answers true without asking
 * when SDL cannot describe the window or runs on another driver.
 */
#include "platform/sdl/WindowManagerCheck.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace Engine::Sdl {

bool DisplayHonoursFullscreenRequests(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // A running window manager names its check window on the root window.
    Display* display = info.info.x11.display;
    // True looks the atom up without creating it, so None means that no client has used the name
    // on this server.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &remaining, &data) == Success &&
        type == XA_WINDOW && count == 1;
    // Xlib may hand over data even when the type or count is wrong, so it is freed whatever the
    // result.
    if (data)
        XFree(data);
    return found;
}

}  // namespace Engine::Sdl
