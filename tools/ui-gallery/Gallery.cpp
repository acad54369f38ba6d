/*
 * Lays out one sheet of sprites, text and controls from fixed coordinates. Build makes the screen
 * root, a background and a content rectangle, then passes that rectangle to one function per band,
 * from the top of the sheet down. Offsets count from the middle of the content with y growing
 * upwards, so the bands run from 905 to -905, and moving one means checking its neighbours. The
 * band functions share only that parent and the caption helper, and keep no state between calls.
 */
#include "Gallery.h"

#include <string>

#include "platform/art/BrickArt.h"
#include "platform/art/DefaultArt.h"
#include "platform/art/IconArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace Gallery {
namespace {

namespace Controls = Engine::UI::Controls;
using Engine::Color;
using Engine::Object;
using Engine::Vec2;

const Color kCaption{1, 1, 1, 0.7f};

// The label is 1000 wide and centred on x 0, so left-aligned text starts at -500, just inside the
// canvas edge at -540.
void Caption(Object& root, const std::string& text, float y) {
    Engine::UI::Text& label =
        Controls::Label(root, "Caption", text, 34, {1000, 44}, {0, y}, kCaption);
    label.SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
}

void Bricks(Object& root) {
    Caption(root, "Bricks in the 13 theme colours", 905);
    // The count follows the palette, but the 13 in the caption is typed text, so a palette change
    // needs both looked at.
    const int count = static_cast<int>(Engine::Art::BrickPalette().size());
    for (int i = 0; i < count; ++i) {
        const int row = i / 7, column = i % 7;
        // Centres each row by half its span: seven bricks run from -396 to 396, the remaining six
        // from -330 to 330. The 2.5 holds only for a second row of six.
        const float x = (static_cast<float>(column) - (row == 0 ? 3.0f : 2.5f)) * 132;
        Controls::Picture(root, "Brick", Engine::Art::BrickSpriteName(i), {120, 120},
                          {x, 810 - row * 132.0f});
    }
}

void BoardPieces(Object& root) {
    Caption(root, "Empty cell, drop preview tints, ghost, hand, coin", 610);
    const float y = 520;
    Controls::Picture(root, "Empty", "Cell_Empty", {120, 120}, {-450, y},
                      Color::FromRgba(0x2B3468FF));
    for (int i = 0; i < 3; ++i) {
        const float x = -318 + i * 132.0f;
        Controls::Picture(root, "Empty", "Cell_Empty", {120, 120}, {x, y},
                          Color::FromRgba(0x2B3468FF));
        // Takes palette entries 0, 4 and 8 for contrast, so the palette must hold at least nine
        // colours.
        Color tint = Engine::Art::BrickPalette()[static_cast<std::size_t>(i * 4)];
        tint.a = 0.85f;
        Controls::Picture(root, "Highlight", "Cell_Highlight", {120, 120}, {x, y}, tint);
    }
    Controls::Picture(root, "Ghost", "Brick_Ghost", {120, 120}, {78, y}, {1, 1, 1, 0.75f});
    Controls::Picture(root, "Hand", "Hand_Point", {110, 138}, {210, y - 10});
    Controls::Picture(root, "Coin", "Coin", {110, 110}, {342, y});
    Controls::Picture(root, "Glow", "Effect_Glow", {130, 130}, {462, y},
                      Color::FromRgba(0xFFD75AFF))
        .SetBlend(Engine::UI::BlendMode::Additive);
}

void Board(Object& root) {
    Caption(root, "Board with a drop preview, a line flash and a toast", 450);
    // Cell positions, the panel and the effects derive from this size and the centre; the text
    // offsets below are plain numbers and do not scale with it.
    constexpr float kCell = 80;
    const Vec2 center{-150, 70};
    Controls::Panel(root, "Board", {kCell * 8 + 28, kCell * 8 + 28}, center,
                    Color::FromRgba(0x1C2350FF));
    // One character per cell: '.' leaves it empty and a digit is the brick's palette index, so
    // only colours 0 to 9 can appear. Every string needs eight characters, because the loop reads
    // eight columns.
    static const char* rows[8] = {"..3.....", "..3..11.", ".443..1.", "7443....",
                                  "7...22.9", "7..552.9", "66.5...9", "6..5.888"};
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // 3.5 is the middle of indices 0 to 7. Row 0, column 0 lands at (-430, 350), the top
            // left; y falls as the row number grows.
            const Vec2 at{center.x + (column - 3.5f) * kCell, center.y + (3.5f - row) * kCell};
            Controls::Picture(root, "Cell", "Cell_Empty", {kCell - 2, kCell - 2}, at,
                              Color::FromRgba(0x2B3468FF));
            const char c = rows[row][column];
            if (c != '.')
                Controls::Picture(root, "Brick", Engine::Art::BrickSpriteName(c - '0'),
                                  {kCell, kCell}, at);
        }
    }
    // The preview of a figure over row 3's gap.
    for (int column = 4; column < 8; ++column) {
        const Vec2 at{center.x + (column - 3.5f) * kCell, center.y + (3.5f - 3) * kCell};
        Controls::Picture(root, "Preview", "Cell_Highlight", {kCell, kCell}, at,
                          {1, 0.78f, 0.24f, 0.8f});
    }
    // Covers column 1, at x -350. The sprite is 1.3 cells wide and 8.6 high, so the glow spills
    // past the cells on every side.
    auto& flash =
        Controls::Picture(root, "Flash", "Effect_LineFlash", {kCell * 1.3f, kCell * 8.6f},
                          {center.x + (1 - 3.5f) * kCell, center.y}, Color::FromRgba(0x7FE8FFFF));
    flash.SetBlend(Engine::UI::BlendMode::Additive);
    Object& burst = Controls::Rectangle(root, "Burst", {kCell, kCell * 8},
                                        {center.x + (1 - 3.5f) * kCell, center.y});
    auto* particles = burst.AddComponent<Engine::UI::ParticleSystem>();
    // This is a copy, so the edits below reach the particle system only through SetSettings, which
    // comes before Play so that the burst starts with them.
    auto settings = particles->GetSettings();
    settings.sprite = "Particle_Sparkle";
    settings.emitFromRect = true;
    settings.burstCount = 26;
    settings.startColor = Color::FromRgba(0xBDF4FFFF);
    particles->SetSettings(settings);
    particles->SetBlend(Engine::UI::BlendMode::Additive);
    particles->Play();

    Engine::UI::Text& praise =
        Controls::Label(root, "Praise", "Fantastic!", 96, {560, 120},
                        {center.x + 40, center.y + 60}, Color::FromRgba(0xFFD34EFF));
    praise.SetOutline(8, Color::FromRgba(0x3B1A66FF));
    praise.SetShadow({0, -8}, {0, 0, 0, 0.4f});
    Engine::UI::Text& combo =
        Controls::Label(root, "Combo", "Combo <sprite=1><sprite=2>", 64, {520, 96},
                        {center.x + 40, center.y - 50}, {1, 1, 1, 1});
    combo.SetOutline(6, Color::FromRgba(0x3B1A66FF));
    Engine::UI::Text& score = Controls::Label(root, "Score", "+120", 72, {300, 96},
                                              {center.x + 40, center.y - 150}, {1, 1, 1, 1});
    score.SetOutline(6, Color::FromRgba(0x2A2F5CFF));

    // The side column: the tray's small figures and the score labels.
    Controls::Label(root, "Best", "BEST", 34, {240, 44}, {400, 380}, Color::FromRgba(0xFFD34EFF));
    Controls::Picture(root, "Crown", "Icon_Crown", {56, 56}, {400, 330},
                      Color::FromRgba(0xFFD34EFF));
    Controls::Label(root, "BestValue", "12 480", 52, {260, 64}, {400, 270});
    Controls::Label(root, "ScoreValue", "3 215", 88, {300, 110}, {400, 170});
    // Small shape notation: '#' is a brick, '/' starts the next row, and any other character skips
    // a column.
    const char* tray[3] = {"##/#.", "###", "#/#/#"};
    for (int slot = 0; slot < 3; ++slot) {
        const std::string shape = tray[slot];
        int row = 0, column = 0;
        for (char c : shape) {
            if (c == '/') {
                ++row;
                column = 0;
                continue;
            }
            if (c == '#') {
                // Slots use palette colours 1, 4 and 7 and sit 130 apart. The last brick of slot
                // 2, in row 2, lands at y 40 - 260 - 88 = -308.
                Controls::Picture(root, "Tray", Engine::Art::BrickSpriteName(slot * 3 + 1),
                                  {44, 44},
                                  {360 + column * 44.0f, 40 - slot * 130.0f - row * 44.0f});
            }
            ++column;
        }
    }
}

