#include "adventure/data/DataFileTool.h"

#include <ostream>
#include <stdexcept>

#include "adventure/data/DataEncryption.h"
#include "adventure/data/DataFileValidation.h"
#include "platform/Paths.h"

namespace PuzzleGame::DataFileTool {
namespace {

namespace fs = std::filesystem;

int Problem(std::ostream& err, const std::string& message) {
    err << "viredodeza datafile: " << message << "\n";
    return EXIT_PROBLEM;
}

template <class Record>
Record RecordFromJsonFile(const fs::path& input) {
    std::string error;
    const std::optional<std::string> text = Engine::ReadFileText(input, &error);
    if (!text)
        throw std::runtime_error(error);
    const std::optional<Engine::Json> json = Engine::ParseJson(*text, &error);
    if (!json)
        throw DataFileError(input, "not valid JSON (" + error + ")");
    Record record;
    try {
        FromJson(*json, record);
    } catch (const RecordFormatError& formatError) {
        throw DataFileError(input, std::string("not a valid record: ") + formatError.what());
    }
    return record;
}

template <class Record>
void EncryptRecord(const fs::path& input, const fs::path& output) {
    DataEncryption::EncryptObjectToJsonFile(RecordFromJsonFile<Record>(input), output);
}

template <class Record>
std::optional<std::string> DecryptRecord(const fs::path& input) {
    const std::optional<Record> record = DataEncryption::DecryptJsonFromFile<Record>(input);
    if (!record)
        return std::nullopt;
    return Engine::ToJsonText(ToJson(*record));
}

std::string Shown(const fs::path& file, const fs::path& assetFolder) {
    const fs::path relative = file.lexically_relative(assetFolder);
    return (relative.empty() ? file : relative).string();
}

}  // namespace

std::optional<RecordKind> RecordKindFrom(std::string_view name) {
    if (name == "level")
        return RecordKind::Level;
    if (name == "pack")
        return RecordKind::Pack;
    return std::nullopt;
}

int Encrypt(const fs::path& input, const fs::path& output, RecordKind kind, std::ostream& out,
            std::ostream& err) {
    try {
        if (kind == RecordKind::Level) {
            EncryptRecord<LevelData>(input, output);
        } else {
            EncryptRecord<PackData>(input, output);
        }
    } catch (const std::runtime_error& error) {
        return Problem(err, error.what());
    }
    out << "wrote " << output.string() << "\n";
    return EXIT_GOOD;
}

int Decrypt(const fs::path& input, std::optional<RecordKind> kind, std::ostream& out,
            std::ostream& err) {
    std::optional<std::string> json;
    try {
        if (!kind) {
            const auto document = DataEncryption::ReadJsonFile(input, DataEncryption::KeyBytes());
            if (document)
                json = Engine::ToJsonText(*document);
        } else if (*kind == RecordKind::Level) {
            json = DecryptRecord<LevelData>(input);
        } else {
            json = DecryptRecord<PackData>(input);
        }
    } catch (const std::runtime_error& error) {
        return Problem(err, error.what());
    }
    if (!json)
        return Problem(err, input.string() + ": no such file");
    out << *json << "\n";
    return EXIT_GOOD;
}

int Validate(const fs::path& assetFolder, std::ostream& out, std::ostream& err) {
    try {
        DataEncryption::KeyBytes();
    } catch (const std::runtime_error& error) {
        return Problem(err, error.what());
    }
    const std::vector<DataFileCheck> checks = ValidateMapFiles(assetFolder);
    std::size_t failed = 0;
    for (const DataFileCheck& check : checks) {
        failed += check.IsGood() ? 0 : 1;
        out << (check.IsGood() ? "ok    " : "FAIL  ") << Shown(check.file, assetFolder);
        if (!check.summary.empty())
            out << ": " << check.summary;
        out << "\n";
        for (const std::string& problem : check.problems)
            out << "      - " << problem << "\n";
    }
    out << checks.size() << " checked, " << failed << " with problems\n";
    return failed == 0 ? EXIT_GOOD : EXIT_PROBLEM;
}

}  // namespace PuzzleGame::DataFileTool
