#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "persistence/PackPeriodData.h"
#include "platform/Component.h"

class GameConfig;
namespace Engine {
class Object;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

// The main scene: classic play, the live adventure pack with its time left and its badges (or
// the coming-soon content while no pack runs), and two developer keys, Q and A, that move the
// adventure level index up and down. Its fields are wired by the scene's builder.
class MainSceneController : public Engine::Component {
public:
    const GameConfig* gameConfig = nullptr;
    Engine::UI::Button* classicModePlayButton = nullptr;
    Engine::UI::Button* adventureModePlayButton = nullptr;
    Engine::Object* adventureAvailableContentObject = nullptr;
    Engine::UI::Text* remainTimeText = nullptr;
    Engine::Object* redAlertObject = nullptr;
    Engine::Object* newAlertObject = nullptr;
    Engine::Object* comingSoonContentObject = nullptr;
    // The coming-soon caption: it says so when the live pack's files cannot be read.
    Engine::UI::Text* comingSoonCaptionText = nullptr;
    std::optional<PackPeriodData> availablePackPeriodData;  // refreshed every frame

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClassicModePlay();
    void OnAdventureModePlay();
    // Opens the live pack's popup at the player's pack and level. The pack popup comes with the
    // adventure's screens; until a build has it, the adventure shows as coming soon.
    // The live pack's popup; `isEffectOn` plays the finished pack's celebration.
    void OpenPackPopup(bool isEffectOn);
    // Reads the pack's and the level's files once per pack and level; a missing or damaged one
    // closes the adventure with a caption and one log line naming the file and the reason.
    void CheckPackFiles(const std::string& packName, int levelIndex);
    void ApplyDeveloperKeys();
    void RemoveButtonHandlers();

    static constexpr const char* kComingSoonCaption = "New packs coming soon";
    static constexpr const char* kPackUnavailableCaption = "This pack cannot be opened";

    bool packPopupMissing_ = false;
    bool packUnavailable_ = false;
    std::optional<std::pair<std::string, int>> checkedPack_;
    // The buttons may go first when the scene is torn down.
    std::weak_ptr<const void> classicButtonToken_;
    std::weak_ptr<const void> adventureButtonToken_;
};
