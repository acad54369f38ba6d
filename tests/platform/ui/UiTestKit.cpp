/*
 * Builds small scenes for the interface tests and plays pointer gestures on them. A gesture queues
 * pointer events at screen points and runs one world frame after each, so handlers see press,
 * moves and release in separate frames. Linking this code also registers the environment that sets
 * SDL's drivers before the tests run.
 */
#include "platform/ui/UiTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace UiTestKit {
namespace {

// Every test of this program runs without a display or a sound card, whatever the machine has.
class HeadlessSdl : public ::testing::Environment {
public:
    void SetUp() override {
        // The last argument of 0 keeps a value that is already set, so a driver chosen from
        // outside wins.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};
// Registration has to happen before RUN_ALL_TESTS, which static initialisation ensures. GoogleTest
// owns the environment and deletes it.
[[maybe_unused]] const auto* const headless = ::testing::AddGlobalTestEnvironment(new HeadlessSdl);

}  // namespace

// The presentation takes the renderer here, which works because the renderer is declared before
// it.
PresentedWorld::PresentedWorld(float width, float height, float scale)
    : presentation(renderer, [scale](float, float) { return scale; }) {
    presentation.SetScreen(width, height);
    presentation.Attach(world);
}

void PresentedWorld::Click(const Engine::Object& object) {
    const Engine::Vec2 at = Engine::UI::ScreenCenterOf(object);
    Events().QueuePointerDown(Engine::UI::EventSystem::kMousePointer, at);
    world.RunFrame();
    Events().QueuePointerUp(Engine::UI::EventSystem::kMousePointer, at);
    world.RunFrame();
}

void PresentedWorld::Drag(Engine::Vec2 from, Engine::Vec2 to, int steps) {
    Events().QueuePointerDown(Engine::UI::EventSystem::kMousePointer, Screen(from));
    world.RunFrame();
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps the moves land at 1/4, 2/4, 3/4 and the end, so the drag takes 6 frames.
        // With 0 steps there is no move, just a press and a release.
        Events().QueuePointerMove(
            Engine::UI::EventSystem::kMousePointer,
            Screen(Engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
        world.RunFrame();
    }
    Events().QueuePointerUp(Engine::UI::EventSystem::kMousePointer, Screen(to));
    world.RunFrame();
}

Engine::Object& Layer(Engine::World& world, const std::string& name, int sortingOrder) {
    Engine::Object& root = *world.CreateObject(name);
    root.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(sortingOrder);
    return root;
}

Engine::Object& Box(Engine::Object& parent, const std::string& name, Engine::Vec2 size,
                    Engine::Vec2 position) {
    Engine::Object& box = *parent.GetWorld().CreateObject(name, &parent);
    box.Rect().sizeDelta = size;
    box.Rect().anchoredPosition = position;
    box.AddComponent<Engine::UI::Image>();
    return box;
}

void PointerLog::Note(const char* what) {
    journal_.push_back(GetObject()->Name() + " " + what);
}

}  // namespace UiTestKit
