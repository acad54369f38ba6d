/*
 * Turns what the preference store reported when it was opened into one text and, when that text is
 * not empty, shows it on a canvas sorted above the rest. The text has two independent parts, one
 * for recovered data and one for progress that cannot be saved, and either may appear alone. The
 * canvas carries its own timer component, which later destroys the whole notice, so the caller
 * gets no handle and has nothing to clean up.
 */
#include "app/StoreNotice.h"

#include "app/BootScene.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiParts.h"

namespace App {
namespace {

constexpr double kShownSeconds = 10;
constexpr int kAboveEverything = 1000;

// Takes the notice away once it has been up for a while past the boot splash: a boot held up
// by services that cannot start (a read-only folder) would otherwise end with the notice gone.
class NoticeTimer : public Engine::Component {
public:
    void Update() override {
        Engine::World& world = GetWorld();
        if (world.ActiveScene() && world.ActiveScene()->Name() == kBootSceneName)
            return;
        // Reached only outside the boot scene, so time spent there adds nothing to the count.
        shown_ += world.GetClock().UnscaledDeltaTime();
        if (shown_ >= kShownSeconds)
            world.Destroy(GetObject());
    }

private:
    double shown_ = 0;
};

}  // namespace

std::string StoreRecoveryText(const Engine::PrefsRecoveryReport& report) {
    const std::string keptAs = report.keptAs.filename().string();
    // With nothing carried over, a count would read as "0 saved values", so this case says that
    // the game starts afresh instead.
    if (report.carriedOver == 0)
        return "Your saved data was damaged and could not be read; it was set aside as " + keptAs +
               " and the game starts afresh.";
    return "Your saved data was damaged. " + std::to_string(report.carriedOver) +
           " saved values could still be read and were kept; the damaged file was set aside as " +
           keptAs + ".";
}

std::string StoreNoticeText() {
    std::string text;
    if (const auto& recovery = Engine::PlayerPrefs::LastRecovery())
        text = StoreRecoveryText(*recovery);
    if (const auto& unsaved = Engine::PlayerPrefs::UnsavedReason()) {
        // The space is needed only between two sentences; without a recovery the text begins
        // directly with "Progress".
        if (!text.empty())
            text += ' ';
        text.append("Progress can't be saved: ").append(*unsaved);
    }
    return text;
}

void ShowStoreNotice(Engine::World& world) {
    const std::string text = StoreNoticeText();
    if (text.empty())
        return;
    Engine::Object* canvas = world.CreateObject("Store Notice");
    world.DontDestroyOnLoad(canvas);
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->Rect().overrideSorting = true;
    canvas->Rect().sortingOrder = kAboveEverything;
    Engine::UI::Image& band =
        UiParts::AddImage(*canvas, "Band", "", {1000, 170}, {0, 780}, UiPalette::kBar);
    // The band covers part of the scene, and as a raycast target it would take clicks meant for
    // the controls beneath it.
    band.SetRaycastTarget(false);
    Engine::UI::Text& message = UiParts::AddText(*band.GetObject(), "Message", text, 30, {940, 150},
                                                 {}, UiPalette::kGoldLabel, false);
    message.SetWrap(true);
    message.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // The timer destroys the object it sits on, so it belongs on the canvas: on the band it would
    // leave an empty canvas behind.
    canvas->AddComponent<NoticeTimer>();
}

}  // namespace App
