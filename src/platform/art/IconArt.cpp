/*
 * Draws the interface icons, a coin and a pointing hand from signed distance functions. Icon
 * shapes work in a unit square and sit in a table by name; MakeIcon divides pixel positions by the
 * size before calling one and multiplies the distance back into pixels, so edges stay equally
 * sharp at any size. IconNames reads the same table, so a listed name is one MakeIcon can draw.
 * The coin and the hand are stacks of fills in which later ones cover earlier ones, so the order
 * of the calls is the order of depth.
 */
#include "platform/art/IconArt.h"

#include <functional>
#include <map>
#include <numbers>

#include "platform/art/Picture.h"

namespace Engine::Art {
namespace {

using Shape = std::function<float(Vec2 u)>;  // distance in icon units (the icon is 1 wide)

// With y pointing down, positive degrees turn clockwise on screen: (1, 0) about the origin by 90
// becomes (0, 1), below it. Callers rotate the sample point, which turns the drawn shape the
// opposite way.
Vec2 Rotate(Vec2 p, Vec2 center, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vec2 d = p - center;
    return {center.x + d.x * std::cos(r) - d.y * std::sin(r),
            center.y + d.x * std::sin(r) + d.y * std::cos(r)};
}

// Outer and inner corners alternate, starting straight up (-90 degrees, as y points down). Five
// points give ten corners 36 degrees apart, in order as Sdf::Polygon needs them.
std::vector<Vec2> StarCorners(Vec2 center, float outer, float inner, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        const float radius = i % 2 == 0 ? outer : inner;
        corners.push_back(
            {center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius});
    }
    return corners;
}

float Gear(Vec2 u) {
    const Vec2 c{0.5f, 0.5f};
    float d = Sdf::Circle(u, c, 0.29f);
    for (int k = 0; k < 8; ++k) {
        // One tooth is defined at the top; turning the sample point back by 45 degrees per step
        // makes it appear at eight places. The tooth reaches down to 0.26 while the disc begins at
        // 0.21, so the two overlap without a seam.
        const Vec2 q = Rotate(u, c, -45.0f * k);
        d = Sdf::Union(d, Sdf::RoundedBox(q, {0.5f, 0.17f}, {0.075f, 0.09f}, 0.025f));
    }
    // The hole is cut after the teeth are joined, so nothing can fill it again.
    return Sdf::Subtract(d, Sdf::Circle(u, c, 0.12f));
}

float House(Vec2 u) {
    // Subtracting a constant from a polygon's distance grows it by that amount and rounds its
    // corners. The other shapes here use the same trick.
    const float roof = Sdf::Polygon(u, {{0.5f, 0.14f}, {0.92f, 0.5f}, {0.08f, 0.5f}}) - 0.03f;
    const float chimney = Sdf::RoundedBox(u, {0.71f, 0.27f}, {0.055f, 0.11f}, 0.02f);
    const float body = Sdf::RoundedBox(u, {0.5f, 0.66f}, {0.27f, 0.21f}, 0.05f);
    // The door ends at 0.89, just below the body's edge at 0.87, so no thin strip is left under
    // it.
    const float door = Sdf::RoundedBox(u, {0.5f, 0.76f}, {0.075f, 0.13f}, 0.035f);
    return Sdf::Subtract(Sdf::Union(Sdf::Union(roof, chimney), body), door);
}

float ReplayArrow(Vec2 u) {
    const Vec2 c{0.5f, 0.54f};
    const float radius = 0.27f;
    float ring = Sdf::Ring(u, c, radius, 0.1f);
    // Up is -90 degrees here, so the gap from -125 to -55 is centred on the top.
    const float angle = std::atan2(u.y - c.y, u.x - c.x) * 180.0f / std::numbers::pi_v<float>;
    // Inside the gap a positive distance of at least 0.02 removes the ring; at 128 pixels that is
    // 2.56 pixels, well past the anti-aliased edge.
    if (angle > -125.0f && angle < -55.0f)
        ring = std::max(ring, 0.02f);  // the gap at the top
    // The same -55 degrees at which the ring is cut, so the arrowhead's base sits on the cut end.
    // The base is 0.3 wide against the band's 0.1. Change both angles together.
    const float theta = -55.0f * std::numbers::pi_v<float> / 180.0f;
    const Vec2 radial{std::cos(theta), std::sin(theta)};
    const Vec2 tangent{std::sin(theta), -std::cos(theta)};  // against the clock, into the gap
    const Vec2 end = c + radial * radius;
    const float head =
        Sdf::Polygon(u, {end + tangent * 0.17f, end + radial * 0.15f, end - radial * 0.15f}) -
        0.01f;
    return Sdf::Union(ring, head);
}

float NoteHead(Vec2 u, Vec2 center) {
    Vec2 q = Rotate(u, center, 20.0f) - center;
    // Stretching y before measuring flattens the circle into an ellipse, 0.1 by about 0.071 in
    // half-axes. The distance is then only approximate; dividing by 1.2 is a compromise between
    // the scales 1 and 1.4, and leaves the zero line where it was.
    q.y *= 1.4f;
    return (q.Length() - 0.1f) / 1.2f;
}

float Notes(Vec2 u) {
    float d = Sdf::Union(NoteHead(u, {0.32f, 0.74f}), NoteHead(u, {0.7f, 0.66f}));
    // Each stem stands 0.085 to the right of its head's centre, within the head's half-width of
    // 0.1, so the two join.
    d = Sdf::Union(d, Sdf::Capsule(u, {0.405f, 0.72f}, {0.405f, 0.26f}, 0.035f));
    d = Sdf::Union(d, Sdf::Capsule(u, {0.785f, 0.64f}, {0.785f, 0.18f}, 0.035f));
    return Sdf::Union(
        d, Sdf::Polygon(u, {{0.37f, 0.2f}, {0.82f, 0.1f}, {0.82f, 0.25f}, {0.37f, 0.35f}}) - 0.01f);
}

float Speaker(Vec2 u) {
    float d = Sdf::RoundedBox(u, {0.25f, 0.5f}, {0.1f, 0.12f}, 0.03f);
    d = Sdf::Union(
        d, Sdf::Polygon(u, {{0.28f, 0.38f}, {0.52f, 0.2f}, {0.52f, 0.8f}, {0.28f, 0.62f}}) - 0.02f);
    const Vec2 c{0.5f, 0.5f};
    // The absolute value folds the lower half onto the upper, so one limit of 48 degrees bounds
    // the waves on both sides of the horizontal.
    const float angle =
        std::abs(std::atan2(u.y - c.y, u.x - c.x)) * 180.0f / std::numbers::pi_v<float>;
    // Outside this wedge the rings are left out entirely, which turns them into arcs opening from
    // the cone.
    if (u.x > c.x && angle < 48.0f) {
        d = Sdf::Union(d, Sdf::Ring(u, c, 0.17f, 0.07f));
        d = Sdf::Union(d, Sdf::Ring(u, c, 0.31f, 0.07f));
    }
    return d;
}

float Cross(Vec2 u) {
    return Sdf::Union(Sdf::Capsule(u, {0.28f, 0.28f}, {0.72f, 0.72f}, 0.075f),
                      Sdf::Capsule(u, {0.72f, 0.28f}, {0.28f, 0.72f}, 0.075f));
}

// Both strokes share the corner (0.42, 0.73) and the same radius, so their round ends merge into a
// smooth joint.
float Tick(Vec2 u) {
    return Sdf::Union(Sdf::Capsule(u, {0.22f, 0.53f}, {0.42f, 0.73f}, 0.075f),
                      Sdf::Capsule(u, {0.42f, 0.73f}, {0.8f, 0.3f}, 0.075f));
}

float Crown(Vec2 u) {
    // The corners run once round the outline, with the two valleys at 0.56 between the three
    // spikes. Grown by 0.02, the base ends at 0.76 and the band below starts at 0.775, which
    // leaves a gap of about two pixels at size 128.
    float d = Sdf::Polygon(u, {{0.14f, 0.34f},
                               {0.33f, 0.56f},
                               {0.5f, 0.24f},
                               {0.67f, 0.56f},
                               {0.86f, 0.34f},
                               {0.8f, 0.74f},
                               {0.2f, 0.74f}}) -
              0.02f;
    d = Sdf::Union(d, Sdf::Circle(u, {0.14f, 0.31f}, 0.055f));
    d = Sdf::Union(d, Sdf::Circle(u, {0.5f, 0.2f}, 0.055f));
    d = Sdf::Union(d, Sdf::Circle(u, {0.86f, 0.31f}, 0.055f));
    return Sdf::Union(d, Sdf::RoundedBox(u, {0.5f, 0.82f}, {0.3f, 0.045f}, 0.02f));
}

float Chevron(Vec2 u) {
    return Sdf::Union(Sdf::Capsule(u, {0.24f, 0.38f}, {0.5f, 0.64f}, 0.08f),
                      Sdf::Capsule(u, {0.5f, 0.64f}, {0.76f, 0.38f}, 0.08f));
}

float PlayTriangle(Vec2 u) {
    return Sdf::Polygon(u, {{0.33f, 0.2f}, {0.8f, 0.5f}, {0.33f, 0.8f}}) - 0.05f;
}

float PauseBars(Vec2 u) {
    return Sdf::Union(Sdf::RoundedBox(u, {0.36f, 0.5f}, {0.09f, 0.28f}, 0.05f),
                      Sdf::RoundedBox(u, {0.64f, 0.5f}, {0.09f, 0.28f}, 0.05f));
}

float Star(Vec2 u) {
    // The centre lies below 0.5 because a five-pointed star reaches less far down than up: from
    // 0.13 to about 0.85 before the growth, so it looks centred. The corners are rebuilt for each
    // sample.
    return Sdf::Polygon(u, StarCorners({0.5f, 0.53f}, 0.4f, 0.17f, 5)) - 0.02f;
}

// The icon with a slash through it, cut clear around the slash so it reads on any ground.
Shape Struck(Shape base) {
    // The base is captured by value, since the returned function outlives the argument. The cut's
    // radius of 0.12 against the slash's 0.055 leaves 0.065 clear on each side, about 8 pixels at
    // size 128.
    return [base](Vec2 u) {
        const float cut = Sdf::Capsule(u, {0.16f, 0.16f}, {0.84f, 0.84f}, 0.12f);
        return Sdf::Union(Sdf::Subtract(base(u), cut),
                          Sdf::Capsule(u, {0.18f, 0.18f}, {0.82f, 0.82f}, 0.055f));
    };
}

const std::map<std::string, Shape>& Shapes() {
    // Built on the first call, so use during another file's static initialisation still finds a
    // filled table. The keys are what MakeIcon looks up; a new icon needs only an entry here.
    static const std::map<std::string, Shape> shapes = {
        {"Settings", Gear},
        {"Home", House},
        {"Replay", ReplayArrow},
        {"Music", Notes},
        {"MusicOff", Struck(Notes)},
        {"Sound", Speaker},
        {"SoundOff", Struck(Speaker)},
        {"Close", Cross},
        {"Check", Tick},
        {"Crown", Crown},
        {"Star", Star},
        {"ChevronDown", Chevron},
        {"Play", PlayTriangle},
        {"Pause", PauseBars},
    };
    return shapes;
}

}  // namespace

