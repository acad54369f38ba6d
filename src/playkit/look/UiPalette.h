#pragma once
#include <optional>

#include "core/theme/ColorType.h"
#include "core/theme/InterfaceColors.h"

// The colours of our panels, labels and buttons, so that every dialog and the top bar agree.
// Each names a colour of the current theme; the elements made with them follow the theme.
namespace UiPalette {

// A colour of the theme by its type and index. With `alpha` the element keeps that alpha of its
// own (a soft shadow) and takes only the theme's red, green and blue.
struct ThemeColor {
    PuzzleGame::Gameplay::ColorType type = PuzzleGame::Gameplay::ColorType::Text;
    int index = 0;
    std::optional<float> alpha;

    constexpr ThemeColor WithAlpha(float ownAlpha) const { return {type, index, ownAlpha}; }
};

constexpr ThemeColor Face(PuzzleGame::Gameplay::ButtonColorIndex index) {
    return {PuzzleGame::Gameplay::ColorType::Button, static_cast<int>(index), std::nullopt};
}
constexpr ThemeColor Mark(PuzzleGame::Gameplay::ButtonTextColorIndex index) {
    return {PuzzleGame::Gameplay::ColorType::ButtonText, static_cast<int>(index), std::nullopt};
}

using PuzzleGame::Gameplay::ButtonColorIndex;
using PuzzleGame::Gameplay::ButtonTextColorIndex;

// Text straight on the screen's background: the score, the lesson line, the toasts.
inline constexpr ThemeColor kScreenText{PuzzleGame::Gameplay::ColorType::Text, 0, std::nullopt};
// The picture behind the game.
inline constexpr ThemeColor kBackground{PuzzleGame::Gameplay::ColorType::Background, 0,
                                        std::nullopt};
// Pictures drawn in their own colours (the board, coins, the hand): the field's colour, white
// in the default theme, as the bricks' and empty cells' art.
inline constexpr ThemeColor kArt{PuzzleGame::Gameplay::ColorType::Field, 0, std::nullopt};

inline constexpr ThemeColor kPanel = Face(ButtonColorIndex::Panel);
inline constexpr ThemeColor kSoftPanel = Face(ButtonColorIndex::SoftPanel);
inline constexpr ThemeColor kBar = Face(ButtonColorIndex::Bar);
inline constexpr ThemeColor kPrimaryButton = Face(ButtonColorIndex::Primary);
inline constexpr ThemeColor kSecondaryButton = Face(ButtonColorIndex::Secondary);
inline constexpr ThemeColor kCloseButton = Face(ButtonColorIndex::Close);
inline constexpr ThemeColor kSwitchOn = Face(ButtonColorIndex::SwitchOn);
inline constexpr ThemeColor kSwitchOff = Face(ButtonColorIndex::SwitchOff);
inline constexpr ThemeColor kRibbon = Face(ButtonColorIndex::Ribbon);
inline constexpr ThemeColor kBestRibbon = Face(ButtonColorIndex::BestRibbon);
inline constexpr ThemeColor kFailRibbon = Face(ButtonColorIndex::FailRibbon);
inline constexpr ThemeColor kRingTrack = Face(ButtonColorIndex::RingTrack);
inline constexpr ThemeColor kRingFill = Face(ButtonColorIndex::RingFill);
inline constexpr ThemeColor kBoardGlow = Face(ButtonColorIndex::BoardGlow);
inline constexpr ThemeColor kBackdrop = Face(ButtonColorIndex::Backdrop);
inline constexpr ThemeColor kLoadingShade = Face(ButtonColorIndex::LoadingShade);
inline constexpr ThemeColor kWarmGlow = Face(ButtonColorIndex::WarmGlow);

// Texts and icons on buttons, ribbons and the dark plates.
inline constexpr ThemeColor kLightLabel = Mark(ButtonTextColorIndex::OnButton);
inline constexpr ThemeColor kTitle = Mark(ButtonTextColorIndex::Title);
inline constexpr ThemeColor kLabel = Mark(ButtonTextColorIndex::Label);
inline constexpr ThemeColor kCaption = Mark(ButtonTextColorIndex::Caption);
inline constexpr ThemeColor kGoldLabel = Mark(ButtonTextColorIndex::Gold);
inline constexpr ThemeColor kDarkText = Mark(ButtonTextColorIndex::DarkText);
// The outline and drop shadow of bright labels.
inline constexpr ThemeColor kLabelShadow = Mark(ButtonTextColorIndex::LabelShadow).WithAlpha(0.6f);
// Soft shadows under panels, ribbons and dark labels; give each its own alpha.
inline constexpr ThemeColor kShade = Mark(ButtonTextColorIndex::Shade);

}  // namespace UiPalette
