#include "platform/sdl/GameWindow.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/art/BrickArt.h"
#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/WindowManagerCheck.h"

namespace Engine::Sdl {
namespace {

void SetIcon(SDL_Window* window) {
    const Art::Sprite icon = Art::MakeBrick(Art::BrickPalette()[6], 64);
    if (SDL_Surface* surface = SurfaceFrom(icon.image)) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, UI::CanvasScaler scaler,
                                             std::string& error, Art::SpriteLibrary& sprites) {
    // Touches are touches and clicks are clicks: no pretend mouse from a finger, or the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<GameWindow> window(new GameWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display for a window: ") + SDL_GetError();
        return nullptr;
    }
    window->videoStarted_ = true;
    // Shown once its minimum size is set: a window manager reads the size hints as it maps it.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int width = std::max(options.width, options.minWidth);
    const int height = std::max(options.height, options.minHeight);
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    window->minSize_ = {std::max(1, options.minWidth), std::max(1, options.minHeight)};
    SDL_SetWindowMinimumSize(window->window_, window->minSize_.x, window->minSize_.y);
    SDL_ShowWindow(window->window_);
    const Uint32 syncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    window->sdlRenderer_ =
        SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | syncFlag);
    if (!window->sdlRenderer_) {
        Debug::LogWarning(std::string("Window: no accelerated renderer (") + SDL_GetError() +
                          "), drawing in software");
        window->sdlRenderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->sdlRenderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->sdlRenderer_, &info);
    window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    window->framesPerSecond_ = options.framesPerSecond > 0 ? options.framesPerSecond : 60;
    SetIcon(window->window_);
    window->painter_ = std::make_unique<SdlPainter>(window->sdlRenderer_);
    window->renderer_ = std::make_unique<DrawListRenderer>(*window->painter_, sprites);
    window->presentation_ =
        std::make_unique<UI::Presentation>(*window->renderer_, std::move(scaler));
    // An idle board shows the same frame over and over; the window keeps it on screen.
    window->presentation_->SetRenderOnlyChanges(true);
    window->UpdateScreenSize();
    Debug::Log(std::string("Window: ") + std::to_string(width) + " x " + std::to_string(height) +
               " points, drawing with " + (info.name ? info.name : "?") +
               (window->vsync_ ? ", synced to the display" : ""));
    return window;
}

GameWindow::~GameWindow() {
    presentation_.reset();
    renderer_.reset();
    painter_.reset();  // its textures belong to the SDL renderer
    if (sdlRenderer_)
        SDL_DestroyRenderer(sdlRenderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::Attach(World& world) {
    presentation_->Attach(world, [this] { Poll(); });
}

void GameWindow::Run(World& world) {
    Attach(world);
    while (IsOpen())
        RunFrame(world);
    presentation_->Detach();
}

bool GameWindow::IsOpen() const {
    return !closeRequested_ && !Application::IsQuitRequested();
}

void GameWindow::RunFrame(World& world) {
    const Uint64 start = SDL_GetPerformanceCounter();
    world.RunFrame();
    if (presentation_->LastFrameRendered())
        SDL_RenderPresent(sdlRenderer_);
    Pace(start);
}

void GameWindow::Pace(Uint64 frameStart) {
    // Whatever the renderer says about syncing, a frame that came back early waits out the rest
    // of its time: some displays (a virtual X server) report vsync and return from presents at
    // once, and an idle game would then spin a core. With a real vsync a frame already took its
    // full time here and nothing waits.
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    const int rate =
        Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : framesPerSecond_;
    const double remaining = 1.0 / rate - elapsed;
    if (remaining > 0.001)
        SDL_Delay(static_cast<Uint32>(remaining * 1000));
}

void GameWindow::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (!closeGuard_ || closeGuard_())
                    closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(event.window);
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                    SetFullscreen(!IsFullscreen());
                input_.Handle(event, Events(), windowSize_);
                break;
            default:
                input_.Handle(event, Events(), windowSize_);
                break;
        }
    }
}

void GameWindow::OnWindowEvent(const SDL_WindowEvent& event) {
    World* world = presentation_->AttachedWorld();
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            KeepMinimumSize(event.data1, event.data2);
            UpdateScreenSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // Uncovered or remapped: what the window showed may be gone.
            presentation_->Invalidate();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            input_.MouseLeft(Events());
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_.CancelAll(Events());
            if (world)
                world->SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (world)
                world->SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (world)
                world->SendApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (world)
                world->SendApplicationPause(false);
            break;
        default:
            break;
    }
}

void GameWindow::UpdateScreenSize() {
    int points[2] = {0, 0}, pixels[2] = {0, 0};
    SDL_GetWindowSize(window_, &points[0], &points[1]);
    SDL_GetRendererOutputSize(sdlRenderer_, &pixels[0], &pixels[1]);
    if (points[0] <= 0 || points[1] <= 0)
        return;
    windowSize_ = {static_cast<float>(points[0]), static_cast<float>(points[1])};
    const float ratio =
        pixels[0] > 0 ? static_cast<float>(pixels[0]) / static_cast<float>(points[0]) : 1.0f;
    presentation_->SetScreen(windowSize_.x, windowSize_.y, ratio);
}

void GameWindow::KeepMinimumSize(int width, int height) {
    // The size hints are a request: without a window manager, or with one that ignores them,
    // a window can still be made smaller, and the smallest texts would no longer be readable.
    if (IsFullscreen() || (width >= minSize_.x && height >= minSize_.y))
        return;
    SDL_SetWindowSize(window_, std::max(width, minSize_.x), std::max(height, minSize_.y));
}

void GameWindow::SetFullscreen(bool fullscreen) {
    if (coveringDisplay_ || (fullscreen && !DisplayHonoursFullscreenRequests(window_))) {
        // Asked of a display that does not carry it out, SDL would take the window for the
        // whole screen and draw it that size into the small window, and leaving full screen
        // would not bring it back; a window the size of the display is what the player wanted.
        CoverDisplay(fullscreen);
    } else if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
               0) {
        Debug::LogWarning(std::string("Window: cannot change to ") +
                          (fullscreen ? "full screen" : "a window") + ": " + SDL_GetError());
    }
    UpdateScreenSize();
}

void GameWindow::CoverDisplay(bool cover) {
    if (cover == coveringDisplay_)
        return;
    SDL_Rect bounds = windowedBounds_;
    if (cover) {
        SDL_GetWindowPosition(window_, &windowedBounds_.x, &windowedBounds_.y);
        SDL_GetWindowSize(window_, &windowedBounds_.w, &windowedBounds_.h);
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) {
            Debug::LogWarning(std::string("Window: cannot change to full screen: ") +
                              SDL_GetError());
            return;
        }
    }
    SDL_SetWindowBordered(window_, cover ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    coveringDisplay_ = cover;
}

bool GameWindow::IsFullscreen() const {
    if (coveringDisplay_)
        return true;
    return (SDL_GetWindowFlags(window_) &
            (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

}  // namespace Engine::Sdl
