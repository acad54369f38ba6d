/*
 * Checks how a ThemePreset answers lookups by colour type and index, first on a small made-up
 * theme and then on the default one. Lists clamp an index that is out of range, single colours
 * ignore it, and a sprite list that is missing or empty gives no sprite at all. The small theme
 * gives each entry its own grey level, so a result shows which list and which place it came from.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "core/theme/DefaultTheme.h"
#include "core/theme/ThemePreset.h"

namespace PuzzleGame::Gameplay {
namespace {

// Expected and stored colours both come from this one division, so they can be compared exactly.
Engine::Color Grey(int level) {
    const float v = static_cast<float>(level) / 100.0f;
    return {v, v, v, 1};
}

// Eight brick tints and eight brick sprites, six field colours, no icons, no label sprites.
ThemePreset SmallTheme() {
    // Tints start at level 10, label colours at 30, field colours at 50, buttons at 70 and button
    // texts at 80; the single colours take 1 to 4. No two entries share a level.
    ThemePreset theme;
    for (int i = 0; i < 8; ++i) {
        theme.brickSpriteColors.push_back(Grey(10 + i));
        theme.brickColorSprites.push_back({"sprite" + std::to_string(i)});
        theme.brickLabelColors.push_back(Grey(30 + i));
    }
    for (int i = 0; i < 6; ++i)
        theme.fieldColors.push_back(Grey(50 + i));
    theme.buttonColors = {Grey(70), Grey(71)};
    theme.buttonTextColors = {Grey(80)};
    theme.textColor = Grey(1);
    theme.backgroundColor = Grey(2);
    theme.fieldHighlightColor = Grey(3);
    theme.inactiveColor = Grey(4);
    return theme;
}

TEST(ThemePreset, ListColoursClampTheirIndex) {
    const ThemePreset theme = SmallTheme();
    // Eight tints have indices 0 to 7, so 12 becomes 7 and gives level 17, while -1 becomes 0 and
    // gives level 10.
    EXPECT_EQ(theme.GetColor(ColorType::BrickSprite, 12), Grey(17));
    EXPECT_EQ(theme.GetColor(ColorType::BrickSprite, -1), Grey(10));
    EXPECT_EQ(theme.GetColor(ColorType::BrickSprite, 3), Grey(13));
    EXPECT_EQ(theme.GetColor(ColorType::Field, 7), Grey(55));
    EXPECT_EQ(theme.GetColor(ColorType::BrickLabel, 2), Grey(32));
    EXPECT_EQ(theme.GetColor(ColorType::Button, 5), Grey(71));
    EXPECT_EQ(theme.GetColor(ColorType::ButtonText, -3), Grey(80));
}

TEST(ThemePreset, SingleColoursIgnoreTheIndex) {
    const ThemePreset theme = SmallTheme();
    for (const int index : {-5, 0, 40}) {
        EXPECT_EQ(theme.GetColor(ColorType::Text, index), Grey(1));
        EXPECT_EQ(theme.GetColor(ColorType::Background, index), Grey(2));
        EXPECT_EQ(theme.GetColor(ColorType::FieldHighlight, index), Grey(3));
        EXPECT_EQ(theme.GetColor(ColorType::Inactive, index), Grey(4));
    }
}

TEST(ThemePreset, ColourCountsCountBrickSpritesNotTints) {
    ThemePreset theme = SmallTheme();
    // With six tints left beside eight sprites, a count of 8 can come from the sprites alone.
    theme.brickSpriteColors.resize(6);
    EXPECT_EQ(theme.GetColorCount(ColorType::BrickSprite), 8);
    EXPECT_EQ(theme.GetColorCount(ColorType::Field), 6);
    EXPECT_EQ(theme.GetColorCount(ColorType::BrickLabel), 8);
    EXPECT_EQ(theme.GetColorCount(ColorType::Button), 2);
    EXPECT_EQ(theme.GetColorCount(ColorType::ButtonText), 1);
    for (const ColorType single :
         {ColorType::Text, ColorType::Background, ColorType::FieldHighlight, ColorType::Inactive}) {
        EXPECT_EQ(theme.GetColorCount(single), 1);
    }
}

TEST(ThemePreset, ATypeOutsideTheEnumerationIsAnArgumentError) {
    const ThemePreset theme = SmallTheme();
    // A wrong index is clamped, but a wrong type has no nearest value to fall back on, so both
    // lookups throw.
    EXPECT_THROW(theme.GetColor(static_cast<ColorType>(9), 0), std::invalid_argument);
    EXPECT_THROW(theme.GetColorCount(static_cast<ColorType>(-1)), std::invalid_argument);
}

TEST(ThemePreset, SpritesClampTheirIndexOrAreNone) {
    ThemePreset theme = SmallTheme();
    EXPECT_EQ(theme.GetColorSprite(20), (Sprite{"sprite7"}));
    EXPECT_EQ(theme.GetColorSprite(-2), (Sprite{"sprite0"}));
    EXPECT_FALSE(theme.GetIconSprite(0).has_value());
    EXPECT_FALSE(theme.GetSprite(0).has_value());  // no label collection
    // A collection that exists but is empty must behave like one that is absent.
    theme.brickLabel.collection.emplace();
    EXPECT_FALSE(theme.GetSprite(0).has_value());  // an empty one
    theme.brickLabel.collection->sprites = {{"one"}, {"two"}};
    EXPECT_EQ(theme.GetSprite(5), (Sprite{"two"}));
    // With no entries there is no valid index to clamp to, so the answer is none.
    theme.brickColorSprites.clear();
    EXPECT_FALSE(theme.GetColorSprite(0).has_value());
}

TEST(DefaultThemeTest, HasThirteenBrickColoursEachWithLabelSpriteAndIcon) {
    const ThemePreset& theme = *DefaultTheme();
    EXPECT_EQ(theme.GetColorCount(ColorType::BrickSprite), 13);
    EXPECT_EQ(theme.brickSpriteColors.size(), 13u);
    EXPECT_EQ(theme.brickLabelColors.size(), 13u);
    EXPECT_EQ(theme.brickIconSprites.size(), 13u);
    ASSERT_TRUE(theme.brickLabel.collection);
    EXPECT_EQ(theme.brickLabel.collection->sprites.size(), 13u);
    EXPECT_EQ(theme.LabelType(), LabelType::Text);

    // A set drops duplicates, so thirteen entries in each prove that all thirteen are different.
    std::set<std::string> sprites, icons;
    // Tints are kept as tuples because a set needs an ordering, which std::tuple brings along.
    std::set<std::tuple<float, float, float>> tints;
    for (int i = 0; i < 13; ++i) {
        sprites.insert(theme.GetColorSprite(i)->name);
        icons.insert(theme.GetIconSprite(i)->name);
        const Engine::Color tint = theme.GetColor(ColorType::BrickSprite, i);
        tints.insert({tint.r, tint.g, tint.b});
        EXPECT_EQ(tint.a, 1.0f);
        // A label in the colour of its own brick could not be read.
        EXPECT_NE(theme.GetColor(ColorType::BrickLabel, i), tint) << i;
    }
    EXPECT_EQ(sprites.size(), 13u);
    EXPECT_EQ(icons.size(), 13u);
    EXPECT_EQ(tints.size(), 13u);
    // Index 13 is one past the end and clamps to 12.
    EXPECT_EQ(theme.GetColor(ColorType::BrickSprite, 13),
              theme.GetColor(ColorType::BrickSprite, 12));
    EXPECT_GE(theme.GetColorCount(ColorType::Field), 1);
    EXPECT_GE(theme.GetColorCount(ColorType::Button), 1);
    EXPECT_GE(theme.GetColorCount(ColorType::ButtonText), 1);
}

}  // namespace
}  // namespace PuzzleGame::Gameplay
