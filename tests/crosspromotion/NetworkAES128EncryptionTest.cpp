/*
 * Checks the cipher against fixed outputs from outside tools, so that encryption and message codes
 * are held to known answers and not just to each other. Further cases feed it input it must
 * refuse, and check which setting supplies its pass phrase or is named in the error. The last test
 * covers the choice of promotion key, which depends on a process-wide current device and so clears
 * that device when done.
 */
#include <gtest/gtest.h>

#include "crosspromotion/CrossPromotionKey.h"
#include "crosspromotion/NetworkAES128Encryption.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/FakeDeviceInfo.h"

namespace {

using namespace Quillo::CrossPromotion;

// The key is the phrase's UTF-8 bytes, and AES-128 takes exactly sixteen. Another phrase must keep
// that length, and the stored outputs would have to be made again.
constexpr const char* kPassPhrase = "ViredOdezaPass16";

// Vectors written by the openssl command line tool (enc -aes-128-ecb -base64) with this phrase.
TEST(NetworkAES128Encryption, MatchesKnownVectorsAndRoundTrips) {
    const NetworkAES128Encryption cipher(kPassPhrase);
    // The accented letters and the tick take more than one byte each: 30 bytes in all, padded to
    // 32, which Base64 writes as 44 characters.
    const std::string text = "Play ViredOdeza: ünïcode ✓";
    EXPECT_EQ(cipher.Encrypt(text), "J33MawaKKj1MDeq6VOj/CQ1rKZinyNvZEQcoMKUn1ho=");
    EXPECT_EQ(cipher.Encrypt(""), "SI1xjxisDAZr5Zy3xLKsUQ==");
    EXPECT_EQ(cipher.Decrypt("J33MawaKKj1MDeq6VOj/CQ1rKZinyNvZEQcoMKUn1ho="), text);
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("")), "");
    const std::string block(16, 'x');  // a whole block gains a whole block of padding
    // 16 bytes of text and 16 of padding make 32; Base64 writes four characters for each started
    // group of three, so 11 x 4 = 44.
    EXPECT_EQ(cipher.Encrypt(block).size(), 44u);
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(block)), block);
}

// RFC 4231, test cases 1, 2, 3 and 6 (a key longer than a block); the codes are the RFC's hex
// written as Base64.
TEST(NetworkAES128Encryption, HmacMatchesTheRfcVectorsAndVerifiesOnlyItsOwnCode) {
    const struct {
        std::string key;
        std::string text;
        const char* code;
    } vectors[] = {
        {std::string(20, '\x0b'), "Hi There", "sDRMYdjbOFNcqK/OrwvxK4gdwgDJgz2nJuk3bC4yz/c="},
        {"Jefe", "what do ya want for nothing?", "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM="},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "dz6pHjaADkaFTbjr0JGBpylZCYs++MEi2WNVFM7VZf4="},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "YOQxWR7gtn8Niiaqy/W3f44LxiE3KMUUBUYEDw7jf1Q="},
    };
    NetworkAES128Encryption cipher(kPassPhrase);
    // Has to come before the loop, which sets a key on this same cipher. The pass phrase does not
    // stand in for a missing HMAC key.
    EXPECT_THROW(cipher.ComputeHmac("Hi There"), EncryptionError) << "no key is built in";
    for (const auto& vector : vectors) {
        SCOPED_TRACE(vector.code);
        cipher.SetHmacKey(vector.key);
        EXPECT_EQ(cipher.ComputeHmac(vector.text), vector.code);
        EXPECT_TRUE(cipher.VerifyHmac(vector.text, vector.code));
        EXPECT_FALSE(cipher.VerifyHmac(vector.text + ".", vector.code));
        std::string altered = vector.code;
        // The first character must change whatever it was, so 'A' becomes 'B' and anything else
        // becomes 'A': "sDRM..." turns into "ADRM...".
        altered[0] = altered[0] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(cipher.VerifyHmac(vector.text, altered));
        EXPECT_FALSE(cipher.VerifyHmac(vector.text, ""));
    }
}

