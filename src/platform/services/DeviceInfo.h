#pragma once
#include <memory>

#include "platform/services/IDeviceInfo.h"

namespace Engine {

// The device the program runs on: the desktop's facts unless a test or the driver put others.
class DeviceInfo {
public:
    static IDeviceInfo& Current();
    // Null puts the desktop back.
    static void SetCurrent(std::shared_ptr<IDeviceInfo> device);
};

}  // namespace Engine
