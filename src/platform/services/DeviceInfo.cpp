/*
 * Keeps one device for the whole program in a function-local static and makes the desktop one when
 * it is first needed.
 */
#include "platform/services/DeviceInfo.h"

#include "platform/services/DesktopDeviceInfo.h"

namespace Engine {
namespace {

std::shared_ptr<IDeviceInfo>& CurrentDevice() {
    static std::shared_ptr<IDeviceInfo> device;
    return device;
}

}  // namespace

IDeviceInfo& DeviceInfo::Current() {
    if (!CurrentDevice())
        CurrentDevice() = std::make_shared<DesktopDeviceInfo>();
    return *CurrentDevice();
}

// References from earlier Current() calls stay valid only if someone else still shares ownership
// of the old device.
void DeviceInfo::SetCurrent(std::shared_ptr<IDeviceInfo> device) {
    CurrentDevice() = std::move(device);
}

}  // namespace Engine
