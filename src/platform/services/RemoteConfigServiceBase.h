#pragma once
#include <chrono>
#include <string>

#include "platform/services/IRemoteConfigService.h"
#include "platform/services/RemoteConfigValues.h"

namespace Engine {

// What every remote-configuration service keeps alike: the values with their defaults, and the
// outcome and time of the last fetch. A service says how it fetches and activates.
class RemoteConfigServiceBase : public IRemoteConfigService {
public:
    RemoteFetchStatus LastFetchStatus() const override { return status_; }
    std::string LastFetchFailureReason() const override { return failureReason_; }
    std::chrono::system_clock::time_point LastFetchTime() const override { return fetchTime_; }
    std::size_t ValueCount() const override { return values_.Count(); }
    std::int64_t GetLong(const std::string& key) const override { return values_.GetLong(key); }
    double GetDouble(const std::string& key) const override { return values_.GetDouble(key); }
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }

protected:
    RemoteConfigValues values_;
    RemoteFetchStatus status_ = RemoteFetchStatus::NoFetchYet;
    std::string failureReason_;
    std::chrono::system_clock::time_point fetchTime_{};
};

}  // namespace Engine
