/*
 * Lists, reads, stores, deletes and exports preferences from the command line. The arguments are
 * parsed first, then the store's file is located, opened and checked, and the one chosen action
 * runs on it. Values go to standard output and complaints to standard error, so the output can be
 * piped on.
 */
#include "app/PrefsCommand.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "platform/Json.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"

namespace App {
namespace {

constexpr int kDone = 0;
constexpr int kProblem = 1;
constexpr int kUsage = 2;

// Returns the exit code as well, so a failing action can print and leave in one expression.
int Report(const Engine::PrefsStore& store) {
    std::cerr << "viredodeza prefs: " << store.Error() << '\n';
    return kProblem;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{"Inspect and edit the preference store", "viredodeza prefs"};
    cli.require_subcommand(1);
    options.AddTo(cli);
    cli.fallthrough();  // the shared options may follow the action: `prefs list --data-dir DIR`
    // One pair serves get, set and delete, since a run parses a single action.
    std::string key, value;
    CLI::App* list = cli.add_subcommand("list", "print every key, one per line");
    CLI::App* get = cli.add_subcommand("get", "print the value of a key");
    get->add_option("KEY", key)->required();
    CLI::App* set = cli.add_subcommand("set", "store a text value under a key");
    set->add_option("KEY", key)->required();
    set->add_option("VALUE", value)->required();
    CLI::App* remove = cli.add_subcommand("delete", "remove a key");
    remove->add_option("KEY", key)->required();
    CLI::App* exportAll =
        cli.add_subcommand("export", "print one JSON object of every key and value");

    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;

    // Only `set` may create the store (and its folder): looking or deleting leaves a missing one
    // missing.
    const std::filesystem::path folder = options.dataDir.empty()
                                             ? Engine::Paths::DefaultPersistentData()
                                             : std::filesystem::path(options.dataDir);
    const std::filesystem::path file = folder / Engine::PlayerPrefs::kFileName;
    std::error_code ignored;
    if (set->parsed()) {
        // The error code is dropped here because the check of the opened store below decides. In
        // the existence test it keeps the call from throwing, so a path that cannot be examined
        // counts as no store.
        std::filesystem::create_directories(folder, ignored);
    } else if (!std::filesystem::exists(file, ignored)) {
        std::cerr << "viredodeza prefs: there is no preference store in " << folder.string()
                  << '\n';
        return kProblem;
    }
    Engine::PrefsStore store(file);
    if (!store.Ok())
        return Report(store);

    if (list->parsed()) {
        for (const auto& [name, text] : store.All())
            std::cout << name << '\n';
        return kDone;
    }
    if (get->parsed()) {
        const auto stored = store.Get(key);
        // Tests for the key's presence, not its text: a key stored with an empty value prints a
        // blank line and succeeds.
        if (!stored) {
            std::cerr << "viredodeza prefs: no key '" << key << "'\n";
            return kProblem;
        }
        std::cout << *stored << '\n';
        return kDone;
    }
    if (set->parsed())
        return store.Set(key, value) ? kDone : Report(store);
    if (remove->parsed())
        return store.Delete(key) ? kDone : Report(store);
    if (exportAll->parsed()) {
        // Made an object from the start, so an empty store exports as an empty object and not as
        // null.
        Engine::Json all = Engine::Json::object();
        for (const auto& [name, text] : store.All())
            all[name] = text;
        std::cout << Engine::ToJsonText(all, Engine::JsonStyle::Pretty) << '\n';
        return kDone;
    }
    // A fallback for a run with no action, which the required subcommand already refuses during
    // parsing.
    return kUsage;
}

}  // namespace App
