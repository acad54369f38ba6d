#pragma once
#include <string>

namespace Engine {

// One attribution event, identified by the token the attribution service issued for it.
struct AttributionEvent {
    std::string Token;
};

// The attribution service of the platform: tracks events by token.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace Engine
