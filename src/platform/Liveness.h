#pragma once
#include <memory>

namespace Engine {

// What hands out liveness tokens for its owner: weak pointers that expire when the owner (and
// so this) is destroyed. Most objects and components are never asked for one, so the shared
// part is made only on the first request.
class Liveness {
public:
    Liveness() = default;
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    std::weak_ptr<const void> Token() const {
        if (!alive_)
            alive_ = std::make_shared<const int>(0);
        return alive_;
    }

private:
    mutable std::shared_ptr<const int> alive_;
};

}  // namespace Engine
