#include "platform/services/DesktopDeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine {
namespace {

constexpr std::size_t kDeviceIdLength = 32;

bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string Trimmed(std::string text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string NewDeviceId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    while (id.size() < kDeviceIdLength) {
        const unsigned int bits = entropy();
        for (int shift = 0; shift < 32 && id.size() < kDeviceIdLength; shift += 4)
            id += kHex[(bits >> shift) & 15];
    }
    return id;
}

// "PRETTY_NAME" of /etc/os-release, or nothing.
std::string DistributionName() {
    const auto text = ReadFileText("/etc/os-release");
    if (!text)
        return {};
    const std::string key = "PRETTY_NAME=";
    for (std::size_t start = 0; start < text->size();) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(start, end - start);
        if (line.rfind(key, 0) == 0) {
            std::string value = line.substr(key.size());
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
    return kernel.empty() ? distribution : distribution + " (" + kernel + ")";
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo() : operatingSystem_(DescribeOperatingSystem()) {}

std::string DesktopDeviceInfo::DeviceUniqueIdentifier() {
    const std::filesystem::path& folder = Paths::PersistentData();
    if (!deviceId_.empty() && folder == idFolder_)
        return deviceId_;
    idFolder_ = folder;
    const std::filesystem::path file = folder / kDeviceIdFileName;
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
        std::string error;
        const auto text = ReadFileText(file, &error);
        if (text && IsDeviceId(Trimmed(*text)))
            return deviceId_ = Trimmed(*text);
        Debug::LogWarning(
            "System: " + (text ? file.string() + " does not hold a device id" : error) +
            "; this device gets a new id");
    }
    deviceId_ = NewDeviceId();
    if (std::string error; !WriteFileAtomic(file, deviceId_ + "\n", &error)) {
        Debug::LogError("System: the device id could not be stored (" + error +
                        "); it lasts for this run only");
    }
    return deviceId_;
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
