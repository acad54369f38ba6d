#include "platform/art/AppIconArt.h"

#include <array>

#include "platform/art/BrickArt.h"
#include "platform/art/Picture.h"

namespace Engine::Art {
namespace {

constexpr int kCells = 3;
// The brick colour index of each cell of the 3 x 3 corner, row by row; -1 for an empty cell.
// An L of orange, a yellow and a bar of teal: the board half played.
constexpr std::array<int, kCells* kCells> kCorner = {1, 1, 2, 1, -1, 5, -1, 5, 5};

// `source` laid over `target` with its top-left corner at (left, top), straight alpha.
void DrawOver(Bitmap& target, const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const int tx = left + x;
            const int ty = top + y;
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height)
                continue;
            const std::uint8_t* s = source.At(x, y);
            std::uint8_t* t = target.At(tx, ty);
            const float sa = s[3] / 255.0f;
            const float ta = t[3] / 255.0f;
            const float a = sa + ta * (1 - sa);
            if (a <= 0)
                continue;
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<std::uint8_t>((s[c] * sa + t[c] * ta * (1 - sa)) / a + 0.5f);
            t[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
        }
    }
}

Bitmap Tile(int size) {
    Picture picture(size, size);
    const float s = static_cast<float>(size);
    const Vec2 center{s * 0.5f, s * 0.5f};
    const Color top = Color::FromRgba(0x2A3A6BFF);
    const Color bottom = Color::FromRgba(0x141C38FF);
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::RoundedBox(p, center, {s * 0.47f, s * 0.47f}, s * 0.2f);
        },
        [&](Vec2 p) { return Mix(top, bottom, p.y / s); });
    return picture.ToBitmap();
}

}  // namespace

Bitmap MakeAppIcon(int size) {
    Bitmap icon = Tile(size);
    const int cell = size * 27 / 100;
    const int origin = (size - cell * kCells) / 2;
    const Bitmap empty = MakeEmptyCell(cell).image;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const int colour = kCorner[row * kCells + column];
            const Bitmap& brick =
                colour < 0 ? empty : MakeBrick(BrickPalette()[colour], cell).image;
            DrawOver(icon, brick, origin + column * cell, origin + row * cell);
        }
    }
    return icon;
}

}  // namespace Engine::Art
