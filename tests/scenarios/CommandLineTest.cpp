// The command line as a new user meets it: exit codes, read-only commands, readable messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

// exitCode keeps -1 when the child could not be started, could not be waited for or was ended by a
// signal, so such a run never matches an expected 0, 1 or 2.
struct Outcome {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs `viredodeza` with the arguments to its end.
Outcome RunProgram(std::vector<std::string> arguments, const TestSupport::TempDir& dir) {
    // The program's path goes in front, so a test lists only what a user types after it.
    arguments.insert(arguments.begin(), VIREDODEZA_BINARY);
    const std::filesystem::path log = dir / "run.log";
    // A test may run the program several times in one folder. Without the removal, a run that left
    // no log would be judged by the text of the run before it.
    std::filesystem::remove(log);
    const pid_t pid = TestSupport::SpawnWithoutDisplay(std::move(arguments), log);
    int status = 0;
    Outcome outcome;
    // The pid is checked first because waitpid(-1) would wait for any child. WEXITSTATUS has a
    // meaning only after a normal exit, which WIFEXITED tells.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    // Read only after the wait, when the child has finished writing. A log that cannot be read
    // counts as empty output.
    outcome.output = Engine::ReadFileText(log).value_or("");
    return outcome;
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"foo"},
        {"play", "--bogus"},
        {"prefs"},
        // A flag offered only where it acts.
        {"drive", "--headless"},
        {"simulate", "--headless"},
        {"prefs", "list", "--headless"},
        // One first screen at a time.
        {"play", "--classic", "--adventure"},
        // A date only where the game's rules read one.
        {"prefs", "list", "--now", "2030-01-01 00:00:00"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        // The trace shows up to two words, "play --bogus" for the second row; the size check keeps
        // the one-word row "foo" from reading past its end.
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
        TestSupport::TempDir dir;
        std::vector<std::string> withData = arguments;
        // The data folder is named but not made. The run's log lies beside it in the temporary
        // folder, so if "data" exists afterwards, the program made it.
        withData.insert(withData.end(), {"--data-dir", (dir / "data").string()});
        const Outcome outcome = RunProgram(withData, dir);
        EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing was created";
    }
}

TEST(CommandLine, RangesAreWrittenSoAPersonCanReadThem) {
    // `says` is looked for anywhere in the output, so it may be just the telling part of a
    // message, as in the row for "12x".
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
    // The large numbers sit just past or well past a limit: 9223372036854775808 is one more than
    // the largest --max-drops, and the twenty nines exceed the largest 64-bit seed. The date row
    // has the right form but names a day that February lacks.
    const Case cases[] = {
        {{"play", "--width", "-5"}, "--width: must be at least 1, not -5"},
        {{"play", "--headless", "--seconds", "-2"},
         "--seconds: must be a number from 0 to 86400, not -2"},
        {{"simulate", "--games", "0"}, "--games: must be at least 1, not 0"},
        {{"play", "--theme", "Neon"},
         "--theme: no theme 'Neon'; the themes are Default, Clear colours"},
        {{"play", "--now", "2030-02-30 10:00:00"},
         "--now: \"2030-02-30 10:00:00\" is no date and time of the form YYYY-MM-DD HH:MM:SS"},
        {{"drive", "--now", "tomorrow"},
         "--now: \"tomorrow\" is no date and time of the form YYYY-MM-DD HH:MM:SS"},
        // Seeds are read whole: nothing wraps round, saturates or turns random.
        {{"play", "--headless", "--seed", ""},
         "--seed: must be a whole number from 0 to 18446744073709551615, not \"\""},
        {{"play", "--headless", "--seed", "99999999999999999999"},
         "--seed: must be a whole number from 0 to 18446744073709551615, not "
         "\"99999999999999999999\""},
        {{"simulate", "--seed", "-5"},
         "--seed: must be a whole number from 0 to 18446744073709551615, not \"-5\""},
        {{"simulate", "--seed", "12x"}, "--seed: must be a whole number"},
        {{"simulate", "--beam", "-1"},
         "--beam: must be a whole number from 0 to 2147483647, not \"-1\""},
        {{"simulate", "--max-drops", "9223372036854775808"},
         "--max-drops: must be a whole number from 1 to 9223372036854775807, not "
         "\"9223372036854775808\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        TestSupport::TempDir dir;
        // No --data-dir is added here, so a row belongs in this table only if the program refuses
        // it; an accepted one would run outside the test's folder.
        const Outcome outcome = RunProgram(c.arguments, dir);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
        // The sentence must come nearly alone: a long help text around it would fail here even
        // though the search above succeeds.
        EXPECT_LT(outcome.output.size(), 200u) << outcome.output;
    }
}

TEST(CommandLine, ReadingAMissingStoreSaysSoAndCreatesNothing) {
    TestSupport::TempDir dir;
    // Several folders deep, so that checking the topmost one, "no", notices the creation of any
    // part of the path.
    const std::string missing = (dir / "no" / "such" / "folder").string();
    // Deleting is listed with the readers because with no store there is nothing to delete, and it
    // must not make one either. The trace below reads the second word, so each row needs at least
    // two.
    const std::vector<std::vector<std::string>> readers = {{"prefs", "list"},
                                                           {"prefs", "get", "UserProgress"},
                                                           {"prefs", "export"},
                                                           {"prefs", "delete", "k"}};
    // Taken by value, because the folder option is appended to each row.
    for (std::vector<std::string> arguments : readers) {
        SCOPED_TRACE(arguments[1]);
        arguments.insert(arguments.end(), {"--data-dir", missing});
        const Outcome outcome = RunProgram(arguments, dir);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.output.find("there is no preference store in " + missing),
                  std::string::npos)
            << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(dir / "no"));
    }
    // Before the subcommand the folder is the same shared option.
    EXPECT_EQ(RunProgram({"--data-dir", missing, "prefs", "list"}, dir).exitCode, 1);
    // Checked again, since the run with the option in front could have made the folder by another
    // path through the argument parsing. It must still be missing when the write below starts.
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));

    // Writing makes the store, and then reading finds it.
    EXPECT_EQ(
        RunProgram({"prefs", "set", "greeting", "hello", "--data-dir", missing}, dir).exitCode, 0);
    const Outcome listed = RunProgram({"prefs", "list", "--data-dir", missing}, dir);
    EXPECT_EQ(listed.exitCode, 0);
    // The output holds standard error too, so this exact match demands the key alone, without its
    // value, and no warning beside it.
    EXPECT_EQ(listed.output, "greeting\n");
}

