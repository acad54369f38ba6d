// app-icon SIZE FILE...: writes the game's icon, SIZE pixels square, as a PNG to each FILE.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/art/AppIconArt.h"
#include "platform/art/Png.h"

int main(int argc, char** argv) {
    constexpr int kMostSize = 1024;
    if (argc < 3) {
        std::fprintf(stderr, "usage: app-icon SIZE FILE...\n");
        return 2;
    }
    const std::string_view text = argv[1];
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars stops at the first character that is no digit, so the end is checked as well:
    // "64px" yields 64 but stops at "p" and is refused.
    if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > kMostSize) {
        std::fprintf(stderr, "app-icon: SIZE must be a whole number from 16 to %d, not '%s'\n",
                     kMostSize, argv[1]);
        return 2;
    }
    const Engine::Art::Bitmap icon = Engine::Art::MakeAppIcon(size);
    // The icon is drawn once and written to each path in turn. The first failure ends the run with
    // 1, leaving the files already written in place.
    for (int i = 2; i < argc; ++i) {
        std::string failure;
        if (!Engine::Art::WritePng(icon, argv[i], &failure)) {
            std::fprintf(stderr, "app-icon: cannot write %s: %s\n", argv[i], failure.c_str());
            return 1;
        }
    }
    return 0;
}
