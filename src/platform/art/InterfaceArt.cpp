/*
 * Paints the panels, buttons, fields, soft squares and round controls of the interface. Each
 * function derives its shape from the requested size, fills a Picture from back to front and
 * returns the bitmap with its border widths. Sliceable pieces set borders that take in the rounded
 * corners, so a change to a radius or inset must be checked against the border computed at the
 * end. Round pieces and the background leave the borders empty.
 */
#include "platform/art/InterfaceArt.h"

#include "platform/art/Picture.h"

namespace Engine::Art {

Sprite MakeRounded(int size, int radius) {
    const float s = static_cast<float>(size);
    Picture picture(size, size);
    picture.Fill(
        [&](Vec2 p) {
            // The box fills the sprite to its edges, and pixels along the straight sides are still
            // fully covered, as their centres lie half a pixel inside. The default 64 with radius
            // 24 leaves a middle of 16 pixels between the borders.
            return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f}, {s * 0.5f, s * 0.5f},
                                   static_cast<float>(radius));
        },
        Color{1, 1, 1, 1});
    return {picture.ToBitmap(), {radius, radius, radius, radius}};
}

Sprite MakePanel(int size) {
    const float s = static_cast<float>(size);
    const float radius = s * 0.34f;
    Picture picture(size, size);
    const auto shape = [&](Vec2 p) {
        // One pixel is left free on each side so the anti-aliased edge is not cut off.
        return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f}, {s * 0.5f - 1, s * 0.5f - 1}, radius);
    };
    picture.Fill(shape, [&](Vec2 p) {
        // The lower edge turns a little darker, as if lit from above.
        const float lower = std::clamp((p.y - (s - radius)) / radius, 0.0f, 1.0f);
        const float v = 1.0f - 0.08f * lower * lower;
        return Color{v, v, v, 1};
    });
    // At size 128 the radius is 43.52 and the border 47, past the corner's end at 44.52. The
    // darkening starts at 84.48, inside the bottom 47 pixels, so it stays out of the middle.
    const int border = static_cast<int>(radius) + 4;
    return {picture.ToBitmap(), {border, border, border, border}};
}

Sprite MakeButton(int size) {
    const float s = static_cast<float>(size);
    const float radius = s * 0.3f;
    const float lip = s * 0.08f;
    Picture picture(size, size);
    const Vec2 half{s * 0.5f - 1, s * 0.5f - 1};
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f}, half, radius);
        },
        Color{0.7f, 0.7f, 0.7f, 1});
    const auto face = [&](Vec2 p) {
        // Moving the centre up by half the lip and shortening the half-height by as much keeps the
        // top edges together and bares the grey shape only at the bottom, by the full lip.
        return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f - lip * 0.5f}, {half.x, half.y - lip * 0.5f},
                               radius);
    };
    picture.Fill(face, [&](Vec2 p) {
        return Mix(Color{1, 1, 1, 1}, Color{0.9f, 0.9f, 0.9f, 1}, p.y / s);
    });
    // The gloss is the face shrunk by 4% of the size and cut at 45% of the height. Its alpha
    // reaches 0 at that cut, so no line shows there.
    picture.Fill([&](Vec2 p) { return Sdf::Intersect(face(p) + s * 0.04f, p.y - s * 0.45f); },
                 [&](Vec2 p) {
                     return Color{1, 1, 1, 0.35f * (1 - std::clamp(p.y / (s * 0.45f), 0.0f, 1.0f))};
                 });
    const int side = static_cast<int>(radius) + 4;
    // The second border alone is widened, to take in the lip: at size 128 the values are 42, 52,
    // 42 and 42.
    return {picture.ToBitmap(), {side, side + static_cast<int>(lip), side, side}};
}

Sprite MakeRoundButton(int size) {
    const float s = static_cast<float>(size);
    const float lip = s * 0.06f;
    Picture picture(size, size);
    const float r = s * 0.5f - 1;
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::Circle(p, {s * 0.5f, s * 0.5f}, r);
        },
        Color{0.7f, 0.7f, 0.7f, 1});
    // Raising the centre and shrinking the radius by the same lip keeps the tops touching. At the
    // bottom the grey shows for twice the lip, about 15 pixels at size 128, narrowing round the
    // sides.
    const auto face = [&](Vec2 p) { return Sdf::Circle(p, {s * 0.5f, s * 0.5f - lip}, r - lip); };
    picture.Fill(face, [&](Vec2 p) {
        return Mix(Color{1, 1, 1, 1}, Color{0.9f, 0.9f, 0.9f, 1}, p.y / s);
    });
    picture.Fill([&](Vec2 p) { return Sdf::Intersect(face(p) + s * 0.05f, p.y - s * 0.42f); },
                 Color{1, 1, 1, 0.3f});
    return {picture.ToBitmap(), {}};
}

