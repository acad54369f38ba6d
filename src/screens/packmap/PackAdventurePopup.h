#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "playkit/popup/BasePopup.h"

class MapDisplayControl;
namespace Engine::UI {
class Animator;
class Text;
}  // namespace Engine::UI

// The live pack: its picture with the levels cleared so far, and the button that plays the next
// level; once the pack is finished, its trophy instead, and, when opened for the finishing
// level, the celebration with "PACK_COMPLETE".
class PackAdventurePopup : public BasePopup {
public:
    Engine::Object* trophyImageObject = nullptr;
    Engine::Object* packIncompleteTrophyContent = nullptr;
    Engine::Object* packCompleteTrophyContent = nullptr;
    Engine::UI::Button* levelPlayButton = nullptr;
    MapDisplayControl* mapDisplayControl = nullptr;
    Engine::Object* normalLevelContentObject = nullptr;
    Engine::Object* hardLevelContentObject = nullptr;
    std::vector<Engine::UI::Text*> levelDisplayTexts;
    Engine::Object* packCompleteBottomContent = nullptr;
    // Shown only for the celebration.
    std::vector<Engine::Object*> effects;
    // Plays the trophy's celebration when told by kPackCompleteTrigger.
    Engine::UI::Animator* completeAnimator = nullptr;
    // The ribbon over the picture: the pack's name and the levels cleared of its count.
    Engine::UI::Text* packTitleText = nullptr;

    static constexpr const char* kPackCompleteTrigger = "Pack Complete Trigger";

    bool IsEffectOn() const { return isEffectOn; }

    // `level`: the levels cleared so far (the stored LevelIndex).
    void Init(const std::string& packName, int level, bool isEffectOn);
    // "Heart · 3 / 27": the name, the levels cleared (never more than the count) and the count.
    static std::string TitleOf(const std::string& packName, int cleared, int levelCount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAfterOpen() override;

private:
    void PlayNextLevel();
    // With the developer panel, the picture follows the level it sets.
    void OnProgressUpdate();

    bool isEffectOn = false;
    // The play button's hook, held here because the button reads it when pressed.
    std::function<void()> playAction_;
    Engine::EventSubscription<> progressSubscription_;
};
