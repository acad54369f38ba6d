#pragma once
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Presentation.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Screen.h"

// Small pieces the interface tests share: a screen that is put back afterwards, a world
// presented through the real input path, and a component that writes down its pointer events.
namespace UiTestKit {

// Restores the current screen (and the safe area) when it goes.
class ScreenScope {
public:
    ScreenScope() : saved_(Engine::UI::Screen::Viewport()) {}
    ~ScreenScope() {
        Engine::UI::Screen::SetViewport(saved_);
        Engine::UI::Screen::ClearSafeArea();
    }

private:
    Engine::UI::CanvasViewport saved_;
};

// A world shown on a screen of the reference size at scale 1 (screen points are canvas units
// with y flipped), its input going through a presentation as a window's does.
struct PresentedWorld {
    explicit PresentedWorld(float width = 1080, float height = 1920, float scale = 1);

    Engine::UI::EventSystem& Events() { return presentation.Events(); }
    // The screen point of a canvas point.
    Engine::Vec2 Screen(Engine::Vec2 canvas) const {
        return presentation.Viewport().CanvasToScreen(canvas);
    }
    // A press and a release on the object's middle, delivered over two frames.
    void Click(const Engine::Object& object);
    // Press at `from`, move to `to` in `steps` moves, release there (canvas points), a frame each.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 4);

    ScreenScope scope;
    Engine::World world;
    Engine::UI::NullRenderer renderer;
    Engine::UI::Presentation presentation;
};

// A root layer covering the screen.
Engine::Object& Layer(Engine::World& world, const std::string& name, int sortingOrder = 0);
// A child with a hit-testable image, `size` at `position` from the parent's middle.
Engine::Object& Box(Engine::Object& parent, const std::string& name, Engine::Vec2 size,
                    Engine::Vec2 position = {});

// Writes "<object> <event>" for every pointer event it handles.
class PointerLog : public Engine::Component,
                   public Engine::UI::IPointerEnterHandler,
                   public Engine::UI::IPointerExitHandler,
                   public Engine::UI::IPointerDownHandler,
                   public Engine::UI::IPointerUpHandler,
                   public Engine::UI::IPointerClickHandler,
                   public Engine::UI::IBeginDragHandler,
                   public Engine::UI::IDragHandler,
                   public Engine::UI::IEndDragHandler {
public:
    explicit PointerLog(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerEnter(const Engine::UI::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const Engine::UI::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const Engine::UI::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const Engine::UI::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const Engine::UI::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const Engine::UI::PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(const Engine::UI::PointerEventData& data) override {
        Note("drag");
        lastDrag = data;
    }
    void OnEndDrag(const Engine::UI::PointerEventData&) override { Note("end-drag"); }

    Engine::UI::PointerEventData lastDrag;

private:
    void Note(const char* what);
    std::vector<std::string>& journal_;
};

}  // namespace UiTestKit
