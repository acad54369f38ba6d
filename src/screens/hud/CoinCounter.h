#pragma once
#include "platform/Event.h"
#include "playkit/effects/CoinFlight.h"

namespace Engine {
class Object;
namespace UI {
class Text;
}
}  // namespace Engine

// The player's coins in the top bar, and where earned coins fly. A coin still on its way is not
// counted yet: the number grows, and the icon pops, when the coin lands.
class CoinCounter : public CoinFlightTarget {
public:
    // Wired by the template.
    Engine::UI::Text* label = nullptr;
    Engine::Object* icon = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCoinLaunched() override;
    void OnCoinLanded() override;

private:
    void Refresh();

    Engine::EventSubscription<> progressSubscription_;
};