void Icons(Object& root) {
    Caption(root, "Icons on round buttons", -318);
    const auto& names = Engine::Art::IconNames();
    const Color faces[3] = {Color::FromRgba(0x4F8DF5FF), Color::FromRgba(0xFF8F2EFF),
                            Color::FromRgba(0x2FBF71FF)};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The cast comes before the subtraction because i is unsigned: 0 - 3 would wrap to a huge
        // number instead of giving -3.
        const float x = (static_cast<float>(i % 7) - 3) * 140;
        // Integer division picks the row: icons 0 to 6 sit at -395, 7 to 13 at -527. A third row
        // would fall at -659, among the controls below.
        const float y = -395 - static_cast<float>(i / 7) * 132;
        Controls::IconButton(root, names[i], "Icon_" + names[i], 116, {x, y}, faces[i % 3]);
    }
}

// The lowest row is centred at -905 and 96 high, so it ends at -953, seven units above the canvas
// edge; nothing more fits beneath it.
void Widgets(Object& root) {
    Caption(root, "Controls", -604);
    Controls::TextButton(root, "Play", "PLAY", {330, 124}, {-330, -680},
                         Color::FromRgba(0x2FBF71FF));
    Controls::TextButton(root, "Replay", "Replay", {330, 124}, {30, -680},
                         Color::FromRgba(0xFF8F2EFF));
    Engine::UI::Button& disabled = Controls::TextButton(root, "Off", "Locked", {240, 124},
                                                        {350, -680}, Color::FromRgba(0x4F8DF5FF));
    disabled.SetInteractable(false);
    Controls::Switch(root, "On", {150, 76}, {-390, -800}, true);
    Controls::Switch(root, "Off", {150, 76}, {-215, -800}, false);
    Controls::ValueSlider(root, "Volume", {360, 60}, {160, -800}, 0, 1, 0.65f);
    Controls::TextBox(root, "Name", {420, 96}, {-255, -905}, "Level name");
    Controls::Choice(root, "Pack", {420, 96}, {235, -905}, {"Spring pack", "Summer pack"}, 0);
}

}  // namespace

void Build(Engine::World& world) {
    Object& root = Controls::Screen(world, "Gallery");
    // Created before the content and kept outside its fixed 1080 x 1920 rectangle, so the backdrop
    // is sized by the screen root instead.
    Object& background = Controls::Fill(root, "Background");
    background.AddComponent<Engine::UI::Image>()->SetSprite("Background_Default");
    Object& content = Controls::Rectangle(root, "Content", {1080, 1920});
    Bricks(content);
    BoardPieces(content);
    Board(content);
    Icons(content);
    Widgets(content);
}

}  // namespace Gallery
