// The in-game screen's colours come from the current theme: every element drawn in the scene,
// in every popup and in the effects of play is bound to a colour of the theme (or is a brick, or
// an effect handed a brick's theme colour), and a change of theme recolours them at once.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "InGameProgram.h"
#include "classic/GameControllerViredOdeza.h"
#include "core/bricks/Brick.h"
#include "core/theme/DefaultTheme.h"
#include "core/theme/InterfaceColors.h"
#include "core/theme/SetThemeColor.h"
#include "core/theme/SetThemeTextShade.h"
#include "core/theme/ThemeController.h"
#include "persistence/CommonText.h"
#include "platform/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "playkit/effects/LineClearEffect.h"
#include "playkit/effects/ScoreToast.h"
#include "playkit/popup/PopupConfig.h"

namespace {

using Engine::Color;
using PuzzleGame::Gameplay::Brick;
using PuzzleGame::Gameplay::ButtonColorIndex;
using PuzzleGame::Gameplay::ButtonTextColorIndex;
using PuzzleGame::Gameplay::ColorType;
using PuzzleGame::Gameplay::SetThemeColor;
using PuzzleGame::Gameplay::SetThemeTextShade;
using PuzzleGame::Gameplay::ThemeController;
using PuzzleGame::Gameplay::ThemePreset;

// A theme unlike the default in every colour the interface uses, each colour its own.
std::shared_ptr<ThemePreset> SecondTheme() {
    auto theme = std::make_shared<ThemePreset>(*PuzzleGame::Gameplay::DefaultTheme());
    theme->name = "Test Dusk";
    int next = 1;
    const auto distinct = [&next] {
        ++next;
        return Color{(next * 37 % 256) / 255.0f, (next * 91 % 256) / 255.0f,
                     (next * 53 % 256) / 255.0f, 1};
    };
    for (Color& color : theme->buttonColors)
        color = distinct();
    for (Color& color : theme->buttonTextColors)
        color = distinct();
    theme->textColor = distinct();
    theme->backgroundColor = distinct();
    theme->fieldColors = {distinct()};
    theme->buttonColors[static_cast<int>(ButtonColorIndex::Bar)].a = 0.7f;
    return theme;
}

bool SameColor(const Color& a, const Color& b, bool withAlpha) {
    constexpr float kSlack = 1e-4f;
    const auto near = [](float x, float y) { return x - y < kSlack && y - x < kSlack; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && (!withAlpha || near(a.a, b.a));
}

std::string PathOf(const Engine::Object& object) {
    std::string path = object.Name();
    for (const Engine::Object* node = object.Parent(); node; node = node->Parent())
        path = node->Name() + "/" + path;
    return path;
}

// The graphics that get their colour from the theme by the hands of play, not by a binding:
// bricks colour their own images and labels, a line clear's glow and chips take the colour of
// the cleared bricks, a toast's praise that of the line it praises.
std::set<const Engine::UI::Graphic*> ColouredByPlay(const Engine::Object& root) {
    std::set<const Engine::UI::Graphic*> graphics;
    std::vector<Engine::UI::Graphic*> all;
    root.GetComponentsInChildren(all, true);
    for (const Engine::UI::Graphic* graphic : all) {
        // A brick colours everything it is made of: its image, its label, its highlight.
        for (const Engine::Object* object = graphic->GetObject(); object;
             object = object->Parent()) {
            if (object->GetComponent<Brick>()) {
                graphics.insert(graphic);
                break;
            }
        }
    }
    std::vector<LineClearEffect*> effects;
    root.GetComponentsInChildren(effects, true);
    for (const LineClearEffect* effect : effects) {
        graphics.insert(effect->images.begin(), effect->images.end());
        graphics.insert(effect->aParticleSystems.begin(), effect->aParticleSystems.end());
    }
    std::vector<ScoreToast*> toasts;
    root.GetComponentsInChildren(toasts, true);
    for (const ScoreToast* toast : toasts)
        graphics.insert(toast->comboNameText);
    return graphics;
}

// A pointer catcher: fully transparent and without a picture, it draws nothing.
bool DrawsNothing(const Engine::UI::Graphic& graphic) {
    const auto* image = dynamic_cast<const Engine::UI::Image*>(&graphic);
    return image && image->Sprite().empty() && graphic.GetColor().a == 0;
}

bool HasTextShade(const Engine::UI::Text& text) {
    return text.Style().outlineWidth > 0 || text.Style().shadowOffset.x != 0 ||
           text.Style().shadowOffset.y != 0;
}

class InGameThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            program.Open(540, 960, AppTesting::InGameProgram::Start::AfterTheTutorial, error))
            << error;
        AddEveryPopupAndEffect();
        program.game->SetCombo(4);  // the streak plate shows
        program.RunFrames(2);       // everything added has started
    }

    void TearDown() override { ThemeController::Instance()->SetCurrentTheme(nullptr); }

    // A copy of every popup the table holds, laid over the game, and of the effects of play
    // (a line clear, a toast, a flying coin), so that the walk meets each of them.
    void AddEveryPopupAndEffect() {
        Engine::World& world = program.World();
        Engine::Object* popups = program.FindInScene("Popup Canvas");
        ASSERT_NE(popups, nullptr);
        for (const auto& [type, entry] : PopupConfig::Main().popupList) {
            if (entry.templatePopup)
                world.Instantiate(*entry.templatePopup, popups);
        }
        auto& game = *program.game;
        world.Instantiate(game.lineClearEffectTemplate, game.effectParentTransform);
        world.Instantiate(game.coinEffectTemplate, game.effectParentTransform);
        game.ShowScoreToastAt(4, 1200);
    }

    // The in-game scene's objects; the banner beside it is the ad network's, in its colours.
    std::vector<const Engine::Object*> SceneRoots() {
        std::vector<const Engine::Object*> roots;
        for (const Engine::Scene* scene : program.World().LoadedScenes()) {
            if (scene->Name() != CommonText::NAME_SCENE_IN_GAME)
                continue;
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
                roots.push_back(scene->Root(i));
        }
        return roots;
    }

    template <class Check>
    void ForEveryGraphic(Check&& check) {
        for (const Engine::Object* root : SceneRoots()) {
            const std::set<const Engine::UI::Graphic*> byPlay = ColouredByPlay(*root);
            std::vector<Engine::UI::Graphic*> graphics;
            root->GetComponentsInChildren(graphics, true);
            for (Engine::UI::Graphic* graphic : graphics) {
                if (!byPlay.contains(graphic) && !DrawsNothing(*graphic))
                    check(*graphic);
            }
        }
    }

    // The object at the end of `path`: the first of its name in the scene, then each next one
    // below the one before.
    Engine::Object* Find(std::initializer_list<const char*> path) const {
        Engine::Object* object = nullptr;
        for (const char* name : path) {
            object = object ? AppTesting::InGameProgram::FindBelow(*object, name)
                            : program.FindInScene(name);
            if (!object)
                break;
        }
        return object;
    }
    Engine::UI::Graphic* GraphicAt(std::initializer_list<const char*> path) const {
        Engine::Object* object = Find(path);
        return object ? object->GetComponent<Engine::UI::Graphic>() : nullptr;
    }
    Color ColorOf(std::initializer_list<const char*> path) const {
        const Engine::UI::Graphic* graphic = GraphicAt(path);
        EXPECT_NE(graphic, nullptr) << *std::prev(path.end());
        return graphic ? graphic->GetColor() : Color{};
    }

    AppTesting::InGameProgram program;
};

