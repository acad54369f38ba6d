#include "platform/art/BrickArt.h"

#include "platform/art/Picture.h"
#include "platform/art/SymbolArt.h"

namespace Engine::Art {
namespace {

// The brick's outline: a rounded square inset from the sprite's edge.
struct BrickShape {
    float size;
    float Inset() const { return size * 0.035f; }
    float Radius() const { return size * 0.19f; }
    float operator()(Vec2 p, float extraInset = 0) const {
        const float half = size * 0.5f - Inset() - extraInset;
        return Sdf::RoundedBox(p, {size * 0.5f, size * 0.5f}, {half, half},
                               std::max(2.0f, Radius() - extraInset * 0.6f));
    }
};

// The outward direction of the shape's edge nearest to p.
Vec2 EdgeNormal(const BrickShape& shape, Vec2 p) {
    constexpr float h = 0.75f;
    const float dx = shape({p.x + h, p.y}) - shape({p.x - h, p.y});
    const float dy = shape({p.x, p.y + h}) - shape({p.x, p.y - h});
    const float length = std::sqrt(dx * dx + dy * dy);
    return length > 0 ? Vec2{dx / length, dy / length} : Vec2{};
}

void PaintBrick(Picture& picture, Color color) {
    const float s = static_cast<float>(picture.Width());
    const BrickShape shape{s};
    const float bevel = s * 0.11f;
    const Vec2 light{-0.45f, -0.89f};  // towards the light: up and a little left

    // A soft shadow just below, so bricks stand off the board.
    picture.Fill(
        [&](Vec2 p) {
            return shape({p.x, p.y - s * 0.025f}) + 1.0f;
        },
        Color{0, 0, 0, 0.35f}, s * 0.03f);

    const Color top = Lighten(color, 0.16f);
    const Color bottom = Darken(color, 0.2f);
    picture.Fill(shape, [&](Vec2 p) {
        const float t = p.y / s;
        Color c = Mix(top, bottom, t);
        const float inside = -shape(p);
        if (inside < bevel) {
            const Vec2 n = EdgeNormal(shape, p);
            const float facing = n.x * light.x + n.y * light.y;
            const float weight = 1.0f - inside / bevel;
            c = facing > 0 ? Lighten(c, 0.5f * facing * weight)
                           : Darken(c, 0.42f * -facing * weight);
        }
        return c;
    });
    // The top face: a slightly raised, flatter square inside the bevel.
    const Color faceTop = Lighten(color, 0.1f);
    const Color faceBottom = Darken(color, 0.06f);
    picture.Fill([&](Vec2 p) { return shape(p, bevel); },
                 [&](Vec2 p) { return WithAlpha(Mix(faceTop, faceBottom, p.y / s), 0.85f); }, 1.5f);
    // Gloss over the upper part of the face, fading downwards.
    const float glossTop = shape.Inset() + bevel * 0.8f;
    const float glossBottom = s * 0.5f;
    picture.Fill([&](Vec2 p) { return Sdf::Intersect(shape(p, bevel * 0.9f), p.y - glossBottom); },
                 [&](Vec2 p) {
                     const float t =
                         std::clamp((p.y - glossTop) / (glossBottom - glossTop), 0.0f, 1.0f);
                     return Color{1, 1, 1, 0.28f * (1 - t)};
                 });
    // A glint in the upper-left corner.
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::Capsule(p, {s * 0.25f, s * 0.3f}, {s * 0.3f, s * 0.23f}, s * 0.03f);
        },
        Color{1, 1, 1, 0.75f}, 1.5f);
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::Circle(p, {s * 0.4f, s * 0.2f}, s * 0.02f);
        },
        Color{1, 1, 1, 0.6f}, 1.2f);
    // A thin darker rim keeps neighbouring bricks apart.
    picture.Fill([&](Vec2 p) { return std::abs(shape(p)) - 0.9f; },
                 WithAlpha(Darken(color, 0.55f), 0.55f));
}

}  // namespace

