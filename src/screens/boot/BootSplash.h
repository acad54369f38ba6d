#pragma once
#include "platform/Component.h"

namespace Engine {
class Object;
}

// The boot scene's picture while the boot runs: a bar that fills a sixteenth per step under a
// line that only says the game is loading. What each step does is the log's business.
class BootSplash : public Engine::Component {
public:
    // The bar's filled part: a pill anchored at the left end of its track, as tall as the track.
    Engine::Object* progressFill = nullptr;
    float trackWidth = 0;

    // What the splash says for the whole boot.
    static constexpr const char* kLoadingLine = "Loading\u2026";
    // The name of a step of the boot (1 to 16) for the log; empty for any other number.
    static const char* StepNameOf(int step);
    // How wide the filled pill is at `fraction` of the boot: never narrower than its height, so
    // both ends stay round from the first step on.
    static float FillWidth(float fraction, float trackWidth, float height);
    void ShowStep(int step, int stepCount);
};
