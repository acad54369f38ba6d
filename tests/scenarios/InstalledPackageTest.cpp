// The game as the Debian package installs it, run from a folder the package was unpacked into
// (scripts/check-package names it in VIREDODEZA_INSTALLED_ROOT): it finds its assets by itself,
// plays, opens the editor, tells its version and offers no developer panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "support/ChildProcess.h"
#include "support/PngDecoder.h"
#include "support/ScreenshotCheck.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class InstalledPackage : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("VIREDODEZA_INSTALLED_ROOT");
        if (!root || !*root)
            GTEST_SKIP() << "no unpacked package named (scripts/check-package runs this)";
        program_ = fs::path(root) / "usr/games/viredodeza";
        ASSERT_TRUE(fs::exists(program_)) << program_;
    }

    // Runs the installed program with no --assets, its output to a log; the exit code.
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), program_.string());
        return TestSupport::ExitCodeOf(
            TestSupport::SpawnWithoutDisplay(std::move(arguments), Log()));
    }
    fs::path Log() const { return dir_ / "run.log"; }
    std::string LogText() const { return Engine::ReadFileText(Log()).value_or(""); }
    fs::path Scratch(const char* name) const { return dir_ / name; }

private:
    fs::path program_;
    TestSupport::TempDir dir_;
};

TEST_F(InstalledPackage, TellsTheVersionOfThePackage) {
    ASSERT_EQ(Run({"--version"}), 0) << LogText();
    EXPECT_EQ(LogText(), std::string("viredodeza ") + VIREDODEZA_VERSION + "\n");
}

TEST_F(InstalledPackage, PlaysAndEditsWithTheAssetsItFindsBesideItself) {
    struct Case {
        const char* command;
    };
    for (const Case c : {Case{"play"}, Case{"editor"}}) {
        SCOPED_TRACE(c.command);
        const fs::path shot = Scratch("shot.png");
        ASSERT_EQ(Run({c.command, "--headless", "--seconds", "2", "--screenshot", shot.string(),
                       "--data-dir", Scratch("data").string()}),
                  0)
            << LogText();
        const std::optional<std::string> png = Engine::ReadFileText(shot);
        ASSERT_TRUE(png) << "no screenshot";
        const Engine::Art::Bitmap picture = TestSupport::DecodePng(*png);
        EXPECT_EQ(picture.width, 540);
        EXPECT_EQ(picture.height, 960);
        EXPECT_TRUE(TestSupport::ShowsADrawnScreen(picture));
        fs::remove(shot);
    }
}

TEST_F(InstalledPackage, OffersNoDeveloperPanel) {
    EXPECT_EQ(Run({"play", "--headless", "--cheats"}), 2);
    EXPECT_NE(LogText().find("--cheats"), std::string::npos) << LogText();
}

}  // namespace
