#pragma once

namespace PuzzleGame::Gameplay {

// Where the interface finds its colours in a theme's lists, so that every theme fills them in
// the same order. The faces of things: buttons, plates, panels, ribbons, rings and glows.
enum class ButtonColorIndex {
    Primary,
    Secondary,
    Close,
    SwitchOn,
    SwitchOff,
    Panel,
    SoftPanel,
    Bar,
    Ribbon,
    BestRibbon,
    FailRibbon,
    RingTrack,
    RingFill,
    BoardGlow,
    Backdrop,
    LoadingShade,
    WarmGlow,
    Count,
};

// What is drawn on those faces: labels, icons and the shades under them.
enum class ButtonTextColorIndex {
    OnButton,
    Title,
    Label,
    Caption,
    Gold,
    LabelShadow,
    DarkText,
    Shade,
    Count,
};

}  // namespace PuzzleGame::Gameplay
