#pragma once
#include <string>

#include "platform/art/Bitmap.h"

namespace TestSupport {

// The pixels of an 8-bit RGBA PNG file written without row filters, as our writer makes them.
// Every chunk is checked against its CRC and the header, data and end chunks against the format;
// a mismatch fails the calling test.
Engine::Art::Bitmap DecodePng(const std::string& png);

}  // namespace TestSupport
