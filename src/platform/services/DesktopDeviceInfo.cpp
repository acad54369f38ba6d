/*
 * Describes the operating system once, at construction, from uname and the os-release file, and
 * looks up the device id on demand, remembering it together with the folder it came from. The
 * platform name and version are fixed when the program is built.
 */
#include "platform/services/DesktopDeviceInfo.h"

#include <sys/utsname.h>

#include "platform/Paths.h"
#include "platform/services/InstallId.h"

namespace Engine {
namespace {

// "PRETTY_NAME" of /etc/os-release, or nothing.
std::string DistributionName() {
    const auto text = ReadFileText("/etc/os-release");
    if (!text)
        return {};
    const std::string key = "PRETTY_NAME=";
    // A last line without a newline ends at the text's size, which puts the next start past the
    // end and stops the loop.
    for (std::size_t start = 0; start < text->size();) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(start, end - start);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (line.rfind(key, 0) == 0) {
            std::string value = line.substr(key.size());
            // The size check keeps a value that is a single quote character from being taken as an
            // opening and closing pair.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
        start = end + 1;
    }
    return {};
}

std::string DescribeOperatingSystem() {
    std::string kernel;
    if (utsname names{}; ::uname(&names) == 0) {
        kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
    }
    const std::string distribution = DistributionName();
    if (distribution.empty())
        return kernel.empty() ? "unknown" : kernel;
    // With both parts the result reads like "Debian GNU/Linux 12 (Linux 6.1.0 x86_64)"; if uname
    // failed, the distribution stands alone.
    return kernel.empty() ? distribution : distribution + " (" + kernel + ")";
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo() : operatingSystem_(DescribeOperatingSystem()) {}

std::string DesktopDeviceInfo::DeviceUniqueIdentifier() {
    const std::filesystem::path& folder = Paths::PersistentData();
    // The folder is compared on every call, so after the persistent data folder changes, the id of
    // the new folder is returned instead of the remembered one.
    if (!deviceId_.empty() && folder == idFolder_)
        return deviceId_;
    idFolder_ = folder;
    return deviceId_ = ReadOrMakeInstallId(folder / kDeviceIdFileName, "device id");
}

std::string DesktopDeviceInfo::PlatformName() const {
#if defined(__linux__)
    return "Linux";
#elif defined(__APPLE__)
    return "OSX";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Desktop";
#endif
}

std::string DesktopDeviceInfo::ApplicationVersion() const {
    return VIREDODEZA_VERSION;
}

AppSetIdAnswer DesktopDeviceInfo::AppSetId() {
    return {std::nullopt, "NotSupported", "there is no app-set identifier on a desktop"};
}

}  // namespace Engine
