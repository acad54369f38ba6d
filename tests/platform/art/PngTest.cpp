#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/art/Png.h"
#include "support/TempDir.h"

namespace {

using Engine::Art::Bitmap;

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3]));
}

struct Chunk {
    std::string type;
    std::string data;
};

// The file's chunks, each checked against its CRC.
std::vector<Chunk> ReadChunks(const std::string& png) {
    std::vector<Chunk> chunks;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        const std::string body = png.substr(at + 4, 4 + length);
        const auto crc =
            crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        EXPECT_EQ(BigEndian(png, at + 8 + length), static_cast<std::uint32_t>(crc))
            << body.substr(0, 4);
        chunks.push_back({body.substr(0, 4), body.substr(4)});
        at += 12 + length;
    }
    return chunks;
}

// The pixels of an 8-bit RGBA file written without row filters.
Bitmap Decode(const std::string& png) {
    const std::vector<Chunk> chunks = ReadChunks(png);
    EXPECT_GE(chunks.size(), 3u);
    if (chunks.size() < 3)
        return {};
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks.back().type, "IEND");
    const int width = static_cast<int>(BigEndian(chunks[0].data, 0));
    const int height = static_cast<int>(BigEndian(chunks[0].data, 4));
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
    std::string packed;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT")
            packed += chunk.data;
    }
    std::string raw(static_cast<std::size_t>(width * 4 + 1) * height, '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.data()),
                         static_cast<uLong>(packed.size())),
              Z_OK);
    EXPECT_EQ(size, raw.size());
    Bitmap out(width, height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (width * 4 + 1);
        EXPECT_EQ(raw[row], '\0') << "row " << y << " has a filter";
        std::copy(raw.begin() + static_cast<std::ptrdiff_t>(row + 1),
                  raw.begin() + static_cast<std::ptrdiff_t>(row + 1 + width * 4),
                  reinterpret_cast<char*>(out.At(0, y)));
    }
    return out;
}

Bitmap Pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 37);
            p[1] = static_cast<std::uint8_t>(y * 11);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 5);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    }
    return bitmap;
}

TEST(Png, EncodesEveryPixelExactlyForAnySize) {
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {17, 9}, {300, 200}}) {
        const Bitmap original = Pattern(width, height);
        const Bitmap decoded = Decode(Engine::Art::EncodePng(original));
        EXPECT_EQ(decoded.width, width);
        EXPECT_EQ(decoded.height, height);
        EXPECT_EQ(decoded.pixels, original.pixels) << width << " x " << height;
    }
}

TEST(Png, WritesTheFileOrSaysWhyNot) {
    TestSupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(Engine::Art::WritePng(Pattern(8, 8), dir / "out.png", &error)) << error;
    const auto written = Engine::ReadFileText(dir / "out.png");
    ASSERT_TRUE(written);
    EXPECT_EQ(Decode(*written).pixels, Pattern(8, 8).pixels);

    EXPECT_FALSE(Engine::Art::WritePng(Bitmap{}, dir / "empty.png", &error));
    EXPECT_EQ(error, "the image is empty");
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    error.clear();
    EXPECT_FALSE(
        Engine::Art::WritePng(Pattern(2, 2), dir.Path() / "no such folder" / "out.png", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
