#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/art/Bitmap.h"

namespace Engine::Art {

// The largest side of a picture we read; a bigger one is refused before any pixel is unpacked.
inline constexpr int kMostPngSide = 4096;

// The picture of a PNG file's bytes, whatever its colour type and depth, as 8-bit RGBA. None,
// with the reason in `error`, for bytes that are not a whole PNG or a picture over
// kMostPngSide a side: the bytes may come from a server, so nothing in them is trusted.
std::optional<Bitmap> DecodePng(std::string_view bytes, std::string* error = nullptr);

}  // namespace Engine::Art
