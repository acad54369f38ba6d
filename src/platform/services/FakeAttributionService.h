#pragma once
#include <vector>

#include "platform/services/IAttributionService.h"

namespace Engine {

// Records every tracked event, for tests and the automation driver.
class FakeAttributionService : public IAttributionService {
public:
    void TrackEvent(const AttributionEvent& event) override { events_.push_back(event); }
    const std::vector<AttributionEvent>& Events() const { return events_; }

private:
    std::vector<AttributionEvent> events_;
};

}  // namespace Engine
