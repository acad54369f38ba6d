#pragma once
#include <filesystem>
#include <string>

#include "platform/services/IDeviceInfo.h"

namespace Engine {

// The facts of a desktop. The device id is a random 128-bit number in hex, made on the first
// run and kept in the file "device_id" of the persistent data folder, so it survives restarts
// but not a fresh data folder. There is no app-set identifier on a desktop.
class DesktopDeviceInfo : public IDeviceInfo {
public:
    static constexpr const char* kDeviceIdFileName = "device_id";
    static constexpr const char* kApplicationIdentifier = "com.zentile.viredodeza";

    DesktopDeviceInfo();

    std::string DeviceUniqueIdentifier() override;
    std::string PlatformName() const override;
    std::string OperatingSystem() const override { return operatingSystem_; }
    std::string ApplicationVersion() const override;
    std::string ApplicationIdentifier() const override { return kApplicationIdentifier; }
    AppSetIdAnswer AppSetId() override;

private:
    // The id of the current persistent data folder, read or made the first time it is asked.
    std::filesystem::path idFolder_;
    std::string deviceId_;
    std::string operatingSystem_;
};

}  // namespace Engine
