/*
 * Turns text into Base64 cipher text and back, and authenticates text with a separate HMAC key.
 * Encrypt runs the cipher and then Base64, Decrypt the reverse, both through one Cipher helper on
 * OpenSSL's EVP calls. FromSettings picks the pass phrase, and the constructor checks the length
 * that Cipher relies on. ComputeHmac and VerifyHmac need SetHmacKey first.
 */
#include "crosspromotion/NetworkAES128Encryption.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/Json.h"
#include "platform/Paths.h"

namespace Quillo::CrossPromotion {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The key must be 16 bytes: OpenSSL gets a bare pointer and reads as many as AES-128 needs.
std::string Cipher(bool encrypt, const std::string& key, std::string_view input) {
    // Keeps the int lengths from overflowing, also in the Base64 step, where the text grows by a
    // third.
    if (input.size() > static_cast<std::size_t>(INT_MAX / 2))
        throw EncryptionError("the text is too large");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // One spare block for the padding, which adds 1 to 16 bytes: 5 bytes of text become 16, and 16
    // become 32.
    std::string output(input.size() + NetworkAES128Encryption::KEY_SIZE, '\0');
    int written = 0, last = 0;
    // Stops at the first failing step, a null context included. On decryption the final step
    // checks the padding and rejects input that is not whole blocks, empty input too.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key),
                                        nullptr, encrypt) == 1 &&
                      EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input),
                                       static_cast<int>(input.size())) == 1 &&
                      EVP_CipherFinal_ex(context.get(), Bytes(output) + written, &last) == 1;
    if (!done)
        throw EncryptionError(encrypt ? "the cipher failed" : "not encrypted with this key");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus the NUL that EVP_EncodeBlock
    // writes but does not count: 16 bytes need 4 * 6 + 1 = 25, and the resize leaves 24.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::string FromBase64(std::string_view text) {
    // EVP_DecodeBlock counts each '=' as a zero byte, so the padding is taken off afterwards: 24
    // characters ending in "==" decode to 18 bytes, of which 16 are kept.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        text.size() % 4 == 0 && text.size() <= INT_MAX
            ? EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()))
            : -1;
    // Catches the -1 of a failed decode and keeps the subtraction below from wrapping. Without the
    // cast, -1 would compare as a huge unsigned number.
    if (length < static_cast<int>(padding))
        throw EncryptionError("not Base64 text");
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string PassPhraseOfAsset(std::string_view assetText) {
    const std::optional<Engine::Json> asset = Engine::ParseJson(assetText);
    const std::string where =
        std::string("the configuration asset ") + NetworkAES128Encryption::CONFIG_ASSET_NAME;
    if (!asset || !asset->is_object())
        throw EncryptionError(where + " is not a JSON object");
    const auto it = asset->find(NetworkAES128Encryption::CONFIG_ASSET_KEY);
    if (it == asset->end() || !it->is_string())
        throw EncryptionError(where + " has no text \"" +
                              NetworkAES128Encryption::CONFIG_ASSET_KEY + "\"");
    return it->get<std::string>();
}

}  // namespace

NetworkAES128Encryption::NetworkAES128Encryption(std::string passPhrase)
    : key_(std::move(passPhrase)) {
    // size() counts bytes, so 16 characters with one two-byte letter make 17 and are refused.
    if (key_.size() != KEY_SIZE) {
        throw EncryptionError("the pass phrase is " + std::to_string(key_.size()) +
                              " bytes of UTF-8, not 16");
    }
}

NetworkAES128Encryption NetworkAES128Encryption::FromSettings() {
    const char* environment = std::getenv(ENVIRONMENT_VARIABLE);
    const std::optional<std::string> asset = Engine::Resources::LoadText(CONFIG_ASSET_NAME);
    return FromSettings(environment ? std::optional<std::string_view>(environment) : std::nullopt,
                        asset ? std::optional<std::string_view>(*asset) : std::nullopt);
}

NetworkAES128Encryption NetworkAES128Encryption::FromSettings(
    std::optional<std::string_view> environmentValue,
    std::optional<std::string_view> configAssetText) {
    try {
        // An empty variable counts as unset, but one of the wrong length throws instead of falling
        // back to the asset.
        if (environmentValue && !environmentValue->empty())
            return NetworkAES128Encryption(std::string(*environmentValue));
    } catch (const EncryptionError& error) {
        throw EncryptionError(std::string(ENVIRONMENT_VARIABLE) + ": " + error.what());
    }
    if (!configAssetText) {
        throw EncryptionError(std::string("no pass phrase: set ") + ENVIRONMENT_VARIABLE +
                              " or the configuration asset " + CONFIG_ASSET_NAME);
    }
    try {
        return NetworkAES128Encryption(PassPhraseOfAsset(*configAssetText));
    } catch (const EncryptionError& error) {
        throw EncryptionError(std::string(CONFIG_ASSET_NAME) + ": " + error.what());
    }
}

std::string NetworkAES128Encryption::Encrypt(std::string_view text) const {
    return ToBase64(Cipher(true, key_, text));
}

std::string NetworkAES128Encryption::Decrypt(std::string_view cipherText) const {
    return Cipher(false, key_, FromBase64(cipherText));
}

std::string NetworkAES128Encryption::ComputeHmac(std::string_view text) const {
    if (!hmacKey_)
        throw EncryptionError("no HMAC key is set");
    if (hmacKey_->size() > INT_MAX)
        throw EncryptionError("the HMAC key is too large");
    // SHA-256 fills 32 bytes of this, passed on with their length since the raw code may hold zero
    // bytes; as Base64 they make 44 characters.
    unsigned char code[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), hmacKey_->data(), static_cast<int>(hmacKey_->size()), Bytes(text),
              text.size(), code, &length))
        throw EncryptionError("the HMAC failed");
    return ToBase64(std::string_view(reinterpret_cast<const char*>(code), length));
}

bool NetworkAES128Encryption::VerifyHmac(std::string_view text, std::string_view code) const {
    const std::string expected = ComputeHmac(text);
    // The sizes must match first, because CRYPTO_memcmp reads expected.size() bytes from both.
    return code.size() == expected.size() &&
           CRYPTO_memcmp(code.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Quillo::CrossPromotion
