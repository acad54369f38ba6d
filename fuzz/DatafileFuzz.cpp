// libFuzzer target for the way the game reads its data files: bytes in, a record or a clear
// error out, never a crash. The first byte picks what the rest is: even, a file's ciphertext as
// it lies on disk (length, padding and key checks); odd, the plaintext of a file, encrypted here
// with the key so that the JSON reader behind the cipher sees arbitrary text. A record that reads
// must also survive being written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "adventure/data/AesEcbCipher.h"
#include "adventure/data/DataEncryption.h"
#include "adventure/data/DataKey.h"

namespace {

using namespace PuzzleGame;

template <class Record>
void ReadRecord(const Engine::Json& document) {
    Record record;
    try {
        FromJson(document, record);
    } catch (const RecordFormatError&) {
        return;
    }
    Record again;
    FromJson(ToJson(record), again);
    if (!(again == record))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const std::string key = DataKey::GenerateKey();
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool isPlaintext = data[0] % 2 == 1;
    Engine::Json document;
    try {
        const std::string ciphertext =
            isPlaintext ? AesEcbCipher::Encrypt(key, rest) : std::string(rest);
        document = DataEncryption::DecryptDocument(ciphertext, key);
    } catch (const std::runtime_error&) {
        return 0;
    }
    ReadRecord<LevelData>(document);
    ReadRecord<PackData>(document);
    ReadRecord<IndexData>(document);
    return 0;
}
