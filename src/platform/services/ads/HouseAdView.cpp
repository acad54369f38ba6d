/*
 * Builds the full-screen house ad as a tree of UI objects and switches its corner between a
 * countdown and a close button. Create makes the root and runs Build once, which keeps pointers to
 * the parts that change later. From then on the owner drives the view through SetRemainingSeconds,
 * while the close button and Escape both end in CloseRequested. The view does not close itself, so
 * a listener has to act on that event.
 */
#include "platform/services/ads/HouseAdView.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/World.h"
#include "platform/art/DefaultArt.h"
#include "platform/services/ads/AdViewParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {

using AdViewParts::AddChild;
using AdViewParts::AddFill;
using AdViewParts::AddLabel;
using AdViewParts::AddPlainImage;

constexpr Color kBackdrop{0.05f, 0.07f, 0.15f, 1};
constexpr Color kCard{0.13f, 0.17f, 0.31f, 1};
constexpr Color kInk{1, 1, 1, 1};
constexpr Color kSoftInk{0.78f, 0.83f, 0.95f, 1};
constexpr Color kAccent{1.0f, 0.78f, 0.22f, 1};
constexpr float kCornerButtonSize = 120;

// A sprite of the shared art, untinted, that lets pointer events through.
void AddSprite(Object& object, std::string sprite, Color tint = {1, 1, 1, 1}) {
    auto* image = object.AddComponent<UI::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(tint);
    image->SetRaycastTarget(false);
}

// A little board corner with placed figures, in the game's own bricks. Digits are colour
// numbers (0: an empty cell).
void AddBricks(Object& card) {
    // A digit n above 0 draws brick sprite n - 1, so the 3 in the second row uses index 2.
    constexpr std::array<const char*, 4> rows{"1100", "1230", "0233", "4440"};
    constexpr float cell = 96, gap = 8;
    Object* grid = AddChild(card, "Bricks", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60},
                            {4 * cell + 3 * gap, 4 * cell + 3 * gap});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int number = rows[y][x] - '0';
            // Cells hang from the grid's top left corner and rows go down, hence the negative y:
            // with a step of 96 + 8 = 104, column 2 of row 1 sits at (208, -104).
            Object* brick = AddChild(*grid, "Brick", {0, 1}, {0, 1}, {0, 1},
                                     {x * (cell + gap), -y * (cell + gap)}, {cell, cell});
            if (number == 0) {
                AddSprite(*brick, "Cell_Empty", {1, 1, 1, 0.25f});
            } else {
                AddSprite(*brick, Art::BrickSpriteName(number - 1));
            }
        }
    }
}

// A creative's picture between the headline and the body (or the button, with no body), whole
// and at its own proportions.
void AddPicture(Object& card, const std::string& sprite, bool belowBody) {
    constexpr float top = 330;  // below a headline of two lines
    // Measured from the card's bottom: the body's box ends at 170 + 160 = 330 and the button at 50
    // + 100 = 150, so the picture starts a little above whichever is there.
    const float bottom = belowBody ? 340 : 170;
    // The frame stretches with the card, so its size is what the margins take away and its offset
    // is half their difference. On the card of height 1180 with a body, that leaves 1180 - 670 =
    // 510, moved up by 5; without one, 680, moved down by 80.
    Object* frame = AddChild(card, "Picture", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2},
                             {-80, -(top + bottom)});
    AddSprite(*frame, sprite);
    frame->GetComponent<UI::Image>()->SetPreserveAspect(true);
}

}  // namespace

HouseAdView* HouseAdView::Create(World& world, FullscreenAdKind kind,
                                 const HouseAdContent& content) {
    Object* root = world.CreateObject(kObjectName);
    world.DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    // The backdrop takes every pointer event, so the game underneath cannot be played.
    AddPlainImage(*root, kBackdrop);
    auto* view = root->AddComponent<HouseAdView>();
    // Build reaches the root through the component's own object, so it can run only after the view
    // has been added.
    view->Build(kind, content);
    return view;
}

