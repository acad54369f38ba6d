#pragma once
// A world with the objects the core's components live on: bricks built like the game's (an
// image, a highlight child, a number label), the board rectangle and a tray.
#include <gtest/gtest.h>

#include "core/bricks/BrickTemplate.h"
#include "core/bricks/NumberedBrick.h"
#include "core/theme/DefaultTheme.h"
#include "core/theme/ThemeController.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace PuzzleGame::Gameplay::Testing {

class CoreScene : public ::testing::Test {
protected:
    static constexpr float kBrickSize = 100;

    CoreScene() { Engine::UI::Screen::SetViewport({}); }

    // Builds the game's brick: the image on the object, a "Highlight" child and a "Label" text.
    static void BuildBrick(Engine::Object& object) {
        object.Rect().sizeDelta = {kBrickSize, kBrickSize};
        object.AddComponent<Engine::UI::Image>();
        Engine::Object* highlight = object.GetWorld().CreateObject("Highlight", &object);
        Engine::Object* label = object.GetWorld().CreateObject("Label", &object);
        auto* brick = object.AddComponent<NumberedBrick>();
        brick->highlight = highlight;
        brick->label = label->AddComponent<Engine::UI::Text>();
    }

    BrickTemplate Template() const {
        return BrickTemplate{{"Brick", &CoreScene::BuildBrick}, {0.5f, 0.5f}};
    }

    NumberedBrick* MakeBrick(Engine::Object* parent = nullptr) {
        return Template().Instantiate(parent);
    }

    // A root rectangle of the given size centred on the canvas.
    Engine::Object* MakeRect(const char* name, Engine::Vec2 size,
                             Engine::Object* parent = nullptr) {
        Engine::Object* object = world_.CreateObject(name, parent);
        object->Rect().sizeDelta = size;
        return object;
    }

    static ThemeController& Themes() { return *ThemeController::Instance(); }

    Engine::World world_;
};

}  // namespace PuzzleGame::Gameplay::Testing
