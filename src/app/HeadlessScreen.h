#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/World.h"
#include "platform/sdl/OffscreenScreen.h"

namespace App {

// Runs without a window (the automation driver, `play --headless`) step the virtual clock by
// one frame of a 60 Hz display at a time.
inline constexpr int kHeadlessFramesPerSecond = 60;
// The longest run asked for in one go: a day of game time (5,184,000 frames).
inline constexpr int kMostHeadlessSeconds = 24 * 60 * 60;
// The frames that make up `seconds` (0 .. kMostHeadlessSeconds) on that clock, to the nearest
// frame.
int HeadlessFrames(double seconds);

// What a run without a window presents on: an image in memory of the given size in points
// (by default the default window's, a phone held upright), with the game's canvas scaling,
// taking over the world's input and draw stages as a window would. It needs no display. Nullptr,
// with `error` set, for a size that is not positive.
std::unique_ptr<Engine::Sdl::OffscreenScreen> AttachHeadlessScreen(Engine::World& world,
                                                                   std::string& error);
std::unique_ptr<Engine::Sdl::OffscreenScreen> AttachHeadlessScreen(Engine::World& world, int width,
                                                                   int height, std::string& error);

// Draws the world as it stands and writes the picture as PNG; false, with `error`, when the
// file cannot be written.
bool SaveScreenshot(Engine::Sdl::OffscreenScreen& screen, Engine::World& world,
                    const std::filesystem::path& path, std::string& error);

}  // namespace App