void HouseAdView::Build(FullscreenAdKind kind, const HouseAdContent& content) {
    Object& root = *GetObject();
    Object* card =
        AddChild(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 1180});
    AddPlainImage(*card, kCard, 48);
    Object* badge = AddChild(*card, "Badge", {0, 1}, {0, 1}, {0, 1}, {40, -36}, {110, 60});
    AddPlainImage(*badge, kAccent, 12);
    AddLabel(*AddFill(*badge, "Label"), "AD", 36, kCard, true);
    AddLabel(*AddChild(*card, "Headline", {0, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {-80, 110}),
             content.headline, 72, kInk, true);
    if (content.pictureSprite.empty())
        AddBricks(*card);
    else
        AddPicture(*card, content.pictureSprite, !content.body.empty());
    if (!content.body.empty()) {
        AddLabel(*AddChild(*card, "Body", {0, 0}, {1, 0}, {0.5f, 0}, {0, 170}, {-120, 160}),
                 content.body, 44, kSoftInk);
    }
    Object* play = AddChild(*card, "Play", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {420, 100});
    AddPlainImage(*play, kAccent, 50)->SetRaycastTarget(false);
    AddLabel(*AddFill(*play, "Label"), "PLAY NOW", 44, kCard, true);

    // Shares its corner rectangle with the close button below; SetRemainingSeconds keeps exactly
    // one of the two active, so they do not overlap.
    countdown_ = AddChild(root, "Countdown", {1, 1}, {1, 1}, {1, 1}, {-40, -40},
                          {kCornerButtonSize, kCornerButtonSize});
    AddPlainImage(*countdown_, {0, 0, 0, 0.45f}, kCornerButtonSize / 2)->SetRaycastTarget(false);
    countdownText_ = AddLabel(*AddFill(*countdown_, "Label"), "", 56, kInk, true);

    closeButton_ = AddChild(root, kCloseButtonName, {1, 1}, {1, 1}, {1, 1}, {-40, -40},
                            {kCornerButtonSize, kCornerButtonSize});
    AddPlainImage(*closeButton_, kInk, kCornerButtonSize / 2);
    closeButton_->AddComponent<UI::Button>()->OnClick().Add([this] { closeRequested_.Invoke(); });
    AddSprite(*AddFill(*closeButton_, "Icon", 28), "Icon_Close", kCard);
    // Hidden from the start, so the ad does not look closable before the first
    // SetRemainingSeconds.
    closeButton_->SetActive(false);

    // For an interstitial the notice stays null, which ShowRewardEarned checks for.
    if (kind == FullscreenAdKind::Rewarded) {
        rewardNotice_ = AddLabel(
            *AddChild(root, "RewardNotice", {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {-120, 100}),
            "Watch to the end to earn your reward", 44, kSoftInk);
    }
}

void HouseAdView::SetRemainingSeconds(double seconds) {
    const bool finished = seconds <= 0;
    countdown_->SetActive(!finished);
    closeButton_->SetActive(finished);
    // Rounding up keeps the last second visible as 1: 4.2 shows 5 and 0.3 shows 1, and a 0 is not
    // shown because the label is emptied at the end.
    countdownText_->SetText(finished ? "" : std::to_string(static_cast<int>(std::ceil(seconds))));
}

void HouseAdView::ShowRewardEarned() {
    if (rewardNotice_)
        rewardNotice_->SetText("Reward earned!");
}

bool HouseAdView::IsClosable() const {
    // The button's own active flag is the record of the finished state, so this reflects the last
    // SetRemainingSeconds and not the clock.
    return closeButton_->ActiveSelf();
}

const std::string& HouseAdView::CountdownText() const {
    return countdownText_->GetText();
}

void HouseAdView::Update() {
    const UI::EventSystem* input = UI::EventSystem::Current();
    // Raised even while the countdown runs, so a listener must judge by the time watched, not by
    // this event, whether the ad was completed. Without a current event system the key is ignored.
    if (input && input->GetKeyDown("Escape"))
        closeRequested_.Invoke();
}

}  // namespace Engine