const std::vector<std::string>& IconNames() {
    // Copied once from the table, in the map's sorted order rather than the order written above.
    // The returned reference stays valid until static objects are destroyed at exit.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, shape] : Shapes())
            out.push_back(name);
        return out;
    }();
    return names;
}

Sprite MakeIcon(const std::string& name, int size) {
    const auto it = Shapes().find(name);
    if (it == Shapes().end())
        return {};
    const Shape& shape = it->second;
    const float s = static_cast<float>(size);
    Picture picture(size, size);
    // A soft shadow under the glyph lifts it off the button.
    picture.Fill(
        [&](Vec2 p) {
            // Sampling higher up draws the shape lower: at size 128 the shadow drops 3.2 pixels,
            // with an edge 3.84 pixels wide.
            return shape({p.x / s, (p.y - s * 0.025f) / s}) * s;
        },
        Color{0, 0, 0, 0.22f}, s * 0.03f);
    picture.Fill([&](Vec2 p) { return shape(p / s) * s; }, Color{1, 1, 1, 1});
    return {picture.ToBitmap(), {}};
}

// Layers from the back: shadow, gradient disc, dark rim, inner face, star and highlight. Every
// measure is a share of the size, so the proportions hold at any resolution.
Sprite MakeCoin(int size) {
    const float s = static_cast<float>(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    Picture picture(size, size);
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::Circle(p, {c.x, c.y + s * 0.03f}, s * 0.44f);
        },
        Color{0, 0, 0, 0.3f}, s * 0.03f);
    const Color light = Color::FromRgba(0xFFE57AFF), deep = Color::FromRgba(0xEE9F12FF);
    picture.Fill([&](Vec2 p) { return Sdf::Circle(p, c, s * 0.44f); },
                 [&](Vec2 p) { return Mix(light, deep, p.y / s); });
    // The band's outer edge is 0.425 + 0.015 = 0.44, exactly the disc's radius, so the line
    // follows the rim without spilling over it.
    picture.Fill([&](Vec2 p) { return Sdf::Ring(p, c, s * 0.425f, s * 0.03f); },
                 Color::FromRgba(0xC97E0ACC));
    picture.Fill([&](Vec2 p) { return Sdf::Circle(p, c, s * 0.33f); },
                 [&](Vec2 p) {
                     // This gradient runs from dark to light, against the disc's light to dark, so
                     // the face looks pressed into the rim.
                     return Mix(Color::FromRgba(0xEAA61EFF), Color::FromRgba(0xFFD95EFF), p.y / s);
                 });
    // Computed once in pixels and used by both star fills. The darker copy is painted first and
    // slightly lower, so it shows only along the lower edges and makes the star look raised.
    const auto star = StarCorners({c.x, c.y + s * 0.01f}, s * 0.19f, s * 0.085f, 5);
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::Polygon({p.x, p.y - s * 0.015f}, star) - s * 0.01f;
        },
        Color::FromRgba(0xB86F05AA));
    picture.Fill([&](Vec2 p) { return Sdf::Polygon(p, star) - s * 0.01f; },
                 Color::FromRgba(0xFFF4C2FF));
    // A crescent of light on the upper left of the rim.
    picture.Fill(
        [&](Vec2 p) {
            // Two equal circles, the second moved right and down, leave a sliver at the upper
            // left. It is widest along the shift, about 0.078 of the size or 10 pixels at 128.
            return Sdf::Subtract(Sdf::Circle(p, c, s * 0.41f),
                                 Sdf::Circle(p, {c.x + s * 0.05f, c.y + s * 0.06f}, s * 0.41f));
        },
        Color{1, 1, 1, 0.55f});
    return {picture.ToBitmap(), {}};
}

