/*
 * Runs the commands that turn readable JSON into encrypted data files and back, build an asset
 * folder from pack sources, and check one. The helpers throw on failure; each command catches,
 * prints one message through Problem and returns the exit code. Encrypt and a Decrypt with a kind
 * pass the data through a typed record, while Decrypt without a kind shows the stored document
 * itself. Generate collects the packs of all sources before it writes the first file.
 */
#include "adventure/data/DataFileTool.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "adventure/data/ContentSource.h"
#include "adventure/data/DataEncryption.h"
#include "adventure/data/DataFileValidation.h"
#include "adventure/data/MapFiles.h"
#include "adventure/data/PackPeriodValidation.h"
#include "platform/Paths.h"

namespace PuzzleGame::DataFileTool {
namespace {

namespace fs = std::filesystem;

// Returns the exit code so that a command can report and leave in one statement.
int Problem(std::ostream& err, const std::string& message) {
    err << "viredodeza datafile: " << message << "\n";
    return EXIT_PROBLEM;
}

// The faults thrown here, DataFileError included, are std::runtime_error, which is what the
// handler in Encrypt catches.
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

// The record is read and converted completely before the writer starts, so bad input leaves an
// existing output file alone.
template <class Record>
void EncryptRecord(const fs::path& input, const fs::path& output) {
    DataEncryption::EncryptObjectToJsonFile(RecordFromJsonFile<Record>(input), output);
}

// None means only that the input does not exist; other failures throw. Decrypt relies on this for
// its "no such file" message.
template <class Record>
std::optional<std::string> DecryptRecord(const fs::path& input) {
    const std::optional<Record> record = DataEncryption::DecryptJsonFromFile<Record>(input);
    if (!record)
        return std::nullopt;
    return Engine::ToJsonText(ToJson(*record));
}

// lexically_relative compares the path texts without looking at the disk: "assets/maps/a.bin"
// against "assets" gives "maps/a.bin". It gives an empty path when no relative form exists, for
// example with one absolute and one relative path, and then the full path is shown.
std::string Shown(const fs::path& file, const fs::path& assetFolder) {
    const fs::path relative = file.lexically_relative(assetFolder);
    return (relative.empty() ? file : relative).string();
}

// Looks at the folder itself, not its subfolders. A directory iterator promises no order, so the
// sort is what makes runs process the sources in the same sequence. A missing folder throws
// filesystem_error, which Generate catches.
std::vector<fs::path> SourcesIn(const fs::path& folder) {
    std::vector<fs::path> sources;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

// One source can hold several packs. The path is put in front of parse and content faults because
// Generate reads many sources and its message has to tell which one failed.
std::vector<PackContent> ReadSource(const fs::path& source) {
    std::string error;
    const std::optional<std::string> text = Engine::ReadFileText(source, &error);
    if (!text)
        throw std::runtime_error(error);
    const std::optional<Engine::Json> json = Engine::ParseJson(*text, &error);
    if (!json)
        throw std::runtime_error(source.string() + ": not valid JSON (" + error + ")");
    try {
        return ContentSource::ReadPack(*json);
    } catch (const ContentSourceError& sourceError) {
        throw std::runtime_error(source.string() + ": " + sourceError.what());
    }
}

// Each file is replaced on its own, so a write that fails midway leaves the files already written
// in place. Level file names are built from the level's own name, which must equal the pack's name
// for ValidateMapFiles to match the two.
void WritePack(const PackContent& content, const fs::path& assetFolder) {
    DataEncryption::EncryptObjectToJsonFile(content.pack,
                                            MapFiles::PackFilePath(assetFolder, content.pack.name));
    for (const LevelData& level : content.levels) {
        DataEncryption::EncryptObjectToJsonFile(
            level,
            MapFiles::LevelFilePath(assetFolder, MapFiles::LevelName(level.name, level.level)));
    }
}

}  // namespace

// The match is exact and case-sensitive, so "Level" gives none.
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
            // The key is fetched directly here, so a bad key setting is reported without the input
            // path, which the typed branches include.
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

int Generate(const fs::path& sourceFolder, const fs::path& assetFolder, std::ostream& out,
             std::ostream& err) {
    std::vector<PackContent> packs;
    try {
        // Every source is read before anything is written, so a fault leaves the files as
        // they were.
        for (const fs::path& source : SourcesIn(sourceFolder)) {
            // The vector returned by ReadSource lives until the loop ends, so its elements can be
            // moved out instead of copied.
            for (PackContent& content : ReadSource(source))
                packs.push_back(std::move(content));
        }
        // The writer puts its temporary file beside the target, so both folders must exist before
        // the first WritePack. Folders that already exist are no error.
        fs::create_directories(MapFiles::PackFolder(assetFolder));
        fs::create_directories(MapFiles::LevelFolder(assetFolder));
        for (const PackContent& content : packs) {
            WritePack(content, assetFolder);
            out << "wrote pack " << content.pack.name << " and its " << content.levels.size()
                << " levels\n";
        }
    } catch (const std::exception& error) {
        return Problem(err, error.what());
    }
    return EXIT_GOOD;
}

int Validate(const fs::path& assetFolder, std::ostream& out, std::ostream& err) {
    // Resolving the key first reports a bad key setting once; otherwise the same fault would
    // appear against each data file.
    try {
        DataEncryption::KeyBytes();
    } catch (const std::runtime_error& error) {
        return Problem(err, error.what());
    }
    std::vector<DataFileCheck> checks = ValidateMapFiles(assetFolder);
    // The period check is inserted at the front so that its line is printed before those of the
    // packs and levels.
    checks.insert(checks.begin(), ValidatePackPeriods(assetFolder));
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
    // The total counts checks, not just map files: two good data files and a good period check
    // print "3 checked, 0 with problems". A missing folder adds an entry as well.
    out << checks.size() << " checked, " << failed << " with problems\n";
    return failed == 0 ? EXIT_GOOD : EXIT_PROBLEM;
}

}  // namespace PuzzleGame::DataFileTool
