/*
 * Gathers what a request says about the device and its user. The constructor takes the key and
 * user id, then reads those device facts that are still unset from the firmware, DeviceInfo, the
 * screen and the local clock. ToDictionary turns them all into text parameters, and
 * ForgetDeviceFacts marks the device facts as unread.
 */
#include "crosspromotion/BaseRequestData.h"

#include <sys/utsname.h>

#include <cmath>
#include <ctime>
#include <utility>

#include "platform/Paths.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/Screen.h"

namespace Quillo::CrossPromotion {
namespace {

std::string Trimmed(std::string text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    return text.substr(start);
}

// The machine's product name where the firmware tells it, else its hardware architecture.
std::string DesktopDeviceModel() {
    // The file's text can end in a newline, hence the trimming; a name that is blank after it
    // falls through to the architecture, such as x86_64.
    if (auto product = Engine::ReadFileText("/sys/class/dmi/id/product_name")) {
        std::string name = Trimmed(std::move(*product));
        if (!name.empty())
            return name;
    }
    utsname system{};
    return uname(&system) == 0 ? system.machine : "";
}

// Seconds east of UTC, with any daylight saving in force now: 19800 at UTC+5:30, which becomes 330
// minutes.
long LocalOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

// `read` runs only for an empty field, so a value already there wins; an empty answer still counts
// as unread.
void FillIfEmpty(std::string& field, const auto& read) {
    if (field.empty())
        field = read();
}

std::string PixelText(float points) {
    // Viewport sizes are in points: 411.4 points at a ratio of 2.625 are 1079.925 pixels, sent as
    // 1080.
    const float pixels = points * Engine::UI::Screen::Viewport().pixelRatio;
    return std::to_string(static_cast<long>(std::lround(pixels)));
}

}  // namespace

// Relies on the default floating-point rounding mode: 90 seconds (1.5) and 150 seconds (2.5) both
// give 2.
int OffsetMinutesRoundedHalfToEven(long offsetSeconds) {
    return static_cast<int>(std::nearbyint(static_cast<double>(offsetSeconds) / 60.0));
}

BaseRequestData::BaseRequestData(std::string key, std::string userId)
    : Key(std::move(key)), UserId(std::move(userId)) {
    Engine::IDeviceInfo& device = Engine::DeviceInfo::Current();
    FillIfEmpty(DeviceModel, DesktopDeviceModel);
    FillIfEmpty(OperationSystem, [&] { return device.OperatingSystem(); });
    FillIfEmpty(ApplicationVersion, [&] { return device.ApplicationVersion(); });
    FillIfEmpty(SdkVersion, [] { return std::string(kSdkVersion); });
    const Engine::UI::CanvasViewport& screen = Engine::UI::Screen::Viewport();
    FillIfEmpty(ScreenWidth, [&] { return PixelText(screen.screenWidth); });
    FillIfEmpty(ScreenHeight, [&] { return PixelText(screen.screenHeight); });
    if (TimezoneOffsetMinutes == kOffsetNotComputed)
        TimezoneOffsetMinutes = OffsetMinutesRoundedHalfToEven(LocalOffsetSeconds());
}

RequestParameters BaseRequestData::ToDictionary() const {
    return {
        {"device_model", DeviceModel},
        {"os_version", OperationSystem},
        {"app_version", ApplicationVersion},
        {"sdk_version", SdkVersion},
        {"screen_width", ScreenWidth},
        {"screen_height", ScreenHeight},
        {"timezone_offset_minutes", std::to_string(TimezoneOffsetMinutes)},
        {"key", Key},
        {"user_id", UserId},
    };
}

// Puts each fact back to the value the constructor takes as unread; Key and UserId stay.
void BaseRequestData::ForgetDeviceFacts() {
    DeviceModel.clear();
    OperationSystem.clear();
    ApplicationVersion.clear();
    SdkVersion.clear();
    ScreenWidth.clear();
    ScreenHeight.clear();
    TimezoneOffsetMinutes = kOffsetNotComputed;
}

}  // namespace Quillo::CrossPromotion
