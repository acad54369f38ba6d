/*
 * Turns a glyph's alpha mask into a signed distance field and paints a sticker-like sprite from
 * it. FromCoverage runs a distance transform twice, once towards the glyph's pixels and once
 * towards the rest, and stores the difference. MakeBadgeGlyph then uses that field as the shape of
 * its layers, painted back to front: shadow, outline, gradient face, gloss. The padding chosen at
 * the start sets the coordinates those layers share, so the sides are cropped only after the last
 * one.
 */
#include "platform/art/GlyphArt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/art/Picture.h"

namespace Engine::Art {
namespace {

// Larger than any real squared distance, yet finite: with infinity, meet() would subtract infinity
// from infinity for two entries off the set and give NaN.
constexpr double kFar = 1e20;

// Squared distance to the nearest set point along one line: the lower envelope of the
// parabolas rooted at every entry (0 on the set, kFar elsewhere).
void SquaredDistances1D(const std::vector<double>& f, std::vector<double>& out) {
    const int n = static_cast<int>(f.size());
    std::vector<int> v(n);
    std::vector<double> z(n + 1);
    // The position where the parabolas rooted at q and p cross. With both on the set, q = 4 and p
    // = 0 give 16 / 8 = 2, the midpoint.
    const auto meet = [&f](int q, int p) {
        return ((f[q] + static_cast<double>(q) * q) - (f[p] + static_cast<double>(p) * p)) /
               (2.0 * q - 2.0 * p);
    };
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        // The new parabola overtakes the last one before that one's own stretch begins, so the
        // last never shows in the envelope and is dropped.
        while (k > 0 && s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    out.resize(n);
    k = 0;
    for (int q = 0; q < n; ++q) {
        // The infinite bound after the last parabola stops this walk. k only moves forward, which
        // keeps the pass linear.
        while (z[k + 1] < q)
            ++k;
        const double d = q - v[k];
        out[q] = d * d + f[v[k]];
    }
}

// Euclidean distance of every pixel to the nearest pixel of the set, in place of `grid`
// (0 on the set, kFar elsewhere).
void DistanceTransform(std::vector<double>& grid, int width, int height) {
    // Columns first, then rows over their results. The root waits for the second pass, because the
    // envelope needs squared values as input.
    std::vector<double> line, result;
    for (int x = 0; x < width; ++x) {
        line.resize(height);
        for (int y = 0; y < height; ++y)
            line[y] = grid[static_cast<std::size_t>(y) * width + x];
        SquaredDistances1D(line, result);
        for (int y = 0; y < height; ++y)
            grid[static_cast<std::size_t>(y) * width + x] = result[y];
    }
    for (int y = 0; y < height; ++y) {
        line.assign(grid.begin() + static_cast<std::ptrdiff_t>(y) * width,
                    grid.begin() + static_cast<std::ptrdiff_t>(y + 1) * width);
        SquaredDistances1D(line, result);
        for (int x = 0; x < width; ++x)
            grid[static_cast<std::size_t>(y) * width + x] = std::sqrt(result[x]);
    }
}

// The bitmap less `sides` columns on the left and on the right and `ends` rows at the top and
// bottom.
Bitmap Crop(const Bitmap& image, int sides, int ends) {
    if (sides <= 0 && ends <= 0)
        return image;
    Bitmap out(image.width - 2 * sides, image.height - 2 * ends);
    for (int y = 0; y < out.height; ++y)
        std::copy(image.At(sides, y + ends), image.At(sides, y + ends) + out.width * 4,
                  out.At(0, y));
    return out;
}

}  // namespace

DistanceField DistanceField::FromCoverage(const Bitmap& mask, int pad) {
    DistanceField field;
    field.width_ = mask.width + 2 * pad;
    field.height_ = mask.height + 2 * pad;
    const std::size_t count = static_cast<std::size_t>(field.width_) * field.height_;
    // The padding starts as outside the glyph in both grids, so only mask pixels with alpha 128 or
    // more need changing.
    std::vector<double> toInside(count, kFar), toOutside(count, 0);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.At(x, y)[3] < 128)
                continue;
            const std::size_t i = static_cast<std::size_t>(y + pad) * field.width_ + (x + pad);
            toInside[i] = 0;
            toOutside[i] = kFar;
        }
    }
    DistanceTransform(toInside, field.width_, field.height_);
    DistanceTransform(toOutside, field.width_, field.height_);
    field.distances_.resize(count);
    // One of the two terms is 0 at each pixel. Neighbours across the edge hold -1 and 1, so
    // interpolation passes zero midway between their centres.
    for (std::size_t i = 0; i < count; ++i)
        field.distances_[i] = static_cast<float>(toInside[i] - toOutside[i]);
    return field;
}

float DistanceField::At(Vec2 p) const {
    const float fx = p.x - 0.5f, fy = p.y - 0.5f;
    // floor, not a plain cast, so that -0.25 gives cell -1 with a weight of 0.75 instead of cell 0
    // with a negative weight.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const auto sample = [this](int x, int y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return static_cast<float>(width_ + height_);
        return distances_[static_cast<std::size_t>(y) * width_ + x];
    };
    const float top = Lerp(sample(x0, y0), sample(x0 + 1, y0), tx);
    const float bottom = Lerp(sample(x0, y0 + 1), sample(x0 + 1, y0 + 1), tx);
    return Lerp(top, bottom, ty);
}

Sprite MakeBadgeGlyph(const Bitmap& mask, const GlyphStyle& style) {
    if (mask.Empty())
        return {};
    const float h = static_cast<float>(mask.height);
    const float outline = style.outlineWidth * h;
    const Vec2 shadow = style.shadowOffset * h;
    // Two spare pixels leave room for the soft edges. A mask 100 high in the default style has
    // outline 7 and shadow 5 down, so pad is 14 and side below is 14 - 9 = 5.
    const int pad =
        static_cast<int>(std::ceil(outline + std::max(std::abs(shadow.x), std::abs(shadow.y)) + 2));
    const DistanceField field = DistanceField::FromCoverage(mask, pad);
    // Only as much room at the sides as the outline and shadow take, so digits sit close together.
    const int side = pad - static_cast<int>(std::ceil(outline + std::abs(shadow.x) + 2));
    Picture picture(field.Width(), field.Height());
    // Sampling at p - shadow moves the shape by +shadow; subtracting the outline width grows it by
    // that much.
    picture.Fill([&](Vec2 p) { return field.At(p - shadow) - outline; }, style.shadow, 2.0f);
    picture.Fill([&](Vec2 p) { return field.At(p) - outline; }, style.outline);
    picture.Fill([&](Vec2 p) { return field.At(p); },
                 [&](Vec2 p) {
                     const float t = std::clamp((p.y - pad) / h, 0.0f, 1.0f);
                     return Mix(style.top, style.bottom, t);
                 });
    // A gloss over the upper half, fading out towards the middle.
    picture.Fill(
        [&](Vec2 p) {
            // Adding to the distance shrinks the shape, which keeps the gloss clear of the
            // outline; the second term cuts it off at 45% of the height.
            return Sdf::Intersect(field.At(p) + outline * 0.25f, p.y - (pad + h * 0.45f));
        },
        [&](Vec2 p) {
            const float t = std::clamp((p.y - pad) / (h * 0.45f), 0.0f, 1.0f);
            return Color{1, 1, 1, 0.45f * (1 - t)};
        });
    return {Crop(picture.ToBitmap(), side, 0), {}};
}

}  // namespace Engine::Art
