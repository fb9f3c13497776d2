#pragma once
// The remote-configuration service as the game calls it: a dependency check, default values, a
// fetch-and-activate that completes on a worker thread, and keyed values read as text or boolean.
// Every member may be called from any thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace Platform {

// Where a value comes from: Static (neither a remote value nor a default), Default, Remote.
enum class ConfigValueSource : std::int32_t { Static = 0, Default = 1, Remote = 2 };

struct ConfigValue {
    std::vector<std::uint8_t> Data;
    ConfigValueSource Source = ConfigValueSource::Static;

    std::string StringValue() const { return std::string(Data.begin(), Data.end()); }
    // "true"/"1"/"yes"/"on" (any case) read as true; everything else false.
    bool BooleanValue() const;
    static ConfigValue FromText(const std::string& text, ConfigValueSource source) {
        return ConfigValue{std::vector<std::uint8_t>(text.begin(), text.end()), source};
    }
};

enum class DependencyStatus : std::int32_t { Available = 0, Unavailable = 1 };

// How a fetch ended. The continuation runs in every case.
enum class FetchStatus : std::int32_t { Success = 0, Failure = 1, Canceled = 2 };

class IRemoteConfigBackend {
public:
    virtual ~IRemoteConfigBackend() = default;
    // May fault.
    virtual Engine::Task<DependencyStatus> CheckDependenciesAsync() = 0;
    // Installs defaults (text form; a boolean default as "true"/"false").
    virtual void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) = 0;
    // Fetches and activates the remote values; `onDone` runs on the worker thread that completed it.
    virtual void FetchAndActivate(std::function<void(FetchStatus)> onDone) = 0;
    // Every key with a default or an activated remote value, in the order they first appeared.
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual std::chrono::milliseconds DefaultCacheExpiration() const = 0;
};

}  // namespace Platform
