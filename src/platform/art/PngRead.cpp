/*
 * Decodes PNG bytes with libpng's simplified API in two steps: the header is read and its size
 * checked, and only then are the pixels unpacked into a Bitmap of that size. Every failure leaves
 * through Fail, which passes on the reason if the caller wants it.
 */
#include "platform/art/PngRead.h"

#include <png.h>

namespace Engine::Art {
namespace {

std::optional<Bitmap> Fail(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Fail(error, std::string("not a PNG picture: ") + image.message);
    if (image.width == 0 || image.height == 0 || image.width > kMostPngSide ||
        image.height > kMostPngSide) {
        // Giving up between the two steps means freeing libpng's state by hand; a failed begin and
        // a finish do it themselves.
        png_image_free(&image);
        return Fail(error, "the picture is " + std::to_string(image.width) + " x " +
                               std::to_string(image.height) + ", beyond 1 .. " +
                               std::to_string(kMostPngSide) + " a side");
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return Fail(error, std::string("a broken PNG picture: ") + image.message);
    return bitmap;
}

}  // namespace Engine::Art
