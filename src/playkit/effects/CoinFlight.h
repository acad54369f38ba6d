#pragma once
#include "framework/MonoSingleton.h"
#include "platform/Math.h"

// Where earned coins fly to: the coin count of the top bar is one. It counts the coins still on
// their way, so that the count can grow when a coin lands rather than when it is earned.
class CoinFlightTarget : public Quillo::MonoSingleton<CoinFlightTarget> {
public:
    int CoinsInFlight() const { return coinsInFlight_; }
    void Launch();
    void Land();

protected:
    // A coin took off; it is not counted until it lands.
    virtual void OnCoinLaunched() {}
    // A coin landed (or was lost on the way).
    virtual void OnCoinLanded() {}

private:
    int coinsInFlight_ = 0;
};

// On the coin that pops up where a figure earned one: it holds for a moment, then flies to the
// coin count and hides. Without a target it just stays where it popped up. It takes off as it
// is made, in the frame that earned it, so the count never shows it before it lands.
class CoinFlight : public Engine::Component {
public:
    static constexpr double kHold = 0.3;
    static constexpr double kFlight = 0.6;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Land();

    bool inFlight_ = false;
};