// Parts are defined once as distance functions in units of the width, then combined differently
// for the silhouette, the glove, the creases and the cuff. Both axes are divided by the width, so
// y runs to 1.25; a width of 160 gives a height of 200.
Sprite MakePointingHand(int width) {
    const float s = static_cast<float>(width);
    const int height = static_cast<int>(s * 1.25f);
    // In units of the width; y runs down from the fingertip.
    struct Knuckle {
        Vec2 top;
        float radius;
    };
    const Knuckle knuckles[3] = {
        {{0.6f, 0.6f}, 0.085f}, {{0.75f, 0.64f}, 0.078f}, {{0.88f, 0.7f}, 0.068f}};
    const auto finger = [](Vec2 u) {
        return Sdf::Capsule(u, {0.42f, 0.13f}, {0.42f, 0.66f}, 0.088f);
    };
    const auto folded = [&](Vec2 u, int i) {
        // A folded finger runs from its knuckle down into the palm at 0.86, leaning slightly left;
        // its upper end is what stands out of the palm.
        return Sdf::Capsule(u, knuckles[i].top, {knuckles[i].top.x - 0.02f, 0.86f},
                            knuckles[i].radius);
    };
    const auto thumb = [](Vec2 u) {
        return Sdf::Capsule(u, {0.37f, 0.86f}, {0.22f, 0.7f}, 0.078f);
    };
    const auto palm = [](Vec2 u) {
        return Sdf::RoundedBox(u, {0.6f, 0.86f}, {0.26f, 0.17f}, 0.13f);
    };
    // Kept apart from the cuff because the two are coloured separately, while the shadow and
    // outline need their union.
    const auto glove = [&](Vec2 u) {
        float d = Sdf::Union(finger(u), palm(u));
        for (int i = 0; i < 3; ++i)
            d = Sdf::Union(d, folded(u, i));
        return Sdf::Union(d, thumb(u));
    };
    const auto cuff = [](Vec2 u) { return Sdf::RoundedBox(u, {0.6f, 1.1f}, {0.24f, 0.1f}, 0.05f); };
    const auto shape = [&](Vec2 u) { return Sdf::Union(glove(u), cuff(u)); };
    const Color outline = Color::FromRgba(0x2E2A3AFF);
    const float line = 0.03f;

    Picture picture(width, height);
    picture.Fill(
        [&](Vec2 p) {
            return shape({(p.x - s * 0.03f) / s, (p.y - s * 0.04f) / s}) * s - s * line;
        },
        Color{0, 0, 0, 0.3f}, s * 0.04f);
    // The outline is the whole silhouette grown by 0.03 of the width, 4.8 pixels at 160. The glove
    // and cuff painted over it later leave only the rim visible.
    picture.Fill([&](Vec2 p) { return shape(p / s) * s - s * line; }, outline);
    // The glove: white, greying towards its shaded right side and its lower edge.
    picture.Fill([&](Vec2 p) { return glove(p / s) * s; },
                 [&](Vec2 p) {
                     const Vec2 u = p / s;
                     const float shade =
                         std::clamp((u.x - 0.45f) * 0.6f + (u.y - 0.8f) * 0.5f, 0.0f, 0.35f);
                     return Mix(Color{1, 1, 1, 1}, Color::FromRgba(0xC9C2DCFF), shade);
                 });
    // Outlines between the parts, so the fingers read as fingers.
    const auto crease = [&](float d) { return std::abs(d) - line * 0.45f; };
    picture.Fill(
        [&](Vec2 p) {
            const Vec2 u = p / s;
            float d = crease(thumb(u));
            for (int i = 0; i < 3; ++i)
                d = Sdf::Union(d, Sdf::Intersect(crease(folded(u, i)), u.y - 0.8f));
            // The limit is in pixels, hence the scaling of d first. It holds the creases 1.5
            // pixels inside the glove, away from its outer edge.
            return Sdf::Intersect(d * s, glove(u) * s + 1.5f);
        },
        WithAlpha(outline, 0.85f));
    // A highlight down the pointing finger.
    picture.Fill(
        [&](Vec2 p) {
            return Sdf::Capsule(p / s, {0.385f, 0.16f}, {0.385f, 0.45f}, 0.022f) * s;
        },
        Color{1, 1, 1, 0.9f}, 1.5f);
    // Painted after the glove, whose palm reaches 1.03, to cover the overlap from the cuff's top
    // at 1.0. The gradient spans the cuff's own height, 1.0 to 1.2.
    picture.Fill([&](Vec2 p) { return cuff(p / s) * s; },
                 [&](Vec2 p) {
                     return Mix(Color::FromRgba(0x6A93FFFF), Color::FromRgba(0x3E66D8FF),
                                std::clamp((p.y / s - 1.0f) / 0.2f, 0.0f, 1.0f));
                 });
    return {picture.ToBitmap(), {}};
}

}  // namespace Engine::Art
