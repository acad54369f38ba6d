#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Math.h"
#include "platform/art/Bitmap.h"

namespace Engine::Art {

// A picture being painted: premultiplied float RGBA, pixel (x, y) with y pointing down, each
// pixel sampled at its centre. Shapes are signed distance functions in pixels (negative
// inside), which gives one-pixel anti-aliased edges at any size.
class Picture {
public:
    Picture(int width, int height)
        : width_(width), height_(height), data_(static_cast<std::size_t>(width) * height * 4, 0) {}
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints `color(p)` (straight alpha) over the picture where `distance(p)` says the shape
    // is; `softness` widens the edge (a blur of that many pixels).
    template <class Distance, class Shade>
    void Fill(Distance&& distance, Shade&& color, float softness = 1.0f) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float coverage = std::clamp(0.5f - distance(p) / softness, 0.0f, 1.0f);
                if (coverage <= 0)
                    continue;
                Blend(x, y, color(p), coverage);
            }
        }
    }
    template <class Distance>
    void Fill(Distance&& distance, Color color, float softness = 1.0f) {
        Fill(
            std::forward<Distance>(distance), [color](Vec2) { return color; }, softness);
    }

    Bitmap ToBitmap() const;

private:
    void Blend(int x, int y, Color color, float coverage) {
        float* px = &data_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
        px[0] = color.r * a + px[0] * (1 - a);
        px[1] = color.g * a + px[1] * (1 - a);
        px[2] = color.b * a + px[2] * (1 - a);
        px[3] = a + px[3] * (1 - a);
    }

    int width_;
    int height_;
    std::vector<float> data_;
};

// Signed distances, in pixels, negative inside.
namespace Sdf {
inline float Circle(Vec2 p, Vec2 center, float radius) {
    return (p - center).Length() - radius;
}
inline float RoundedBox(Vec2 p, Vec2 center, Vec2 half, float radius) {
    const Vec2 q{std::abs(p.x - center.x) - half.x + radius,
                 std::abs(p.y - center.y) - half.y + radius};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
// A line from a to b, `radius` thick on each side, with round ends.
float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius);
// A polygon given by its corners in order (either winding).
float Polygon(Vec2 p, const std::vector<Vec2>& corners);
inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
// The band between radius - width/2 and radius + width/2.
inline float Ring(Vec2 p, Vec2 center, float radius, float width) {
    return std::abs((p - center).Length() - radius) - width * 0.5f;
}
}  // namespace Sdf

// Colour helpers, straight alpha.
Color Mix(Color a, Color b, float t);
Color Lighten(Color c, float amount);  // towards white
Color Darken(Color c, float amount);   // towards black
Color WithAlpha(Color c, float alpha);

}  // namespace Engine::Art
