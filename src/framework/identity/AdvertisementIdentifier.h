#pragma once
#include <functional>
#include <string>

namespace Quillo {

// The device's advertising identifier.
class IAdvertisementIdentifier {
public:
    using Callback = std::function<void(const std::string& adId, bool trackingEnabled)>;
    virtual ~IAdvertisementIdentifier() = default;
    virtual void GetAdId(Callback callback) = 0;
};

// For platforms without an advertising identifier: answers at once with the device's unique
// identifier, tracking allowed.
class DefaultAdvertisementIdentifier : public IAdvertisementIdentifier {
public:
    void GetAdId(Callback callback) override;
};

// The advertising identifier of the platform the program runs on (a desktop: the default one).
class AdId {
public:
    static void GetAdId(IAdvertisementIdentifier::Callback callback);
};

}  // namespace Quillo
