/*
 * Paints a frame's shapes in software into an array of premultiplied 32-bit pixels. Upright images
 * and rectangles are handled as rows of whole pixels, copied or blended; turned shapes and fans go
 * through a scan that tests the centre of each pixel in their bounding box. Images are read from
 * cached premultiplied copies, or from further copies resampled to the size drawn; both caches are
 * counted in bytes and thinned when a frame ends. Painting also records which columns of each row
 * may have changed, so keeping or restoring the static layer copies only those.
 */
#include "platform/ui/SoftPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::UI {
namespace {

// Frames a copy may go undrawn. A sized copy last drawn in frame 10 goes at the end of frame 130:
// the counter is then 131, and 131 - 10 = 121 is over the limit.
constexpr std::uint64_t kSizedFramesKept = 120;
constexpr std::uint64_t kImageFramesKept = 600;

// Red takes the lowest byte and alpha the highest. Nothing is masked, so every channel must
// already be 0 to 255: a red of 256 would set the lowest bit of green.
std::uint32_t Pack(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(a) << 24;
}
int Channel(std::uint32_t p, int c) {
    return static_cast<int>((p >> (8 * c)) & 0xFF);
}
// Divides by 255 to the nearest whole number without a division, for products of two bytes (0 to
// 65025). 127 gives 0, 128 gives 1 and 65025 gives 255, so full times full stays full.
int Div255(int x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}
// The added half rounds instead of cutting off: 0.5 becomes 127.5 + 0.5 = 128.
int ToByte(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Forgets copies until the rest fit in `budget` bytes: first those never drawn again after the
// frame that made them, the oldest first, then the others by age; none drawn in `spared`.
template <class Copies>
void TrimToBudget(Copies& copies, std::size_t& bytes, std::size_t budget,
                  std::optional<std::uint64_t> spared) {
    if (bytes <= budget)
        return;
    std::vector<typename Copies::iterator> byAge;
    byAge.reserve(copies.size());
    for (auto copy = copies.begin(); copy != copies.end(); ++copy) {
        // With no spared frame this comparison is true for every copy, so all of them may go.
        if (copy->second.lastUsed != spared)
            byAge.push_back(copy);
    }
    // False sorts before true, so copies used in one frame only lead the list, and the frame of
    // last use orders each of the two groups.
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) {
        return std::tie(a->second.reused, a->second.lastUsed) <
               std::tie(b->second.reused, b->second.lastUsed);
    });
    // The collected iterators must outlive the erasing of other entries, as those of std::map do;
    // a container that moves its entries would break this loop.
    for (auto oldest = byAge.begin(); oldest != byAge.end() && bytes > budget; ++oldest) {
        // Takes off the same size that was added when the copy was made. The count must be lowered
        // before the erase, which destroys the data it is read from.
        bytes -= (*oldest)->second.data.size() * sizeof(std::uint32_t);
        copies.erase(*oldest);
    }
}

// A colour as premultiplied bytes.
std::uint32_t Premultiply(Color c) {
    // The colour is multiplied by alpha before it is rounded to bytes. {1, 0.5, 0, 0.5} becomes
    // 128, 64, 0, 128.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return Pack(ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a));
}

// A tint as factors out of 256 that multiply premultiplied pixels.
struct Tint {
    // Out of 256, so that a shift by 8 divides exactly: a factor of 256 leaves a channel as it is,
    // and 128 turns 200 into 100.
    std::array<int, 4> factor;
    bool white;
};
Tint MakeTint(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const auto f = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256));
    };
    // The colour factors include the tint's alpha, because the pixels they multiply are
    // premultiplied: fading an image must darken its colour channels along with its alpha.
    Tint tint{{f(c.r * a), f(c.g * a), f(c.b * a), f(a)}, false};
    // White at full alpha changes nothing, which lets the blending skip the multiplication and,
    // for opaque pixels, copy whole rows.
    tint.white = tint.factor == std::array<int, 4>{256, 256, 256, 256};
    return tint;
}

std::uint32_t Modulate(std::uint32_t p, const Tint& tint) {
    return Pack((Channel(p, 0) * tint.factor[0]) >> 8, (Channel(p, 1) * tint.factor[1]) >> 8,
                (Channel(p, 2) * tint.factor[2]) >> 8, (Channel(p, 3) * tint.factor[3]) >> 8);
}

