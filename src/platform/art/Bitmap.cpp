/*
 * Halves an image by averaging 2 x 2 blocks, weighting each colour by its alpha so that
 * transparent pixels lend no tint.
 */
#include "platform/art/Bitmap.h"

#include <algorithm>

namespace Engine::Art {

Bitmap HalfSize(const Bitmap& source) {
    Bitmap out(std::max(1, (source.width + 1) / 2), std::max(1, (source.height + 1) / 2));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    // An odd size has no partner for its last column or row: at width 5, x = 2
                    // asks for columns 4 and 5, and the clamp reads 4 twice.
                    const int sx = std::min(x * 2 + dx, source.width - 1);
                    const int sy = std::min(y * 2 + dy, source.height - 1);
                    const std::uint8_t* p = source.At(sx, sy);
                    const float alpha = p[3] / 255.0f;
                    r += p[0] * alpha;
                    g += p[1] * alpha;
                    b += p[2] * alpha;
                    a += alpha;
                    ++count;
                }
            }
            std::uint8_t* q = out.At(x, y);
            // Dividing by the summed alpha undoes the weighting: one opaque pixel of red 200
            // beside three clear ones stays 200, with alpha 64. Four clear pixels skip the
            // division by zero and keep the constructor's zeros.
            if (a > 0) {
                q[0] = static_cast<std::uint8_t>(std::clamp(r / a + 0.5f, 0.0f, 255.0f));
                q[1] = static_cast<std::uint8_t>(std::clamp(g / a + 0.5f, 0.0f, 255.0f));
                q[2] = static_cast<std::uint8_t>(std::clamp(b / a + 0.5f, 0.0f, 255.0f));
            }
            q[3] = static_cast<std::uint8_t>(std::clamp(a / count * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

}  // namespace Engine::Art