TEST_F(InGameThemeTest, EveryGraphicThatIsNoBrickOrEffectOfPlayIsBoundToTheTheme) {
    int bound = 0;
    ForEveryGraphic([&](Engine::UI::Graphic& graphic) {
        const std::string path = PathOf(*graphic.GetObject());
        EXPECT_NE(graphic.GetObject()->GetComponent<SetThemeColor>(), nullptr)
            << path << " keeps a colour the theme does not give";
        ++bound;
        if (const auto* text = dynamic_cast<const Engine::UI::Text*>(&graphic);
            text && HasTextShade(*text)) {
            const auto* shade = graphic.GetObject()->GetComponent<SetThemeTextShade>();
            EXPECT_TRUE(shade && (text->Style().outlineWidth == 0 || shade->outline) &&
                        (text->Style().shadowOffset == Engine::Vec2{0, 0} || shade->shadow))
                << path << " has an outline or shadow the theme does not colour";
        }
    });
    // The HUD, the board's frame, seven popups and the effects: far more than a handful.
    EXPECT_GT(bound, 100);
}

TEST_F(InGameThemeTest, ASecondThemeRecoloursEveryBoundGraphicAtOnce) {
    const std::shared_ptr<ThemePreset> dusk = SecondTheme();
    ThemeController::Instance()->SetCurrentTheme(dusk);
    ForEveryGraphic([&](Engine::UI::Graphic& graphic) {
        // What is hidden takes the theme when it is first shown; what has been shown follows.
        const auto* binding = graphic.GetObject()->GetComponent<SetThemeColor>();
        if (!binding || !graphic.GetObject()->ActiveInHierarchy())
            return;  // the test above names a graphic without a binding
        EXPECT_TRUE(SameColor(graphic.GetColor(),
                              dusk->GetColor(binding->colorType, binding->index),
                              binding->setAlpha))
            << PathOf(*graphic.GetObject()) << " did not follow the theme";
    });
}

