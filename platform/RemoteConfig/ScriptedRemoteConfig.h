#pragma once
// The in-process stand-in for the remote-configuration service. Tests (and the app, from the packaged
// values file) script it: the dependency check's answer, the remote values a fetch activates, how the
// fetch ends, and a latch that holds the fetch's worker before it reports. Its check answers
// Unavailable until SetCheck says otherwise.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Core/BackendSlot.h"
#include "platform/RemoteConfig/IRemoteConfigBackend.h"

namespace Platform {

class ScriptedRemoteConfig : public IRemoteConfigBackend {
public:
    // Values above this size are refused when loaded from a file.
    static constexpr std::size_t MaxValueBytes = 256 * 1024;

    enum class Check { Available, Unavailable, Throw };

    ~ScriptedRemoteConfig() override;  // joins the fetch workers

    Engine::Task<DependencyStatus> CheckDependenciesAsync() override;
    void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) override;
    void FetchAndActivate(std::function<void(FetchStatus)> onDone) override;
    std::vector<std::string> Keys() const override;
    ConfigValue GetValue(const std::string& key) const override;
    std::chrono::milliseconds DefaultCacheExpiration() const override { return std::chrono::hours(12); }

    // Script (set before the calls they govern).
    void SetCheck(Check check);
    void SetFetchOutcome(FetchStatus outcome);
    // A value the next successful fetch activates.
    void SetRemoteValue(const std::string& key, const std::string& text);
    // Reads an object of key to text as remote values. A bad text, a non-text member or a value above
    // MaxValueBytes is refused with `error` set; the good members are kept. False when nothing was read.
    bool LoadRemoteValues(const std::string& json, std::string* error);
    // While held, a fetch's worker waits before it activates and reports.
    void HoldFetch(bool hold);
    // Waits (bounded) until every started fetch has reported; false on a timeout.
    bool WaitFetches(std::chrono::milliseconds timeout);

    // Observations.
    int CheckCalls() const;
    int FetchCalls() const;
    std::vector<std::thread::id> WorkerIds() const;

private:
    struct Entry {
        std::optional<std::string> defaultValue;
        std::optional<std::string> remoteValue;
    };
    Entry& EntryLocked(const std::string& key);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // Unavailable until scripted: a stand-in nobody set up starts no fetch thread.
    Check check_ = Check::Unavailable;
    FetchStatus outcome_ = FetchStatus::Success;
    bool hold_ = false;
    std::vector<std::string> order_;
    std::map<std::string, Entry> entries_;
    std::vector<std::pair<std::string, std::string>> pendingRemote_;  // in the order set
    std::vector<std::thread> workers_;
    std::vector<std::thread::id> workerIds_;
    int checkCalls_ = 0, fetchCalls_ = 0, running_ = 0;
};

// The back-end the game's remote configuration uses (Current, SetCurrent).
using RemoteConfigPlatform = BackendSlot<IRemoteConfigBackend, ScriptedRemoteConfig>;
extern template class BackendSlot<IRemoteConfigBackend, ScriptedRemoteConfig>;

}  // namespace Platform
