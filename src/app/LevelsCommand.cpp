/*
 * Runs the levels command: parses its arguments, lets a bot play the chosen packs and prints how
 * hard the levels proved. RunLevelsCommand prepares the setting, picks the packs, opens the store
 * and calls PlayPacks, which flattens the packs into one list of jobs and cuts the results back
 * into packs. The order matters, since the pack list comes from the configuration that Prepare
 * loads. Failed steps are reported through Problem, and an interrupted run gets an exit code of
 * its own.
 */
#include "app/LevelsCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <iostream>
#include <thread>

#include "adventure/AdventureLevels.h"
#include "adventure/simulation/LevelReport.h"
#include "adventure/simulation/LevelSimulation.h"
#include "app/BotOptions.h"
#include "app/HeadlessRun.h"
#include "app/Interruption.h"
#include "app/LevelWorkers.h"
#include "persistence/GameConfig.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace App {
namespace {

namespace Adventure = PuzzleGame::Gameplay::PuzzleViredOdeza;

constexpr int kDone = 0;
constexpr int kProblem = 1;

int Problem(const std::string& message) {
    std::cerr << "viredodeza levels: " << message << '\n';
    return kProblem;
}

// The configured pack keys in period order, each once; only the asked ones when some are.
std::vector<std::string> PacksToPlay(const std::vector<std::string>& asked) {
    // Order and duplicates follow the configuration, not the request: periods A, B, A with B and A
    // asked give A, B. An asked key that no period has adds nothing.
    std::vector<std::string> keys;
    for (const PackPeriodData& period : GameConfig::Current().PackPeriods()) {
        const bool wanted = asked.empty() || std::count(asked.begin(), asked.end(), period.key) > 0;
        if (wanted && std::count(keys.begin(), keys.end(), period.key) == 0)
            keys.push_back(period.key);
    }
    return keys;
}

// Each level plays from a seed of its own, so its figures do not depend on which levels ran
// before it.
std::uint64_t LevelSeed(std::uint64_t seed, const std::string& pack, int level) {
    // With h as the pack's hash, level 0 contributes h * 31 + 1 and level 1 contributes h * 31 +
    // 2. Xor with the same seed keeps different values different, so no two levels of a pack share
    // a seed.
    return seed ^ (std::hash<std::string>{}(pack)*31 + static_cast<std::uint64_t>(level) + 1);
}

bool PlayPacks(const std::vector<std::string>& keys, Adventure::LevelPlayOptions options,
               std::uint64_t seed, int workers, std::vector<Adventure::PackPlayResult>& packs,
               std::string& error) {
    std::vector<LevelJob> jobs;
    std::vector<int> levelCounts;
    for (const std::string& key : keys) {
        // Level 0 is looked up only to reach the pack and its level count. A key that finds no
        // pack ends the round before a level is played.
        const PuzzleGame::LevelLookup lookup = PuzzleGame::FindAdventureLevel(key, 0);
        if (!lookup.pack) {
            error = lookup.error;
            return false;
        }
        levelCounts.push_back(lookup.pack->levelCount);
        for (int level = 0; level < lookup.pack->levelCount; ++level)
            jobs.push_back({key, level});
    }
    Engine::World world(Engine::Clock::Source::Virtual, kSimulationFramesPerSecond);
    Adventure::LevelSimulation simulation(world);
    const PlayLevel play = [&](const LevelJob& job, Adventure::LevelPlayResult& result,
                               std::string& failure) {
        const std::uint64_t levelSeed = LevelSeed(seed, job.pack, job.level);
        // Both the process-wide random source and the bot's seed are set anew for each job.
        // Without this a level's figures would depend on which jobs the same worker had played
        // before, and so on --jobs.
        Engine::Random::SeedProcess(levelSeed);
        options.botSeed = levelSeed;
        return simulation.Play(job.pack, job.level, options, result, failure);
    };
    std::vector<Adventure::LevelPlayResult> results;
    if (!PlayLevelsInWorkers(jobs, workers, play, results, error))
        return false;
    // Undoes the flattening: packs of 3 and 2 levels gave jobs 0 to 2 and 3 to 4, so the slices
    // are [0, 3) and [3, 5). It relies on the results keeping the jobs' order.
    auto next = results.begin();
    for (std::size_t pack = 0; pack < keys.size(); ++pack) {
        packs.push_back({keys[pack], {next, next + levelCounts[pack]}});
        next += levelCounts[pack];
    }
    return true;
}

// The plot's second line: the same levels, seeds and number of games, played by the search bot,
// which clears a level as a skilled player would. Only its clear rate is drawn, so it gets no
// tries beyond its games.
constexpr const char* kSkilledPolicy = "search";

Adventure::LevelPlayOptions SkilledPlay(Adventure::LevelPlayOptions play) {
    play.policy = kSkilledPolicy;
    play.triesToClear = 0;
    return play;
}

}  // namespace

