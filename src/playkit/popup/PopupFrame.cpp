/*
 * Assembles a popup's object tree and its two clips: a backdrop and a content panel under a root
 * that carries the canvas, the group and the player. The clips find their targets by child name,
 * and their lengths set how long BasePopup waits before it gives input back or deactivates the
 * popup.
 */
#include "playkit/popup/PopupFrame.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/BasePopup.h"
#include "playkit/popup/PopupAnimationConfig.h"

namespace PopupFrame {
namespace {

// Used both to name the children and to aim the tracks, so the two stay in step.
constexpr const char* kBackdrop = "Backdrop";
constexpr const char* kContent = "Content";

Engine::UI::AnimationClip OpenClip() {
    using namespace Engine::UI;
    // The length matches the longest track, the 0.3 second scale; the fades are done by 0.2 and
    // 0.15.
    AnimationClip clip(kOpenClip, 0.3f);
    clip.Add(Clips::Fade(0.2f, 0, 1, kBackdrop));
    clip.Add(Clips::Fade(0.15f, 0, 1, kContent));
    clip.Add(Clips::ScalePop(0.3f, 0.6f, 1.06f, 1.0f, kContent));
    return clip;
}

Engine::UI::AnimationClip CloseClip() {
    using namespace Engine::UI;
    AnimationClip clip(kCloseClip, 0.2f);
    clip.Add(Clips::Fade(0.2f, 1, 0, kBackdrop));
    clip.Add(Clips::Fade(0.2f, 1, 0, kContent, Engine::Ease::InQuad));
    clip.Add(AnimationTrack{kContent,
                            AnimatedProperty::Scale,
                            {{0, 1, Engine::Ease::InBack}, {0.2f, 0.75f, Engine::Ease::Linear}}});
    return clip;
}

}  // namespace

// Call it while the template is being built, before the popup's Awake reads the player and the
// clips. No idle clip is set, so BasePopup plays none.
Engine::Object& Build(Engine::Object& root, BasePopup& popup, Engine::Vec2 panelSize) {
    UiParts::Stretch(root);
    root.AddComponent<Engine::UI::Canvas>()->SetOverrideSorting(true);
    popup.canvasGroup = root.AddComponent<Engine::UI::CanvasGroup>();
    popup.popupAnimation = root.AddComponent<Engine::UI::AnimationPlayer>();
    auto* animations = root.AddComponent<PopupAnimationConfig>();
    animations->SetOpenAnimationClip(OpenClip());
    animations->SetCloseAnimationClip(CloseClip());
    popup.animationConfig = animations;

    // The backdrop takes every press, so nothing under an open popup can be touched.
    Engine::Object& backdrop = UiParts::AddStretched(root, kBackdrop);
    UiParts::Bind(*backdrop.AddComponent<Engine::UI::Image>(), UiPalette::kBackdrop);

    Engine::Object& content = UiParts::AddChild(root, kContent, panelSize);
    // A panel of 600 by 400 gets a shadow of 680 by 480. It reaches past the panel, so it takes no
    // presses and leaves them to the backdrop.
    UiParts::AddImage(content, "Shadow", "UI_Shadow", panelSize + Engine::Vec2{80, 80}, {0, -18},
                      UiPalette::kShade.WithAlpha(0.45f), true)
        .SetRaycastTarget(false);
    UiParts::AddImage(content, "Panel", "UI_Panel", panelSize, {}, UiPalette::kPanel, true);
    // BasePopup switches only this object off before the open clip; the backdrop is active along
    // with the root.
    popup.contentObject = &content;
    return content;
}

}  // namespace PopupFrame
