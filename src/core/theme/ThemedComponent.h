#pragma once
#include "core/theme/ThemeSubscription.h"
#include "platform/Component.h"

namespace PuzzleGame::Gameplay {

// A component drawn in the current theme: ApplyTheme runs when it starts and again whenever the
// theme changes, until the component is destroyed.
class ThemedComponent : public Engine::Component {
protected:
    virtual void ApplyTheme(const ThemePreset& theme) = 0;

    void Start() override;
    void OnDestroy() override;

private:
    ThemeSubscription themeSubscription_;
};

}  // namespace PuzzleGame::Gameplay
