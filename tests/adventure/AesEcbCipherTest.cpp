/*
 * Fixes the behaviour of the AES-256 ECB cipher and of the Base64 text form used beside it.
 * Encrypting pads the text to whole 16-byte blocks, and decrypting checks the length and the
 * padding before giving the text back. Both halves report bad input by throwing CipherError, so
 * the refusal tests catch that type alone and any other exception fails them.
 */
#include "adventure/data/AesEcbCipher.h"

#include <gtest/gtest.h>

#include <string>

namespace PuzzleGame {
namespace {

// Reads two digits at a time, so "8ea2" gives the bytes 0x8e and 0xa2. An odd digit at the end is
// dropped without notice.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

const std::string kKey =
    FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const std::string kOtherKey(32, 'k');

TEST(AesEcbCipher, MatchesThePublishedAes256BlockAndPadsAFullBlock) {
    // The AES-256 example of the standard: one block in, one block out, then a whole block of
    // padding because the plaintext filled its last block exactly.
    const std::string ciphertext =
        AesEcbCipher::Encrypt(kKey, FromHex("00112233445566778899aabbccddeeff"));
    ASSERT_EQ(ciphertext.size(), 32u);
    EXPECT_EQ(ciphertext.substr(0, 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
    // The empty text encrypts to one block of pure padding. As no block depends on the one before
    // it, that block equals the second one here.
    EXPECT_EQ(ciphertext.substr(16), AesEcbCipher::Encrypt(kKey, "").substr(0, 16))
        << "the padding block is the encryption of sixteen 0x10 bytes";
}

TEST(AesEcbCipher, EqualBlocksEncryptAlikeWithNoInitialisationVector) {
    const std::string ciphertext = AesEcbCipher::Encrypt(kKey, std::string(32, 'a'));
    EXPECT_EQ(ciphertext.substr(0, 16), ciphertext.substr(16, 16));
    EXPECT_EQ(AesEcbCipher::Encrypt(kKey, "same"), AesEcbCipher::Encrypt(kKey, "same"));
}

TEST(AesEcbCipher, RoundTripsEveryLengthAroundABlock) {
    // Lengths 0 to 40 cross the block limits at 16 and 32 from both sides.
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string plaintext(length, static_cast<char>('A' + length % 26));
        const std::string ciphertext = AesEcbCipher::Encrypt(kKey, plaintext);
        // There is always at least one byte of padding: 15 bytes give 16, but 16 bytes give 32.
        EXPECT_EQ(ciphertext.size(), (length / 16 + 1) * 16) << "length " << length;
        EXPECT_EQ(AesEcbCipher::Decrypt(kKey, ciphertext), plaintext) << "length " << length;
    }
}

TEST(AesEcbCipher, RefusesWhatItCannotDecrypt) {
    const std::string good =
        AesEcbCipher::Encrypt(kKey, "{\"name\":\"P\",\"width\":8,\"height\":8}");
    // The text has 33 bytes, which pad to 48. The cases below cut and extend this known size.
    ASSERT_EQ(good.size(), 48u);
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {good.substr(0, 20), "not a multiple of 16"},
        {good + "x", "not a multiple of 16"},
        // A last block that is data, ending in a byte no padding has.
        {AesEcbCipher::Encrypt(kKey, std::string(16, ' ')).substr(0, 16), "bad padding"},
    };
    for (const auto& [ciphertext, reason] : cases) {
        try {
            AesEcbCipher::Decrypt(kKey, ciphertext);
            // Needed because a call that does not throw would otherwise let the case pass
            // silently.
            ADD_FAILURE() << "decrypted " << ciphertext.size() << " bytes";
        } catch (const CipherError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

TEST(AesEcbCipher, AnotherKeyNeverGivesThePlaintextBack) {
    for (const std::string plaintext : {"{}", "{\"name\":\"P\"}", "0123456789abcdef0123"}) {
        const std::string ciphertext = AesEcbCipher::Encrypt(kOtherKey, plaintext);
        try {
            // The mode carries no check value, so a wrong key may still yield text with valid
            // padding. Either other text or a CipherError is accepted.
            EXPECT_NE(AesEcbCipher::Decrypt(kKey, ciphertext), plaintext);
        } catch (const CipherError&) {
            // Most often the padding gives it away.
        }
    }
}

TEST(AesEcbCipher, RefusesAKeyThatIsNot32Bytes) {
    // Sixteen bytes would be a proper AES-128 key, yet only the 256-bit size is taken.
    EXPECT_THROW(AesEcbCipher::Encrypt(std::string(16, 'k'), "x"), CipherError);
    // The ciphertext is one whole block, so its length cannot be the reason for the refusal.
    EXPECT_THROW(AesEcbCipher::Decrypt(std::string(33, 'k'), std::string(16, 'x')), CipherError);
}

TEST(Base64, EncodesAndDecodesWithPadding) {
    // The last case passes its length because the string would otherwise end at its leading zero
    // byte.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {std::string("\0\xff", 2), "AP8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    // In turn: a length that is no multiple of 4, a space, a line break, padding in the middle,
    // nothing but padding, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Zm 9", "Zm9v\n", "Z=g=", "====", "Zm9*"}) {
        EXPECT_THROW(Base64::Decode(text), CipherError) << text;
    }
}

}  // namespace
}  // namespace PuzzleGame
