#pragma once
#include <functional>
#include <string>

#include "playkit/popup/BasePopup.h"

namespace Engine::UI {
class Text;
}
class MapDisplayControl;

// The cleared level's result: the next level to play (marked when it is a hard level), or, once
// the pack's last level is cleared, the button that goes on to the finished pack; and return.
// Its pack map grows in the tile of the level just cleared.
class GameOverSuccessPopup : public BasePopup {
public:
    // `level` is the index of the level that follows the one just cleared.
    void Init(const std::string& packName, int level);

    std::function<void()> ReturnButtonAction;
    std::function<void()> NextLevelButtonAction;
    std::function<void()> ContinueButtonAction;

    Engine::UI::Button* nextLevelButton = nullptr;
    Engine::UI::Text* nextLevelText = nullptr;
    Engine::UI::Text* nextHardLevelText = nullptr;
    Engine::UI::Button* continueButton = nullptr;
    Engine::Object* hardLevelContentObject = nullptr;
    Engine::UI::Button* returnButton = nullptr;
    Engine::Object* mapDisplayControlContainerObject = nullptr;
    MapDisplayControl* mapDisplayControl = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAfterOpen() override;

private:
    void RemoveListeners();
    // Shows the map and grows in the tile of the level just cleared.
    Engine::Routine RevealClearedTile();
};
