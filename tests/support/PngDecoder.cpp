/*
 * Decodes a PNG held in memory so that tests can compare its pixels. ReadChunks splits the file
 * and checks each CRC; DecodePng then reads the size from the header, joins and unpacks the data
 * chunks, and copies the rows into a bitmap. Mismatches are reported as test failures that do not
 * stop the decoding.
 */
#include "support/PngDecoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace TestSupport {
namespace {

// Each byte is made unsigned before it is widened; a plain char of 0x80 or more could otherwise
// spread its sign over the higher bits.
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
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, so 12 bytes is the smallest
    // one.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        // Type and data are taken together because the CRC covers both, but not the length.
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

}  // namespace

Engine::Art::Bitmap DecodePng(const std::string& png) {
    const std::vector<Chunk> chunks = ReadChunks(png);
    EXPECT_GE(chunks.size(), 3u);
    // The check above does not end the function, so it must return before chunks that are not
    // there are read.
    if (chunks.size() < 3)
        return {};
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks.back().type, "IEND");
    const int width = static_cast<int>(BigEndian(chunks[0].data, 0));
    const int height = static_cast<int>(BigEndian(chunks[0].data, 4));
    // Bit depth 8, colour type 6 (RGBA), then zeros for compression, filter and no interlacing.
    // The length is given because the text holds NUL bytes.
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
    // The data chunks are pieces of a single zlib stream, so they are joined before unpacking.
    std::string packed;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT")
            packed += chunk.data;
    }
    // Each row has one filter byte before its pixels: a 2 by 3 picture takes (2 * 4 + 1) * 3 = 27
    // bytes.
    std::string raw(static_cast<std::size_t>(width * 4 + 1) * height, '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.data()),
                         static_cast<uLong>(packed.size())),
              Z_OK);
    EXPECT_EQ(size, raw.size());
    Engine::Art::Bitmap out(width, height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (width * 4 + 1);
        EXPECT_EQ(raw[row], '\0') << "row " << y << " has a filter";
        std::copy(raw.begin() + static_cast<std::ptrdiff_t>(row + 1),
                  raw.begin() + static_cast<std::ptrdiff_t>(row + 1 + width * 4),
                  reinterpret_cast<char*>(out.At(0, y)));
    }
    return out;
}

}  // namespace TestSupport