// Source over destination for premultiplied pixels: the source is added whole and the destination
// keeps the share the source's alpha leaves. While no source channel exceeds its alpha, a sum is
// at most alpha + (255 - alpha) = 255 and cannot spill into the next channel.
std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const int keep = 255 - Channel(s, 3);
    return Pack(
        Channel(s, 0) + Div255(Channel(d, 0) * keep), Channel(s, 1) + Div255(Channel(d, 1) * keep),
        Channel(s, 2) + Div255(Channel(d, 2) * keep), Channel(s, 3) + Div255(Channel(d, 3) * keep));
}

// Sums are cut at 255, since Pack would let a larger one run into the neighbouring channel.
std::uint32_t Add(std::uint32_t s, std::uint32_t d) {
    return Pack(
        std::min(255, Channel(s, 0) + Channel(d, 0)), std::min(255, Channel(s, 1) + Channel(d, 1)),
        std::min(255, Channel(s, 2) + Channel(d, 2)), std::min(255, Channel(s, 3) + Channel(d, 3)));
}

std::uint32_t Combine(std::uint32_t s, std::uint32_t d, BlendMode blend) {
    return blend == BlendMode::Additive ? Add(s, d) : Over(s, d);
}

// Blends a row of premultiplied source pixels (or one pixel repeated, with `step` 0) onto `out`.
void BlendRow(std::uint32_t* out, const std::uint32_t* source, int count, int step,
              const Tint& tint, BlendMode blend) {
    // The SSE2 loop does four pixels at a time and leaves `i` at the first one not done; the plain
    // loop finishes the row. Of 10 pixels, 8 go through the first and 2 through the second. Both
    // must round alike, or the last columns of a row would differ in shade.
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    // The arguments run from the highest lane to the lowest, so each group of four reads alpha,
    // blue, green, red to match the unpacked pixels.
    const __m128i factor =
        _mm_set_epi16(static_cast<short>(tint.factor[3]), static_cast<short>(tint.factor[2]),
                      static_cast<short>(tint.factor[1]), static_cast<short>(tint.factor[0]),
                      static_cast<short>(tint.factor[3]), static_cast<short>(tint.factor[2]),
                      static_cast<short>(tint.factor[1]), static_cast<short>(tint.factor[0]));
    // The same as Modulate in 16-bit lanes. The largest product, 255 * 256 = 65280, still fits,
    // and the shift is a logical one, so lanes above 32767 are not taken as negative.
    const auto scale = [&](__m128i v) {
        return tint.white ? v : _mm_srli_epi16(_mm_mullo_epi16(v, factor), 8);
    };
    const auto over = [&](__m128i s, __m128i d) {
        // Copies lane 3 of each half, the pixel's alpha, into all four lanes of that pixel.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        // This and the next line are Div255 in 16-bit lanes. The largest value on the way is 65153
        // + 254 = 65407, so nothing wraps.
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, alpha)), half);
        m = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
        return _mm_add_epi16(s, m);
    };
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Only an untinted source may replace pixels outright: a tint could lower the alpha of an
    // opaque pixel, and additive blending needs what is underneath.
    const bool plainOver = tint.white && blend == BlendMode::Alpha;
    for (; i + 4 <= count; i += 4) {
        // `step` can only be 1 or 0 here: anything but 0 loads four neighbouring pixels.
        const __m128i s = step ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i))
                               : _mm_set1_epi32(static_cast<int>(*source));
        // Clear pixels change nothing and opaque ones replace what is under them.
        const int alphas =
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(s, alphaBytes), alphaBytes));
        // The mask leaves the colour bytes zero, so all 16 bits are set exactly when all four
        // alphas match. A clear premultiplied pixel has no colour either, which makes the skip
        // right for both blend modes.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(s, alphaBytes), zero)) == 0xFFFF)
            continue;
        if (plainOver && alphas == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i sLow = scale(_mm_unpacklo_epi8(s, zero)),
                      sHigh = scale(_mm_unpackhi_epi8(s, zero));
        __m128i result;
        if (blend == BlendMode::Additive) {
            // The saturating byte add stops at 255, as Add does.
            result = _mm_adds_epu8(_mm_packus_epi16(sLow, sHigh), d);
        } else {
            // Bytes are widened to 16 bits for the multiplication, two pixels in each half, and
            // packed back in the same order.
            result = _mm_packus_epi16(over(sLow, _mm_unpacklo_epi8(d, zero)),
                                      over(sHigh, _mm_unpackhi_epi8(d, zero)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), result);
    }
#endif
    for (; i < count; ++i) {
        const std::uint32_t s = tint.white ? source[i * step] : Modulate(source[i * step], tint);
        // Nothing over a pixel leaves it as it is: most of a glyph's box is clear.
        if (s != 0)
            out[i] = Combine(s, out[i], blend);
    }
}