TEST_F(InGameThemeTest, HudAndPopupPartsTakeTheSecondThemesColours) {
    const std::shared_ptr<ThemePreset> dusk = SecondTheme();
    ThemeController::Instance()->SetCurrentTheme(dusk);
    const auto face = [&](ButtonColorIndex index) {
        return dusk->buttonColors[static_cast<int>(index)];
    };
    const auto mark = [&](ButtonTextColorIndex index) {
        return dusk->buttonTextColors[static_cast<int>(index)];
    };
    const struct {
        const char* what;
        Color shown;
        Color given;
        bool withAlpha;
    } samples[] = {
        {"the score", ColorOf({"Play Top HUD", "Score", "Value"}), dusk->textColor, true},
        {"the best score", ColorOf({"Play Top HUD", "Best Score", "Value"}),
         mark(ButtonTextColorIndex::Gold), true},
        {"the coins' plate", ColorOf({"Play Top HUD", "Coins", "Plate"}),
         face(ButtonColorIndex::Bar), true},
        {"the settings button", ColorOf({"Play Top HUD", "settingButton"}),
         face(ButtonColorIndex::Secondary), true},
        {"the streak's word", ColorOf({"Combo Counter", "Word"}), mark(ButtonTextColorIndex::Gold),
         true},
        {"the background", ColorOf({"Background Canvas", "Background"}), dusk->backgroundColor,
         true},
        {"the settings panel", ColorOf({"Popup_Setting", "Panel"}), face(ButtonColorIndex::Panel),
         true},
        {"the settings title", ColorOf({"Popup_Setting", "Title"}),
         mark(ButtonTextColorIndex::Title), true},
        {"the settings close button", ColorOf({"Popup_Setting", "closeButton"}),
         face(ButtonColorIndex::Close), true},
        {"a popup's backdrop", ColorOf({"Popup_GameOver", "Backdrop"}),
         face(ButtonColorIndex::Backdrop), true},
        {"the result's ribbon", ColorOf({"Popup_GameOver", "Ribbon"}),
         face(ButtonColorIndex::Ribbon), true},
        {"the ribbon's title", ColorOf({"Popup_GameOver", "Title"}),
         mark(ButtonTextColorIndex::OnButton), true},
        {"the replay button", ColorOf({"Popup_GameOver", "replayButton"}),
         face(ButtonColorIndex::Primary), true},
        {"the countdown ring", ColorOf({"Popup_Continue", "countDownCircleImage"}),
         face(ButtonColorIndex::RingFill), true},
    };
    for (const auto& sample : samples)
        EXPECT_TRUE(SameColor(sample.shown, sample.given, sample.withAlpha)) << sample.what;

    // Shades keep their strength and take the theme's hue.
    const auto* score =
        dynamic_cast<const Engine::UI::Text*>(GraphicAt({"Play Top HUD", "Score", "Value"}));
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(
        SameColor(score->Style().shadowColor, mark(ButtonTextColorIndex::LabelShadow), false));
    EXPECT_FLOAT_EQ(score->Style().shadowColor.a, 0.6f);
}

}  // namespace
