#pragma once
// The editor screen in a world of its own, on an off-screen screen, over an asset folder of the
// test's: a fresh data folder and progress record, the log captured. The pointer and the keys
// go through the event system as a hand's would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "adventure/data/DataFileController.h"
#include "adventure/data/MapFiles.h"
#include "adventure/data/MapRecords.h"
#include "editor/MapToolController.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/sdl/OffscreenScreen.h"
#include "platform/ui/PointerEvents.h"
#include "support/TempDir.h"

class BasePopup;
namespace PuzzleGame::MapTool {
class ToastMessagePopup;
}

namespace EditorTesting {

using PuzzleGame::LevelData;
using PuzzleGame::PackData;
using PuzzleGame::MapTool::MapToolController;
using PuzzleGame::MapTool::MapToolMode;

// A square pack picture of `side` with every cell `fill`.
PackData Pack(const std::string& name, int side, int fill);

class MapToolTest : public ::testing::Test {
protected:
    // Long enough for a popup's open and close clips.
    static constexpr int kPopupFrames = 40;

    void SetUp() override;
    void TearDown() override;

    // Builds the editor's scene over the asset folder as it is now, and lets it start.
    void OpenEditor();
    // The editor open on pack "Alpha" (and "Beta" after it), the start's message answered.
    void OpenOnPacks();
    // The message's buttons, pressed once it has opened; the frames of its closing run after.
    void Confirm() { Answer("confirmButton"); }
    void Refuse() { Answer("refuseButton"); }
    void Abort() { Answer("abortButton"); }

    std::filesystem::path Assets() const { return assets_.Path(); }
    MapToolController& Editor() const { return *MapToolController::Instance(); }

    // A record written where the editor reads it.
    void WritePack(const PackData& pack) const;
    void WriteLevel(const LevelData& level) const;
    std::optional<PackData> ReadPack(const std::string& key) const;
    std::optional<LevelData> ReadLevel(const std::string& key, int level) const;
    static std::string Bytes(const std::filesystem::path& file);

    // A click, through the pointer, on the shown button at that path of object names
    // ("widthControl/increaseButton", "saveButton"). Fails the test when there is none.
    void Press(const std::string& path);
    // A press and release on the shown cell (x, y).
    void Paint(int x, int y, Engine::UI::PointerButton button = Engine::UI::PointerButton::Primary);
    // Down on the first cell, through every one after it, up on the last.
    void Stroke(std::initializer_list<std::pair<int, int>> cells,
                Engine::UI::PointerButton button = Engine::UI::PointerButton::Primary);
    void Key(const std::string& name, bool withControl = false, bool withShift = false);
    // A press and release on the middle of the object.
    void Click(const Engine::Object& object);
    // The pointer over the object, and the wheel turned `lines` (up positive).
    void Wheel(const Engine::Object& object, float lines);
    // Text typed at the keyboard.
    void Type(const std::string& text);
    void Frames(int count) { world_->RunFrames(count); }

    // The newest open editor message, or nullptr.
    PuzzleGame::MapTool::ToastMessagePopup* OpenToast() const;
    std::string ToastTitle() const;
    std::string TileCountText() const;
    int Cell(int x, int y) const { return Editor().MapData()[y][x]; }

    Engine::LogCapture log;

private:
    void Answer(const std::string& button);
    Engine::Object* FindShown(const std::string& path) const;
    Engine::Vec2 CellPoint(int x, int y) const;

    TestSupport::TempDir assets_;
    TestSupport::TempDir data_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::Sdl::OffscreenScreen> screen_;
    bool echo_ = true;
};

}  // namespace EditorTesting
