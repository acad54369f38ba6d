#pragma once
#include <cstdint>
#include <string>

#include "platform/Json.h"

namespace Engine {

// The value side of a remote-configuration service: registered defaults, the last fetched
// values and the active ones, and the typed reads. A remote value that cannot be read as the
// asked type is reported once per read in the log and the default is used instead.
class RemoteConfigValues {
public:
    void SetDefaults(const Json& defaults) { defaults_ = defaults; }
    // Keeps the fetched object for the next activation.
    void SetFetched(Json values) { fetched_ = std::move(values); }
    bool HasFetched() const { return fetched_.is_object(); }
    void Activate();

    std::size_t Count() const;
    std::int64_t GetLong(const std::string& key) const;
    double GetDouble(const std::string& key) const;
    std::string GetString(const std::string& key) const;

private:
    const Json* Active(const std::string& key) const;
    const Json* Default(const std::string& key) const;

    Json defaults_ = Json::object();
    Json fetched_;  // null until a fetch succeeded
    Json active_ = Json::object();
};

}  // namespace Engine
