#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/World.h"
#include "platform/art/SpriteLibrary.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/Presentation.h"

namespace Engine::Sdl {

struct WindowOptions {
    std::string title = "ViredOdeza";
    int width = 540;  // points; a phone held upright
    int height = 960;
    // The smallest the window may be made, at the start and by the user; 0 sets no bound.
    int minWidth = 0;
    int minHeight = 0;
    bool fullscreen = false;
    bool vsync = true;
    int framesPerSecond = 60;  // the most frames a second, whether or not the display syncs
};

// The game's window: resizable, F11 toggles full screen, sharp on high-density displays. It
// draws the world's tree with the window's renderer and feeds it the mouse, touches and keys.
// Closing the window, or the program asking to quit, ends Run; the program then says goodbye
// to the world itself.
class GameWindow {
public:
    // Nullptr, with `error` set, when there is no display or no window can be made.
    static std::unique_ptr<GameWindow> Open(
        const WindowOptions& options, UI::CanvasScaler scaler, std::string& error,
        Art::SpriteLibrary& sprites = Art::SpriteLibrary::Shared());
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Frames until the window is closed: each is the world's frame (input, updates, draw)
    // followed by showing it.
    void Run(World& world);

    // The same, a frame at a time, for a loop of one's own: Attach, then RunFrame while IsOpen.
    void Attach(World& world);
    void RunFrame(World& world);
    // Until closed, or until the program asks to quit (Application::RequestQuit).
    bool IsOpen() const;
    void RequestClose() { closeRequested_ = true; }
    // Asked when the user closes the window: false keeps it open (to ask about unsaved work,
    // which then calls RequestClose itself).
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;

    UI::Presentation& GetPresentation() { return *presentation_; }
    UI::EventSystem& Events() { return presentation_->Events(); }
    DrawListRenderer& Renderer() { return *renderer_; }

private:
    GameWindow() = default;
    void Poll();
    void OnWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreenSize();
    void KeepMinimumSize(int width, int height);
    void Pace(Uint64 frameStart);
    // Full screen without a window manager: a borderless window over the whole display, and
    // back to the window it was.
    void CoverDisplay(bool cover);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<DrawListRenderer> renderer_;
    std::unique_ptr<UI::Presentation> presentation_;
    SdlInput input_;
    Vec2 windowSize_;
    bool vsync_ = false;
    int framesPerSecond_ = 60;
    bool closeRequested_ = false;
    // The size asked for at the start; a window made smaller is grown back to it.
    SDL_Point minSize_{1, 1};
    std::function<bool()> closeGuard_;
    bool coveringDisplay_ = false;
    SDL_Rect windowedBounds_{};  // where the window was before it covered the display
    bool videoStarted_ = false;
};

}  // namespace Engine::Sdl
