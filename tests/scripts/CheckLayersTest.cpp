// scripts/check-layers on a small tree of three layers: every break of the declared graph is
// caught and named where it is, and a sound tree passes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// top uses mid and base, mid uses base; the drawing leaves out top -> base, which top reaches
// through mid.
Files SoundTree() {
    // The tree holds traps that must not count as breaks: a comment line that mentions USES, a
    // declaration spread over three lines, src/allocator, which no declaration names, and a test
    // that includes support/Helper.h, which belongs to no layer. top lists base beside mid because
    // Top.cpp includes a header of each directly.
    return {
        {"CMakeLists.txt",
         "viredodeza_layer(base LIBS Threads::Threads)\n"
         "viredodeza_layer(mid USES base)\n"
         "# a comment naming top USES nothing\n"
         "viredodeza_layer(top EXCLUDE main.cpp\n"
         "                 USES mid base\n"
         "                 LIBS CLI11::CLI11)\n"},
        {"src/base/Base.h", "#pragma once\n#include <string>\n"},
        {"src/mid/Mid.h", "#pragma once\n#include \"base/Base.h\"\n"},
        {"src/top/Top.cpp", "#include \"mid/Mid.h\"\n#include \"base/Base.h\"\n"},
        {"src/allocator/Tuning.cpp", "int tuned;\n"},
        {"tests/mid/MidTest.cpp", "#include \"support/Helper.h\"\n#include \"mid/Mid.h\"\n"},
        {"docs/architecture.md",
         "# Layers\n\n<!-- layer graph: scripts/check-layers --graph -->\n"
         "```text\n"
         "top            -> mid\n"
         "mid            -> base\n"
         "base           -> (nothing of ours)\n"
         "```\n\nMore text.\n"},
    };
}

struct CheckRun {
    int exitCode = -1;
    std::string output;
};

// Writes the files into a temporary folder, runs the script on it in a child process and returns
// its output and exit code. The -1 that ExitCodeOf gives for a script that did not exit by itself
// matches neither the 0 nor the 1 the tests expect.
CheckRun CheckLayers(const Files& files, const std::string& option = {}) {
    TestSupport::TempDir tree;
    for (const auto& [name, text] : files) {
        fs::create_directories((tree.Path() / name).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is written
        // out before the script starts.
        std::ofstream(tree.Path() / name) << text;
    }
    std::vector<std::string> command{"/bin/bash", VIREDODEZA_SOURCE_DIR "/scripts/check-layers"};
    // An empty option is left out, since it would still reach the script as an argument ahead of
    // the folder.
    if (!option.empty())
        command.push_back(option);
    command.push_back(tree.Path().string());
    const fs::path output = tree.Path() / "check.out";
    CheckRun run;
    // Waiting for the exit comes before reading: until then the output may be incomplete.
    run.exitCode = TestSupport::ExitCodeOf(TestSupport::SpawnWithoutDisplay(command, output));
    std::ostringstream text;
    text << std::ifstream(output).rdbuf();
    run.output = text.str();
    return run;
}

TEST(CheckLayers, PassesATreeThatFollowsItsDeclaredGraph) {
    const CheckRun run = CheckLayers(SoundTree());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(CheckLayers, DrawsEachLayerWithTheUsesItDoesNotReachThroughAnother) {
    const CheckRun run = CheckLayers(SoundTree(), "--graph");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The whole output must match, so top -> base, declared but also reached through mid, may not
    // appear, and the layers stand in reverse order of declaration.
    EXPECT_EQ(run.output,
              "top            -> mid\n"
              "mid            -> base\n"
              "base           -> (nothing of ours)\n");
}

struct Break {
    const char* name;
    std::function<void(Files&)> apply;
    const char* expected;  // in the output
};

// Names the case in the test list, rather than its bytes.
void PrintTo(const Break& broken, std::ostream* out) {
    *out << broken.name;
}

class CheckLayersBreak : public testing::TestWithParam<Break> {};

// Each case edits its own copy of the sound tree, so cases cannot disturb one another. The message
// may stand anywhere in the output, but the exit code must be exactly 1.
TEST_P(CheckLayersBreak, FailsAndNamesWhere) {
    Files files = SoundTree();
    GetParam().apply(files);
    const CheckRun run = CheckLayers(files);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(GetParam().expected), std::string::npos) << run.output;
}

// Replaces the whole of CMakeLists.txt, so line numbers in the expected messages count from the
// first line of the given text.
void Declare(Files& files, const std::string& text) {
    files["CMakeLists.txt"] = text;
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, CheckLayersBreak,
    testing::Values(
        Break{"IncludeOfALayerAbove",
              [](Files& f) {
                  f["src/mid/Mid.cpp"] = "#include <vector>\n\n#include \"top/Top.h\"\n";
              },
              "src/mid/Mid.cpp:3: mid includes top, a layer it does not use"},
        Break{"IncludeOfAnUndeclaredLayerFromATest",
              [](Files& f) { f["tests/base/BaseTest.cpp"] = "#include \"mid/Mid.h\"\n"; },
              "tests/base/BaseTest.cpp:1: base includes mid, a layer it does not use"},
        Break{"IncludeOfALayerReachedOnlyThroughAnother",
              [](Files& f) {
                  Declare(f,
                          "viredodeza_layer(base)\nviredodeza_layer(mid USES base)\n"
                          "viredodeza_layer(top USES mid)\n");
                  f["src/top/Top.cpp"] = "#include \"mid/Mid.h\"\n#include \"base/Base.h\"\n";
              },
              "src/top/Top.cpp:2: top includes base, a layer it does not use (CMakeLists.txt:3)"},
        Break{"DeclaredCycle",
              [](Files& f) {
                  // top also uses base directly, which closes a shorter cycle, but the expected
                  // message goes through mid, the first use top lists.
                  Declare(f,
                          "viredodeza_layer(base USES top)\nviredodeza_layer(mid USES base)\n"
                          "viredodeza_layer(top USES mid base)\n");
              },
              "the layers form a cycle: base -> top -> mid -> base"},
        Break{"UseOfALayerDeclaredLater",
              [](Files& f) {
                  Declare(f,
                          "viredodeza_layer(mid USES base)\nviredodeza_layer(base)\n"
                          "viredodeza_layer(top USES mid base)\n");
              },
              "CMakeLists.txt:1: mid uses base, which is declared after it"},
        Break{"UseOfNoLayer",
              [](Files& f) {
                  Declare(f,
                          "viredodeza_layer(base)\nviredodeza_layer(mid USES base core)\n"
                          "viredodeza_layer(top USES mid base)\n");
              },
              "CMakeLists.txt:2: mid uses core, which is no layer"},
        Break{"UseThatNoFileIncludes",
              [](Files& f) { f["src/top/Top.cpp"] = "#include \"mid/Mid.h\"\n"; },
              "top uses base, but no file of src/top/ or tests/top/ includes it"},
        Break{"FolderThatIsNoLayer", [](Files& f) { f["src/stray/Stray.h"] = "#pragma once\n"; },
              "src/stray/: a folder of src/ that is no layer"},
        Break{"DrawingOutOfDate",
              [](Files& f) {
                  // The marker is shorter than the sound tree's, so the drawing has to be found by
                  // its opening words alone. It is out of date because it draws top -> base and
                  // has no lines for mid and base.
                  f["docs/architecture.md"] =
                      "<!-- layer graph -->\n```text\ntop -> mid base\n```\n";
              },
              "docs/architecture.md: the layer graph under '<!-- layer graph' is not the "
              "declared one"}),
    [](const testing::TestParamInfo<Break>& info) { return std::string(info.param.name); });

}  // namespace
