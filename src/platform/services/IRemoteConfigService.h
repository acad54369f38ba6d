#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Json.h"

namespace Engine {

// The outcome of an asynchronous service operation, as handed to its continuation.
struct ServiceTask {
    bool IsCompleted = false;
    bool IsFaulted = false;
    std::string Error;

    static ServiceTask Completed() { return {true, false, {}}; }
    static ServiceTask Faulted(std::string error) { return {true, true, std::move(error)}; }
    static ServiceTask Unfinished() { return {false, false, {}}; }
};

enum class RemoteFetchStatus { NoFetchYet, Pending, Success, Failure };
const char* ToString(RemoteFetchStatus status);

// An announcement that remote values changed (or that listening for changes failed).
struct RemoteConfigUpdate {
    std::vector<std::string> UpdatedKeys;
    std::optional<int> ErrorCode;
};

// The remote-configuration service of the platform: defaults registered by the game, values
// fetched from a remote source and then activated, typed reads by key. Continuations and update
// announcements run on the main thread (inside the frame loop's drain of the main-thread queue
// or directly from main-thread code), so their handlers may touch game data.
class IRemoteConfigService {
public:
    using TaskCallback = std::function<void(const ServiceTask&)>;
    using UpdateListener =
        std::function<void(IRemoteConfigService& sender, const RemoteConfigUpdate& update)>;

    virtual ~IRemoteConfigService() = default;

    // `defaults` is an object of key -> number or text; it replaces earlier defaults.
    virtual void SetDefaults(const Json& defaults) = 0;
    virtual void AddUpdateListener(UpdateListener listener) = 0;
    // Fetches new values unless the last successful fetch is younger than `minimumCacheAge`.
    virtual void Fetch(std::chrono::seconds minimumCacheAge, TaskCallback done) = 0;
    virtual RemoteFetchStatus LastFetchStatus() const = 0;
    virtual std::string LastFetchFailureReason() const = 0;
    // The time of the last successful fetch; the clock's epoch when there was none.
    virtual std::chrono::system_clock::time_point LastFetchTime() const = 0;
    // Makes the fetched values the active ones.
    virtual void Activate(TaskCallback done) = 0;
    // How many keys have a value (a default or an active remote value).
    virtual std::size_t ValueCount() const = 0;
    // The active remote value of `key`, else its default, else 0 / 0.0 / "".
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace Engine
