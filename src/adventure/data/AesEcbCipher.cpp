/*
 * Wraps OpenSSL's AES-256-ECB and Base64 block routines so that they take and return byte strings
 * and report failures as CipherError. Encrypt and Decrypt share Run, which sizes the output for
 * the worst case and trims it to what OpenSSL wrote. The Base64 pair works the same way but checks
 * its text itself, because the OpenSSL decoder accepts more than strict Base64.
 */
#include "adventure/data/AesEcbCipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace PuzzleGame {
namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Run(bool encrypt, std::string_view key, std::string_view input) {
    if (key.size() != AesEcbCipher::KEY_SIZE) {
        throw CipherError("the key is " + std::to_string(key.size()) + " bytes, not " +
                          std::to_string(AesEcbCipher::KEY_SIZE));
    }
    // OpenSSL takes and reports lengths as int, so the input plus one block of padding must still
    // fit.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - AesEcbCipher::BLOCK_SIZE) {
        throw CipherError("the input is too large");
    }
    // The context is owned here, so every throw below also frees it.
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key),
                                      nullptr, encrypt ? 1 : 0) != 1) {
        throw CipherError("the cipher could not be set up");
    }
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One spare
    // block covers both.
    std::string output(input.size() + AesEcbCipher::BLOCK_SIZE, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input),
                         static_cast<int>(input.size())) != 1) {
        throw CipherError("the cipher failed");
    }
    // The final step writes the padded last block when encrypting, and checks and strips the
    // padding when decrypting, so only here can padding fail.
    if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        throw CipherError(encrypt ? "the cipher failed"
                                  : "bad padding: written with a different key, or damaged");
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

namespace AesEcbCipher {

std::string Encrypt(std::string_view key, std::string_view plaintext) {
    return Run(true, key, plaintext);
}

std::string Decrypt(std::string_view key, std::string_view ciphertext) {
    // Zero passes the multiple-of-16 test below, yet even an empty plaintext encrypts to one full
    // block, so empty input needs its own check.
    if (ciphertext.empty())
        throw CipherError("it is empty");
    if (ciphertext.size() % BLOCK_SIZE != 0) {
        throw CipherError("its length of " + std::to_string(ciphertext.size()) +
                          " bytes is not a multiple of 16 (truncated, or not a data file)");
    }
    return Run(false, key, ciphertext);
}

}  // namespace AesEcbCipher

namespace Base64 {

std::string Encode(std::string_view bytes) {
    // Every 3 bytes become 4 characters; this limit keeps the encoded length within an int.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) / 4 * 3)
        throw CipherError("too large");
    // The extra byte is for the terminating NUL that EVP_EncodeBlock writes. For 4 bytes the
    // buffer is 9, and the resize leaves 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) {
        throw CipherError("not Base64: its length is not a multiple of 4");
    }
    // The padding count is also what gets dropped at the end: "QQ==" decodes to 3 bytes, of which
    // 1 is kept.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // EVP_DecodeBlock would skip whitespace around the text; this loop refuses it, as well as any
    // '=' before the padding.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Digit(text[i]))
            throw CipherError("not Base64 text");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(text),
                                       static_cast<int>(text.size()));
    if (length < 0)
        throw CipherError("not Base64 text");
    // The decoder counts the bytes the padding stands for; drop them.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace Base64

}  // namespace PuzzleGame
