/*
 * Converts the ad network settings to and from JSON and loads them from a file. Apply is the one
 * way in for outside values: it checks each key and type, and LoadFile runs the parsed file
 * through it, so a file and a patch given at run time obey the same rules. A file may name just
 * some of the fields; the others keep their defaults.
 */
#include "platform/services/ads/AdNetworkSettings.h"

#include <system_error>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine {
namespace {

bool ReadFlag(const Json& value, const std::string& key, bool& out, std::string* error) {
    if (!value.is_boolean()) {
        if (error)
            *error = "\"" + key + "\" must be true or false";
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadSeconds(const Json& value, const std::string& key, double& out, std::string* error) {
    // The type is tested first, since the value is read as a number only after that. Zero is
    // allowed; `out` is written only on success.
    if (!value.is_number() || value.get<double>() < 0) {
        if (error)
            *error = "\"" + key + "\" must be a number of seconds, 0 or more";
        return false;
    }
    out = value.get<double>();
    return true;
}

}  // namespace

Json AdNetworkSettings::ToJson() const {
    Json json = Json::object();
    json["rewardedFill"] = rewardedFill;
    json["interstitialFill"] = interstitialFill;
    json["displayFails"] = displayFails;
    json["neverDisplays"] = neverDisplays;
    json["duration"] = duration;
    json["loadDelay"] = loadDelay;
    return json;
}

bool AdNetworkSettings::Apply(const Json& patch, std::string* error) {
    if (!patch.is_object()) {
        if (error)
            *error = "the ad network settings must be a JSON object";
        return false;
    }
    // The patch goes onto a copy that replaces these settings only after the last key has passed.
    // With {"duration": 3, "loadDelay": -1} the copy may already hold the 3 when the delay is
    // refused, yet the duration here does not change.
    AdNetworkSettings next = *this;
    for (const auto& [key, value] : patch.items()) {
        bool ok = true;
        if (key == "rewardedFill") {
            ok = ReadFlag(value, key, next.rewardedFill, error);
        } else if (key == "interstitialFill") {
            ok = ReadFlag(value, key, next.interstitialFill, error);
        } else if (key == "displayFails") {
            ok = ReadFlag(value, key, next.displayFails, error);
        } else if (key == "neverDisplays") {
            ok = ReadFlag(value, key, next.neverDisplays, error);
        } else if (key == "duration") {
            ok = ReadSeconds(value, key, next.duration, error);
        } else if (key == "loadDelay") {
            ok = ReadSeconds(value, key, next.loadDelay, error);
        } else {
            // Unknown keys are refused, so a misspelt setting is reported and not silently
            // ignored.
            if (error)
                *error = "unknown ad network setting \"" + key + "\"";
            ok = false;
        }
        if (!ok)
            return false;
    }
    *this = next;
    return true;
}

AdNetworkSettings AdNetworkSettings::LoadFile(const std::filesystem::path& file) {
    AdNetworkSettings settings;
    std::error_code missing;
    // A missing file is a normal case and is not logged; a failed check counts as missing as well.
    if (!std::filesystem::exists(file, missing))
        return settings;

    std::string problem;
    const std::optional<std::string> text = ReadFileText(file, &problem);
    if (text) {
        if (const std::optional<Json> json = ParseJson(*text, &problem)) {
            if (settings.Apply(*json, &problem))
                return settings;
        }
    }
    // Reached when the text cannot be read, is not JSON or is refused by Apply; `problem` was
    // handed to each of these steps to take the reason.
    Debug::LogError("System: The ad network settings file " + file.string() + " is broken (" +
                    problem + "); the default settings are used.");
    return AdNetworkSettings{};
}

AdNetworkSettings AdNetworkSettings::LoadFromDataFolder() {
    return LoadFile(Paths::PersistentData() / kFileName);
}

}  // namespace Engine
