/*
 * Builds the object tree of the revive offer: a framed panel with a countdown ring, a revive
 * button, a decline button and a hard-level badge. Build adds the ContinuePopup first, then each
 * helper makes one group of parts and stores pointers to them in the popup's fields.
 * ContinuePopup::Init and its countdown later drive those parts, so the texts and states set here
 * are only starting values.
 */
#include "screens/popups/ContinuePopupTemplate.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/popups/ContinuePopup.h"
#include "screens/popups/PopupLook.h"

namespace {

constexpr Engine::Vec2 kPanelSize{860, 1120};
constexpr Engine::Vec2 kRingSize{380, 380};
constexpr Engine::Vec2 kReviveSize{580, 180};
constexpr Engine::Vec2 kNoThanksSize{340, 96};
constexpr Engine::Vec2 kRingPosition{0, 90};
// The revive button spans -225 to -405. The offer text above it ends at -175 - 40 = -215 and the
// decline button below starts at -490 + 48 = -442, so a taller button needs its neighbours moved.
constexpr Engine::Vec2 kRevivePosition{0, -315};

void AddCountdown(Engine::Object& panel, ContinuePopup& popup) {
    UiParts::AddImage(panel, "Ring Track", "UI_Ring", kRingSize, kRingPosition,
                      PopupLook::kRingTrack)
        .SetRaycastTarget(false);
    Engine::UI::Image& ring = UiParts::AddImage(panel, "countDownCircleImage", "UI_Ring", kRingSize,
                                                kRingPosition, PopupLook::kRingFill);
    // ShowCountdown sets the fill amount to the seconds left divided by the total, which needs a
    // filled image: with 4 of 10 seconds left the ring covers 0.4 of the circle. The full track
    // made before it stays visible behind the emptied part.
    ring.SetType(Engine::UI::ImageType::Filled);
    ring.SetFillMethod(Engine::UI::FillMethod::Radial360);
    ring.SetRaycastTarget(false);
    popup.countDownCircleImage = &ring;
    // The "5" is replaced as soon as a countdown starts. The popup rounds up, so 3.2 seconds left
    // reads 4.
    popup.countDownText = &PopupLook::Label(panel, "countDownText", "5", 190, {260, 220},
                                            kRingPosition + Engine::Vec2{0, 4}, UiPalette::kTitle);
}

void AddRevive(Engine::Object& panel, ContinuePopup& popup) {
    popup.reviveButton =
        &PopupLook::CaptionButton(panel, "reviveButton", "Icon_Play", "REVIVE", kReviveSize,
                                  kRevivePosition, UiPalette::kPrimaryButton);
    // Shown over the button while the ad is on its way.
    Engine::Object& loading =
        UiParts::AddChild(panel, "loadingContentObject", kReviveSize, kRevivePosition);
    // Unlike the ring and the badge plate, the shade does not turn its raycast target off: if
    // touches passed through it, the revive button could be pressed again during loading.
    UiParts::AddImage(loading, "Shade", "UI_Button", kReviveSize, {}, UiPalette::kLoadingShade,
                      true);
    PopupLook::Label(loading, "Caption", "LOADING...", 58, {460, 100}, {0, 6},
                     UiPalette::kLightLabel);
    loading.SetActive(false);
    popup.loadingContentObject = &loading;
}

// Quieter than the revive under it: declining is there, but the offer leads.
void AddNoThanks(Engine::Object& panel, ContinuePopup& popup) {
    Engine::UI::Button& button = UiParts::AddButton(
        panel, "noThanksButton", "UI_Button", "", kNoThanksSize, {0, -490}, PopupLook::kSoftPanel);
    PopupLook::Label(*button.GetObject(), "Caption", "No thanks", 48, kNoThanksSize, {0, 4},
                     UiPalette::kLabel);
    popup.noThanksButton = &button;
}

void AddHardBadge(Engine::Object& panel, ContinuePopup& popup) {
    // Starts hidden; ContinuePopup::Init shows or hides it for each offer. Its right edge lies at
    // 300 + 120 = 420, just inside the panel's half width of 430.
    Engine::Object& badge =
        UiParts::AddChild(panel, "hardModeContentObject", {240, 90}, {300, 400});
    UiParts::AddImage(badge, "Plate", "UI_Rounded", {240, 90}, {}, PopupLook::kFailRibbon, true)
        .SetRaycastTarget(false);
    PopupLook::Label(badge, "Caption", "HARD", 50, {220, 80}, {0, 2}, UiPalette::kLightLabel);
    badge.SetActive(false);
    popup.hardModeContentObject = &badge;
}

void Build(Engine::Object& root) {
    auto* popup = root.AddComponent<ContinuePopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    PopupLook::Ribbon(panel, "CONTINUE?", kPanelSize.y, PopupLook::kRibbon);
    AddHardBadge(panel, *popup);
    AddCountdown(panel, *popup);
    PopupLook::Label(panel, "Offer", "Watch a video to get three single blocks", 44, {760, 80},
                     {0, -175}, UiPalette::kLabel)
        .SetShrinkToFit(true);
    AddRevive(panel, *popup);
    AddNoThanks(panel, *popup);
}

}  // namespace

Engine::Template MakeContinuePopupTemplate() {
    return {"Popup_Continue", Build};
}