// Premultiplied bilinear sample at (u, v) in pixels (centres at half pixels), clamped to `area`.
std::uint32_t Sample(const std::vector<std::uint32_t>& data, int stride, float u, float v, int x0,
                     int y0, int x1, int y1) {
    // Moves pixel centres to whole numbers: u = 2.5 becomes 2.0, exactly pixel 2, and u = 3.0
    // becomes 2.5, half of pixel 2 and half of pixel 3. The limits x1 and y1 are inclusive.
    u = std::clamp(u - 0.5f, static_cast<float>(x0), static_cast<float>(x1));
    v = std::clamp(v - 0.5f, static_cast<float>(y0), static_cast<float>(y1));
    const int ix = static_cast<int>(u), iy = static_cast<int>(v);
    // At the last column or row the neighbour is the pixel itself, so no read goes past the area.
    const int jx = std::min(ix + 1, x1), jy = std::min(iy + 1, y1);
    const int fx = static_cast<int>((u - static_cast<float>(ix)) * 256),
              fy = static_cast<int>((v - static_cast<float>(iy)) * 256);
    const std::uint32_t a = data[static_cast<std::size_t>(iy) * stride + ix],
                        b = data[static_cast<std::size_t>(iy) * stride + jx];
    const std::uint32_t c = data[static_cast<std::size_t>(jy) * stride + ix],
                        d = data[static_cast<std::size_t>(jy) * stride + jx];
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const int top = Channel(a, k) * (256 - fx) + Channel(b, k) * fx;
        const int bottom = Channel(c, k) * (256 - fx) + Channel(d, k) * fx;
        // The two weights multiply to 65536 in total, hence the shift by 16, with half of that
        // added to round. Four samples of 255 give exactly 255, so blending opaque pixels yields
        // an opaque one.
        out |= static_cast<std::uint32_t>((top * (256 - fy) + bottom * fy + (1 << 15)) >> 16)
               << (8 * k);
    }
    return out;
}

// No turn or skew, and y flipped: local y runs up while pixel y runs down, so an ordinary unturned
// shape has a negative `d`. Mirrored shapes fail the test and take the scanning path.
bool IsUpright(const Affine2D& m) {
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0;
}

}  // namespace

// Every row starts out as touched over its full width, so the first KeepLayer copies the whole
// picture. A size below 1 is raised to 1, so there is always a pixel to index.
SoftPainter::SoftPainter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0),
      touched_(static_cast<std::size_t>(height_), {0, width_}) {}

void SoftPainter::Clear(Color color) {
    // Copies drawn from this frame on may belong to the layer being painted; ForgetSizedCopies
    // compares against this mark.
    clearedAt_ = frame_;
    Touch(0, 0, width_, height_);
    std::fill(pixels_.begin(), pixels_.end(), Premultiply(color));
}

// Widens each row's half-open span of columns in which the pixels may differ from the kept layer.
// The caller must have clipped the box to the screen, as rows are not checked here. A row has one
// span only: 2 to 5 and then 10 to 12 make 2 to 12, which copies some unchanged pixels but misses
// none.
void SoftPainter::Touch(int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        auto& [first, last] = touched_[static_cast<std::size_t>(y)];
        if (first >= last) {
            first = x0;
            last = x1;
        } else {
            first = std::min(first, x0);
            last = std::max(last, x1);
        }
    }
}

void SoftPainter::CopyTouched(const std::vector<std::uint32_t>& from,
                              std::vector<std::uint32_t>& to) {
    for (int y = 0; y < height_; ++y) {
        auto& [first, last] = touched_[static_cast<std::size_t>(y)];
        if (first < last) {
            const std::size_t start = static_cast<std::size_t>(y) * width_ + first;
            std::memcpy(&to[start], &from[start],
                        static_cast<std::size_t>(last - first) * sizeof(std::uint32_t));
        }
        // Both buffers now agree on this row, so its span becomes empty. Any code that writes
        // pixels without calling Touch would break this agreement.
        first = last = 0;
    }
}

