/*
 * Hands the device's unique identifier to the callback before returning, through one shared
 * instance built on first use; an empty callback is ignored.
 */
#include "framework/identity/AdvertisementIdentifier.h"

#include "platform/services/DeviceInfo.h"

namespace Quillo {

void DefaultAdvertisementIdentifier::GetAdId(Callback callback) {
    if (callback)
        callback(Engine::DeviceInfo::Current().DeviceUniqueIdentifier(), true);
}

void AdId::GetAdId(IAdvertisementIdentifier::Callback callback) {
    static DefaultAdvertisementIdentifier identifier;
    identifier.GetAdId(std::move(callback));
}

}  // namespace Quillo
