#pragma once

namespace Engine {

// Process-wide settings of the running application that the game chooses at its start.
class Application {
public:
    // Frames per second the window paces to; 0 or less: the window's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Off: while one finger is down, further fingers are ignored.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // Asks the running program to end after the frame under way: its loop stops, says goodbye
    // to the world (which saves) and closes the store. Safe from a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();
    // The settings of a fresh start (tests, the driver).
    static void Reset();
};

}  // namespace Engine