void SoftPainter::KeepLayer() {
    // On the first call this makes a blank layer, and the spans still cover every row because only
    // CopyTouched empties them. Later calls leave the size alone and copy just the changes.
    layer_.resize(pixels_.size());
    CopyTouched(pixels_, layer_);
}

void SoftPainter::RestoreLayer() {
    if (!layer_.empty())  // nothing kept yet leaves nothing to start from
        CopyTouched(layer_, pixels_);
}

// Finds or makes the premultiplied copy for an image id. The pixels are converted once, so a
// bitmap altered under the same id goes on showing its old copy until that is forgotten.
const SoftPainter::Pixels& SoftPainter::Premultiplied(const PaintImage& image) {
    Pixels& pixels = images_[image.id];
    // Set once the copy is drawn in a later frame than an earlier use, and then kept. Several
    // draws within one frame do not count. It must be worked out before `lastUsed` is overwritten.
    pixels.reused = pixels.reused || (!pixels.data.empty() && pixels.lastUsed != frame_);
    pixels.lastUsed = frame_;
    if (!pixels.data.empty() || !image.bitmap)
        return pixels;
    const Art::Bitmap& bitmap = *image.bitmap;
    pixels.width = bitmap.width;
    pixels.height = bitmap.height;
    pixels.data.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    imageBytes_ += pixels.data.size() * sizeof(std::uint32_t);
    pixels.opaque = true;
    for (std::size_t i = 0; i < pixels.data.size(); ++i) {
        const std::uint8_t* p = &bitmap.pixels[i * 4];
        // A channel of 200 at alpha 128 is stored as 100. Alpha itself stays unchanged.
        pixels.data[i] = Pack(Div255(p[0] * p[3]), Div255(p[1] * p[3]), Div255(p[2] * p[3]), p[3]);
        pixels.opaque = pixels.opaque && p[3] == 255;
    }
    return pixels;
}

const SoftPainter::Pixels& SoftPainter::Sized(const PaintImage& image, const Rect& source,
                                              int width, int height) {
    // Fetched even when a sized copy exists already, which also marks the original as used in this
    // frame and keeps it from ageing out.
    const Pixels& original = Premultiplied(image);
    // The whole image at its own size needs no resampling, so no second copy is stored.
    if (source.x == 0 && source.y == 0 && width == original.width && height == original.height &&
        source.width == static_cast<float>(width) && source.height == static_cast<float>(height)) {
        return original;
    }
    Pixels& pixels =
        sized_[{image.id, source.x, source.y, source.width, source.height, width, height}];
    if (!pixels.data.empty()) {
        pixels.reused = pixels.reused || pixels.lastUsed != frame_;
        pixels.lastUsed = frame_;
        return pixels;
    }
    pixels.lastUsed = frame_;
    pixels.width = width;
    pixels.height = height;
    pixels.data.resize(static_cast<std::size_t>(width) * height);
    sizedBytes_ += pixels.data.size() * sizeof(std::uint32_t);
    // Samples stay inside the source part, so the pieces of a sliced sprite do not bleed.
    const int x0 = std::clamp(static_cast<int>(std::floor(source.x)), 0, original.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(source.y)), 0, original.height - 1);
    // The last pixel is inclusive: a source from 10 with width 8 allows pixels 10 to 17. The lower
    // limit x0 keeps the range from turning empty.
    const int x1 = std::clamp(static_cast<int>(std::ceil(source.x + source.width)) - 1, x0,
                              original.width - 1);
    const int y1 = std::clamp(static_cast<int>(std::ceil(source.y + source.height)) - 1, y0,
                              original.height - 1);
    const float stepX = source.width / static_cast<float>(width),
                stepY = source.height / static_cast<float>(height);
    // Samples of opaque pixels are opaque. A clear pixel outside the source part also makes this
    // false, which costs only the quick copy, not correctness.
    pixels.opaque = original.opaque;
    for (int y = 0; y < height; ++y) {
        const float v = source.y + (static_cast<float>(y) + 0.5f) * stepY;
        for (int x = 0; x < width; ++x) {
            // Samples at the middle of each drawn pixel. With 8 source pixels from 10 drawn 4
            // wide, the step is 2 and the first u is 11, which Sample reads as an even mix of
            // pixels 10 and 11.
            const float u = source.x + (static_cast<float>(x) + 0.5f) * stepX;
            pixels.data[static_cast<std::size_t>(y) * width + x] =
                Sample(original.data, original.width, u, v, x0, y0, x1, y1);
        }
    }
    return pixels;
}