TEST(NetworkAES128Encryption, RefusesWhatThisKeyDidNotWrite) {
    const NetworkAES128Encryption cipher(kPassPhrase);
    const NetworkAES128Encryption other("another-phrase16");
    // The third entry is valid Base64, but its 16 characters give 12 bytes, short of a 16-byte
    // block. The last is whole blocks, written under another phrase.
    for (const std::string& bad : std::vector<std::string>{"", "not base64!", "SI1xjxisDAZr5Zy3",
                                                           "====", other.Encrypt("secret words")}) {
        EXPECT_THROW(cipher.Decrypt(bad), EncryptionError) << bad;
    }
}

TEST(NetworkAES128Encryption, PassPhraseComesFromTheSettingsOnly) {
    const std::string asset = R"({"passPhrase": "from-the-asset-1"})";
    EXPECT_EQ(NetworkAES128Encryption::FromSettings(kPassPhrase, asset).Encrypt(""),
              "SI1xjxisDAZr5Zy3xLKsUQ==");
    EXPECT_EQ(NetworkAES128Encryption::FromSettings("", asset).Encrypt("x"),
              NetworkAES128Encryption("from-the-asset-1").Encrypt("x"));

    const struct {
        std::optional<std::string_view> environment;
        std::optional<std::string_view> asset;
        const char* named;  // the setting the error must name
    } refused[] = {
        {std::nullopt, std::nullopt, NetworkAES128Encryption::ENVIRONMENT_VARIABLE},
        {"fifteen-chars!!", std::nullopt, NetworkAES128Encryption::ENVIRONMENT_VARIABLE},
        // Sixteen characters, seventeen bytes: the key is the UTF-8 form.
        {"sixteen-chars-é!", std::nullopt, NetworkAES128Encryption::ENVIRONMENT_VARIABLE},
        {std::nullopt, "[1]", NetworkAES128Encryption::CONFIG_ASSET_NAME},
        {std::nullopt, R"({"passPhrase": 16})", NetworkAES128Encryption::CONFIG_ASSET_NAME},
        {std::nullopt, R"({"passPhrase": "short"})", NetworkAES128Encryption::CONFIG_ASSET_NAME},
    };
    for (const auto& c : refused) {
        // A plain EXPECT_THROW would not let the message be read, and the message has to name the
        // setting at fault. With neither setting given, that is the environment variable.
        try {
            NetworkAES128Encryption::FromSettings(c.environment, c.asset);
            ADD_FAILURE() << "accepted " << c.environment.value_or("") << c.asset.value_or("");
        } catch (const EncryptionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

TEST(CrossPromotionKey, PicksTheLiveKeyOfThePlatform) {
    std::string error;
    const auto key = CrossPromotionKey::Parse(
        R"({"live": {"androidKey": "la", "iosKey": "li", "amazonKey": "lz"},
            "dev": {"androidKey": "da", "iosKey": "di", "amazonKey": "dz"}})",
        &error);
    ASSERT_TRUE(key) << error;
    EXPECT_EQ(key->dev.amazonKey, "dz");
    auto device = std::make_shared<Engine::FakeDeviceInfo>();
    Engine::DeviceInfo::SetCurrent(device);
    EXPECT_EQ(key->GetKey(), "li");
    // GetKey looks at the current device on each call, so changing the shared object is enough to
    // move from the iOS key to the Android one.
    device->platformName = "Android";
    EXPECT_EQ(key->GetKey(), "la");
    Engine::DeviceInfo::SetCurrent(nullptr);

    EXPECT_FALSE(CrossPromotionKey::Parse(R"({"live": "la"})", &error));
    EXPECT_NE(error.find("live"), std::string::npos);
    EXPECT_FALSE(CrossPromotionKey::Parse("nope", &error));
}

}  // namespace
