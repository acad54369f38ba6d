/*
 * Hosts the real program for tests on a virtual clock, so that time moves only when a test runs
 * the world. The constructor sets process-wide state (log echo, paths, random seed), then Open
 * builds the program, attaches a screen and starts the scene. Resizing, running and searching all
 * dereference what Open created, so Open must have succeeded first.
 */
#include "InGameProgram.h"

#include <vector>

#include "classic/state/GameStateViredOdeza.h"
#include "persistence/CommonText.h"
#include "persistence/GameMode.h"
#include "persistence/UserProgress.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"

namespace AppTesting {

InGameProgram::InGameProgram() {
    // The previous setting is kept so that the destructor can put it back.
    echo_ = Engine::Debug::SetEchoToStderr(false);
    Engine::Paths::SetAssetData(VIREDODEZA_ASSETS_DIR);
    Engine::Paths::SetPersistentData(data_.Path());
    Engine::Random::SeedProcess(1);
}

InGameProgram::~InGameProgram() {
    // Null when Open was never called; the screen alone is null when attaching it failed.
    if (program_) {
        program_->Quit();
        // The screen was attached to the program's world, so it goes before the program that owns
        // that world.
        if (screen_)
            screen_->Detach();
        screen_.reset();
        program_.reset();
    }
    Engine::Debug::SetEchoToStderr(echo_);
}

bool InGameProgram::Open(int width, int height, Start start, std::string& error) {
    // Saved before the program exists, so the scene starts from this game.
    if (start == Start::AfterTheTutorial)
        StoreGameAfterTheTutorial();
    program_ = std::make_unique<App::GameProgram>(Engine::Clock::Source::Virtual);
    program_->SetCheatPanel(cheatPanel_);
    screen_ = App::AttachHeadlessScreen(program_->World(), width, height, error);
    // The scene is started only once a screen is attached.
    if (!screen_ || !program_->StartScene(CommonText::NAME_SCENE_IN_GAME, GameMode::Classic, error))
        return false;
    program_->World().RunFor(1.0);  // the board has sprung up to its size
    game = dynamic_cast<ClassicGame*>(App::GameView::CurrentBoardGame());
    if (!game)
        error = "no classic game in the scene";
    return game != nullptr;
}

bool InGameProgram::Resize(int width, int height, std::string& error) {
    screen_->Detach();
    // The old screen, already detached, is destroyed by this assignment, so references from
    // Screen() do not survive a resize.
    screen_ = App::AttachHeadlessScreen(program_->World(), width, height, error);
    return screen_ != nullptr;
}

Engine::World& InGameProgram::World() {
    return program_->World();
}

void InGameProgram::RunFrames(int count) {
    program_->World().RunFrames(count);
}

void InGameProgram::RunFor(double seconds) {
    program_->World().RunFor(seconds);
}

void InGameProgram::StoreGameAfterTheTutorial() {
    // Starting from a default state's JSON leaves every key not set below at its default.
    Engine::Json state = PuzzleGame::Gameplay::PuzzleViredOdeza::GameStateViredOdeza().ToJson();
    // An empty 8 x 8 board.
    state["field"] = std::vector<int>(64, 0);
    state["figures"] = {6, 1, 0};
    state["figureRotations"] = {0, 0, 0};
    state["figureIndexes"] = {2, 3, 4};
    state["tutorialLevel"] = -1;
    state["isGameOver"] = false;
    if (!Engine::PlayerPrefs::Open(data_.Path()))
        return;
    Engine::PlayerPrefs::SetString(PuzzleGame::UserProgress::kClassicGameId,
                                   Engine::ToJsonText(state));
    Engine::PlayerPrefs::Close();
}

Engine::Object* InGameProgram::FindInScene(const std::string& name) const {
    for (const Engine::Scene* scene : program_->World().LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            if (Engine::Object* found = FindBelow(*scene->Root(i), name))
                return found;
        }
    }
    return nullptr;
}

Engine::Object* InGameProgram::FindBelow(Engine::Object& object, const std::string& name) {
    // The object itself is tested before its children, depth first, so a parent wins over a
    // descendant of the same name.
    if (object.Name() == name)
        return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (Engine::Object* found = FindBelow(*object.Child(i), name))
            return found;
    }
    return nullptr;
}

}  // namespace AppTesting
