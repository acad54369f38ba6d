#pragma once
#include <memory>
#include <vector>

#include "platform/Tween.h"

namespace Engine {

// Plays every live tween once per frame, in game or real time as each asks.
class TweenManager {
public:
    ~TweenManager();

    // Starts playing the tween (from the next update); returns it for chaining.
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        tweens_.push_back(tween);
        return tween;
    }

    void Update(double deltaTime, double unscaledDeltaTime);
    void KillAll();
    std::size_t Count() const;

private:
    std::vector<TweenHandle> tweens_;
};

}  // namespace Engine
