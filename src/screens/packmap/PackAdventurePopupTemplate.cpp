/*
 * Builds the object tree of the pack popup and wires its parts into the PackAdventurePopup
 * component. Contents for the unfinished and finished pack are made side by side, several at the
 * same position, and the popup's Init later decides which are visible. The texts given here are
 * placeholders where Init sets them again. The trophy's animation is defined here too, while the
 * popup only sends its trigger.
 */
#include "screens/packmap/PackAdventurePopupTemplate.h"

#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/packmap/PackAdventurePopup.h"
#include "screens/packmap/PackMapLook.h"
#include "screens/popups/PopupLook.h"

namespace {

// The close button is placed from this size: half of it less 18 each way, which is (432, 602). A
// new panel size moves the button along.
constexpr Engine::Vec2 kPanelSize{900, 1240};
constexpr Engine::Vec2 kMapSize{720, 720};
// Shared by the picture, the trophy and the burst, so the celebration stays centred on the picture
// when this changes.
constexpr Engine::Vec2 kMapPosition{0, 120};
// Also the size of the hard level's face, which has to match the button it lies on.
constexpr Engine::Vec2 kPlaySize{560, 160};
// The play button and the line for a finished pack share this place. Init shows the button only
// while levels are left and the line only once none are.
constexpr Engine::Vec2 kBottomPosition{0, -420};
constexpr UiPalette::ThemeColor kHardLevel = UiPalette::kFailRibbon;

Engine::Object& AddCelebration(Engine::Object& panel) {
    Engine::Object& burst =
        UiParts::AddChild(panel, "Pack Complete Effect", {10, 10}, kMapPosition);
    Engine::UI::ParticleSystem::Settings settings;
    settings.burstCount = 60;
    settings.speedMin = 300;
    settings.speedMax = 1000;
    // The burst starts when its object is enabled. Init switches the effects off and OnAfterOpen
    // switches them on, so activation alone fires it and no separate play call is needed.
    settings.playOnEnable = true;
    UiParts::AddSparkles(burst, settings);
    return burst;
}

// The trophy's celebration: it jumps up from where it rests and bounces back while its glow
// swells. It starts and ends at the resting size, so the frame the trophy appears in, before the
// animator takes the trigger, already matches the clip's first frame.
Engine::UI::Animator& AddCompleteAnimator(Engine::Object& trophy) {
    constexpr const char* kIdle = "Idle";
    constexpr const char* kCelebration = "Pack Complete";
    constexpr float kLength = 0.9f;
    auto* animator = trophy.AddComponent<Engine::UI::Animator>();
    // A clip of zero length without tracks: the trophy rests here until the trigger arrives.
    animator->AddState(kIdle, Engine::UI::AnimationClip(kIdle, 0));
    Engine::UI::AnimationClip celebration(kCelebration, kLength);
    // The scale rises from 1.0 to 1.4 by 0.25 and drops back to 1.0 by 0.9. The track finds its
    // target by name, so "Trophy" here and "Glow" below must match the children that Build adds to
    // the trophy object.
    celebration.Add({"Trophy",
                     Engine::UI::AnimatedProperty::Scale,
                     {{0, 1.0f, Engine::Ease::OutQuad},
                      {0.25f, 1.4f, Engine::Ease::OutBounce},
                      {kLength, 1.0f, Engine::Ease::Linear}}});
    celebration.Add(Engine::UI::Clips::ScalePop(kLength, 1.0f, 1.6f, 1.0f, "Glow"));
    animator->AddState(kCelebration, std::move(celebration));
    // This transition names no source state and waits for the popup's trigger; the next one names
    // no trigger and leads from the celebration back to Idle.
    animator->AddTransition(
        {"", kCelebration, PackAdventurePopup::kPackCompleteTrigger, {}, false});
    animator->AddTransition({kCelebration, kIdle, "", {}, true});
    return *animator;
}

void Build(Engine::Object& root) {
    // The component is added first because the frame takes it as an argument and the parts below
    // are stored in its fields as they are made.
    auto* popup = root.AddComponent<PackAdventurePopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    // The ribbon names the pack and how far the player is through it.
    popup->packTitleText = &PopupLook::Ribbon(panel, "ADVENTURE", kPanelSize.y, PopupLook::kRibbon);
    // Back to the main scene without playing; on the corner, clear of the ribbon.
    Engine::UI::Button& close =
        UiParts::AddButton(panel, "closeButton", "UI_RoundButton", "Icon_Close", {130, 130},
                           kPanelSize / 2.0f - Engine::Vec2{18, 18}, UiPalette::kCloseButton);
    popup->closeButtons.push_back(&close);
    popup->mapDisplayControl = &PackMapLook::AddMapDisplay(panel, kMapSize, kMapPosition);

    Engine::Object& trophy =
        UiParts::AddChild(panel, "trophyImageObject", {300, 300}, kMapPosition);
    UiParts::AddImage(trophy, "Glow", "Effect_Glow", {420, 420}, {}, UiPalette::kWarmGlow)
        .SetRaycastTarget(false);
    UiParts::AddImage(trophy, "Trophy", "Icon_Crown", {240, 240}, {}, UiPalette::kGoldLabel)
        .SetRaycastTarget(false);
    popup->trophyImageObject = &trophy;
    popup->completeAnimator = &AddCompleteAnimator(trophy);

    // This hint and the "Picture complete!" line below occupy the same spot; Init shows exactly
    // one of them.
    Engine::Object& incomplete =
        UiParts::AddChild(panel, "packIncompleteTrophyContent", {700, 70}, {0, -290});
    PopupLook::Label(incomplete, "Hint", "Clear levels to complete the picture", 40, {760, 60}, {},
                     UiPalette::kLabel);
    popup->packIncompleteTrophyContent = &incomplete;
    Engine::Object& completeTrophy =
        UiParts::AddChild(panel, "packCompleteTrophyContent", {700, 70}, {0, -290});
    PopupLook::Label(completeTrophy, "Done", "Picture complete!", 50, {700, 70}, {},
                     PopupLook::kBestRibbon);
    popup->packCompleteTrophyContent = &completeTrophy;

    Engine::UI::Button& play =
        PopupLook::CaptionButton(panel, "levelPlayButton", "Icon_Play", "Level: 1", kPlaySize,
                                 kBottomPosition, UiPalette::kPrimaryButton);
    popup->levelPlayButton = &play;
    // Nothing is added under this object here: a normal level's number is the button's own
    // caption, collected further down.
    Engine::Object& normal = UiParts::AddStretched(*play.GetObject(), "normalLevelContentObject");
    popup->normalLevelContentObject = &normal;
    Engine::Object& hard =
        UiParts::AddChild(*play.GetObject(), "hardLevelContentObject", kPlaySize);
    // The face lies over the play button and takes no raycasts, so that a press reaches the button
    // itself.
    UiParts::AddImage(hard, "Hard Face", "UI_Button", kPlaySize, {}, kHardLevel, true)
        .SetRaycastTarget(false);
    // Both the hard label and the button's caption go into levelDisplayTexts. Init writes the
    // number to both, so the right one shows whichever face is visible: level index 4 gives
    // "Level: 5".
    popup->levelDisplayTexts.push_back(&PopupLook::Label(
        hard, "Hard Level Text", "Level: 1", 52, {380, 70}, {40, 18}, UiPalette::kLightLabel));
    PopupLook::Label(hard, "Hard Caption", "HARD", 30, {380, 40}, {40, -40},
                     UiPalette::kLightLabel);
    popup->hardLevelContentObject = &hard;
    // Relies on CaptionButton naming its text child "Caption". The result of Find is used
    // directly, so renaming that child has to be followed here.
    popup->levelDisplayTexts.push_back(
        play.GetObject()->Find("Caption")->GetComponent<Engine::UI::Text>());

    Engine::Object& bottom =
        UiParts::AddChild(panel, "packCompleteBottomContent", {700, 100}, kBottomPosition);
    PopupLook::Label(bottom, "Next Pack", "A new pack is on its way!", 44, {740, 80}, {},
                     UiPalette::kLabel);
    popup->packCompleteBottomContent = &bottom;

    // Anything put in this list is switched off by Init and on for the celebration, so a further
    // effect needs only another entry.
    popup->effects.push_back(&AddCelebration(panel));
}

}  // namespace

Engine::Template MakePackAdventurePopupTemplate() {
    return {"Popup_Pack_Adventure", Build};
}
