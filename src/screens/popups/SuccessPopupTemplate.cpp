/*
 * Builds the object tree of the level-clear popup and wires its parts into the SuccessPopup
 * component. The score and collect contents are both built in the same area of the panel, and
 * SuccessPopup::Init later shows one of them. The template itself is a name paired with Build.
 */
#include "screens/popups/SuccessPopupTemplate.h"

#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "screens/popups/PopupLook.h"
#include "screens/popups/SuccessPopup.h"

namespace {

constexpr Engine::Vec2 kPanelSize{860, 760};
constexpr Engine::Vec2 kQuestImageSize{150, 150};

// Makes one icon with no sprite yet. It starts inactive because SuccessPopup::Show sets the sprite
// and position before switching it on.
Engine::Template QuestImageTemplate() {
    return {"Quest Image", [](Engine::Object& root) {
                root.Rect().sizeDelta = kQuestImageSize;
                auto* image = root.AddComponent<Engine::UI::Image>();
                image->SetRaycastTarget(false);
                UiParts::Bind(*image, UiPalette::kArt);
                root.SetActive(false);
            }};
}

void Build(Engine::Object& root) {
    auto* popup = root.AddComponent<SuccessPopup>();
    Engine::Object& panel = PopupLook::Frame(root, *popup, kPanelSize);
    PopupLook::Ribbon(panel, "LEVEL CLEAR!", kPanelSize.y, UiPalette::kPrimaryButton);
    UiParts::AddImage(panel, "Glow", "Effect_Glow", {620, 620}, {0, -20}, UiPalette::kWarmGlow)
        .SetRaycastTarget(false);

    PopupLook::Label(panel, "Cheer", "Every goal reached!", 50, {700, 80}, {0, 230},
                     UiPalette::kLabel);

    Engine::Object& score = UiParts::AddChild(panel, "scoreContentObject", {700, 400}, {0, -30});
    // The group is a separate object so that the growth tween scales the text without touching the
    // content object. At the default maxScale of 2 its 300 by 110 becomes 600 by 220, which still
    // fits the 700 by 400 content.
    Engine::Object& group = UiParts::AddChild(score, "scoreGroupTransform", {300, 110});
    popup->scoreGroupTransform = &group;
    popup->scoreText =
        &PopupLook::Label(group, "scoreText", "0", 96, {300, 110}, {}, PopupLook::kBestRibbon);
    UiParts::SetOutline(*popup->scoreText, 4, UiPalette::kLightLabel);
    popup->scoreContentObject = &score;

    Engine::Object& collect =
        UiParts::AddChild(panel, "collectContentObject", {700, 500}, {0, -30});
    Engine::Object& container =
        UiParts::AddChild(collect, "questImageContainerTransform", {600, 460});
    // The popup keeps the template as well as the first image made from it, since Show uses it to
    // add images when a level has more than one quest colour.
    popup->questImageTemplate = QuestImageTemplate();
    Engine::Object& first =
        *container.GetWorld().Instantiate(popup->questImageTemplate, &container);
    popup->questTargetImages.push_back(first.GetComponent<Engine::UI::Image>());
    popup->questImageContainerTransform = &container;
    popup->collectContentObject = &collect;

    // The sparkles hang on the panel rather than on either content object, so they work for both
    // kinds of cheer.
    Engine::Object& burst = UiParts::AddChild(panel, "particleEffect", {10, 10}, {0, -30});
    Engine::UI::ParticleSystem::Settings settings;
    settings.burstCount = 40;
    settings.speedMin = 300;
    settings.speedMax = 900;
    popup->particleEffect = &UiParts::AddSparkles(burst, settings);
}

}  // namespace

Engine::Template MakeSuccessPopupTemplate() {
    return {"Popup_Success", Build};
}
