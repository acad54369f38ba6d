/*
 * Builds a PNG file in memory and saves it. EncodePng lays out the rows, deflates them in one go
 * and wraps the result in IHDR, IDAT and IEND chunks through PutChunk, which frames each with its
 * length and checksum. WritePng turns away an empty bitmap before any encoding.
 */
#include "platform/art/Png.h"

#include <zlib.h>

#include <cstdint>

#include "platform/Paths.h"

namespace Engine::Art {
namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char type[4], const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    // The checksum covers the type and the data but not the length, which is why it is taken over
    // body.
    const auto crc =
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
    std::string raw;
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * 4;
    // Each row takes one extra byte for its filter type: a 2 x 3 bitmap needs (8 + 1) * 3 = 27
    // bytes.
    raw.reserve((rowBytes + 1) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        raw.push_back('\0');  // no filter
        raw.append(reinterpret_cast<const char*>(bitmap.At(0, y)), rowBytes);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6);
    // packedSize went in as the room available and came back as the bytes written; uncut, the
    // chunk would end in stray zeros.
    packed.resize(packedSize);

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(bitmap.width));
    PutBigEndian(header, static_cast<std::uint32_t>(bitmap.height));
    header +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& path, std::string* error) {
    if (bitmap.Empty()) {
        if (error)
            *error = "the image is empty";
        return false;
    }
    return WriteFileAtomic(path, EncodePng(bitmap), error);
}

}  // namespace Engine::Art
