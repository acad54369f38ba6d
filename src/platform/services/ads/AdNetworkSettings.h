#pragma once
#include <filesystem>
#include <string>

#include "platform/Json.h"

namespace Engine {

// How the desktop's ad network behaves: whether loads fill, how long they take, whether a shown
// ad fails or never starts, and how long an ad runs before it can be closed (and pays its
// reward). Times are seconds of real time.
struct AdNetworkSettings {
    static constexpr const char* kFileName = "ad-network.json";

    bool rewardedFill = true;
    bool interstitialFill = true;
    bool displayFails = false;
    bool neverDisplays = false;
    double duration = 5.0;
    double loadDelay = 1.0;

    // {"rewardedFill", "interstitialFill", "displayFails", "neverDisplays", "duration",
    // "loadDelay"}.
    Json ToJson() const;
    // Takes the fields present in `patch` (a JSON object of the keys above). An unknown key, a
    // value of the wrong type or a negative time: false with the reason in `error`, and these
    // settings unchanged.
    bool Apply(const Json& patch, std::string* error);

    // The settings file of the data folder. A missing file gives the defaults; a broken one
    // gives the defaults and an error line naming the file and what is wrong.
    static AdNetworkSettings LoadFile(const std::filesystem::path& file);
    // The file kFileName in the persistent data folder.
    static AdNetworkSettings LoadFromDataFolder();

    bool operator==(const AdNetworkSettings&) const = default;
};

}  // namespace Engine
