/*
 * Draws the white or grey sprites for flashes, glows and particles. Each function paints a fresh
 * Picture in layers, from a distance function that gives the shape and a colour or colour function
 * that fills it, and returns its bitmap. The glows cover the whole canvas and take their form from
 * opacity alone, while the sparkle and the shard have real outlines. No state is kept between
 * calls.
 */
#include "platform/art/EffectArt.h"

#include "platform/art/Picture.h"

namespace Engine::Art {
namespace {
// A distance far below zero counts as deep inside the shape, so a fill with it reaches every
// pixel.
constexpr float kEverywhere = -1e6f;

// A white disc whose opacity falls off from the centre: `alpha` of the distance from the centre,
// 0 there and 1 at the rim.
template <class Falloff>
Sprite MakeRadialSprite(int size, Falloff alpha) {
    const float s = static_cast<float>(size);
    Picture picture(size, size);
    picture.Fill([](Vec2) { return kEverywhere; },
                 [&](Vec2 p) {
                     // Corners lie about 1.41 radii out, so the clamp gives them the rim's value.
                     // Without it, MakeSoftParticle would raise a negative number to the power 1.5
                     // and get NaN.
                     const float r = std::clamp(
                         (p - Vec2{s * 0.5f, s * 0.5f}).Length() / (s * 0.5f), 0.0f, 1.0f);
                     return Color{1, 1, 1, alpha(r)};
                 });
    return {picture.ToBitmap(), {}};
}
}  // namespace

Sprite MakeLineFlash(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Picture picture(width, height);
    picture.Fill([](Vec2) { return kEverywhere; },
                 [&](Vec2 p) {
                     const float across = std::abs(p.x - w * 0.5f) / (w * 0.5f);
                     // The fade at each end is 0.9 widths long: at width 100, a point 45 pixels
                     // from the end gets 0.5, squared to 0.25 below.
                     const float along = std::min(p.y, h - p.y) / (w * 0.9f);
                     const float ends = std::clamp(along, 0.0f, 1.0f);
                     // A broad bell and a narrow bright core, whose weights add up to 1 on the
                     // centre line. At the side edges about 0.005 is left, so no cut shows.
                     const float glow = std::exp(-across * across * 5.0f) * 0.75f +
                                        std::exp(-across * across * 60.0f) * 0.25f;
                     return Color{1, 1, 1, glow * ends * ends};
                 });
    return {picture.ToBitmap(), {}};
}

Sprite MakeGlow(int size) {
    return MakeRadialSprite(size, [](float r) { return (1 - r) * (1 - r); });
}

Sprite MakeSoftParticle(int size) {
    // Falls off more slowly than MakeGlow: halfway out the opacity is about 0.35 against 0.25.
    return MakeRadialSprite(size, [](float r) { return std::pow(1 - r, 1.5f); });
}

Sprite MakeSparkle(int size) {
    const float s = static_cast<float>(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    Picture picture(size, size);
    picture.Fill([&](Vec2 p) { return Sdf::Circle(p, c, s * 0.12f); }, Color{1, 1, 1, 0.6f},
                 s * 0.15f);
    // Two thin crossed diamonds form the star. At size 100 the arms reach 48 pixels from the
    // centre, leaving 2 pixels of margin at the tips.
    const float arm = s * 0.48f, waist = s * 0.07f;
    picture.Fill(
        [&](Vec2 p) {
            const float vertical = Sdf::Polygon(
                p, {{c.x, c.y - arm}, {c.x + waist, c.y}, {c.x, c.y + arm}, {c.x - waist, c.y}});
            const float horizontal = Sdf::Polygon(
                p, {{c.x - arm, c.y}, {c.x, c.y - waist}, {c.x + arm, c.y}, {c.x, c.y + waist}});
            return Sdf::Union(vertical, horizontal);
        },
        Color{1, 1, 1, 1}, 1.2f);
    return {picture.ToBitmap(), {}};
}

Sprite MakeShard(int size) {
    const float s = static_cast<float>(size);
    Picture picture(size, size);
    const auto shape = [&](Vec2 p) {
        return Sdf::RoundedBox(p, {s * 0.5f, s * 0.5f}, {s * 0.4f, s * 0.4f}, s * 0.12f);
    };
    picture.Fill(shape, [&](Vec2 p) {
        return Mix(Color{1, 1, 1, 1}, Color{0.78f, 0.78f, 0.78f, 1}, p.y / s);
    });
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::Circle(p, {s * 0.34f, s * 0.32f}, s * 0.1f);
        },
        Color{1, 1, 1, 0.8f}, 1.5f);
    return {picture.ToBitmap(), {}};
}

}  // namespace Engine::Art
