/*
 * Parses the arguments after `datafile` and hands them to one of four operations of DataFileTool,
 * whose return value becomes the exit code. Results go to standard output and problems to standard
 * error. The subcommands share a few string variables, which works because exactly one of them is
 * accepted per run.
 */
#include "app/DatafileCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "adventure/data/DataFileTool.h"
#include "app/ProgramOptions.h"

namespace App {
namespace {

using PuzzleGame::DataFileTool::RecordKind;

// Has to agree with the names RecordKindFrom knows, since the --type checks built on this list are
// what guards KindFrom.
const std::vector<std::string> kRecordKinds = {"level", "pack"};

// Dereferences without a test, so it may be called only with a name that passed the check against
// kRecordKinds.
RecordKind KindFrom(const std::string& name) {
    return *PuzzleGame::DataFileTool::RecordKindFrom(name);
}

}  // namespace

int RunDatafileCommand(const std::vector<std::string>& arguments) {
    namespace Tool = PuzzleGame::DataFileTool;
    CLI::App cli{"Encrypt, decrypt and validate adventure data files", "viredodeza datafile"};
    cli.require_subcommand(1);

    // What input holds depends on the subcommand: a JSON record for encrypt, a data file for
    // decrypt, a folder of sources for generate.
    std::string input, output, type, folder;
    CLI::App* encrypt = cli.add_subcommand("encrypt", "write a JSON record as a data file");
    encrypt->add_option("IN", input, "the JSON record")->required();
    // Names without dashes are positional and filled in the order they are added, so IN has to be
    // added before OUT.
    encrypt->add_option("OUT", output, "the data file to write")->required();
    encrypt->add_option("--type", type, "the record kind")
        ->required()
        ->check(CLI::IsMember(kRecordKinds));

    CLI::App* decrypt = cli.add_subcommand("decrypt", "print the JSON of a data file");
    decrypt->add_option("IN", input, "the data file")->required();
    decrypt->add_option("--type", type, "read it as this record kind")
        ->check(CLI::IsMember(kRecordKinds));

    CLI::App* generate = cli.add_subcommand(
        "generate", "write the pack and level files of every pack source in a folder");
    generate->add_option("SOURCES", input, "the folder of pack sources (*.json)")->required();
    generate->add_option("DIR", folder, "the asset folder to hold \"Map Files\"")->required();

    CLI::App* validate =
        cli.add_subcommand("validate", "check every pack and level file of an asset folder");
    validate->add_option("DIR", folder, "the asset folder holding \"Map Files\"")->required();

    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;

    if (encrypt->parsed())
        return Tool::Encrypt(input, output, KindFrom(type), std::cout, std::cerr);
    if (decrypt->parsed()) {
        // For decrypt --type may be left out, and the check does not run on an absent option. The
        // empty string must therefore not reach KindFrom; the tool gets no kind instead.
        const std::optional<RecordKind> kind =
            type.empty() ? std::nullopt : std::optional<RecordKind>(KindFrom(type));
        return Tool::Decrypt(input, kind, std::cout, std::cerr);
    }
    if (generate->parsed())
        return Tool::Generate(input, folder, std::cout, std::cerr);
    // One subcommand is required and the other three have returned, so this is validate.
    return Tool::Validate(folder, std::cout, std::cerr);
}

}  // namespace App