void SoftPainter::BlitUpright(const Pixels& pixels, int left, int top, Color tint,
                              BlendMode blend) {
    // Clips to the screen, and the source offset below follows: with `left` at -3, drawing starts
    // at screen column 0 and image column 3.
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(width_, left + pixels.width),
              y1 = std::min(height_, top + pixels.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    Touch(x0, y0, x1, y1);
    const Tint factors = MakeTint(tint);
    const bool copy = factors.white && pixels.opaque && blend == BlendMode::Alpha;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* out = &pixels_[static_cast<std::size_t>(y) * width_ + x0];
        const std::uint32_t* in =
            &pixels.data[static_cast<std::size_t>(y - top) * pixels.width + (x0 - left)];
        if (copy) {
            std::memcpy(out, in, static_cast<std::size_t>(x1 - x0) * 4);
        } else {
            BlendRow(out, in, x1 - x0, 1, factors, blend);
        }
    }
}

void SoftPainter::FillUpright(int left, int top, int right, int bottom, Color color,
                              BlendMode blend) {
    const int x0 = std::max(0, left), y0 = std::max(0, top), x1 = std::min(width_, right),
              y1 = std::min(height_, bottom);
    if (x0 >= x1 || y0 >= y1)
        return;
    Touch(x0, y0, x1, y1);
    const std::uint32_t value = Premultiply(color);
    // The value already carries the colour's alpha, so the row is blended with a neutral tint;
    // passing the colour again would apply it twice.
    const Tint white = MakeTint({1, 1, 1, 1});
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* out = &pixels_[static_cast<std::size_t>(y) * width_ + x0];
        if (Channel(value, 3) == 255 && blend == BlendMode::Alpha) {
            std::fill(out, out + (x1 - x0), value);
        } else {
            BlendRow(out, &value, x1 - x0, 0, white, blend);
        }
    }
}

// Blends `shade(p)`, a premultiplied pixel, wherever a pixel centre lies inside the corners. The
// corners must form a convex outline, in either direction, because a point counts as inside when
// it is on the same side of every edge.
template <class Shade>
void SoftPainter::Scan(std::span<const Vec2> corners, Shade&& shade, BlendMode blend) {
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // The winding decides which side of each edge is inside.
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area. Corners without area have no inside, so nothing is drawn.
    if (area == 0)
        return;
    const float side = area > 0 ? 1.0f : -1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))),
              x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))),
              y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1)
        return;
    // Marks the whole bounding box, a little more than is painted. The box is inclusive here and
    // Touch expects the end past the last pixel, hence the + 1.
    Touch(x0, y0, x1 + 1, y1 + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool inside = true;
            for (std::size_t i = 0; i < corners.size() && inside; ++i) {
                const Vec2& a = corners[i];
                const Vec2& b = corners[(i + 1) % corners.size()];
                // The cross product's sign tells the side of the edge, and `side` makes inside
                // positive for both windings. For corners (0,0), (4,0), (4,4) the area sum is 16,
                // and the centre (2.5, 0.5) gives 4 * 0.5 = 2 against the first edge.
                inside = side * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) >= 0;
            }
            if (!inside)
                continue;
            std::uint32_t& out = pixels_[static_cast<std::size_t>(y) * width_ + x];
            out = Combine(shade(p), out, blend);
        }
    }
}

