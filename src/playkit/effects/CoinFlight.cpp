#include "playkit/effects/CoinFlight.h"

#include "platform/Object.h"
#include "platform/RectGeometry.h"
#include "platform/Tweens.h"

void CoinFlightTarget::Launch() {
    ++coinsInFlight_;
    OnCoinLaunched();
}

void CoinFlightTarget::Land() {
    if (coinsInFlight_ > 0)
        --coinsInFlight_;
    OnCoinLanded();
}

void CoinFlight::Awake() {
    if (!CoinFlightTarget::IsLive())
        return;
    CoinFlightTarget::Instance()->Launch();
    inFlight_ = true;
}

// Where it flies from is known once the game has put it there, after it was made.
void CoinFlight::Start() {
    if (!inFlight_ || !CoinFlightTarget::IsLive())
        return;
    Engine::Object* coin = GetObject();
    const Engine::Vec2 start = Engine::RectGeometry::WorldPosition(*coin);
    const Engine::Vec2 end =
        Engine::RectGeometry::WorldPosition(*CoinFlightTarget::Instance()->GetObject());
    auto move = Engine::Tweens::FromTo<Engine::Vec2>(
        start, [coin](Engine::Vec2 p) { Engine::RectGeometry::SetWorldPosition(*coin, p); }, end,
        kFlight);
    move->SetEase(Engine::Ease::InCubic);
    auto flight = Engine::Tweens::NewSequence();
    flight->AppendInterval(kHold).Append(move).AppendCallback([this] {
        Land();
        GetObject()->SetActive(false);
    });
    flight->SetLink(coin->Token());
}

void CoinFlight::OnDestroy() {
    Land();  // a coin lost on the way (the scene ends) still counts
}

void CoinFlight::Land() {
    if (!inFlight_)
        return;
    inFlight_ = false;
    if (CoinFlightTarget::IsLive())
        CoinFlightTarget::Instance()->Land();
}
