// libFuzzer target for the way the game reads its data files: bytes in, a record or a clear
// error out, never a crash. The first byte picks the layer: even bytes feed the rest as a file's
// ciphertext, odd bytes as the decrypted JSON text. A record that reads must also survive being
// written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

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
    Engine::Json document;
    try {
        if (data[0] % 2 == 0) {
            document = DataEncryption::DecryptDocument(rest, key);
        } else {
            std::string error;
            auto parsed = Engine::ParseJson(rest, &error);
            if (!parsed)
                return 0;
            document = std::move(*parsed);
        }
    } catch (const std::runtime_error&) {
        return 0;
    }
    ReadRecord<LevelData>(document);
    ReadRecord<PackData>(document);
    ReadRecord<IndexData>(document);
    return 0;
}