Sprite MakeField(int size) {
    const float s = static_cast<float>(size);
    const float radius = s * 0.26f;
    Picture picture(size, size);
    const auto shape = [&](Vec2 p) {
        return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f}, {s * 0.5f - 1, s * 0.5f - 1}, radius);
    };
    picture.Fill(shape, Color::FromRgba(0xC9CEDCFF));
    // The face sits a little low in its frame, so the frame reads as an inner shadow on top.
    picture.Fill(
        [&](Vec2 p) {
            // At size 96 the shift of 2.4 pixels leaves 6.4 pixels of frame above the face and 1.6
            // below.
            return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f + s * 0.025f},
                                   {s * 0.5f - 4, s * 0.5f - 5}, radius - 3);
        },
        [&](Vec2 p) {
            return Mix(Color::FromRgba(0xF1F3F8FF), Color{1, 1, 1, 1}, p.y / s);
        });
    const int border = static_cast<int>(radius) + 6;
    return {picture.ToBitmap(), {border, border, border, border}};
}

Sprite MakeBoard(int size) {
    const float s = static_cast<float>(size);
    const float radius = s * 0.2f;
    Picture picture(size, size);
    const auto shape = [&](Vec2 p) {
        return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f}, {s * 0.5f - 1, s * 0.5f - 1}, radius);
    };
    // A light rim around a deep tray: the cells sink into it and the bricks stand out.
    picture.Fill(shape, Color::FromRgba(0x6F7FD6FF));
    // Adding to the distance shrinks the shape evenly, so the rim has one width all round, corners
    // included: 3.84 pixels at size 128.
    picture.Fill([&](Vec2 p) { return shape(p) + s * 0.03f; },
                 [&](Vec2 p) {
                     return Mix(Color::FromRgba(0x141838FF), Color::FromRgba(0x1C2150FF), p.y / s);
                 });
    const int border = static_cast<int>(radius) + 6;
    return {picture.ToBitmap(), {border, border, border, border}};
}

namespace {

// A blurred rounded square of one colour, sliceable.
Sprite MakeSoftSquare(int size, Color color) {
    const float s = static_cast<float>(size);
    // At size 128 the square is inset by 24.6 pixels and its edge fades over 16.4 to either side,
    // so the blur ends about 8 pixels before the sprite does.
    const float blur = s * 0.16f;
    Picture picture(size, size);
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f},
                                   {s * 0.5f - blur * 1.2f, s * 0.5f - blur * 1.2f}, s * 0.18f);
        },
        color, blur * 1.6f);
    // Nearly half the size, to take in the corners together with their blur: 58 at size 128, which
    // leaves 12 pixels to stretch.
    const int border = static_cast<int>(s * 0.46f);
    return {picture.ToBitmap(), {border, border, border, border}};
}

}  // namespace

Sprite MakeSoftShadow(int size) {
    return MakeSoftSquare(size, Color{0, 0, 0, 1});
}

Sprite MakeSoftGlow(int size) {
    return MakeSoftSquare(size, Color{1, 1, 1, 1});
}

Sprite MakeRing(int size) {
    const float s = static_cast<float>(size);
    Picture picture(size, size);
    picture.Fill(
        [&](Vec2 p) {
            // The band runs from 0.37 to 0.47 of the size, which leaves a 3% margin at the edge.
            return Sdf::Ring(p, {s * 0.5f, s * 0.5f}, s * 0.42f, s * 0.1f);
        },
        Color{1, 1, 1, 1});
    return {picture.ToBitmap(), {}};
}

Sprite MakeKnob(int size) {
    const float s = static_cast<float>(size);
    Picture picture(size, size);
    picture.Fill(
        [&](Vec2 p) {
            // The shadow's centre is 5% of the size below the knob's. With its blur it ends at
            // 0.97, still inside the sprite.
            return Sdf::Circle(p, {s * 0.5f, s * 0.53f}, s * 0.4f);
        },
        Color{0, 0, 0, 0.3f}, s * 0.08f);
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::Circle(p, {s * 0.5f, s * 0.48f}, s * 0.4f);
        },
        [&](Vec2 p) {
            return Mix(Color{1, 1, 1, 1}, Color{0.9f, 0.91f, 0.94f, 1}, p.y / s);
        });
    return {picture.ToBitmap(), {}};
}

Sprite MakeBackground(Color top, Color bottom, int height) {
    // Four columns are enough because the colour changes only with y.
    Picture picture(4, height);
    const float h = static_cast<float>(height);
    // A constant, deeply negative distance counts each pixel as fully inside, so the fill covers
    // the whole picture.
    picture.Fill([](Vec2) { return -1e6f; }, [&](Vec2 p) { return Mix(top, bottom, p.y / h); });
    return {picture.ToBitmap(), {}};
}

}  // namespace Engine::Art
