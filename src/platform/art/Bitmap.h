#pragma once
#include <cstdint>
#include <vector>

namespace Engine::Art {

// An RGBA image, 8 bits per channel, straight (not premultiplied) alpha, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4: r, g, b, a

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* At(int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    bool Empty() const { return width <= 0 || height <= 0; }
};

// Half the size (rounded up), each pixel the alpha-weighted mean of the 2 x 2 it covers, so
// shrunk sprites stay smooth and their edges do not darken.
Bitmap HalfSize(const Bitmap& source);

}  // namespace Engine::Art
