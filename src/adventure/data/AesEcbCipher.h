#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace PuzzleGame {

// A cipher failure: a ciphertext of the wrong length, bad padding (most often a different key),
// or a key that is not 32 bytes.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-256 in ECB mode with PKCS7 padding, the format of the adventure data files: every
// 16-byte block on its own, no initialisation vector, nothing added before or after. Byte
// strings in and out; `key` must be exactly 32 bytes.
namespace AesEcbCipher {

inline constexpr std::size_t KEY_SIZE = 32;
inline constexpr std::size_t BLOCK_SIZE = 16;

std::string Encrypt(std::string_view key, std::string_view plaintext);
std::string Decrypt(std::string_view key, std::string_view ciphertext);

}  // namespace AesEcbCipher

// Standard Base64 with padding and no line breaks; Decode throws CipherError on anything else.
namespace Base64 {

std::string Encode(std::string_view bytes);
std::string Decode(std::string_view text);

}  // namespace Base64

}  // namespace PuzzleGame