int RunLevelsCommand(const std::vector<std::string>& arguments, ProgramOptions options) {
    CLI::App cli{"Bots play the adventure levels and tell how hard each one is.",
                 "viredodeza levels"};
    cli.require_subcommand(1);
    CLI::App* report = cli.add_subcommand(
        "report", "play every level of the configured packs and print what the bot made of it");
    options.AddTo(*report);
    options.AddNowTo(*report);
    Adventure::LevelPlayOptions play;
    std::string assets, plot;
    std::vector<std::string> asked;
    bool json = false, check = false;
    report->add_option("ASSETS", assets, "the asset folder holding Resources and \"Map Files\"")
        ->required();
    report->add_option("--games", play.games, "attempts per level")
        ->capture_default_str()
        ->check(AtLeast(1));
    AddBotOptions(*report, play.policy, play.search);
    report->add_option("--tries-to-clear", play.triesToClear,
                       "try a level no game cleared on, up to this many attempts in all");
    // hardware_concurrency may return 0 when it cannot tell; the clamp turns that into 1, and caps
    // 16 cores at 4.
    int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    report
        ->add_option("--jobs", workers,
                     "levels played at once, each set in a process of its own (in a scratch "
                     "folder only; one over --data-dir)")
        ->capture_default_str()
        ->check(AtLeast(1));
    report->add_option("--pack", asked, "play only this pack (repeatable)");
    report->add_option("--plot", plot,
                       "write the clear rate along each pack as an SVG file, with the search bot's "
                       "as a second line");
    report->add_flag("--json", json, "print one JSON object");
    report->add_flag("--check", check,
                     "fail on a level never cleared and on a pack that does not get harder");
    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;

    options.assetsDir = assets;
    const std::uint64_t seed = options.seed.value_or(1);
    // Made before the scratch folder, so that no interrupt finds the folder without it.
    const InterruptionGuard interruption;
    play.stopRequested = &InterruptionGuard::Requested;
    // Declared after the guard and so destroyed before it: the store is closed and the scratch
    // folder removed while an interrupt still only raises the flag.
    BotRunSetting setting;
    std::string error;
    if (!setting.Prepare(options, error))
        return Problem(error);
    // The attempts save as the game does only where someone can read them afterwards.
    play.persist = !setting.InScratchFolder();
    // Children of this process would share its store's file, which cannot cross a fork.
    if (!setting.InScratchFolder())
        workers = 1;
    const std::vector<std::string> keys = PacksToPlay(asked);
    if (keys.empty())
        return Problem("no configured pack to play");
    if (!setting.OpenStore(error))
        return Problem(error);

    std::vector<Adventure::PackPlayResult> packs, skilled;
    const bool echo = Engine::Debug::SetEchoToStderr(false);
    bool played = PlayPacks(keys, play, seed, workers, packs, error);
    // The second round runs only for the plot, and not when the main policy is already the search
    // bot; skilled then stays empty.
    if (played && !plot.empty() && play.policy != kSkilledPolicy)
        played = PlayPacks(keys, SkilledPlay(play), seed, workers, skilled, error);
    Engine::Debug::SetEchoToStderr(echo);
    if (!played) {
        Problem(error);
        // An interrupted round comes back as a failure too, so the flag tells a run that was
        // stopped from one that went wrong.
        return InterruptionGuard::Requested() ? kInterruptedExit : kProblem;
    }

    // The report goes out before the plot and the check, so it is printed even when one of them
    // fails the command. Problems go to standard error, which keeps the JSON on standard output
    // parsable.
    if (json) {
        std::cout << Engine::ToJsonText(Adventure::ToJson(packs, play)) << '\n';
    } else {
        std::cout << Adventure::ToText(packs, play);
    }
    if (!plot.empty() &&
        !Engine::WriteFileAtomic(plot, Adventure::ClearRateSvg(packs, play, skilled)))
        return Problem("cannot write " + plot);
    if (!check)
        return kDone;
    const std::vector<std::string> problems = Adventure::ContentProblems(packs, play);
    for (const std::string& problem : problems)
        std::cerr << "viredodeza levels: " << problem << '\n';
    return problems.empty() ? kDone : kProblem;
}

}  // namespace App
