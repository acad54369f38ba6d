/*
 * Checks how the data key is chosen from an environment value, an asset config in JSON and the
 * built-in key, in that order. A setting that is present but unusable must throw an error naming
 * its source instead of falling back to the next one.
 */
#include "adventure/data/DataKey.h"

#include <gtest/gtest.h>

#include <string>

namespace PuzzleGame {
namespace {

// Two different keys of 32 characters each, so the result shows which source won.
const std::string kStudioKey = "0123456789abcdefghijklmnopqrstuv";
const std::string kAssetKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

TEST(DataKey, BuiltInKeyIsThirtyTwoPrintableAsciiCharacters) {
    const std::string key = DataKey::GenerateKey();
    ASSERT_EQ(key.size(), 32u);
    // The bounds leave out the space, control characters, DEL and any byte above ASCII, whether
    // char is signed or not.
    for (char c : key)
        EXPECT_TRUE(c > ' ' && c < 0x7F) << static_cast<int>(c);
    EXPECT_EQ(DataKey::GenerateKey(), key);
}

TEST(DataKey, ASettingReplacesTheBuiltInKey) {
    const std::string asset = R"({"key":")" + kAssetKey + R"("})";
    struct Case {
        std::optional<std::string_view> environment;
        std::optional<std::string_view> asset;
        std::string expected;
    };
    // The environment wins over the asset. An asset whose key is absent or null counts as unset
    // and leads to the built-in key.
    const Case cases[] = {
        {std::nullopt, std::nullopt, DataKey::GenerateKey()},
        {kStudioKey, std::nullopt, kStudioKey},
        {kStudioKey, asset, kStudioKey},
        {"", asset, kAssetKey},
        {std::nullopt, asset, kAssetKey},
        {std::nullopt, R"({"other":1})", DataKey::GenerateKey()},
        {std::nullopt, R"({"key":null})", DataKey::GenerateKey()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataKey::ResolveKey(c.environment, c.asset), c.expected)
            << "environment " << c.environment.value_or("(unset)") << ", asset "
            << c.asset.value_or("(none)");
    }
}

TEST(DataKey, AnUnusableSettingIsAnErrorNamingIt) {
    struct Case {
        std::optional<std::string_view> environment;
        std::optional<std::string_view> asset;
        const char* named;
    };
    // Thirty letters and one two-byte UTF-8 character make 32 bytes, so the length is right and
    // only the non-ASCII content can be refused.
    const std::string nonAscii = std::string(30, 'a') + "\xC3\xA9";
    const Case cases[] = {
        {"short", std::nullopt, "VIREDODEZA_DATA_KEY"},
        {nonAscii, std::nullopt, "VIREDODEZA_DATA_KEY"},
        {std::nullopt, "not json", "DataEncryptionConfig"},
        {std::nullopt, "[1]", "DataEncryptionConfig"},
        {std::nullopt, R"({"key":7})", "DataEncryptionConfig"},
        {std::nullopt, R"({"key":"too short"})", "DataEncryptionConfig"},
    };
    for (const Case& c : cases) {
        // The message is checked too, so the exception is caught by hand, and reaching ADD_FAILURE
        // means that nothing was thrown.
        try {
            DataKey::ResolveKey(c.environment, c.asset);
            ADD_FAILURE() << "accepted " << c.environment.value_or("") << c.asset.value_or("");
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace PuzzleGame
