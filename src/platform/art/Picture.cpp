/*
 * Converts a painted picture to 8-bit pixels and holds the longer distance functions and the
 * colour helpers. The picture's colours are premultiplied, while the bitmap and the helpers use
 * straight alpha.
 */
#include "platform/art/Picture.h"

namespace Engine::Art {

Bitmap Picture::ToBitmap() const {
    Bitmap out(width_, height_);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width_) * height_; ++i) {
        const float* px = &data_[i * 4];
        const float a = px[3];
        std::uint8_t* q = &out.pixels[i * 4];
        for (int c = 0; c < 3; ++c) {
            // Undoes the premultiplication; an untouched pixel becomes black instead of dividing
            // by zero.
            const float straight = a > 0 ? px[c] / a : 0;
            q[c] = static_cast<std::uint8_t>(std::clamp(straight * 255.0f + 0.5f, 0.0f, 255.0f));
        }
        q[3] = static_cast<std::uint8_t>(std::clamp(a * 255.0f + 0.5f, 0.0f, 255.0f));
    }
    return out;
}

namespace Sdf {

float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
    const Vec2 pa = p - a, ba = b - a;
    const float lengthSquared = ba.x * ba.x + ba.y * ba.y;
    // The nearest point's place along the segment, held between its ends. Equal ends give 0, and
    // the shape becomes a circle.
    const float h = lengthSquared > 0
                        ? std::clamp((pa.x * ba.x + pa.y * ba.y) / lengthSquared, 0.0f, 1.0f)
                        : 0.0f;
    return (pa - ba * h).Length() - radius;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Too few corners for an area: a huge distance paints nothing.
    if (v.size() < 3)
        return 1e9f;
    float best = 1e30f;
    bool inside = false;
    // j trails i by one, starting with the closing edge from the last corner to the first.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const float lengthSquared = e.x * e.x + e.y * e.y;
        const float h = lengthSquared > 0
                            ? std::clamp((w.x * e.x + w.y * e.y) / lengthSquared, 0.0f, 1.0f)
                            : 0.0f;
        const Vec2 d = w - e * h;
        best = std::min(best, d.x * d.x + d.y * d.y);
        // Counting one end as above and the other as not keeps a shared corner from being counted
        // twice, and skips level edges, which would divide by zero below.
        const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
        if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    const float distance = std::sqrt(best);
    return inside ? -distance : distance;
}

}  // namespace Sdf

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color Lighten(Color c, float amount) {
    // White takes the colour's own alpha, so mixing leaves transparency unchanged.
    return Mix(c, {1, 1, 1, c.a}, amount);
}

Color Darken(Color c, float amount) {
    return Mix(c, {0, 0, 0, c.a}, amount);
}

Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace Engine::Art