const std::array<Color, 13>& BrickPalette() {
    static const std::array<Color, 13> palette = {
        Color::FromRgba(0xEF4B4BFF),  // red
        Color::FromRgba(0xFF8F2EFF),  // orange
        Color::FromRgba(0xFFC93CFF),  // yellow
        Color::FromRgba(0x8FD14FFF),  // lime
        Color::FromRgba(0x2FBF71FF),  // green
        Color::FromRgba(0x1FB5A8FF),  // teal
        Color::FromRgba(0x33A7F0FF),  // sky
        Color::FromRgba(0x4166E8FF),  // blue
        Color::FromRgba(0x8B5CF0FF),  // violet
        Color::FromRgba(0xD353C8FF),  // magenta
        Color::FromRgba(0xFF7AA8FF),  // pink
        Color::FromRgba(0xB9804FFF),  // amber brown
        Color::FromRgba(0x7D8AA3FF),  // slate
    };
    return palette;
}

Sprite MakeBrick(Color color, int size) {
    Picture picture(size, size);
    PaintBrick(picture, color);
    return {picture.ToBitmap(), {}};
}

Sprite MakeMarkedBrick(Color color, Symbol symbol, Color mark, int size) {
    Picture picture(size, size);
    PaintBrick(picture, color);
    const float s = static_cast<float>(size);
    const float side = s * kSymbolScale;
    const float origin = (s - side) / 2;
    picture.Fill(
        [&](Vec2 p) {
            return SymbolDistance(symbol, {(p.x - origin) / side, (p.y - origin) / side}) * side;
        },
        mark);
    return {picture.ToBitmap(), {}};
}

Sprite MakeEmptyCell(int size) {
    Picture picture(size, size);
    const BrickShape shape{static_cast<float>(size)};
    const float s = static_cast<float>(size);
    const float depth = s * 0.09f;
    const Color floor = Color::FromRgba(0x252A5CFF);
    picture.Fill(shape, [&](Vec2 p) {
        // Sunk into the board: the upper wall lies in shadow, the lower lip catches a little
        // light, and the floor darkens towards the top. Kept dark so that every brick colour,
        // the deep ones too, stands out from an empty cell.
        const float inside = -shape(p);
        const Color base = Darken(floor, 0.12f * (1 - p.y / s));
        if (inside >= depth)
            return base;
        const Vec2 n = EdgeNormal(shape, p);
        const float weight = 1.0f - inside / depth;
        Color c = Darken(base, 0.55f * std::max(0.0f, -n.y) * weight);
        c = Lighten(c, 0.14f * std::max(0.0f, n.y) * weight);
        return c;
    });
    return {picture.ToBitmap(), {}};
}

Sprite MakeCellHighlight(int size) {
    Picture picture(size, size);
    const BrickShape shape{static_cast<float>(size)};
    const float s = static_cast<float>(size);
    picture.Fill([&](Vec2 p) { return shape(p) - s * 0.01f; }, Color{1, 1, 1, 0.35f}, s * 0.05f);
    picture.Fill(shape, [&](Vec2 p) {
        const float inside = -shape(p);
        const float edge = std::clamp(1.0f - inside / (s * 0.14f), 0.0f, 1.0f);
        return Color{1, 1, 1, 0.45f + 0.5f * edge * edge};
    });
    return {picture.ToBitmap(), {}};
}

Sprite MakeGhostBrick(int size) {
    Picture picture(size, size);
    const BrickShape shape{static_cast<float>(size)};
    const float s = static_cast<float>(size);
    picture.Fill(shape, Color{1, 1, 1, 0.3f});
    picture.Fill([&](Vec2 p) { return std::abs(shape(p, s * 0.025f)) - s * 0.022f; },
                 Color{1, 1, 1, 0.95f});
    return {picture.ToBitmap(), {}};
}

}  // namespace Engine::Art
