#pragma once
#include <climits>
#include <string>

#include "crosspromotion/RequestParameters.h"

namespace Quillo::CrossPromotion {

// The parameters every request to the house-ad server carries. The device facts are shared by
// all requests: the first record made fills each one that is still empty, so they are read from
// the device once per process.
class BaseRequestData {
public:
    static constexpr const char* kSdkVersion = "1.2.0";
    // The time-zone offset has not been read from the device yet.
    static constexpr int kOffsetNotComputed = INT_MAX;

    static inline std::string DeviceModel;
    static inline std::string OperationSystem;
    static inline std::string ApplicationVersion;
    static inline std::string SdkVersion;
    static inline std::string ScreenWidth;
    static inline std::string ScreenHeight;
    static inline int TimezoneOffsetMinutes = kOffsetNotComputed;

    std::string Key;
    std::string UserId;

    BaseRequestData(std::string key, std::string userId);

    // "device_model", "os_version", "app_version", "sdk_version", "screen_width",
    // "screen_height", "timezone_offset_minutes", "key", "user_id", in that order.
    RequestParameters ToDictionary() const;

    // Forgets the device facts, so the next record reads them again (a changed time zone, tests).
    static void ForgetDeviceFacts();
};

// Local time minus UTC in whole minutes, a half minute rounded to the even neighbour.
int OffsetMinutesRoundedHalfToEven(long offsetSeconds);

}  // namespace Quillo::CrossPromotion
