#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillo::CrossPromotion {

// A pass phrase that cannot be a key, or a cipher text that this key did not write.
class EncryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// String encryption for the house-ad client: AES with a 128-bit key in ECB mode with PKCS7
// padding, text as UTF-8, cipher text as Base64. The key is the UTF-8 form of a 16-character pass
// phrase supplied by the deployment, never built in: the environment variable, else the
// configuration asset "Resources/<CONFIG_ASSET_NAME>.json" of the asset folder,
// {"passPhrase": "<16 characters>"}.
class NetworkAES128Encryption {
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "VIREDODEZA_CROSSPROMOTION_PASSPHRASE";
    static constexpr const char* CONFIG_ASSET_NAME = "CrossPromotionEncryption";
    static constexpr const char* CONFIG_ASSET_KEY = "passPhrase";
    static constexpr std::size_t KEY_SIZE = 16;

    // Throws EncryptionError when the phrase is not 16 bytes of UTF-8.
    explicit NetworkAES128Encryption(std::string passPhrase);

    // The pass phrase of the settings: the environment value when set and not empty, else the
    // asset's. Throws EncryptionError naming the setting when there is none or it is unusable.
    static NetworkAES128Encryption FromSettings();
    // The same choice on given values, for tests and tools.
    static NetworkAES128Encryption FromSettings(std::optional<std::string_view> environmentValue,
                                                std::optional<std::string_view> configAssetText);

    std::string Encrypt(std::string_view text) const;
    // Throws EncryptionError for text that is not the Base64 of something this key encrypted.
    std::string Decrypt(std::string_view cipherText) const;

    // Message authentication, HMAC-SHA256 over the text's UTF-8 bytes, the code as Base64. Its
    // key is a setting of its own (nothing in the game sets one); both throw EncryptionError
    // while none is set.
    void SetHmacKey(std::string key) { hmacKey_ = std::move(key); }
    std::string ComputeHmac(std::string_view text) const;
    // Whether `code` is the text's; the comparison takes as long whatever it finds.
    bool VerifyHmac(std::string_view text, std::string_view code) const;

private:
    std::string key_;
    std::optional<std::string> hmacKey_;
};

}  // namespace Quillo::CrossPromotion
