#include "core/theme/DefaultTheme.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/theme/InterfaceColors.h"

namespace PuzzleGame::Gameplay {
namespace {

using Engine::Color;

struct BrickColour {
    std::uint32_t tint;   // RGBA
    std::uint32_t label;  // RGBA of the number on it
};

// Chosen to stay apart from each other on the dark board, light numbers on the deep colours and
// dark numbers on the bright ones.
constexpr std::array<BrickColour, 13> kBrickColours{{
    {0xE5484DFF, 0xFFFFFFFF},  // red
    {0xF5873AFF, 0xFFFFFFFF},  // orange
    {0xF7C948FF, 0x3B2F0BFF},  // yellow
    {0x9BD04AFF, 0x24370DFF},  // lime
    {0x35B768FF, 0xFFFFFFFF},  // green
    {0x22B8A7FF, 0xFFFFFFFF},  // teal
    {0x37B6E8FF, 0x0B2F3DFF},  // sky
    {0x3E7BE6FF, 0xFFFFFFFF},  // blue
    {0x5B5BD6FF, 0xFFFFFFFF},  // indigo
    {0x9B5DE5FF, 0xFFFFFFFF},  // violet
    {0xE05FAEFF, 0xFFFFFFFF},  // pink
    {0xB5835AFF, 0xFFFFFFFF},  // brown
    {0x7C8A9EFF, 0xFFFFFFFF},  // slate
}};

template <class Index>
using Entry = std::pair<Index, std::uint32_t>;

// Each entry of the list named once, in any order; the names keep colour and use together.
template <class Index, std::size_t N>
constexpr bool NamesEachOnce(const std::array<Entry<Index>, N>& entries) {
    if (N != static_cast<std::size_t>(Index::Count))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (entries[i].first == entries[j].first)
                return false;
        }
    }
    return true;
}

template <class Index, std::size_t N>
std::vector<Color> InOrder(const std::array<Entry<Index>, N>& entries) {
    std::vector<Color> colors(N);
    for (const auto& [index, rgba] : entries)
        colors[static_cast<std::size_t>(index)] = Color::FromRgba(rgba);
    return colors;
}

// Light panels on a deep blue screen, green for going on, blue for the rest.
constexpr std::array<Entry<ButtonColorIndex>, 17> kButtonColours{{
    {ButtonColorIndex::Primary, 0x4CC26AFF},
    {ButtonColorIndex::Secondary, 0x5B8DEFFF},
    {ButtonColorIndex::Close, 0xF0596BFF},
    {ButtonColorIndex::SwitchOn, 0x7C6FF0FF},
    {ButtonColorIndex::SwitchOff, 0xA9ABC4FF},
    {ButtonColorIndex::Panel, 0xF7F5FFFF},
    {ButtonColorIndex::SoftPanel, 0xE9E7FBFF},
    {ButtonColorIndex::Bar, 0x22265ACC},
    {ButtonColorIndex::Ribbon, 0x7C6FF0FF},
    {ButtonColorIndex::BestRibbon, 0xF5A623FF},
    {ButtonColorIndex::FailRibbon, 0xF0596BFF},
    {ButtonColorIndex::RingTrack, 0xDCD9F5FF},
    {ButtonColorIndex::RingFill, 0x7C6FF0FF},
    {ButtonColorIndex::BoardGlow, 0x809EFF52},
    {ButtonColorIndex::Backdrop, 0x0A0D1F9E},
    {ButtonColorIndex::LoadingShade, 0x4A4F8CFF},
    {ButtonColorIndex::WarmGlow, 0xFFE16B8C},
}};
static_assert(NamesEachOnce(kButtonColours));

constexpr std::array<Entry<ButtonTextColorIndex>, 8> kButtonTextColours{{
    {ButtonTextColorIndex::OnButton, 0xFFFFFFFF},
    {ButtonTextColorIndex::Title, 0x3B3F8CFF},
    {ButtonTextColorIndex::Label, 0x565B9EFF},
    {ButtonTextColorIndex::Caption, 0xC9D2FFFF},
    {ButtonTextColorIndex::Gold, 0xFFD54AFF},
    {ButtonTextColorIndex::LabelShadow, 0x1A1C4AFF},
    {ButtonTextColorIndex::DarkText, 0x2E3270FF},
    {ButtonTextColorIndex::Shade, 0x000000FF},
}};
static_assert(NamesEachOnce(kButtonTextColours));

std::shared_ptr<const ThemePreset> Build() {
    auto theme = std::make_shared<ThemePreset>();
    theme->name = "Default";
    theme->brickLabel.labelType = LabelType::Text;
    theme->brickLabel.collection.emplace();
    for (std::size_t i = 0; i < kBrickColours.size(); ++i) {
        const std::string index = std::to_string(i);
        theme->brickSpriteColors.push_back(Color::FromRgba(kBrickColours[i].tint));
        theme->brickLabelColors.push_back(Color::FromRgba(kBrickColours[i].label));
        theme->brickColorSprites.push_back({"brick/" + index});
        theme->brickIconSprites.push_back({"brick_icon/" + index});
        theme->brickLabel.collection->sprites.push_back({"brick_label/" + index});
    }
    // Bricks and empty cells are tinted with the field colour of their index while they show
    // their own sprites; white leaves that art as drawn.
    theme->fieldColors = {Color::FromRgba(0xFFFFFFFF)};
    theme->buttonColors = InOrder(kButtonColours);
    theme->buttonTextColors = InOrder(kButtonTextColours);
    theme->textColor = Color::FromRgba(0xF4F6FBFF);
    // The background picture is drawn in its own colours.
    theme->backgroundColor = Color::FromRgba(0xFFFFFFFF);
    theme->backgroundSprite = {"background/default"};
    theme->fieldHighlightColor = Color::FromRgba(0xFFFFFF59);
    theme->inactiveColor = Color::FromRgba(0x6B7280FF);
    return theme;
}

}  // namespace

std::shared_ptr<const ThemePreset> DefaultTheme() {
    static const std::shared_ptr<const ThemePreset> theme = Build();
    return theme;
}

}  // namespace PuzzleGame::Gameplay
