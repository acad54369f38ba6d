#pragma once
#include <optional>
#include <string>

namespace Engine {

// The app-set identifier, or why the platform could not give one.
struct AppSetIdAnswer {
    std::optional<std::string> Id;
    std::string Error;    // the kind of failure, when there is no id
    std::string Message;  // what went wrong, in words
};

// Facts about the device and the installed application, as the engine reports them.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    // An identifier of this device that stays the same across runs of the program.
    virtual std::string DeviceUniqueIdentifier() = 0;
    // The runtime platform's name ("Linux"), not the hardware model.
    virtual std::string PlatformName() const = 0;
    // The operating system's description.
    virtual std::string OperatingSystem() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    // The application's bundle identifier.
    virtual std::string ApplicationIdentifier() const = 0;
    // Answers at once; never waits for the platform.
    virtual AppSetIdAnswer AppSetId() = 0;
};

}  // namespace Engine
