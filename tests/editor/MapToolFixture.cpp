/*
 * Builds the editor in its own world over temporary folders and turns a test's actions into queued
 * input events. Helpers that act find a shown button or cell, queue pointer or key events at its
 * screen position and run frames so the editor handles them. Helpers that look read the
 * controller, the newest popup or the files. SetUp prepares only the folders and the process-wide
 * state; the world and screen exist from OpenEditor on, so input helpers need that call first.
 */
#include "editor/MapToolFixture.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "editor/MapGridView.h"
#include "editor/MapToolScene.h"
#include "editor/ToastMessagePopup.h"
#include "framework/CanvasUtils.h"
#include "persistence/UserProgress.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "playkit/popup/PopupController.h"

namespace EditorTesting {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Matches from the object upwards: the last name must be the object's own, while the earlier ones
// may have other ancestors between them. "widthControl/increaseButton" thus fits a button nested
// several levels below widthControl. The list must not be empty, since back() is read at once.
bool PathMatches(const Engine::Object& object, const std::vector<std::string>& names) {
    const Engine::Object* node = &object;
    if (node->Name() != names.back())
        return false;
    // A path of one name leaves nothing wanted here, so the loop is skipped and the object's own
    // name decides.
    auto wanted = names.rbegin() + 1;
    for (node = node->Parent(); node && wanted != names.rend(); node = node->Parent()) {
        if (node->Name() == *wanted)
            ++wanted;
    }
    return wanted == names.rend();
}

}  // namespace

PackData Pack(const std::string& name, int side, int fill) {
    PackData pack;
    pack.name = name;
    pack.width = pack.height = side;
    pack.mapData.assign(side, std::vector<int>(side, fill));
    // Holes are not tiles: side 5 filled with 0 counts 25, while a picture filled with -1 counts
    // none.
    pack.levelCount = fill == -1 ? 0 : side * side;
    return pack;
}

// Assets, preferences and progress are process-wide, so each test points them at its own folders
// and drops what an earlier test left. The old echo setting is kept for TearDown to restore.
void MapToolTest::SetUp() {
    echo_ = Engine::Debug::SetEchoToStderr(false);
    Engine::Paths::SetAssetData(assets_.Path());
    ASSERT_TRUE(Engine::PlayerPrefs::Open(data_.Path()));
    PuzzleGame::UserProgress::Reset();
}

void MapToolTest::TearDown() {
    // The screen is detached while the world it was attached to still exists. It is null when a
    // test never opened the editor or the screen could not be created.
    if (screen_)
        screen_->Detach();
    world_.reset();
    screen_.reset();
    PuzzleGame::UserProgress::Reset();
    Engine::PlayerPrefs::Close();
    Engine::Debug::SetEchoToStderr(echo_);
}

void MapToolTest::OpenEditor() {
    world_ = std::make_unique<Engine::World>();
    std::string error;
    screen_ = Engine::Sdl::OffscreenScreen::Create(
        kWidth, kHeight, Quillo::Util::CanvasUtils::ReferenceCanvasScaler(), error);
    ASSERT_NE(screen_, nullptr) << error;
    screen_->Attach(*world_);
    world_->SetDrawStage({});
    // The scene is loaded by name, so its builder has to be registered first.
    world_->RegisterScene(PuzzleGame::MapTool::kMapToolSceneName,
                          PuzzleGame::MapTool::BuildMapToolScene);
    ASSERT_TRUE(world_->LoadSceneImmediate(PuzzleGame::MapTool::kMapToolSceneName));
    // Lets the scene start and any opening message finish its clip, so that its buttons can be
    // pressed.
    Frames(kPopupFrames);
}

void MapToolTest::OpenOnPacks() {
    // Both files must exist before the editor opens, since it reads the folder as it starts.
    WritePack(Pack("Alpha", 6, 3));
    WritePack(Pack("Beta", 5, 0));
    OpenEditor();
    // The pack keys come from the tuning's periods first; start on the first pack file.
    while (Editor().PackName() != "Alpha")
        Press("packNameControl/nextButton");
    Frames(kPopupFrames);
}

void MapToolTest::Answer(const std::string& button) {
    // The frames before let the message finish opening, as only an active button can be found;
    // those after let it finish closing, so the next check does not see it.
    Frames(kPopupFrames);
    Press(button);
    Frames(kPopupFrames);
}

void MapToolTest::WritePack(const PackData& pack) const {
    std::filesystem::create_directories(PuzzleGame::MapFiles::PackFolder(Assets()));
    PuzzleGame::DataFileController::SaveFile(
        PuzzleGame::MapFiles::PackFilePath(Assets(), pack.name), pack);
}

void MapToolTest::WriteLevel(const LevelData& level) const {
    std::filesystem::create_directories(PuzzleGame::MapFiles::LevelFolder(Assets()));
    PuzzleGame::DataFileController::SaveFile(
        PuzzleGame::MapFiles::LevelFilePath(
            Assets(), PuzzleGame::MapFiles::LevelName(level.name, level.level)),
        level);
}

std::optional<PackData> MapToolTest::ReadPack(const std::string& key) const {
    return PuzzleGame::DataFileController::LoadFile<PackData>(
        PuzzleGame::MapFiles::PackFilePath(Assets(), key));
}

