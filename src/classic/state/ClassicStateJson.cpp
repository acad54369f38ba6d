#include "classic/state/ClassicStateJson.h"

#include <optional>

#include "core/state/StateJson.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicStateJson {
namespace {

// Reads with the reader of a list that may be missing, keeping the list when it is.
template <class T, class Reader>
bool ReadPresent(const Engine::Json& object, const char* key, std::vector<T>& out,
                 std::string& error, Reader read) {
    std::optional<std::vector<T>> values = out;
    if (!read(object, key, values, error))
        return false;
    if (values)
        out = std::move(*values);
    return true;
}

}  // namespace

bool ReadInts(const Engine::Json& object, const char* key, std::vector<int>& out,
              std::string& error) {
    return ReadPresent(object, key, out, error, StateJson::ReadArray);
}

bool ReadFloats(const Engine::Json& object, const char* key, std::vector<float>& out,
                std::string& error) {
    return ReadPresent(object, key, out, error, StateJson::ReadFloats);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza::ClassicStateJson