void SoftPainter::Image(const PaintImage& image, const Rect& source, const Rect& target,
                        const Affine2D& toPixels, Color tint, BlendMode blend) {
    // Past this point the sizes are positive, which the divisions by the target's size and the
    // clamping to the image's pixels depend on.
    if (!image.bitmap || image.bitmap->Empty() || target.width <= 0 || target.height <= 0 ||
        source.width <= 0 || source.height <= 0 || tint.a <= 0) {
        return;
    }
    if (IsUpright(toPixels)) {
        // Whole-pixel edges, so pieces laid side by side (a sliced sprite) meet without a seam.
        const Vec2 topLeft = toPixels.Apply({target.x, target.y + target.height});
        const Vec2 bottomRight = toPixels.Apply({target.x + target.width, target.y});
        const int left = static_cast<int>(std::lround(topLeft.x)),
                  top = static_cast<int>(std::lround(topLeft.y));
        // Both edges are rounded and the size is their difference. A piece from 10.4 to 20.6
        // covers 10 to 21, and the next one starts at 21; rounding its width of 10.2 by itself
        // would leave column 20 empty.
        const int width = static_cast<int>(std::lround(bottomRight.x)) - left;
        const int height = static_cast<int>(std::lround(bottomRight.y)) - top;
        // Checked before Sized is called, so an image wholly off the screen does not get a copy
        // made.
        if (width <= 0 || height <= 0 || left >= width_ || top >= height_ || left + width <= 0 ||
            top + height <= 0)
            return;
        BlitUpright(Sized(image, source, width, height), left, top, tint, blend);
        return;
    }
    const Pixels& pixels = Premultiplied(image);
    const Affine2D toLocal = toPixels.Inverse();
    const Tint factors = MakeTint(tint);
    const int x0 = std::clamp(static_cast<int>(std::floor(source.x)), 0, pixels.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(source.y)), 0, pixels.height - 1);
    const int x1 =
        std::clamp(static_cast<int>(std::ceil(source.x + source.width)) - 1, x0, pixels.width - 1);
    const int y1 = std::clamp(static_cast<int>(std::ceil(source.y + source.height)) - 1, y0,
                              pixels.height - 1);
    const std::array<Vec2, 4> corners = {
        toPixels.Apply({target.x, target.y}), toPixels.Apply({target.x + target.width, target.y}),
        toPixels.Apply({target.x + target.width, target.y + target.height}),
        toPixels.Apply({target.x, target.y + target.height})};
    Scan(
        corners,
        [&](Vec2 p) {
            // Goes back from the pixel to the shape's own space to find the image point. The
            // vertical share is measured from the top edge, because local y runs up and image y
            // down.
            const Vec2 local = toLocal.Apply(p);
            const float u = source.x + (local.x - target.x) / target.width * source.width;
            const float v =
                source.y + (target.y + target.height - local.y) / target.height * source.height;
            return Modulate(Sample(pixels.data, pixels.width, u, v, x0, y0, x1, y1), factors);
        },
        blend);
}

void SoftPainter::Solid(const Rect& target, const Affine2D& toPixels, Color color,
                        BlendMode blend) {
    if (target.width <= 0 || target.height <= 0 || color.a <= 0)
        return;
    if (IsUpright(toPixels)) {
        const Vec2 topLeft = toPixels.Apply({target.x, target.y + target.height});
        const Vec2 bottomRight = toPixels.Apply({target.x + target.width, target.y});
        // Edges are rounded just as in Image, so a plain rectangle and an image with the same
        // edges cover the same pixels.
        FillUpright(static_cast<int>(std::lround(topLeft.x)),
                    static_cast<int>(std::lround(topLeft.y)),
                    static_cast<int>(std::lround(bottomRight.x)),
                    static_cast<int>(std::lround(bottomRight.y)), color, blend);
        return;
    }
    const std::uint32_t value = Premultiply(color);
    const std::array<Vec2, 4> corners = {
        toPixels.Apply({target.x, target.y}), toPixels.Apply({target.x + target.width, target.y}),
        toPixels.Apply({target.x + target.width, target.y + target.height}),
        toPixels.Apply({target.x, target.y + target.height})};
    Scan(
        corners, [value](Vec2) { return value; }, blend);
}