std::optional<LevelData> MapToolTest::ReadLevel(const std::string& key, int level) const {
    return PuzzleGame::DataFileController::LoadFile<LevelData>(
        PuzzleGame::MapFiles::LevelFilePath(Assets(), PuzzleGame::MapFiles::LevelName(key, level)));
}

// Gives the raw file content, undecoded, for comparing a file before and after an action. A file
// that cannot be opened gives an empty string.
std::string MapToolTest::Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Engine::Object* MapToolTest::FindShown(const std::string& path) const {
    std::vector<std::string> names;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');)
        names.push_back(name);
    std::vector<Engine::UI::Button*> buttons;
    for (const Engine::Scene* scene : world_->LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            scene->Root(i)->GetComponentsInChildren(buttons);
    }
    for (Engine::UI::Button* button : buttons) {
        // Hidden tabs and popups can hold buttons of the same name, so inactive ones are passed
        // over. The first match wins; a longer path tells apart controls that share a button name.
        if (button->IsActiveAndEnabled() && PathMatches(*button->GetObject(), names))
            return button->GetObject();
    }
    return nullptr;
}

void MapToolTest::Press(const std::string& path) {
    Engine::Object* object = FindShown(path);
    // A fatal assertion leaves only this helper: the test is marked failed but its next line still
    // runs.
    ASSERT_NE(object, nullptr) << "no shown button " << path;
    const Engine::Vec2 point = Engine::UI::ScreenCenterOf(*object);
    screen_->Events().QueuePointerDown(0, point);
    screen_->Events().QueuePointerUp(0, point);
    Frames(1);
}

Engine::Vec2 MapToolTest::CellPoint(int x, int y) const {
    if (const auto point =
            Editor().gridView ? Editor().gridView->CellScreenCenter(x, y) : std::nullopt)
        return *point;
    ADD_FAILURE() << "no shown cell (" << x << ", " << y << ")";
    // Far outside the 540 x 960 screen, so the caller's press lands on nothing after the failure
    // is recorded.
    return {-1000, -1000};
}

void MapToolTest::Paint(int x, int y, Engine::UI::PointerButton button) {
    const Engine::Vec2 point = CellPoint(x, y);
    screen_->Events().QueuePointerDown(0, point, button);
    screen_->Events().QueuePointerUp(0, point);
    Frames(1);
}

void MapToolTest::Stroke(std::initializer_list<std::pair<int, int>> cells,
                         Engine::UI::PointerButton button) {
    // Kept outside the loop because the release after it happens on the last cell entered.
    Engine::Vec2 point;
    bool first = true;
    for (const auto& [x, y] : cells) {
        point = CellPoint(x, y);
        if (first) {
            screen_->Events().QueuePointerDown(0, point, button);
        } else {
            screen_->Events().QueuePointerMove(0, point);
        }
        first = false;
        // One frame for each cell, so the editor handles every move by itself. Three cells take a
        // press, two moves and a release, four frames in all.
        Frames(1);
    }
    screen_->Events().QueuePointerUp(0, point);
    Frames(1);
}

void MapToolTest::Key(const std::string& name, bool withControl, bool withShift) {
    // Modifiers go down before the key and come up after it, so they are held for the whole press.
    if (withControl)
        screen_->Events().QueueKeyDown("Left Ctrl");
    if (withShift)
        screen_->Events().QueueKeyDown("Left Shift");
    screen_->Events().QueueKeyDown(name);
    Frames(1);
    screen_->Events().QueueKeyUp(name);
    if (withShift)
        screen_->Events().QueueKeyUp("Left Shift");
    if (withControl)
        screen_->Events().QueueKeyUp("Left Ctrl");
    Frames(1);
}

void MapToolTest::Click(const Engine::Object& object) {
    const Engine::Vec2 point = Engine::UI::ScreenCenterOf(object);
    screen_->Events().QueuePointerDown(0, point);
    screen_->Events().QueuePointerUp(0, point);
    Frames(1);
}

void MapToolTest::Wheel(const Engine::Object& object, float lines) {
    // The pointer is moved there first, so the scroll that follows has the object under it.
    screen_->Events().QueuePointerMove(0, Engine::UI::ScreenCenterOf(object));
    screen_->Events().QueueScroll(0, lines);
    Frames(1);
}

void MapToolTest::Type(const std::string& text) {
    screen_->Events().QueueText(text);
    Frames(1);
}

PuzzleGame::MapTool::ToastMessagePopup* MapToolTest::OpenToast() const {
    // Checked first, so that asking for a message does not depend on a controller being there.
    if (!PopupController::IsLive())
        return nullptr;
    const auto& open = PopupController::Instance()->OpenedAllPopups();
    // Only the newest popup is looked at: if it is of another type the cast gives null, even with
    // an editor message open beneath it.
    return open.empty() ? nullptr
                        : dynamic_cast<PuzzleGame::MapTool::ToastMessagePopup*>(open.back().popup);
}

std::string MapToolTest::ToastTitle() const {
    const auto* toast = OpenToast();
    // No message reads as an empty title, so a comparison fails with a plain text difference and
    // no null is followed.
    return toast ? toast->titleText->GetText() : std::string();
}

std::string MapToolTest::TileCountText() const {
    return Editor().tileCountText->GetText();
}

}  // namespace EditorTesting
