/*
 * Produces the text that serves as the data file key. ResolveKey takes the first source that is
 * set, checks it with RequireKeyText and throws if it is malformed; with no setting, GenerateKey
 * rebuilds the built-in text from a table of 16-bit words. Nothing here reads the environment or a
 * file: the caller passes those values in, and no state is kept between calls.
 */
#include "adventure/data/DataKey.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "platform/Json.h"

namespace PuzzleGame::DataKey {
namespace {

constexpr std::size_t kKeyLength = 32;

// The built-in key in its stored, scrambled form; GenerateKey undoes the scrambling.
constexpr std::array<std::uint16_t, kKeyLength> kStoredKey = {
    0x66C1, 0x6260, 0x1380, 0x6822, 0x61C5, 0x64E4, 0x6A87, 0x6EA6, 0x7AC9, 0x77E8, 0x6C0B,
    0x702A, 0x634D, 0x696C, 0x6A8F, 0x162D, 0x1FD2, 0x6AF0, 0x7693, 0x6D32, 0x5ED5, 0x1AF7,
    0x5E97, 0x63B6, 0x6FD9, 0x9078, 0x1218, 0x723A, 0x645D, 0x6BFC, 0x631F, 0x153D};

// The operand is promoted to int, so bits shifted past the 16th survive until the cast drops them:
// 0x0021 rotated right by 5 gives 0x10801, cut to 0x0801. The same holds for RotateLeft.
constexpr std::uint16_t RotateRight(std::uint16_t value, int bits) {
    return static_cast<std::uint16_t>((value >> bits) | (value << (16 - bits)));
}

constexpr std::uint16_t RotateLeft(std::uint16_t value, int bits) {
    return static_cast<std::uint16_t>((value << bits) | (value >> (16 - bits)));
}

// The steps do not commute, so their order matters as much as their constants; changing either
// requires a new kStoredKey. Sums wrap at 16 bits.
constexpr std::uint16_t Unscramble(std::uint16_t stored, std::uint16_t index,
                                   std::uint16_t counter) {
    std::uint16_t value = stored ^ counter;
    value = RotateRight(value, 5);
    value = static_cast<std::uint16_t>(value + 0x3A71 + index);
    value ^= 0xC5E2;
    value = RotateLeft(value, 4);
    value = static_cast<std::uint16_t>(value + 0x19BD);
    value = RotateRight(value, 6);
    return value ^ 0x2F4C;
}

// The length is counted in bytes, so 32 characters with one two-byte UTF-8 character fail as 33
// bytes. The cast matters where char is signed: a byte from 0x80 up would be negative and pass the
// comparison. The message gives the size, not the key.
void RequireKeyText(std::string_view key, const std::string& source) {
    bool ascii = key.size() == kKeyLength;
    for (char c : key)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80 && c != '\0';
    if (!ascii) {
        throw std::runtime_error(source + " must be 32 ASCII characters (it has " +
                                 std::to_string(key.size()) + " bytes)");
    }
}

std::optional<std::string> KeyFromAsset(std::string_view assetText) {
    const std::string source = std::string("the configuration asset ") + CONFIG_ASSET_NAME;
    std::string parseError;
    const auto json = Engine::ParseJson(assetText, &parseError);
    if (!json || !json->is_object()) {
        throw std::runtime_error(source + " is not a JSON object" +
                                 (parseError.empty() ? "" : ": " + parseError));
    }
    const auto key = json->find(CONFIG_ASSET_KEY);
    // A missing or null entry means that the asset sets no key, and ResolveKey falls back to the
    // built-in one. An empty string is an error here, although an empty environment value counts
    // as unset.
    if (key == json->end() || key->is_null())
        return std::nullopt;
    if (!key->is_string())
        throw std::runtime_error(source + ": \"key\" is not a string");
    const std::string text = key->get<std::string>();
    RequireKeyText(text, source + "'s \"key\"");
    return text;
}

}  // namespace

std::string GenerateKey() {
    std::string key(kKeyLength, '\0');
    std::uint16_t counter = 0xFFFF;
    // The index rises while the counter falls: word 0 is paired with 0xFFFF and word 31 with
    // 0xFFE0.
    for (std::size_t i = 0; i < kKeyLength; ++i, --counter) {
        const std::uint16_t character =
            Unscramble(kStoredKey[i], static_cast<std::uint16_t>(i), counter);
        key[i] = static_cast<char>(character);
    }
    return key;
}

std::string ResolveKey(std::optional<std::string_view> environmentValue,
                       std::optional<std::string_view> configAssetText) {
    if (environmentValue && !environmentValue->empty()) {
        RequireKeyText(*environmentValue, ENVIRONMENT_VARIABLE);
        return std::string(*environmentValue);
    }
    if (configAssetText) {
        if (auto key = KeyFromAsset(*configAssetText))
            return *key;
    }
    return GenerateKey();
}

}  // namespace PuzzleGame::DataKey