TEST(CommandLine, AssetsThatAreNotThereAreNamedWithTheOptionThatPointsAtThem) {
    TestSupport::TempDir dir;
    for (const char* command : {"play", "drive", "simulate"}) {
        SCOPED_TRACE(command);
        // Neither folder is made by the test: "empty" does not exist at all, and the program has
        // to name it in its message.
        std::vector<std::string> arguments = {command, "--assets", (dir / "empty").string(),
                                              "--data-dir", (dir / "data").string()};
        // Only play gets these options, since drive and simulate refuse --headless with exit code
        // 2 and would never reach the assets. The std::string makes this a comparison of text
        // rather than of pointers.
        if (std::string(command) == "play")
            arguments.insert(arguments.end(), {"--headless", "--seconds", "1"});
        const Outcome outcome = RunProgram(arguments, dir);
        // Missing assets give 1, as a missing store does; 2 is kept for arguments that are wrong
        // in themselves.
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(
            outcome.output.find("--assets " + (dir / "empty").string() + " holds no game assets"),
            std::string::npos)
            << outcome.output;
    }
}

// A designer's plot shows each level as the chosen bot and the search bot meet it; the search
// bot's own report has its one line.
TEST(CommandLine, TheLevelsPlotDrawsTheSearchBotBesideThePolicy) {
    TestSupport::TempDir dir;
    // Runs the report with the given policy options and returns the stroke colour of each polyline
    // in the order the SVG holds them. Both calls write the same plot file.
    const auto lines = [&](const std::vector<std::string>& policy) {
        std::vector<std::string> arguments = {"levels",
                                              "report",
                                              VIREDODEZA_ASSETS_DIR,
                                              "--games",
                                              "2",
                                              "--pack",
                                              "Tree",
                                              "--plot",
                                              (dir / "plot.svg").string(),
                                              "--data-dir",
                                              (dir / "data").string()};
        arguments.insert(arguments.end(), policy.begin(), policy.end());
        const Outcome outcome = RunProgram(arguments, dir);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        const std::string svg = Engine::ReadFileText(dir / "plot.svg").value_or("");
        std::vector<std::string> colours;
        for (std::size_t at = svg.find("<polyline"); at != std::string::npos;
             at = svg.find("<polyline", at + 1)) {
            // The 8 is the length of stroke=" and leads to the first character of the value. For
            // stroke="#5fd38d" the piece up to the closing quote is #5fd38d. Every polyline must
            // carry a stroke attribute.
            const std::size_t from = svg.find("stroke=\"", at) + 8;
            colours.push_back(svg.substr(from, svg.find('"', from) - from));
        }
        return colours;
    };
    // Without a policy the chosen bot's line comes first and the search bot's second. The colour
    // that remains in the next check is therefore the search bot's.
    EXPECT_EQ(lines({}), (std::vector<std::string>{"#5fd38d", "#37b6e8"}));
    EXPECT_EQ(lines({"--policy", "search", "--beam", "8"}), (std::vector<std::string>{"#37b6e8"}));
}

}  // namespace