void SoftPainter::Fan(const PaintImage* image, std::span<const Vec2> points,
                      std::span<const Vec2> uvs, const Affine2D& toPixels, Color color,
                      BlendMode blend) {
    // The image coordinates must match the points one for one, even for a fan without an image.
    if (points.size() < 3 || uvs.size() != points.size() || color.a <= 0)
        return;
    const Pixels* pixels =
        image && image->bitmap && !image->bitmap->Empty() ? &Premultiplied(*image) : nullptr;
    const Tint factors = MakeTint(color);
    const std::uint32_t plain = Premultiply(color);
    // Triangle i joins the first point with points i and i + 1, so five points make three
    // triangles.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const std::array<Vec2, 3> corners = {toPixels.Apply(points[0]), toPixels.Apply(points[i]),
                                             toPixels.Apply(points[i + 1])};
        const std::array<Vec2, 3> textureAt = {uvs[0], uvs[i], uvs[i + 1]};
        const Vec2 e1 = corners[1] - corners[0], e2 = corners[2] - corners[0];
        // Twice the triangle's signed area. Zero means the corners lie on one line, and it would
        // also be the divisor below.
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (det == 0)
            continue;
        Scan(
            corners,
            [&](Vec2 p) {
                if (!pixels)
                    return plain;
                // Where the pixel lies between the three corners gives its image coordinates.
                const Vec2 d = p - corners[0];
                // Solves d = e1 * s + e2 * t. At the second corner d equals e1, giving s = 1 and t
                // = 0, so the result there is exactly that corner's image coordinate.
                const float s = (d.x * e2.y - d.y * e2.x) / det,
                            t = (e1.x * d.y - e1.y * d.x) / det;
                const Vec2 uv = textureAt[0] + (textureAt[1] - textureAt[0]) * s +
                                (textureAt[2] - textureAt[0]) * t;
                return Modulate(
                    Sample(pixels->data, pixels->width, uv.x * static_cast<float>(pixels->width),
                           uv.y * static_cast<float>(pixels->height), 0, 0, pixels->width - 1,
                           pixels->height - 1),
                    factors);
            },
            blend);
    }
}

void SoftPainter::EndFrame() {
    // Counted up first, so the frame just painted is `frame_ - 1` for both clean-ups. References
    // returned by Premultiplied and Sized must not be held past this call.
    ++frame_;
    ForgetSizedCopies();
    ForgetImageCopies();
}

void SoftPainter::ForgetImageCopies() {
    std::erase_if(images_, [this](const auto& entry) {
        const bool old = frame_ - entry.second.lastUsed > kImageFramesKept;
        if (old)
            imageBytes_ -= entry.second.data.size() * sizeof(std::uint32_t);
        return old;
    });
    // Copies drawn in the frame just finished are spared, so the total may stay over the budget
    // when that frame alone needs more.
    TrimToBudget(images_, imageBytes_, ImageCopyBudget(), frame_ - 1);
}

void SoftPainter::ForgetSizedCopies() {
    const auto forget = [this](std::map<SizedKey, Pixels>::iterator copy) {
        sizedBytes_ -= copy->second.data.size() * sizeof(std::uint32_t);
        return sized_.erase(copy);
    };
    // A copy drawn again and again since the last clear may be part of the static layer, so it
    // stays while the layer does: painting the layer again must not make it again.
    for (auto copy = sized_.begin(); copy != sized_.end();) {
        const Pixels& pixels = copy->second;
        // After a new Clear, a copy that is not drawn again has a last use before the mark and
        // ages out like the rest.
        const bool inLayer = pixels.reused && pixels.lastUsed >= clearedAt_;
        // Either branch yields the next position, since erasing makes the old iterator unusable;
        // the loop head therefore has no step.
        copy = !inLayer && frame_ - pixels.lastUsed > kSizedFramesKept ? forget(copy)
                                                                       : std::next(copy);
    }
    // The budget spares nothing here: copies of the layer or of the last frame can go too and are
    // made again when next drawn.
    TrimToBudget(sized_, sizedBytes_, SizedCopyBudget(), std::nullopt);
}

// Colours are written out as stored, still premultiplied, so where the screen is not fully covered
// the picture looks as if laid over black.
Art::Bitmap SoftPainter::Capture() const {
    Art::Bitmap bitmap(width_, height_);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        std::uint8_t* q = &bitmap.pixels[i * 4];
        q[0] = static_cast<std::uint8_t>(Channel(pixels_[i], 0));
        q[1] = static_cast<std::uint8_t>(Channel(pixels_[i], 1));
        q[2] = static_cast<std::uint8_t>(Channel(pixels_[i], 2));
        q[3] = 255;  // the screen itself has no transparency
    }
    return bitmap;
}

}  // namespace Engine::UI
