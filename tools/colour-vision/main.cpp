// colour-vision IN.png OUT_STEM: writes OUT_STEM-protanopia.png, -deuteranopia.png and
// -tritanopia.png, the picture as seen with each deficiency at full severity.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "platform/Paths.h"
#include "platform/art/ColourVision.h"
#include "platform/art/Png.h"
#include "platform/art/PngRead.h"

namespace {

using namespace Engine::Art;

// Paints over a copy, so the caller's picture stays as it was for the next sight. Only the first
// three bytes of each pixel are rewritten.
Bitmap Seen(const Bitmap& picture, ColourVision::Sight sight) {
    Bitmap seen = picture;
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            std::uint8_t* p = seen.At(x, y);
            const Engine::Color c =
                ColourVision::Simulate(sight, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1});
            // The cast drops the fraction, so adding 0.5 rounds to the nearest: 127.6 becomes
            // 128.1 and is stored as 128. The components must lie within 0 to 1 for the result to
            // fit a byte.
            p[0] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
            p[1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
            p[2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
        }
    }
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"A picture as it looks with protanopia, deuteranopia and tritanopia"};
    std::string input, stem;
    cli.add_option("input", input, "the PNG to look at")->required();
    cli.add_option("stem", stem, "what the pictures are written as: STEM-protanopia.png ...")
        ->required();
    CLI11_PARSE(cli, argc, argv);

    const std::optional<std::string> bytes = Engine::ReadFileText(input);
    // The message set here stands for a file that could not be read; DecodePng runs only when
    // there are bytes, and is handed the same string for its own reason.
    std::string error = "cannot read the file";
    const std::optional<Bitmap> picture = bytes ? DecodePng(*bytes, &error) : std::nullopt;
    if (!picture) {
        std::cerr << "colour-vision: " << input << ": " << error << '\n';
        return 1;
    }
    for (const ColourVision::Sight sight : ColourVision::kSights) {
        // Normal sight would only repeat the input, so it gets no file.
        if (sight == ColourVision::Sight::Normal)
            continue;
        const std::string out = stem + "-" + ColourVision::NameOf(sight) + ".png";
        if (!WritePng(Seen(*picture, sight), out, &error)) {
            std::cerr << "colour-vision: " << out << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}
