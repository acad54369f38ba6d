#pragma once
#include <filesystem>
#include <string>

#include "platform/art/Bitmap.h"

namespace Engine::Art {

// The bitmap as a PNG file's bytes (8-bit RGBA, zlib-compressed rows).
std::string EncodePng(const Bitmap& bitmap);
// Writes the PNG atomically; false with a reason on failure.
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& path,
              std::string* error = nullptr);

}  // namespace Engine::Art
