/*
 * Keeps the coin label at the saved balance less the coins still flying. It is rewritten whenever
 * the progress record changes and whenever a coin is launched or lands.
 */
#include "screens/hud/CoinCounter.h"

#include <algorithm>
#include <string>

#include "persistence/UserProgress.h"
#include "platform/Object.h"
#include "platform/Tweens.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kPopScale = 1.3f;
constexpr double kPop = 0.12;

}  // namespace

void CoinCounter::Start() {
    progressSubscription_ = {PuzzleGame::UserProgress::Current().ProgressUpdate,
                             [this] { Refresh(); }};
    Refresh();
}

void CoinCounter::OnDestroy() {
    progressSubscription_.Reset();
    CoinFlightTarget::OnDestroy();
}

void CoinCounter::Refresh() {
    if (!label)
        return;
    // With a balance of 120 and 5 coins in flight the label reads 115.
    const int shown = PuzzleGame::UserProgress::Current().Coins() - CoinsInFlight();
    // The balance can be smaller than the number in flight, and the label then stays at 0.
    label->SetText(std::to_string(std::max(0, shown)));
}

void CoinCounter::OnCoinLaunched() {
    Refresh();
}

void CoinCounter::OnCoinLanded() {
    Refresh();
    if (!icon)
        return;
    // Jumps to the large size first, so each landing starts its pop from the same scale.
    icon->Rect().scale = {kPopScale, kPopScale};
    Engine::Tweens::Scale(*icon, {1, 1}, kPop);
}
