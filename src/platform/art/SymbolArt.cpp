/*
 * Draws the brick symbols from signed distance functions and maps symbols to sprite names and
 * back. Shapes are defined in a unit square with y down, so one definition serves every size;
 * MakeSymbol scales between pixels and that square while Picture does the anti-aliasing. Both name
 * lookups go through one table, which keeps them inverse to each other.
 */
#include "platform/art/SymbolArt.h"

#include <numbers>
#include <vector>

#include "platform/art/Picture.h"

namespace Engine::Art {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// Ten corners alternate between radius 0.5 (tips) and 0.23 (notches), 36 degrees apart. The first
// angle is -90 degrees, which points up because y runs down, so the first tip is at (0.5, 0.04).
// The centre sits at 0.54, not 0.5, because the lower tips reach only to about 0.94; this balances
// the star in its square.
float Star(Vec2 u) {
    std::vector<Vec2> corners;
    constexpr int kPoints = 5;
    for (int i = 0; i < kPoints * 2; ++i) {
        const float angle =
            -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / kPoints;
        const float radius = i % 2 == 0 ? 0.5f : 0.23f;
        corners.push_back({0.5f + std::cos(angle) * radius, 0.54f + std::sin(angle) * radius});
    }
    // Taking a constant off a distance grows the shape by that much and rounds its outer corners;
    // the other polygons here do the same.
    return Sdf::Polygon(u, corners) - 0.02f;
}

float Heart(Vec2 u) {
    // The lobes meet in the middle, reaching 0.29 + 0.23 = 0.52 and 0.71 - 0.23 = 0.48. Their
    // outer edge at 0.06 lines up with the triangle's corner at 0.08 grown by 0.02.
    const float lobes =
        Sdf::Union(Sdf::Circle(u, {0.29f, 0.33f}, 0.23f), Sdf::Circle(u, {0.71f, 0.33f}, 0.23f));
    const float point = Sdf::Polygon(u, {{0.08f, 0.42f}, {0.92f, 0.42f}, {0.5f, 0.92f}}) - 0.02f;
    return Sdf::Union(lobes, point);
}

float Drop(Vec2 u) {
    const float bulb = Sdf::Circle(u, {0.5f, 0.64f}, 0.3f);
    // The base corners lie about 0.295 from the bulb's centre, close to its radius of 0.3, so the
    // straight sides run into the circle without a step.
    const float tip = Sdf::Polygon(u, {{0.5f, 0.04f}, {0.77f, 0.52f}, {0.23f, 0.52f}}) - 0.01f;
    return Sdf::Union(bulb, tip);
}

float Bolt(Vec2 u) {
    return Sdf::Polygon(u, {{0.64f, 0.03f},
                            {0.17f, 0.57f},
                            {0.46f, 0.57f},
                            {0.36f, 0.97f},
                            {0.83f, 0.41f},
                            {0.54f, 0.41f}}) -
           0.015f;
}

// Two circles overlapping along the diagonal: a leaf from the lower left to the upper right.
float Leaf(Vec2 u) {
    constexpr float kRadius = 0.8f;
    // Each centre is 0.6 from the middle, split over both axes by 0.7071. The overlap is therefore
    // 0.8 - 0.6 = 0.2 thick on each side of the diagonal, and its tips lie about 0.53 from the
    // middle.
    constexpr float kOffset = 0.6f * 0.7071f;
    return Sdf::Intersect(Sdf::Circle(u, {0.5f + kOffset, 0.5f + kOffset}, kRadius),
                          Sdf::Circle(u, {0.5f - kOffset, 0.5f - kOffset}, kRadius));
}

struct Named {
    Symbol symbol;
    const char* name;
};

// Indexed by the enum's value in SymbolSpriteName, so the rows must stay in the enum's order.
constexpr std::array<Named, kSymbols.size()> kNames{{
    {Symbol::Circle, "Circle"},
    {Symbol::Square, "Square"},
    {Symbol::Triangle, "Triangle"},
    {Symbol::Diamond, "Diamond"},
    {Symbol::Star, "Star"},
    {Symbol::Cross, "Cross"},
    {Symbol::Heart, "Heart"},
    {Symbol::Ring, "Ring"},
    {Symbol::Bar, "Bar"},
    {Symbol::Drop, "Drop"},
    {Symbol::Moon, "Moon"},
    {Symbol::Bolt, "Bolt"},
    {Symbol::Leaf, "Leaf"},
}};

constexpr const char* kPrefix = "Symbol_";

}  // namespace

std::string SymbolSpriteName(Symbol symbol) {
    return kPrefix + std::string(kNames[static_cast<std::size_t>(symbol)].name);
}

// Rebuilds each full name and compares it exactly, so case and prefix must match: "Symbol_Heart"
// is found, "Heart" is not.
std::optional<Symbol> SymbolOfSprite(std::string_view spriteName) {
    for (const Named& named : kNames) {
        if (spriteName == SymbolSpriteName(named.symbol))
            return named.symbol;
    }
    return std::nullopt;
}

float SymbolDistance(Symbol symbol, Vec2 u) {
    switch (symbol) {
        case Symbol::Circle:
            return Sdf::Circle(u, kCentre, 0.46f);
        case Symbol::Square:
            return Sdf::RoundedBox(u, kCentre, {0.42f, 0.42f}, 0.07f);
        case Symbol::Triangle:
            return Sdf::Polygon(u, {{0.5f, 0.06f}, {0.96f, 0.9f}, {0.04f, 0.9f}}) - 0.02f;
        case Symbol::Diamond:
            return Sdf::Polygon(u, {{0.5f, 0.02f}, {0.96f, 0.5f}, {0.5f, 0.98f}, {0.04f, 0.5f}});
        case Symbol::Star:
            return Star(u);
        case Symbol::Cross:
            return Sdf::Union(Sdf::RoundedBox(u, kCentre, {0.46f, 0.15f}, 0.04f),
                              Sdf::RoundedBox(u, kCentre, {0.15f, 0.46f}, 0.04f));
        case Symbol::Heart:
            return Heart(u);
        case Symbol::Ring:
            return Sdf::Ring(u, kCentre, 0.36f, 0.2f);
        case Symbol::Bar:
            return Sdf::RoundedBox(u, kCentre, {0.47f, 0.17f}, 0.06f);
        case Symbol::Drop:
            return Drop(u);
        case Symbol::Moon:
            // The circle cut away lies up and to the right, which leaves a crescent with its thick
            // side at the lower left.
            return Sdf::Subtract(Sdf::Circle(u, kCentre, 0.46f),
                                 Sdf::Circle(u, {0.72f, 0.36f}, 0.36f));
        case Symbol::Bolt:
            return Bolt(u);
        case Symbol::Leaf:
            return Leaf(u);
    }
    // Reached only by a value outside the enum. A positive distance means outside, so nothing is
    // painted for it.
    return 1.0f;
}

Sprite MakeSymbol(Symbol symbol, int size) {
    Picture picture(size, size);
    const float s = static_cast<float>(size);
    picture.Fill(
        [&](Vec2 p) {
            // Scaled back to pixels because Fill expects pixel distances for its one-pixel edge.
            // At size 128, a point 0.002 outside the shape is 0.256 pixels out and gets a coverage
            // of about 0.24.
            return SymbolDistance(symbol, {p.x / s, p.y / s}) * s;
        },
        Color{1, 1, 1, 1});
    return {picture.ToBitmap(), {}};
}

}  // namespace Engine::Art
